/*
 * Runs a print request as a chain of callbacks: askAndPrint shows the dialog and asks the page for
 * its number of runs, printRun has the web engine make one PDF, and runPrinted stores it, then
 * starts the next run or joins the parts. deliver writes the result to a file or starts `lp`.
 * busy_ is set before the dialog opens and must be cleared on whichever path ends the chain, or
 * later requests are refused. target_ and parts_ carry the job's state from one callback to the
 * next.
 */
#include "print_job.hpp"

#include "host_script.hpp"
#include "os_file.hpp"
#include "pdf_join.hpp"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWidget>
#include <algorithm>

namespace {
QJsonObject failed(const QString &error) {
  return {{QStringLiteral("error"), error}};
}
} // namespace

PrintJob::PrintJob(QWebEnginePage &page, QWidget &dialogParent)
    : page_(page), dialogParent_(dialogParent) {
  // Queued, so the page's window.print() returns before the dialog opens.
  connect(&page_, &QWebEnginePage::printRequested, this, &PrintJob::askAndPrint,
          Qt::QueuedConnection);
}

void PrintJob::askAndPrint() {
  // The job in progress goes on; this request ends at once.
  if (busy_) {
    emit finished(failed(QStringLiteral("предыдущее задание печати ещё не закончено")));
    return;
  }
  busy_ = true;
  abandoned_ = false;
  // The dialog holds a bare pointer to the printer; the copy captured by the finished handler
  // keeps it alive.
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::A4));
  auto *dialog = new QPrintDialog(printer.get(), &dialogParent_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // A page range would be lost, as PrintTarget has no place for it.
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  connect(dialog, &QDialog::finished, this, [this, printer](int result) {
    if (result != QDialog::Accepted) {
      busy_ = false;
      return;
    }
    target_ = PrintTarget{printer->outputFileName(), printer->printerName(), printer->copyCount()};
    // A job that failed or was abandoned between runs leaves its documents here.
    parts_.clear();
    const QPointer<PrintJob> job(this);
    page_.runJavaScript(printRunScript(-1), QWebEngineScript::ApplicationWorld,
                        [job](const QVariant &runs) {
                          // An answer that is no number converts to 0 and counts as one run, so
                          // the whole page is printed.
                          if (job) job->printRun(0, std::max(1, runs.toInt()));
                        });
  });
  dialog->open();
}

// One run of sheets of one orientation (the whole sheet when there is one run), then the next.
void PrintJob::printRun(int run, int runs) {
  // The page's own @page rules set each sheet's size and orientation; this layout only
  // serves a page without them.
  const QPageLayout fallback(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  // The page may hand the document over after this job is gone, when the window closed.
  const QPointer<PrintJob> job(this);
  // Captures copies, because with several runs it is called after printRun has returned.
  const auto print = [job, run, runs, fallback] {
    if (!job) return;
    job->page_.printToPdf(
        [job, run, runs](const QByteArray &pdf) {
          if (job) job->runPrinted(run, runs, pdf);
        },
        fallback);
  };
  if (runs == 1) return print();
  // The PDF is requested from the script's callback, so the page has run the script for this run
  // before it is printed.
  page_.runJavaScript(printRunScript(run), QWebEngineScript::ApplicationWorld,
                      [print](const QVariant &) { print(); });
}

void PrintJob::runPrinted(int run, int runs, const QByteArray &pdf) {
  if (runs == 1) return deliver(pdf, target_);
  parts_ << pdf;
  // With three runs, runs 0 and 1 each start the next and run 2 goes on to the join; an empty
  // document or an abandoned job stops the chain early.
  if (!pdf.isEmpty() && !abandoned_ && run + 1 < runs) return printRun(run + 1, runs);
  page_.runJavaScript(printRunScript(-1), QWebEngineScript::ApplicationWorld);
  // deliver prints nothing here: it ends an abandoned job silently and reports an empty document
  // as an error.
  if (pdf.isEmpty() || abandoned_) return deliver(pdf, target_);
  const auto joined = joinPdfs(parts_);
  parts_.clear();
  if (!joined.ok())
    return report(QStringLiteral("листы не собрались в один документ: ") + joined.error);
  deliver(*joined.value, target_);
}

void PrintJob::abandon() {
  // Stays false when no job is running. The flag is read between steps, so an `lp` already started
  // is not recalled.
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
    return delivered(target);
  }
  auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                               QStringLiteral("/tarvex-print-XXXXXX.pdf"));
  // `lp` opens the file by its path from another process, so the bytes must be flushed first; a
  // short write, as on a full disk, fails the job.
  if (!file->open() || file->write(pdf) != pdf.size() || !file->flush())
    return report(file->errorString());
  const QString path = file->fileName();
  auto *lp = new QProcess(this);
  // The temporary file lives until the print system has taken its copy.
  file->setParent(lp);
  // The process object owns the file now, and deleting it removes the file; without the release
  // the file would be gone when this method returns.
  file.release();
  connect(lp, &QProcess::finished, this, [this, lp, target](int code, QProcess::ExitStatus status) {
    const QString output = QString::fromLocal8Bit(lp->readAllStandardError());
    lp->deleteLater();
    if (status == QProcess::NormalExit && code == 0) return delivered(target);
    const auto kind =
        status == QProcess::NormalExit ? LpFailure::Kind::Refused : LpFailure::Kind::Crashed;
    report(lpFailureText({kind, code, output}), target.printer);
  });
  // A process that fails to start never emits finished, so its job ends here. A crash emits both
  // signals and is left to the handler above, which keeps it from being reported twice.
  connect(lp, &QProcess::errorOccurred, this, [this, lp, target](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    lp->deleteLater();
    report(lpFailureText({LpFailure::Kind::NotStarted, 0, lp->errorString()}), target.printer);
  });
  lp->start(QStringLiteral("lp"), lpArguments(target, path));
}

void PrintJob::delivered(const PrintTarget &target) {
  busy_ = false;
  if (target.file.isEmpty())
    emit finished({{QStringLiteral("printer"), target.printer}});
  else
    emit finished({{QStringLiteral("file"), target.file}});
}

void PrintJob::report(const QString &error, const QString &printer) {
  busy_ = false;
  QJsonObject end = failed(error);
  if (!printer.isEmpty()) end.insert(QStringLiteral("printer"), printer);
  emit finished(end);
}
