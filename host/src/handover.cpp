/*
 * Turns a launch's hand-over into one line of JSON and back, and finds the project it names; both
 * directions share the same keys, so changing one breaks the exchange with a launch that still
 * uses the old key.
 */
#include "handover.hpp"

#include "project_argument.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString argumentsKey = QStringLiteral("arguments");
const QString directoryKey = QStringLiteral("workingDirectory");
const QString asksFirstKey = QStringLiteral("asksFirst");
} // namespace

QByteArray encodeHandover(const Handover &handover) {
  QJsonObject message{{argumentsKey, QJsonArray::fromStringList(handover.arguments)},
                      {directoryKey, handover.workingDirectory}};
  if (handover.asksFirst) message.insert(asksFirstKey, true);
  // Compact JSON holds no line break of its own: one in a text is written as "\n".
  return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<Handover> decodeHandover(const QByteArray &bytes) {
  // Unparsable bytes give an empty object, which the type check below then refuses; the closing
  // line break is plain whitespace to the parser.
  const QJsonObject message = QJsonDocument::fromJson(bytes).object();
  const QJsonValue arguments = message.value(argumentsKey);
  const QJsonValue directory = message.value(directoryKey);
  if (!arguments.isArray() || !directory.isString()) return std::nullopt;
  // A missing key reads as false, not as the struct's default of true, so a message without it
  // counts as a launch that is never asked.
  Handover handover{{}, directory.toString(), message.value(asksFirstKey).toBool()};
  for (const QJsonValue &argument : arguments.toArray()) {
    // One non-string entry voids the whole message, rather than shifting the arguments after it.
    if (!argument.isString()) return std::nullopt;
    handover.arguments.append(argument.toString());
  }
  return handover;
}

std::optional<QString> handedOverProject(const Handover &handover) {
  const auto path = find_project_argument(handover.arguments);
  if (!path) return std::nullopt;
  return absoluteAgainst(*path, handover.workingDirectory);
}
