#pragma once
#include "handover.hpp"

#include <QLocalServer>
#include <QObject>
#include <QTimer>
#include <map>

class QLocalSocket;

// How a launch's hand-over to a running instance ended.
enum class HandoverResult {
  Taken,      // the running instance opens the project; the launch ends
  NoInstance, // nobody listens under the name
  Unanswered, // no instance asked for the project before the launch gave up: it hangs, it was
              // killed, or it is no instance of this program. It will not open the project.
};

// How an instance's attempt to take hand-overs ended.
enum class ListenResult {
  Listening,
  Occupied, // another instance answers under the name
  Failed,   // the system refused; failure() says why
};

// One running instance per user: a later launch hands its arguments and working folder to the
// running one over a local socket and ends once the running one has asked for the project.
class SingleInstance : public QObject {
  Q_OBJECT
public:
  // Long enough for a page still starting to listen; short enough that a person whose running
  // window hangs soon sees the project open in a window of its own.
  static constexpr int answerTimeoutMs = 5000;
  // How often a window that opened a project itself looks whether the old instance has gone.
  static constexpr int takeOverCheckMs = 2000;

  // `goTimeoutMs`: how long a launch, once asked, may take to say go.
  explicit SingleInstance(QString serverName, int goTimeoutMs = answerTimeoutMs);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance &) = delete;
  SingleInstance &operator=(const SingleInstance &) = delete;

  // The socket name for this user and program.
  static QString defaultServerName();
  // Gives the hand-over to a running instance and waits for it to ask for the project.
  static HandoverResult handOver(const QString &serverName, const Handover &handover,
                                 int timeoutMs = answerTimeoutMs);
  // Starts taking hand-overs; a socket left behind by a crashed instance is replaced.
  // `lockWaitMs` is how long another instance's hold on the name's lock is waited out.
  ListenResult listen(int lockWaitMs = 2000);
  // Why listening failed, for a person.
  const QString &failure() const { return failure_; }
  bool isListening() const { return server_.isListening(); }
  // Takes the name as soon as the instance that answers under it is gone.
  void takeOverWhenFree(int checkMs = takeOverCheckMs);
  // Asks the launch behind `receipt` whether it still waits; claimAnswered says.
  void claim(int receipt);

signals:
  // `receipt` names the launch for claim(); 0 for a launch of the earliest version, which
  // waits for nothing and opens nothing itself.
  void handedOver(const Handover &handover, int receipt);
  // True when the launch has left its project to this instance; false when it has given
  // up, has gone or did not answer, and the project must go nowhere.
  void claimAnswered(int receipt, bool granted);

private:
  enum class Stage { Sending, Waiting, Asked };
  struct Caller {
    QLocalSocket *socket;
    QByteArray received;
    Stage stage = Stage::Sending;
  };

  ListenResult fail(QString reason);
  void acceptConnection();
  void take(int receipt);
  void takeHandover(int receipt);
  void answer(int receipt, bool granted);
  void expire(int receipt);
  void end(int receipt);
  void drop(int receipt);

  QString serverName_;
  int goTimeoutMs_;
  QLocalServer server_;
  QTimer takeOver_;
  QString failure_;
  std::map<int, Caller> callers_;
  int lastReceipt_ = 0;
};
