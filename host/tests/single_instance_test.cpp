#include "single_instance.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Short, so that a launch that waits in vain does not hold the tests up.
constexpr int answerMs = 300;

using Results = std::vector<HandoverResult>;

class SingleInstanceTest : public testing::Test {
protected:
  QString serverName() const { return folder.filePath("instance"); }

  // Launches that hand over one after another from a thread of their own, as later starts of
  // the program do, while this thread runs the running instance.
  std::future<Results> launch(std::vector<Handover> handovers) {
    return std::async(std::launch::async, [this, handovers] {
      Results results;
      for (const Handover &h : handovers)
        results.push_back(SingleInstance::handOver(serverName(), h, answerMs));
      return results;
    });
  }

  // Records what `instance` receives and withdraws; confirms each hand-over when `confirming`.
  void watch(SingleInstance &instance, bool confirming = true) {
    QObject::connect(&instance, &SingleInstance::handedOver,
                     [this, &instance, confirming](const Handover &h, int receipt) {
                       received.push_back(h);
                       receipts.push_back(receipt);
                       if (confirming) instance.confirm(receipt);
                     });
    QObject::connect(&instance, &SingleInstance::withdrawn,
                     [this](int receipt) { withdrawn.push_back(receipt); });
  }

  // Runs the event loop until the launches have ended, and a moment longer for what the
  // running instance hears after that.
  static Results finish(std::future<Results> &launches) {
    while (launches.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QDeadlineTimer deadline(200);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return launches.get();
  }

  QTemporaryDir folder;
  std::vector<Handover> received;
  std::vector<int> receipts;
  std::vector<int> withdrawn;
};

TEST_F(SingleInstanceTest, NoRunningInstanceTakesTheHandover) {
  EXPECT_EQ(SingleInstance::handOver(serverName(), {{"tarvex"}, "/"}), HandoverResult::NoInstance);
}

TEST_F(SingleInstanceTest, RunningInstanceReceivesLaunchesInOrderAndConfirmsThem) {
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  const Handover first{{"/usr/bin/tarvex", "Дом.tvp"}, "/home/иван"};
  const Handover second{{"/usr/bin/tarvex"}, "/tmp"};
  watch(running);
  auto launches = launch({first, second});
  EXPECT_EQ(finish(launches), (Results{HandoverResult::Taken, HandoverResult::Taken}));
  EXPECT_EQ(received, (std::vector<Handover>{first, second}));
  EXPECT_TRUE(withdrawn.empty());
}

// Two launches at the same moment (two files opened at once from the file manager) both
// find nobody running; the one that comes second to the name must not take it over.
TEST_F(SingleInstanceTest, LaterListenerLeavesTheRunningInstanceItsName) {
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  SingleInstance twin(serverName());
  EXPECT_FALSE(twin.listen());
  const Handover handover{{"tarvex", "b.tvp"}, "/"};
  watch(running);
  auto launches = launch({handover});
  EXPECT_EQ(finish(launches), Results{HandoverResult::Taken});
  EXPECT_EQ(received, std::vector<Handover>{handover});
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
  EXPECT_EQ(SingleInstance::handOver(serverName(), {{"tarvex"}, "/"}), HandoverResult::NoInstance);
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  const Handover handover{{"tarvex", "a.tvp"}, "/"};
  watch(running);
  auto launches = launch({handover});
  EXPECT_EQ(finish(launches), Results{HandoverResult::Taken});
  EXPECT_EQ(received, std::vector<Handover>{handover});
}

// Peers under the name that take the connection but never say they have the hand-over: an
// instance that is ending or was killed drops it, one that hangs holds it. The launch must
// not count its project as handed over, or the file opens nowhere.
struct PeerCase {
  const char *name;
  qsizetype pathLength; // more than the system buffers: the drop comes while the launch writes
  bool drops;
};

const PeerCase peerCases[] = {
    {"drops_a_short_handover", 10, true},
    {"drops_a_handover_larger_than_the_buffers", 4 * 1024 * 1024, true},
    {"holds_the_connection_and_never_answers", 10, false},
};

class UnansweringPeer : public SingleInstanceTest, public testing::WithParamInterface<PeerCase> {};

TEST_P(UnansweringPeer, LeavesTheHandoverUnanswered) {
  const int server = boundSocket(serverName());
  ASSERT_EQ(::listen(server, 1), 0);
  const bool drops = GetParam().drops;
  std::thread peer([server, drops] {
    const int connection = ::accept(server, nullptr, nullptr);
    char buffer[4096];
    while (!drops && ::read(connection, buffer, sizeof buffer) > 0) continue;
    ::close(connection);
  });
  const Handover handover{{"tarvex", QString(GetParam().pathLength, QLatin1Char('a')) + ".tvp"},
                          "/"};
  EXPECT_EQ(SingleInstance::handOver(serverName(), handover, answerMs), HandoverResult::Unanswered);
  peer.join();
  ::close(server);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnansweringPeer, testing::ValuesIn(peerCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The page never confirmed: the launch gives up and opens the project itself, and the running
// instance hears that the hand-over is withdrawn; a confirmation that comes later changes
// nothing.
TEST_F(SingleInstanceTest, UnconfirmedHandoverIsWithdrawnWhenTheLaunchGivesUp) {
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  watch(running, false);
  auto launches = launch({{{"tarvex", "a.tvp"}, "/"}});
  EXPECT_EQ(finish(launches), Results{HandoverResult::Unanswered});
  ASSERT_EQ(receipts.size(), 1u);
  EXPECT_EQ(withdrawn, receipts);
  running.confirm(receipts[0]);
}

// A launch of an earlier version sends its hand-over, ends the connection and waits for no
// answer.
TEST_F(SingleInstanceTest, LaunchThatWaitsForNoAnswerStillHandsOver) {
  SingleInstance running(serverName());
  ASSERT_TRUE(running.listen());
  const Handover handover{{"tarvex", "Дом.tvp"}, "/home"};
  watch(running, false);
  auto launches = std::async(std::launch::async, [this, handover] {
    QLocalSocket socket;
    socket.connectToServer(serverName());
    socket.waitForConnected(1000);
    socket.write(encodeHandover(handover).chopped(1));
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
    return Results{};
  });
  finish(launches);
  EXPECT_EQ(received, std::vector<Handover>{handover});
  EXPECT_TRUE(withdrawn.empty());
}

} // namespace
