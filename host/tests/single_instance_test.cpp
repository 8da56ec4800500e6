#include "single_instance.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

class SingleInstanceTest : public testing::Test {
protected:
  QString serverName() const { return folder.filePath("instance"); }

  // Runs the event loop until `count` hand-overs have arrived or a second has passed.
  std::vector<Handover> receive(SingleInstance &instance, size_t count) {
    std::vector<Handover> received;
    QObject::connect(&instance, &SingleInstance::handedOver,
                     [&](const Handover &h) { received.push_back(h); });
    const QDeadlineTimer deadline(1000);
    while (received.size() < count && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return received;
  }

  QTemporaryDir folder;
};

TEST_F(SingleInstanceTest, NoRunningInstanceTakesTheHandover) {
  EXPECT_FALSE(SingleInstance::handOver(serverName(), {{"tarvex"}, "/"}));
}

TEST_F(SingleInstanceTest, RunningInstanceReceivesLaunchesInOrder) {
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  const Handover first{{"/usr/bin/tarvex", "Дом.tvp"}, "/home/иван"};
  const Handover second{{"/usr/bin/tarvex"}, "/tmp"};
  EXPECT_TRUE(SingleInstance::handOver(serverName(), first));
  EXPECT_TRUE(SingleInstance::handOver(serverName(), second));
  EXPECT_EQ(receive(running, 2), (std::vector<Handover>{first, second}));
}

// Two launches at the same moment (two files opened at once from the file manager) both
// find nobody running; the one that comes second to the name must not take it over.
TEST_F(SingleInstanceTest, LaterListenerLeavesTheRunningInstanceItsName) {
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  SingleInstance twin(serverName());
  EXPECT_FALSE(twin.listen());
  const Handover launch{{"tarvex", "b.tvp"}, "/"};
  EXPECT_TRUE(SingleInstance::handOver(serverName(), launch));
  EXPECT_EQ(receive(running, 1), std::vector<Handover>{launch});
}

// A socket of the system's own bound to the path, for instances that do not behave.
int boundSocket(const QString &path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = path.toLocal8Bit();
  std::copy(native.begin(), native.end(), address.sun_path);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
  return fd;
}

// A crashed instance leaves its socket file behind, with nobody listening on it.
void leaveStaleSocket(const QString &path) {
  ::close(boundSocket(path));
}

TEST_F(SingleInstanceTest, StaleSocketIsTakenOver) {
  leaveStaleSocket(serverName());
  EXPECT_FALSE(SingleInstance::handOver(serverName(), {{"tarvex"}, "/"}));
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  const Handover launch{{"tarvex", "a.tvp"}, "/"};
  EXPECT_TRUE(SingleInstance::handOver(serverName(), launch));
  EXPECT_EQ(receive(running, 1), std::vector<Handover>{launch});
}

// An instance that takes the connection and drops it before reading (it is ending, or it was
// killed): the launch must not count its project as handed over, or the file never opens.
TEST_F(SingleInstanceTest, DroppedConnectionIsNoHandover) {
  const int server = boundSocket(serverName());
  ASSERT_EQ(::listen(server, 1), 0);
  std::thread dropper([server] { ::close(::accept(server, nullptr, nullptr)); });
  // More than the system buffers, so that the drop comes while the launch is still writing.
  const Handover launch{{"tarvex", QString(4 * 1024 * 1024, QLatin1Char('a')) + ".tvp"}, "/"};
  EXPECT_FALSE(SingleInstance::handOver(serverName(), launch));
  dropper.join();
  ::close(server);
}

} // namespace
