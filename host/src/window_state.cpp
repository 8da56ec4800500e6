/*
 * Keeps window states in one JSON object, keyed by window label. Loading picks one entry and
 * accepts it only if it has a usable size; saving reads the whole object again, replaces one entry
 * and writes everything back.
 */
#include "window_state.hpp"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A file that is absent, unreadable or malformed gives an empty object, so loading finds no state
// and saving starts afresh.
QJsonObject readStates(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject toJson(const WindowState &state) {
  const QRect &g = state.normalGeometry;
  return {{"x", g.x()},
          {"y", g.y()},
          {"width", g.width()},
          {"height", g.height()},
          {"maximized", state.maximized},
          {"visible", state.visible},
          {"decorated", state.decorated},
          {"fullscreen", state.fullScreen}};
}

// A missing or non-numeric member reads as 0, so an absent label fails here too.
bool hasSize(const QJsonObject &o) {
  return o.value("width").toInt() > 0 && o.value("height").toInt() > 0;
}

} // namespace

QString WindowStateFile::defaultPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return QDir(folder).filePath(QStringLiteral(".window-state.json"));
}

std::optional<WindowState> WindowStateFile::load(const QString &label) const {
  const QJsonObject o = readStates(path_).value(label).toObject();
  if (!hasSize(o)) return std::nullopt;
  // Flags absent from the file take the same defaults as the struct: visible and decorated true,
  // the other two false.
  return WindowState{
      QRect(o.value("x").toInt(), o.value("y").toInt(), o.value("width").toInt(),
            o.value("height").toInt()),
      o.value("maximized").toBool(),
      o.value("visible").toBool(true),
      o.value("decorated").toBool(true),
      o.value("fullscreen").toBool(),
  };
}

void WindowStateFile::save(const QString &label, const WindowState &state) const {
  QJsonObject states = readStates(path_);
  states.insert(label, toJson(state));
  QDir().mkpath(QFileInfo(path_).path());
  // Writes to a temporary file that replaces the real one at commit, so an interrupted save leaves
  // the earlier states whole.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(states).toJson());
  file.commit();
}
