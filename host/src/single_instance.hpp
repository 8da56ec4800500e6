#pragma once
#include "handover.hpp"

#include <QLocalServer>
#include <QObject>
#include <map>

class QLocalSocket;

// How a launch's hand-over to a running instance ended.
enum class HandoverResult {
  Taken,      // the running instance's page has the project; the launch ends
  NoInstance, // nobody listens under the name
  Unanswered, // an instance took the connection but never said it had the hand-over: it
              // hangs, it was killed, or it is no instance of this program
};

// One running instance per user: a later launch hands its arguments and working folder
// to the running one over a local socket, waits for the word that the page has them, and ends.
class SingleInstance : public QObject {
  Q_OBJECT
public:
  // Long enough for a page still starting to listen; short enough that a person whose running
  // window hangs soon sees the project open in a window of its own.
  static constexpr int answerTimeoutMs = 5000;

  explicit SingleInstance(QString serverName) : serverName_(std::move(serverName)) {}
  ~SingleInstance() override;
  SingleInstance(const SingleInstance &) = delete;
  SingleInstance &operator=(const SingleInstance &) = delete;

  // The socket name for this user and program.
  static QString defaultServerName();
  // Gives the hand-over to a running instance and waits for its answer.
  static HandoverResult handOver(const QString &serverName, const Handover &handover,
                                 int timeoutMs = answerTimeoutMs);
  // Starts taking hand-overs; a socket left behind by a crashed instance is replaced. False
  // when another instance holds the name or the system refuses it.
  bool listen();
  // Tells the launch behind `receipt` that its hand-over has been taken, which ends it.
  void confirm(int receipt);

signals:
  // `receipt` names the launch for confirm().
  void handedOver(const Handover &handover, int receipt);
  // The launch stopped waiting before its hand-over was confirmed: it opens its project
  // itself, so the hand-over must go nowhere.
  void withdrawn(int receipt);

private:
  struct Caller {
    QLocalSocket *socket;
    QByteArray received;
    bool waiting = false;   // the whole hand-over has come and its launch waits for the answer
    bool confirmed = false; // the answer has been given
  };

  void acceptConnection();
  void take(int receipt);
  void end(int receipt);

  QString serverName_;
  QLocalServer server_;
  std::map<int, Caller> callers_;
  int lastReceipt_ = 0;
};
