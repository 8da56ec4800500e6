#include "single_instance.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Short, so that a launch that waits in vain does not hold the tests up.
constexpr int answerMs = 300;

using Results = std::vector<HandoverResult>;
using Answers = std::vector<std::pair<int, bool>>;

void sleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Runs the event loop for `ms`.
void runFor(int ms) {
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the event loop until the work of another thread is done, and a moment longer for what
// the running instance hears after that.
template <typename T> T finish(std::future<T> &work) {
  while (work.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  runFor(200);
  return work.get();
}

// The system's own sockets, for peers that do not behave.
sockaddr_un addressOf(const QString &path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = path.toLocal8Bit();
  std::copy(native.begin(), native.end(), address.sun_path);
  return address;
}

int boundSocket(const QString &path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = addressOf(path);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
  return fd;
}

int connectedSocket(const QString &path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = addressOf(path);
  EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
  return fd;
}

// Writes without the signal a closed peer would raise; false when the peer is gone.
bool sendText(int fd, const QByteArray &bytes) {
  return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// What comes up to the first line end within `ms`; what came before the peer closed otherwise.
QByteArray readLine(int fd, int ms) {
  QByteArray line;
  const QDeadlineTimer deadline(ms);
  while (!line.contains('\n')) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, int(std::max<qint64>(0, deadline.remainingTime()))) <= 0) break;
    char buffer[4096];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count <= 0) break;
    line.append(buffer, count);
  }
  return line;
}

// A crashed instance leaves its socket file behind, with nobody listening on it.
void leaveStaleSocket(const QString &path) {
  ::close(boundSocket(path));
}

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

  // Records what `instance` receives and how its claims are answered; claims each hand-over
  // at once when `claiming`, as a page that is not busy does.
  void watch(SingleInstance &instance, bool claiming = true) {
    QObject::connect(&instance, &SingleInstance::handedOver,
                     [this, &instance, claiming](const Handover &h, int receipt) {
                       received.push_back(h);
                       receipts.push_back(receipt);
                       if (claiming && receipt != 0) instance.claim(receipt);
                     });
    QObject::connect(&instance, &SingleInstance::claimAnswered,
                     [this](int receipt, bool granted) { answers.emplace_back(receipt, granted); });
  }

  QTemporaryDir folder;
  std::vector<Handover> received;
  std::vector<int> receipts;
  Answers answers;
};

TEST_F(SingleInstanceTest, NoRunningInstanceTakesTheHandover) {
  EXPECT_EQ(SingleInstance::handOver(serverName(), {{"tarvex"}, "/"}), HandoverResult::NoInstance);
}

TEST_F(SingleInstanceTest, LaunchesLeaveTheirProjectsInOrderOnceAsked) {
  SingleInstance running(serverName());
  ASSERT_EQ(running.listen(), ListenResult::Listening);
  const Handover first{{"/usr/bin/tarvex", "Дом.tvp"}, "/home/иван"};
  const Handover second{{"/usr/bin/tarvex"}, "/tmp"};
  watch(running);
  auto launches = launch({first, second});
  EXPECT_EQ(finish(launches), (Results{HandoverResult::Taken, HandoverResult::Taken}));
  EXPECT_EQ(received, (std::vector<Handover>{first, second}));
  EXPECT_EQ(answers, (Answers{{receipts[0], true}, {receipts[1], true}}));
}

// Two launches at the same moment (two files opened at once from the file manager) both
// find nobody running; the one that comes second to the name must not take it over.
TEST_F(SingleInstanceTest, LaterListenerLeavesTheRunningInstanceItsName) {
  SingleInstance running(serverName());
  ASSERT_EQ(running.listen(), ListenResult::Listening);
  SingleInstance twin(serverName());
  EXPECT_EQ(twin.listen(), ListenResult::Occupied);
  const Handover handover{{"tarvex", "b.tvp"}, "/"};
  watch(running);
  auto launches = launch({handover});
  EXPECT_EQ(finish(launches), Results{HandoverResult::Taken});
  EXPECT_EQ(received, std::vector<Handover>{handover});
}

TEST_F(SingleInstanceTest, StaleSocketIsTakenOver) {
  leaveStaleSocket(serverName());
  EXPECT_EQ(SingleInstance::handOver(serverName(), {{"tarvex"}, "/"}), HandoverResult::NoInstance);
  SingleInstance running(serverName());
  ASSERT_EQ(running.listen(), ListenResult::Listening);
  const Handover handover{{"tarvex", "a.tvp"}, "/"};
  watch(running);
  auto launches = launch({handover});
  EXPECT_EQ(finish(launches), Results{HandoverResult::Taken});
  EXPECT_EQ(received, std::vector<Handover>{handover});
}

