/*
 * Keeps byte arrays in a short queue, oldest first, each under a random name. hold adds one and
 * returns its path; take looks the path up and removes the entry, so the bytes are handed out
 * once.
 */
#include "file_tickets.hpp"

#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace {
// 128 bits from the system's secure source, as 32 hexadecimal digits.
QString newTicket() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  return QString::fromLatin1(
      QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)).toHex());
}
} // namespace

QString FileTickets::hold(QByteArray bytes) {
  // Room is made before adding: with four held, a fifth drops the oldest, whose path then yields
  // nothing.
  if (files_.size() >= held) files_.pop_front();
  const QString ticket = newTicket();
  files_.emplace_back(ticket, std::move(bytes));
  return folder + ticket;
}

std::optional<QByteArray> FileTickets::take(const QString &path) {
  if (!isTicketPath(path)) return std::nullopt;
  const QString ticket = path.mid(folder.size());
  const auto found = std::find_if(files_.begin(), files_.end(),
                                  [&](const auto &file) { return file.first == ticket; });
  if (found == files_.end()) return std::nullopt;
  // The bytes are moved out first, since erasing destroys the entry.
  QByteArray bytes = std::move(found->second);
  files_.erase(found);
  return bytes;
}
