#include "single_instance.hpp"

#include "app_identity.hpp"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace {
constexpr int connectTimeoutMs = 500;
constexpr int writeTimeoutMs = 2000;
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

// True once every byte has gone to the running instance; false when the connection broke or
// the instance stopped taking them.
bool sendAll(QLocalSocket &socket, const QByteArray &bytes) {
  qint64 sent = 0;
  QObject::connect(&socket, &QLocalSocket::bytesWritten, [&sent](qint64 count) { sent += count; });
  if (socket.write(bytes) != bytes.size()) return false;
  while (sent < bytes.size()) {
    if (!socket.waitForBytesWritten(writeTimeoutMs)) return false;
  }
  return true;
}
} // namespace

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

bool SingleInstance::handOver(const QString &serverName, const Handover &handover) {
  QLocalSocket socket;
  if (!connectTo(socket, serverName)) return false;
  if (!sendAll(socket, encodeHandover(handover))) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(writeTimeoutMs);
  return true;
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

void SingleInstance::acceptConnection() {
  while (QLocalSocket *socket = server_.nextPendingConnection()) {
    auto received = std::make_shared<QByteArray>();
    const auto finish = [this, socket, received] {
      received->append(socket->readAll());
      socket->deleteLater();
      if (const auto handover = decodeHandover(*received)) emit handedOver(*handover);
    };
    connect(socket, &QLocalSocket::readyRead, this,
            [socket, received] { received->append(socket->readAll()); });
    // A quick sender may be gone already.
    if (socket->state() == QLocalSocket::UnconnectedState)
      finish();
    else
      connect(socket, &QLocalSocket::disconnected, this, finish);
  }
}
