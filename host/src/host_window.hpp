#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// What the page may ask of the program window and its dialogs.
class HostWindow {
public:
  virtual ~HostWindow() = default;
  virtual void setTitle(const QString &title) = 0;
  // Closes the window at once, without a further close request.
  virtual void destroyWindow() = 0;
  virtual QJsonValue openDialog(const QJsonObject &options) = 0;
  virtual QJsonValue saveDialog(const QJsonObject &options) = 0;
};
