#include "single_instance.hpp"

#include "app_identity.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>

#ifndef Q_OS_WIN
#include <sys/un.h>
#endif

namespace {
constexpr int connectTimeoutMs = 500;
// A launch that has been asked answers at once; this only bounds a connection that broke.
constexpr int goWriteTimeoutMs = 1000;

// Beside the socket; a pipe name is no path, so its lock goes to the temporary folder.
QString lockPath(const QString &serverName) {
  const QString name = serverName + QStringLiteral(".lock");
  return QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name);
}

// The system's limit on a socket's path, less its closing zero; none for a pipe's name.
std::optional<qsizetype> longestSocketPath() {
#ifdef Q_OS_WIN
  return std::nullopt;
#else
  return qsizetype(sizeof(sockaddr_un::sun_path) - 1);
#endif
}

bool connectTo(QLocalSocket &socket, const QString &serverName) {
  socket.connectToServer(serverName);
  return socket.waitForConnected(connectTimeoutMs);
}

int remainingMs(const QDeadlineTimer &deadline) {
  return int(std::max<qint64>(0, deadline.remainingTime()));
}

// True once every byte has gone to the other side; false when the connection broke or the
// other side stopped taking them.
bool sendAll(QLocalSocket &socket, const QByteArray &bytes, const QDeadlineTimer &deadline) {
  if (socket.write(bytes) != bytes.size()) return false;
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(remainingMs(deadline))) return false;
  }
  return socket.state() == QLocalSocket::ConnectedState;
}

// The running instance's first line, or nothing when none comes before the deadline.
QByteArray firstLine(QLocalSocket &socket, const QDeadlineTimer &deadline) {
  QByteArray line;
  while (!line.contains('\n')) {
    // Bytes may have come in while the hand-over was being written.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline))) return {};
    line += socket.readAll();
  }
  return line;
}
} // namespace

SingleInstance::SingleInstance(QString serverName, int goTimeoutMs)
    : serverName_(std::move(serverName)), goTimeoutMs_(goTimeoutMs) {
  connect(&takeOver_, &QTimer::timeout, this, [this] {
    if (listen(0) == ListenResult::Listening) takeOver_.stop();
  });
}

SingleInstance::~SingleInstance() {
  // The server deletes the connections after this object's own members are gone.
  for (const auto &[receipt, caller] : callers_) caller.socket->disconnect(this);
}

QString SingleInstance::defaultServerName() {
  const QString name = QString::fromLatin1(app_identity::identifier) + QStringLiteral(".instance");
#ifdef Q_OS_WIN
  // A pipe name is system-wide: the user's name keeps users apart.
  return name + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
  // The runtime folder belongs to the user alone.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
#endif
}

HandoverResult SingleInstance::handOver(const QString &serverName, const Handover &handover,
                                        int timeoutMs) {
  QLocalSocket socket;
  if (!connectTo(socket, serverName)) return HandoverResult::NoInstance;
  const QDeadlineTimer deadline(timeoutMs);
  if (!sendAll(socket, encodeHandover(handover), deadline)) return HandoverResult::Unanswered;
  const QByteArray word = firstLine(socket, deadline);
  // An instance of an earlier version says so once its page has the project.
  if (word == handoverTaken) return HandoverResult::Taken;
  if (word != handoverQuestion) return HandoverResult::Unanswered;
  // Once go has reached the instance, the project is its own: this launch must not open it.
  // A go that cannot be written is one the instance never reads: it opens nothing.
  if (!sendAll(socket, handoverGo, QDeadlineTimer(goWriteTimeoutMs)))
    return HandoverResult::Unanswered;
  socket.disconnectFromServer();
  return HandoverResult::Taken;
}

ListenResult SingleInstance::fail(QString reason) {
  failure_ = std::move(reason);
  return ListenResult::Failed;
}

