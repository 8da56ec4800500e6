/*
 * Carries the page's calls to the file commands and the window, and the host's events back to the
 * page. Results are wrapped in records under "value" or "error". The listener counts decide
 * whether send emits an event at once or queues it until listen releases it.
 */
#include "bridge.hpp"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// A JSON document holds only an array or an object, so the value is wrapped in a list and the
// brackets are cut off: [null] becomes null.
QString jsonText(const QJsonValue &value) {
  const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(list.mid(1, list.size() - 2));
}
} // namespace

QJsonObject Bridge::invoke(const QString &name, const QJsonValue &args) {
  const auto reply = commands_.run(name, args.toObject());
  if (!reply) return {{"error", QStringLiteral("command %1 not found").arg(name)}};
  if (reply->error) return {{"error", *reply->error}};
  return {{"value", reply->value}};
}

QJsonObject Bridge::listen(const QString &event) {
  if (const auto refused = refused_.find(event); refused != refused_.end())
    return {{"error", refused->second}};
  ++listeners_[event];
  // The queue is taken out whole before emitting, so a later listener does not get the same events
  // again.
  const auto pending = pending_.extract(event);
  if (pending.empty()) return {};
  for (const auto &[payload, delivery] : pending.mapped())
    emit hostEvent(event, jsonText(payload), delivery);
  return {};
}

void Bridge::unlisten(const QString &event) {
  const auto found = listeners_.find(event);
  // The entry goes when its count reaches zero, because send and requestClose only test that it
  // exists.
  if (found != listeners_.end() && --found->second <= 0) listeners_.erase(found);
}

QJsonObject Bridge::openDialog(const QJsonObject &options) {
  return {{"value", window_.openDialog(options)}};
}

QJsonObject Bridge::saveDialog(const QJsonObject &options) {
  return {{"value", window_.saveDialog(options)}};
}

void Bridge::send(const QString &event, const QJsonValue &payload, int delivery) {
  if (listeners_.contains(event)) {
    emit hostEvent(event, jsonText(payload), delivery);
    return;
  }
  pending_[event].push_back({payload, delivery});
}

bool Bridge::requestClose() {
  if (!listeners_.contains(closeRequested)) return false;
  emit hostEvent(closeRequested, jsonText(QJsonValue::Null), 0);
  return true;
}
