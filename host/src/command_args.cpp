/*
 * Takes one named string out of a command's JSON arguments. Each failure starts with the same
 * prefix naming key and command, then says that the key is missing or what describe found instead.
 */
#include "command_args.hpp"

#include <QJsonValue>
#include <cmath>

namespace {

// The bound lies just under 2^63, about 9.22e18, so the cast to qint64 in describe cannot
// overflow.
bool isWholeNumber(double d) {
  return std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.2e18;
}

QString describe(const QJsonValue &value) {
  switch (value.type()) {
  case QJsonValue::Null:
    return QStringLiteral("null");
  case QJsonValue::Bool:
    return QStringLiteral("boolean `%1`").arg(value.toBool() ? "true" : "false");
  case QJsonValue::Double: {
    const double d = value.toDouble();
    // JSON numbers share one type here, so the value decides: 3.0 reads as integer `3`, 2.5 as
    // floating point `2.5`.
    if (isWholeNumber(d)) return QStringLiteral("integer `%1`").arg(qint64(d));
    return QStringLiteral("floating point `%1`").arg(d, 0, 'g', QLocale::FloatingPointShortest);
  }
  case QJsonValue::Array:
    return QStringLiteral("sequence");
  case QJsonValue::Object:
    return QStringLiteral("map");
  default:
    return QStringLiteral("unit value");
  }
}

} // namespace

Outcome<QString> stringArgument(const QString &command, const QJsonObject &args,
                                const QString &key) {
  const QString prefix = QStringLiteral("invalid args `%1` for command `%2`: ").arg(key, command);
  const auto found = args.find(key);
  if (found == args.end())
    return Outcome<QString>::failure(
        prefix + QStringLiteral("command %1 missing required key %2").arg(command, key));
  // Only the type is checked; an empty string is passed on as a success.
  if (!found->isString())
    return Outcome<QString>::failure(prefix + QStringLiteral("invalid type: ") + describe(*found) +
                                     QStringLiteral(", expected a string"));
  return Outcome<QString>::success(found->toString());
}
