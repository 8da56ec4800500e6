/*
 * Drives the Bridge from both sides: the host sends events, close requests and claim answers,
 * while the page listens, claims and invokes commands. The fixture joins it to real file commands
 * and a fake window, and records each emitted event as a pair of name and JSON text. Most tests
 * then compare the whole record, so order, extra events and missing events all count.
 */
#include "bridge.hpp"

#include <gtest/gtest.h>

namespace {

// Remembers the title and the destroy request for the tests to read. Both dialogs answer null at
// once, so nothing waits for a person.
class WindowStandIn : public HostWindow {
public:
  void setTitle(const QString &t) override { title = t; }
  void destroyWindow() override { destroyed = true; }
  QJsonValue openDialog(const QJsonObject &) override { return QJsonValue::Null; }
  QJsonValue saveDialog(const QJsonObject &) override { return QJsonValue::Null; }
  QString title;
  bool destroyed = false;
};

using Sent = std::pair<QString, QString>;

class BridgeTest : public testing::Test {
protected:
  BridgeTest() {
    QObject::connect(&bridge, &Bridge::hostEvent,
                     [this](const QString &e, const QString &p) { sent.emplace_back(e, p); });
  }
  // Members are built in the order they are declared: the commands are given the startup file and
  // the tickets, and the bridge the commands and the window, so each must come after what it is
  // given.
  StartupFile startupFile{QString("/p/Дом.tvp")};
  FileTickets tickets;
  FileCommands commands{startupFile, tickets};
  WindowStandIn window;
  Bridge bridge{commands, window};
  std::vector<Sent> sent;
};

const QString openProject = "open-project-file";

TEST_F(BridgeTest, HandoverBeforeThePageListensWaitsForTheFirstListener) {
  bridge.send(openProject, "/a.tvp");
  bridge.send(openProject, "/b.tvp");
  EXPECT_TRUE(sent.empty());
  // Listening releases the two held events in the order they were sent; the third then goes
  // straight through. The payloads are JSON, hence the quotes inside the expected strings.
  bridge.listen(openProject);
  bridge.send(openProject, "/c.tvp");
  EXPECT_EQ(sent, (std::vector<Sent>{{openProject, R"("/a.tvp")"},
                                     {openProject, R"("/b.tvp")"},
                                     {openProject, R"("/c.tvp")"}}));
}

// Listeners are counted: after two listens and one unlisten the first event still goes out, and
// after the second unlisten the next one is held. A plain on/off flag would lose the first event.
TEST_F(BridgeTest, EventsWaitAgainOnceTheLastListenerLeaves) {
  bridge.listen(openProject);
  bridge.listen(openProject);
  bridge.unlisten(openProject);
  bridge.send(openProject, "/a.tvp");
  bridge.unlisten(openProject);
  bridge.send(openProject, "/b.tvp");
  EXPECT_EQ(sent, (std::vector<Sent>{{openProject, R"("/a.tvp")"}}));
}

// A hand-over reaches the page with its delivery, which the page claims before its listeners
// have it; the answer goes back under the same delivery.
TEST_F(BridgeTest, HandoverIsClaimedUnderItsDelivery) {
  std::vector<int> deliveries;
  // The fixture's own connection takes just the first two arguments of this signal; this one also
  // takes the delivery number.
  QObject::connect(&bridge, &Bridge::hostEvent,
                   [&](const QString &, const QString &, int d) { deliveries.push_back(d); });
  std::vector<int> claimed;
  QObject::connect(&bridge, &Bridge::claimRequested, [&](int d) { claimed.push_back(d); });
  std::vector<std::pair<int, bool>> answered;
  QObject::connect(&bridge, &Bridge::claimAnswered,
                   [&](int d, bool granted) { answered.emplace_back(d, granted); });
  // Sent before anyone listens, so this shows that a held event keeps its delivery number 7 until
  // it is released.
  bridge.send(openProject, "/a.tvp", 7);
  bridge.listen(openProject);
  bridge.send(openProject, "/b.tvp", 8);
  EXPECT_EQ(deliveries, (std::vector<int>{7, 8}));
  bridge.claimDelivery(8);
  bridge.answerClaim(8, false);
  EXPECT_EQ(claimed, std::vector<int>{8});
  EXPECT_EQ(answered, (std::vector<std::pair<int, bool>>{{8, false}}));
}

// Listening that can never bring the event says why, and takes no listener: the event is
// still held back.
TEST_F(BridgeTest, RefusedListeningSaysWhy) {
  bridge.refuseListening(openProject, "нет сокета");
  EXPECT_EQ(bridge.listen(openProject), (QJsonObject{{"error", "нет сокета"}}));
  // The refusal concerns one event name; listening to another still succeeds, which an empty
  // object reports.
  EXPECT_EQ(bridge.listen(Bridge::closeRequested), QJsonObject());
  bridge.send(openProject, "/a.tvp");
  EXPECT_TRUE(sent.empty());
}

// The returned bool tells the host whether the page was asked. With false no event is sent or
// held, since the record has just one entry after the two calls.
TEST_F(BridgeTest, CloseRequestGoesToThePageOnlyWhenItListens) {
  EXPECT_FALSE(bridge.requestClose());
  bridge.listen(Bridge::closeRequested);
  EXPECT_TRUE(bridge.requestClose());
  EXPECT_EQ(sent, (std::vector<Sent>{{Bridge::closeRequested, "null"}}));
  // A new document has not yet installed its close guard.
  bridge.startDocument();
  EXPECT_FALSE(bridge.requestClose());
}

TEST_F(BridgeTest, CommandsAnswerWithValueOrError) {
  EXPECT_EQ(bridge.invoke("take_startup_file", QJsonObject()),
            (QJsonObject{{"value", QJsonObject{{"path", "/p/Дом.tvp"}}}}));
  // The first call used up the path, so this one gives null as a value and not as an error. Null
  // arguments are accepted by a command that needs none.
  EXPECT_EQ(bridge.invoke("take_startup_file", QJsonValue::Null),
            (QJsonObject{{"value", QJsonValue::Null}}));
  EXPECT_EQ(bridge.invoke("file_exists", QJsonValue::Null),
            (QJsonObject{{"error", "invalid args `path` for command `file_exists`: command "
                                   "file_exists missing required key path"}}));
  // Command names are matched with regard to case.
  EXPECT_EQ(bridge.invoke("Take_Startup_File", QJsonObject()),
            (QJsonObject{{"error", "command Take_Startup_File not found"}}));
}

TEST_F(BridgeTest, WindowRequestsReachTheWindow) {
  bridge.setTitle("Tarvex — Дом");
  bridge.destroy();
  EXPECT_EQ(window.title, "Tarvex — Дом");
  EXPECT_TRUE(window.destroyed);
}

} // namespace