// The window that opened a project because the running one hung: while the hung one holds the
// name it keeps it; once it is killed, the window takes later launches.
TEST_F(SingleInstanceTest, WindowTakesOverTheNameOnceTheHungInstanceIsGone) {
  const int hung = boundSocket(serverName());
  ASSERT_EQ(::listen(hung, 64), 0);
  SingleInstance window(serverName());
  EXPECT_EQ(window.listen(), ListenResult::Occupied);
  window.takeOverWhenFree(50);
  runFor(300);
  EXPECT_FALSE(window.isListening());
  ::close(hung);
  const QDeadlineTimer deadline(3000);
  while (!window.isListening() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(window.isListening());
  watch(window);
  auto launches = launch({{{"tarvex", "Другой.tvp"}, "/"}});
  EXPECT_EQ(finish(launches), Results{HandoverResult::Taken});
}

struct ListenFailure {
  const char *name;
  qsizetype nameLength; // of the socket's file name
  bool lockHeld;        // by a live process
  const char *said;     // in the failure's text
};

const ListenFailure listenFailures[] = {
    {"lock_held_by_a_live_process", 8, true, "держит другой работающий процесс"},
    {"socket_path_longer_than_the_system_allows", 120, false, "длиннее 107 байт"},
};

class ListenFails : public SingleInstanceTest, public testing::WithParamInterface<ListenFailure> {};

TEST_P(ListenFails, SaysWhy) {
  const QString name = folder.filePath(QString(GetParam().nameLength, QLatin1Char('x')));
  QLockFile held(name + ".lock");
  if (GetParam().lockHeld) {
    ASSERT_TRUE(held.tryLock(0));
  }
  SingleInstance instance(name);
  EXPECT_EQ(instance.listen(50), ListenResult::Failed);
  EXPECT_TRUE(instance.failure().contains(QString::fromUtf8(GetParam().said)))
      << instance.failure().toStdString();
  EXPECT_TRUE(instance.failure().contains(name)) << instance.failure().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ListenFails, testing::ValuesIn(listenFailures),
                         [](const auto &info) { return std::string(info.param.name); });

// Peers under the name that are not a well running instance. A launch must count its project
// as handed over exactly when the peer has it: otherwise it opens nowhere or twice.
enum class Peer {
  Drops,     // takes the connection and drops it, as an instance that ends or is killed
  Holds,     // never says a word, as a hung one
  AsksLate,  // its page took longer than the launch waited
  Asks,      // a well running instance
  SaysTaken, // an instance of an earlier version, whose page already has the project
};

struct PeerCase {
  const char *name;
  qsizetype pathLength; // more than the system buffers: the drop comes while the launch writes
  Peer peer;
  HandoverResult result;
};

const PeerCase peerCases[] = {
    {"drops_a_short_handover", 10, Peer::Drops, HandoverResult::Unanswered},
    {"drops_a_handover_larger_than_the_buffers", 4 * 1024 * 1024, Peer::Drops,
     HandoverResult::Unanswered},
    {"holds_the_connection_and_never_answers", 10, Peer::Holds, HandoverResult::Unanswered},
    {"asks_after_the_launch_gave_up", 10, Peer::AsksLate, HandoverResult::Unanswered},
    {"asks_in_time", 10, Peer::Asks, HandoverResult::Taken},
    {"earlier_version_says_taken", 10, Peer::SaysTaken, HandoverResult::Taken},
};

// What the peer hears after its word: go only from a launch that left it the project.
QByteArray runPeer(int connection, Peer peer) {
  if (peer == Peer::Drops) return {};
  const QByteArray handover = readLine(connection, 5000);
  if (peer == Peer::Holds) {
    readLine(connection, 5000);
    return {};
  }
  if (peer == Peer::AsksLate) sleepMs(answerMs + 200);
  sendText(connection, peer == Peer::SaysTaken ? handoverTaken : handoverQuestion);
  return readLine(connection, 2000);
}

class UnusualPeer : public SingleInstanceTest, public testing::WithParamInterface<PeerCase> {};

TEST_P(UnusualPeer, HasTheProjectExactlyWhenTheLaunchLeavesIt) {
  const int server = boundSocket(serverName());
  ASSERT_EQ(::listen(server, 1), 0);
  const Peer peer = GetParam().peer;
  auto heard = std::async(std::launch::async, [server, peer] {
    const int connection = ::accept(server, nullptr, nullptr);
    const QByteArray words = runPeer(connection, peer);
    ::close(connection);
    return words;
  });
  const Handover handover{{"tarvex", QString(GetParam().pathLength, QLatin1Char('a')) + ".tvp"},
                          "/"};
  EXPECT_EQ(SingleInstance::handOver(serverName(), handover, answerMs), GetParam().result);
  const QByteArray words = heard.get();
  EXPECT_EQ(words == handoverGo, peer == Peer::Asks) << words.constData();
  ::close(server);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusualPeer, testing::ValuesIn(peerCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Launches that do not behave as this program's own, against the running instance. The page
// claims each hand-over at once; the claim is granted only by a launch that says go.
enum class AfterQuestion { Go, Silent, Leaves };

struct LaunchCase {
  const char *name;
  int pieces; // the hand-over comes in this many parts, 100 ms apart
  AfterQuestion after;
  bool granted;
};

const LaunchCase launchCases[] = {
    {"slow_to_send_then_says_go", 3, AfterQuestion::Go, true},
    {"never_answers_the_question", 1, AfterQuestion::Silent, false},
    {"gone_when_asked", 1, AfterQuestion::Leaves, false},
};

class UnusualLaunch : public SingleInstanceTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(UnusualLaunch, HasItsClaimGrantedOnlyByGo) {
  SingleInstance running(serverName(), answerMs);
  ASSERT_EQ(running.listen(), ListenResult::Listening);
  watch(running);
  const LaunchCase params = GetParam();
  auto launch = std::async(std::launch::async, [this, params] {
    const int fd = connectedSocket(serverName());
    const QByteArray line = encodeHandover({{"tarvex", "Дом.tvp"}, "/"});
    const qsizetype piece = line.size() / params.pieces + 1;
    for (qsizetype at = 0; at < line.size(); at += piece) {
      if (at > 0) sleepMs(100);
      sendText(fd, line.mid(at, piece));
    }
    const QByteArray question = readLine(fd, 2000);
    if (params.after == AfterQuestion::Go) sendText(fd, handoverGo);
    if (params.after == AfterQuestion::Silent) readLine(fd, 2000);
    ::close(fd);
    return question;
  });
  EXPECT_EQ(finish(launch), handoverQuestion);
  ASSERT_EQ(receipts.size(), 1u);
  EXPECT_EQ(answers, (Answers{{receipts[0], params.granted}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusualLaunch, testing::ValuesIn(launchCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The page was busy or the window stopped: the launch gave up and opens the project itself,
// so the page's later claim is refused.
TEST_F(SingleInstanceTest, ClaimAfterTheLaunchGaveUpIsRefused) {
  SingleInstance running(serverName());
  ASSERT_EQ(running.listen(), ListenResult::Listening);
  watch(running, false);
  auto launches = launch({{{"tarvex", "a.tvp"}, "/"}});
  EXPECT_EQ(finish(launches), Results{HandoverResult::Unanswered});
  ASSERT_EQ(receipts.size(), 1u);
  running.claim(receipts[0]);
  EXPECT_EQ(answers, (Answers{{receipts[0], false}}));
}

// The running instance was stopped while a launch handed over and gave up: continued, it
// finds the whole hand-over of a launch that has gone, and it goes nowhere.
TEST_F(SingleInstanceTest, HandoverOfALaunchGoneBeforeItWasReadGoesNowhere) {
  SingleInstance running(serverName());
  ASSERT_EQ(running.listen(), ListenResult::Listening);
  watch(running);
  const int fd = connectedSocket(serverName());
  sendText(fd, encodeHandover({{"tarvex", "a.tvp"}, "/"}));
  ::close(fd);
  runFor(300);
  EXPECT_EQ(answers.size(), received.size());
  for (const auto &[receipt, granted] : answers) EXPECT_FALSE(granted);
}

// A launch of the previous version opens the project itself when no answer comes in time, so
// it might open it besides this instance: it is refused at once and opens it without waiting.
// One of the earliest version waits for nothing and never opens the project itself: its
// hand-over goes to the page unasked.
TEST_F(SingleInstanceTest, LaunchesOfEarlierVersions) {
  SingleInstance running(serverName());
  ASSERT_EQ(running.listen(), ListenResult::Listening);
  watch(running);
  const Handover previous{{"tarvex", "Баня.tvp"}, "/home", false};
  const Handover earliest{{"tarvex", "Дом.tvp"}, "/home", false};
  auto launches = std::async(std::launch::async, [this, previous, earliest] {
    const int refused = connectedSocket(serverName());
    sendText(refused, encodeHandover(previous));
    const QDeadlineTimer deadline(1000);
    const QByteArray answer = readLine(refused, 1000);
    const bool refusedAtOnce = answer.isEmpty() && !deadline.hasExpired();
    ::close(refused);
    const int quick = connectedSocket(serverName());
    sendText(quick, encodeHandover(earliest).chopped(1));
    ::close(quick);
    return refusedAtOnce;
  });
  EXPECT_TRUE(finish(launches));
  EXPECT_EQ(received, std::vector<Handover>{earliest});
  EXPECT_EQ(receipts, std::vector<int>{0});
}

} // namespace
