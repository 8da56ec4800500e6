#pragma once
#include "file_commands.hpp"
#include "host_window.hpp"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <map>
#include <vector>

// The one object the page reaches over the web channel. Only its invokable methods and
// its signal are visible to the page.
class Bridge : public QObject {
  Q_OBJECT
public:
  // The event the page's close listener is registered under.
  static inline const QString closeRequested = QStringLiteral("window-close-requested");

  Bridge(FileCommands &commands, HostWindow &window) : commands_(commands), window_(window) {}

  // A new document of the page starts with no listeners.
  Q_INVOKABLE void startDocument() { listeners_.clear(); }
  Q_INVOKABLE QJsonObject invoke(const QString &name, const QJsonValue &args);
  // An empty record, or one whose "error" says why the event never comes.
  Q_INVOKABLE QJsonObject listen(const QString &event);
  Q_INVOKABLE void unlisten(const QString &event);
  Q_INVOKABLE void setTitle(const QString &title) { window_.setTitle(title); }
  Q_INVOKABLE void destroy() { window_.destroyWindow(); }
  // The chosen path or null, as the record's "value": the channel would not carry a bare
  // JSON value whole.
  Q_INVOKABLE QJsonObject openDialog(const QJsonObject &options);
  Q_INVOKABLE QJsonObject saveDialog(const QJsonObject &options);

  // The page is about to hand the event sent under `delivery` to its listeners: may it?
  // The answer comes as claimAnswered.
  Q_INVOKABLE void claimDelivery(int delivery) { emit claimRequested(delivery); }

  // Sends an event to the page; held back until the page listens for it. A `delivery` other
  // than 0 makes the page claim it (claimRequested) before its listeners have it.
  void send(const QString &event, const QJsonValue &payload, int delivery = 0);
  // Answers the page's claim of `delivery`: its listeners have the event only when granted.
  void answerClaim(int delivery, bool granted) { emit claimAnswered(delivery, granted); }
  // The page's listening for `event` fails with `reason`: nothing would ever come.
  void refuseListening(const QString &event, const QString &reason) { refused_[event] = reason; }
  // Hands a close request to the page; false when the page does not listen for it.
  bool requestClose();

signals:
  // The payload travels as JSON text: the channel would not carry a bare JSON value whole.
  void hostEvent(const QString &event, const QString &payload, int delivery);
  void claimRequested(int delivery);
  void claimAnswered(int delivery, bool granted);

private:
  struct Pending {
    QJsonValue payload;
    int delivery;
  };

  FileCommands &commands_;
  HostWindow &window_;
  std::map<QString, int> listeners_;
  std::map<QString, std::vector<Pending>> pending_;
  std::map<QString, QString> refused_;
};
