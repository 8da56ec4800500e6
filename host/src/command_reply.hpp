#pragma once
#include <QJsonValue>
#include <QString>
#include <optional>

// The answer to one page command: its JSON result, or the text of its failure.
struct CommandReply {
  QJsonValue value;
  std::optional<QString> error;

  static CommandReply success(QJsonValue v) { return {std::move(v), std::nullopt}; }
  static CommandReply failure(QString text) { return {QJsonValue::Null, std::move(text)}; }
};
