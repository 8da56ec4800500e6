#pragma once
#include "print_target.hpp"

#include <QObject>

class QWebEnginePage;
class QWidget;

// The page's window.print(): the system print dialog (printer, copies, printing to a PDF
// file), then one job of the page's print media. The job is Chromium's own PDF of the page,
// which keeps every named page's size, so landscape and portrait sheets follow each other
// in one job; it is written to the chosen file or handed to the chosen printer. The dialog
// and the job never block the page.
class PrintJob : public QObject {
  Q_OBJECT
public:
  PrintJob(QWebEnginePage &page, QWidget &dialogParent);
  // The window is closing: a job in progress ends without writing its file or printing.
  void abandon();

private:
  void askAndPrint();
  void deliver(const QByteArray &pdf, const PrintTarget &target);
  void report(const QString &error);

  QWebEnginePage &page_;
  QWidget &dialogParent_;
  bool busy_ = false; // one job at a time; a second print request meanwhile is dropped
  bool abandoned_ = false;
};
