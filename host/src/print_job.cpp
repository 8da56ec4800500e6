#include "print_job.hpp"

#include "os_file.hpp"

#include <QDir>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWidget>

PrintJob::PrintJob(QWebEnginePage &page, QWidget &dialogParent)
    : page_(page), dialogParent_(dialogParent) {
  // Queued, so the page's window.print() returns before the dialog opens.
  connect(&page_, &QWebEnginePage::printRequested, this, &PrintJob::askAndPrint,
          Qt::QueuedConnection);
}

void PrintJob::askAndPrint() {
  if (busy_) return;
  busy_ = true;
  abandoned_ = false;
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::A4));
  auto *dialog = new QPrintDialog(printer.get(), &dialogParent_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  connect(dialog, &QDialog::finished, this, [this, printer](int result) {
    if (result != QDialog::Accepted) {
      busy_ = false;
      return;
    }
    const PrintTarget target{printer->outputFileName(), printer->printerName(),
                             printer->copyCount()};
    // The page's own @page rules set each sheet's size and orientation; this layout only
    // serves a page without them.
    const QPageLayout fallback(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // The page may hand the document over after this job is gone, when the window closed.
    const QPointer<PrintJob> job(this);
    page_.printToPdf(
        [job, target](const QByteArray &pdf) {
          if (job) job->deliver(pdf, target);
        },
        fallback);
  });
  dialog->open();
}

void PrintJob::abandon() {
  abandoned_ = busy_;
}

void PrintJob::deliver(const QByteArray &pdf, const PrintTarget &target) {
  if (abandoned_) {
    busy_ = false;
    return;
  }
  if (pdf.isEmpty()) return report(QStringLiteral("страница не дала документа для печати"));
  if (!target.file.isEmpty()) {
    if (const auto error = writeWholeFile(target.file, pdf)) return report(*error);
    busy_ = false;
    return;
  }
  auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                               QStringLiteral("/tarvex-print-XXXXXX.pdf"));
  if (!file->open() || file->write(pdf) != pdf.size() || !file->flush())
    return report(file->errorString());
  const QString path = file->fileName();
  auto *lp = new QProcess(this);
  // The temporary file lives until the print system has taken its copy.
  file->setParent(lp);
  file.release();
  connect(lp, &QProcess::finished, this, [this, lp](int code, QProcess::ExitStatus status) {
    const QString output = QString::fromLocal8Bit(lp->readAllStandardError()).trimmed();
    lp->deleteLater();
    if (status != QProcess::NormalExit || code != 0)
      return report(output.isEmpty() ? QStringLiteral("lp завершился с кодом %1").arg(code)
                                     : output);
    busy_ = false;
  });
  connect(lp, &QProcess::errorOccurred, this, [this, lp](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    lp->deleteLater();
    report(lp->errorString());
  });
  lp->start(QStringLiteral("lp"), lpArguments(target, path));
}

void PrintJob::report(const QString &error) {
  busy_ = false;
  auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tarvex"),
                              QStringLiteral("Не удалось напечатать: ") + error, QMessageBox::Ok,
                              &dialogParent_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