ListenResult SingleInstance::listen(int lockWaitMs) {
  if (server_.isListening()) return ListenResult::Listening;
  const auto longest = longestSocketPath();
  if (longest && QFile::encodeName(serverName_).size() > *longest)
    return fail(QStringLiteral("путь сокета «%1» длиннее %2 байт, которые допускает система")
                    .arg(serverName_)
                    .arg(*longest));
  // Qt's listen replaces any socket of the name, a live one too. Under the lock, finding a
  // running instance and taking the name are one step for launches started together; a
  // socket that nobody answers on is left over from a crashed instance and is replaced.
  QLockFile lock(lockPath(serverName_));
  if (!lock.tryLock(lockWaitMs)) {
    if (lock.error() == QLockFile::LockFailedError)
      return fail(QStringLiteral("блокировку «%1» держит другой работающий процесс")
                      .arg(lockPath(serverName_)));
    return fail(QStringLiteral("не удалось создать блокировку «%1»").arg(lockPath(serverName_)));
  }
  QLocalSocket probe;
  if (connectTo(probe, serverName_)) return ListenResult::Occupied;
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection,
          Qt::UniqueConnection);
  if (!server_.listen(serverName_))
    return fail(QStringLiteral("система не дала открыть сокет «%1»: %2")
                    .arg(serverName_, server_.errorString()));
  return ListenResult::Listening;
}

void SingleInstance::takeOverWhenFree(int checkMs) {
  takeOver_.start(checkMs);
}

void SingleInstance::claim(int receipt) {
  const auto found = callers_.find(receipt);
  if (found == callers_.end() || found->second.stage != Stage::Waiting) {
    emit claimAnswered(receipt, false);
    return;
  }
  Caller &caller = found->second;
  caller.stage = Stage::Asked;
  caller.socket->write(handoverQuestion, sizeof handoverQuestion - 1);
  caller.socket->flush();
  QTimer::singleShot(goTimeoutMs_, caller.socket, [this, receipt] { expire(receipt); });
}

void SingleInstance::acceptConnection() {
  while (QLocalSocket *socket = server_.nextPendingConnection()) {
    const int receipt = ++lastReceipt_;
    callers_.emplace(receipt, Caller{socket, {}});
    connect(socket, &QLocalSocket::readyRead, this, [this, receipt] { take(receipt); });
    connect(socket, &QLocalSocket::disconnected, this, [this, receipt] { end(receipt); });
    take(receipt);
    // A quick launch of an earlier version may be gone already.
    if (socket->state() == QLocalSocket::UnconnectedState) end(receipt);
  }
}

void SingleInstance::take(int receipt) {
  const auto found = callers_.find(receipt);
  if (found == callers_.end()) return;
  Caller &caller = found->second;
  caller.received.append(caller.socket->readAll());
  if (!caller.received.contains('\n')) return;
  if (caller.stage == Stage::Sending) return takeHandover(receipt);
  if (caller.stage == Stage::Asked) answer(receipt, caller.received == handoverGo);
}

void SingleInstance::takeHandover(int receipt) {
  Caller &caller = callers_.at(receipt);
  const qsizetype lineEnd = caller.received.indexOf('\n');
  const auto handover = decodeHandover(caller.received.left(lineEnd));
  caller.received.remove(0, lineEnd + 1);
  // A launch that is not asked first opens the project itself when it stops waiting: refused
  // at once, it does so without waiting. One that is gone already has given up.
  if (!handover || !handover->asksFirst || caller.socket->state() != QLocalSocket::ConnectedState)
    return drop(receipt);
  caller.stage = Stage::Waiting;
  emit handedOver(*handover, receipt);
}

void SingleInstance::answer(int receipt, bool granted) {
  drop(receipt);
  emit claimAnswered(receipt, granted);
}

// A launch asked but silent: any go it writes from now on fails, as the connection is gone.
void SingleInstance::expire(int receipt) {
  take(receipt);
  if (callers_.contains(receipt)) answer(receipt, false);
}

void SingleInstance::end(int receipt) {
  const auto found = callers_.find(receipt);
  if (found == callers_.end()) return;
  // A go written just before the launch ended is still to be read.
  take(receipt);
  if (!callers_.contains(receipt)) return;
  const Caller caller = callers_.at(receipt);
  if (caller.stage == Stage::Asked) return answer(receipt, false);
  drop(receipt);
  if (caller.stage != Stage::Sending) return;
  // A launch of the earliest version ends the connection after its hand-over and waits for
  // no answer; it never opens the project itself.
  const auto handover = decodeHandover(caller.received);
  if (handover && !handover->asksFirst) emit handedOver(*handover, 0);
}

void SingleInstance::drop(int receipt) {
  const auto found = callers_.find(receipt);
  if (found == callers_.end()) return;
  QLocalSocket *socket = found->second.socket;
  callers_.erase(found);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}
