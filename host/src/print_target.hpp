#pragma once
// Where a print job goes once the print dialog is answered: a PDF file, or a printer of the
// print system with a number of copies.
#include <QString>
#include <QStringList>

struct PrintTarget {
  QString file;    // the chosen PDF file; empty when printing to a printer
  QString printer; // the printer's name in the print system
  int copies = 1;
};

// The arguments of the print system's `lp` for one PDF file, as a list: no shell ever reads
// them, so no printer or file name can turn into a command.
QStringList lpArguments(const PrintTarget &target, const QString &pdfPath);

// How `lp` ended a job that the print system did not take.
struct LpFailure {
  enum class Kind { NotStarted, Crashed, Refused };
  Kind kind;
  int exitCode = 0;
  QString text; // lp's own message, or the system's reason why lp did not start
};

// Why the job was not printed, in the user's words, with the system's own text after it
// without the program's full path.
QString lpFailureText(const LpFailure &failure);
