#include "single_instance.hpp"

#include "app_identity.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>

namespace {
constexpr int connectTimeoutMs = 500;
constexpr int lockTimeoutMs = 2000;

// Beside the socket; a pipe name is no path, so its lock goes to the temporary folder.
QString lockPath(const QString &serverName) {
  const QString name = serverName + QStringLiteral(".lock");
  return QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name);
}

bool connectTo(QLocalSocket &socket, const QString &serverName) {
  socket.connectToServer(serverName);
  return socket.waitForConnected(connectTimeoutMs);
}

int remainingMs(const QDeadlineTimer &deadline) {
  return int(std::max<qint64>(0, deadline.remainingTime()));
}

// True once every byte has gone to the running instance; false when the connection broke or
// the instance stopped taking them.
bool sendAll(QLocalSocket &socket, const QByteArray &bytes, const QDeadlineTimer &deadline) {
  qint64 sent = 0;
  QObject::connect(&socket, &QLocalSocket::bytesWritten, [&sent](qint64 count) { sent += count; });
  if (socket.write(bytes) != bytes.size()) return false;
  while (sent < bytes.size()) {
    if (!socket.waitForBytesWritten(remainingMs(deadline))) return false;
  }
  return true;
}

// True when the running instance says, before the deadline, that its page has the hand-over.
bool answeredTaken(QLocalSocket &socket, const QDeadlineTimer &deadline) {
  QByteArray answer;
  while (!answer.contains('\n')) {
    // Bytes may have come in while the hand-over was being written.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline)))
      return false;
    answer += socket.readAll();
  }
  return answer == handoverTaken;
}
} // namespace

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
  if (!sendAll(socket, encodeHandover(handover), deadline) || !answeredTaken(socket, deadline))
    return HandoverResult::Unanswered;
  socket.disconnectFromServer();
  return HandoverResult::Taken;
}

bool SingleInstance::listen() {
  // Qt's listen replaces any socket of the name, a live one too. Under the lock, finding a
  // running instance and taking the name are one step for launches started together; a
  // socket that nobody answers on is left over from a crashed instance and is replaced.
  QLockFile lock(lockPath(serverName_));
  if (!lock.tryLock(lockTimeoutMs)) return false;
  QLocalSocket probe;
  if (connectTo(probe, serverName_)) return false;
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection,
          Qt::UniqueConnection);
  return server_.listen(serverName_);
}

void SingleInstance::confirm(int receipt) {
  const auto found = callers_.find(receipt);
  if (found == callers_.end() || !found->second.waiting || found->second.confirmed) return;
  found->second.confirmed = true;
  found->second.socket->write(handoverTaken, sizeof handoverTaken - 1);
  found->second.socket->flush();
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
  if (found == callers_.end() || found->second.waiting) return;
  Caller &caller = found->second;
  caller.received.append(caller.socket->readAll());
  const qsizetype lineEnd = caller.received.indexOf('\n');
  if (lineEnd < 0) return;
  caller.waiting = true;
  // A line that is no hand-over gets no answer: its sender stops waiting and starts itself.
  if (const auto handover = decodeHandover(caller.received.left(lineEnd)))
    emit handedOver(*handover, receipt);
}

void SingleInstance::end(int receipt) {
  const auto found = callers_.find(receipt);
  if (found == callers_.end()) return;
  const Caller caller = found->second;
  callers_.erase(found);
  caller.socket->deleteLater();
  if (caller.waiting) {
    if (!caller.confirmed) emit withdrawn(receipt);
    return;
  }
  const QByteArray received = caller.received + caller.socket->readAll();
  // A whole line whose sender is gone before it was read: that launch has given up.
  if (received.contains('\n')) return;
  // A launch of an earlier version ends the connection after its hand-over and waits for
  // no answer.
  if (const auto handover = decodeHandover(received)) emit handedOver(*handover, receipt);
}
