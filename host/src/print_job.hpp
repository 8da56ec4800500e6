#pragma once
#include "print_target.hpp"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>

class QWebEnginePage;
class QWidget;

// The page's window.print(): the system print dialog (printer, copies, printing to a PDF
// file), then one job of the page's print media. The job is Chromium's own PDF of the page,
// which keeps every named page's size but lays out all pages with the first one's width, so
// each run of sheets of one orientation is printed on its own and the documents are joined;
// the job is written to the chosen file or handed to the chosen printer. The dialog and the
// job never block the page.
class PrintJob : public QObject {
  Q_OBJECT
public:
  PrintJob(QWebEnginePage &page, QWidget &dialogParent);
  // The window is closing: a job in progress ends without writing its file or printing.
  void abandon();

signals:
  // How a job ended: {"file": path} when the PDF file was written, {"printer": name} when the
  // print system took the job, {"error": text} when it failed or was refused because another
  // job was running, with "printer" when that printer did not take it. A cancelled dialog or
  // an abandoned job ends with nothing to say.
  void finished(const QJsonObject &end);

private:
  void askAndPrint();
  void printRun(int run, int runs);
  void runPrinted(int run, int runs, const QByteArray &pdf);
  void deliver(const QByteArray &pdf, const PrintTarget &target);
  void delivered(const PrintTarget &target);
  // `printer`: the printer that did not take the job, if any.
  void report(const QString &error, const QString &printer = {});

  QWebEnginePage &page_;
  QWidget &dialogParent_;
  bool busy_ = false; // one job at a time; a second print request meanwhile is refused
  bool abandoned_ = false;
  PrintTarget target_;
  QList<QByteArray> parts_; // the documents of the runs printed so far
};
