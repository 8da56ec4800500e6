#include "print_target.hpp"

#include <algorithm>

QStringList lpArguments(const PrintTarget &target, const QString &pdfPath) {
  QStringList args;
  if (!target.printer.isEmpty()) args << QStringLiteral("-d") << target.printer;
  args << QStringLiteral("-n") << QString::number(std::max(1, target.copies));
  // "--" ends the options, so a file name that begins with "-" stays a file name.
  args << QStringLiteral("--") << pdfPath;
  return args;
}
