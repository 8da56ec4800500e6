/*
 * Checks a store that hands out one-time paths for file contents: hold() keeps the bytes and
 * returns a path, and take() gives them back once, then nothing. Each test builds its own store,
 * so no ticket carries over between tests.
 */
#include "file_tickets.hpp"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(FileTickets, ServesEachFileOnceUnderItsOwnTicket) {
  FileTickets tickets;
  const QString first = tickets.hold("Дом");
  const QString second = tickets.hold("");
  // Taken in the reverse order of holding. An empty file must come back as an empty array, which
  // differs from the nullopt of a spent ticket.
  EXPECT_EQ(tickets.take(second), QByteArray(""));
  EXPECT_EQ(tickets.take(first), QByteArray("Дом"));
  EXPECT_EQ(tickets.take(first), std::nullopt);
  EXPECT_EQ(tickets.take(second), std::nullopt);
}

TEST(FileTickets, TicketsAreUnguessable) {
  FileTickets tickets;
  QSet<QString> seen;
  for (int i = 0; i < 100; ++i) {
    const QString path = tickets.hold("x");
    // The pattern fixes only the form, 32 lowercase hex digits; the set's size below shows that no
    // path repeats, even for equal contents.
    EXPECT_TRUE(QRegularExpression("^/read/[0-9a-f]{32}$").match(path).hasMatch())
        << path.toStdString();
    seen.insert(path);
  }
  EXPECT_EQ(seen.size(), 100);
}

TEST(FileTickets, RefusesPathsItDidNotGive) {
  FileTickets tickets;
  const QString held = tickets.hold("x");
  const QString ticket = held.mid(FileTickets::folder.size());
  // Near misses of a live ticket. The last take() shows that none of these refused attempts used
  // it up.
  const QString others[] = {
      "/read/",
      "/read/" + QString(32, QChar('0')),
      "/read/" + ticket.toUpper(),
      held + "/",
      "/" + ticket,
      "/index.html",
      "/read/../read/" + ticket,
  };
  for (const QString &path : others)
    EXPECT_EQ(tickets.take(path), std::nullopt) << path.toStdString();
  EXPECT_EQ(tickets.take(held), QByteArray("x"));
}

// Files never fetched (their page gone) do not pile up: the oldest is let go.
TEST(FileTickets, HoldsOnlyTheLatestFew) {
  FileTickets tickets;
  const QString oldest = tickets.hold("old");
  QStringList later;
  // With the oldest, this makes held + 1 files, one over the limit, so exactly one must go.
  for (std::size_t i = 0; i < FileTickets::held; ++i)
    later << tickets.hold(QByteArray::number(qulonglong(i)));
  EXPECT_EQ(tickets.take(oldest), std::nullopt);
  for (qsizetype i = 0; i < later.size(); ++i)
    EXPECT_EQ(tickets.take(later[i]), QByteArray::number(i));
}

} // namespace
