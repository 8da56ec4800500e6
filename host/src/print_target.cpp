/*
 * Builds the command line for `lp` and turns its failures into a sentence for the user.
 * lpFailureText picks the words by the kind of failure; for a refusal with a message, refusalWords
 * searches the table of reasons, and sentence then appends the system's own text in brackets.
 */
#include "print_target.hpp"

#include <QRegularExpression>
#include <algorithm>

namespace {

// `pattern` is a regular expression whose alternatives share one explanation, `words`.
struct Reason {
  const char *pattern;
  const char *words;
};

// The print system's refusals that a person meets, as CUPS words them.
const Reason reasons[] = {
    {"not accepting jobs", "принтер не принимает задания"},
    {"does not exist|unknown destination|not found", "такого принтера нет в системе печати"},
    {"no default destination", "в системе не выбран принтер по умолчанию"},
    {"scheduler|unable to connect|connection refused", "служба печати не отвечает"},
    {"forbidden|unauthorized|not authorized|not allowed", "нет прав печатать на этом принтере"},
};

QString refusalWords(const QString &text) {
  // The first matching row wins, so the order of the table matters: a text with both "not found"
  // and "scheduler" is explained as a missing printer.
  for (const Reason &reason : reasons) {
    const QRegularExpression pattern(QString::fromUtf8(reason.pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    if (pattern.match(text).hasMatch()) return QString::fromUtf8(reason.words);
  }
  return QStringLiteral("система печати не приняла задание");
}

// lp names itself by the path it was started from: "/usr/bin/lp: …" becomes "lp: …".
QString withoutProgramPath(const QString &text) {
  // The first group puts back the space before the path, so the preceding word does not run into
  // "lp:".
  static const QRegularExpression programPath(QStringLiteral("(^|\\s)\\S*/(lp:)"));
  return QString(text).replace(programPath, QStringLiteral("\\1\\2")).simplified();
}

// "lp: Forbidden" gives the words followed by ". (lp: Forbidden)"; an empty system text leaves
// just the words and a full stop.
QString sentence(const QString &words, const QString &systemText) {
  const QString said = withoutProgramPath(systemText);
  if (said.isEmpty()) return words + QLatin1Char('.');
  return words + QStringLiteral(". (") + said + QLatin1Char(')');
}

} // namespace

QStringList lpArguments(const PrintTarget &target, const QString &pdfPath) {
  QStringList args;
  // Without "-d", `lp` uses the default printer.
  if (!target.printer.isEmpty()) args << QStringLiteral("-d") << target.printer;
  // A count of 0 or less is sent as 1.
  args << QStringLiteral("-n") << QString::number(std::max(1, target.copies));
  // "--" ends the options, so a file name that begins with "-" stays a file name.
  args << QStringLiteral("--") << pdfPath;
  return args;
}

QString lpFailureText(const LpFailure &failure) {
  switch (failure.kind) {
  case LpFailure::Kind::NotStarted:
    return sentence(QStringLiteral("программа печати lp не запускается"), failure.text);
  case LpFailure::Kind::Crashed:
    return sentence(QStringLiteral("программа печати lp аварийно завершилась"), failure.text);
  case LpFailure::Kind::Refused:
    break;
  }
  // With no message to match or quote, the exit code is all there is to show.
  if (failure.text.trimmed().isEmpty())
    return QStringLiteral("система печати не приняла задание: lp завершилась с кодом %1.")
        .arg(failure.exitCode);
  return sentence(refusalWords(failure.text), failure.text);
}
