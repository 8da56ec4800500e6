#pragma once
#include "handover.hpp"

#include <QLocalServer>
#include <QObject>

// One running instance per user: a later launch hands its arguments and working folder
// to the running one over a local socket and ends.
class SingleInstance : public QObject {
  Q_OBJECT
public:
  explicit SingleInstance(QString serverName) : serverName_(std::move(serverName)) {}

  // The socket name for this user and program.
  static QString defaultServerName();
  // Gives the hand-over to a running instance; false when none is running or it did not take
  // the whole hand-over, and the launch must then open its project itself.
  static bool handOver(const QString &serverName, const Handover &handover);
  // Starts taking hand-overs; a socket left behind by a crashed instance is replaced. False
  // when another instance holds the name or the system refuses it.
  bool listen();

signals:
  void handedOver(const Handover &handover);

private:
  void acceptConnection();

  QString serverName_;
  QLocalServer server_;
};
