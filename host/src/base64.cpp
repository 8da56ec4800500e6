/*
 * Turns Base64 text into bytes, or into a message about what is wrong with it. decodeBase64
 * converts the string to code points and splits off a last group of at most four symbols.
 * decodeFullGroups takes everything before that group and accepts no padding there.
 * decodeLastGroup then checks and decodes the tail, with readLastGroup sorting its symbols from
 * its pads. Both append to the same output, so they run in text order.
 */
#include "base64.hpp"

#include <QList>
#include <array>
#include <vector>

namespace {

constexpr char32_t pad = U'=';
constexpr int invalid = -1;

int symbolValue(char32_t c) {
  if (c >= U'A' && c <= U'Z') return int(c - U'A');
  if (c >= U'a' && c <= U'z') return int(c - U'a') + 26;
  if (c >= U'0' && c <= U'9') return int(c - U'0') + 52;
  if (c == U'+') return 62;
  if (c == U'/') return 63;
  return invalid;
}

QString invalidSymbol(char32_t c, qsizetype offset) {
  return QStringLiteral("Invalid symbol %1, offset %2.").arg(uint(c)).arg(offset);
}

using Text = std::vector<char32_t>;
using Failure = std::optional<QString>;

// Every group but the last must be four symbols.
Failure decodeFullGroups(const Text &text, qsizetype end, QByteArray &out) {
  // `end` is a multiple of four. Four 6-bit values fill 24 bits, which are cut into three bytes:
  // "TWFu" reads as 19, 22, 5, 46 and gives 77, 97, 110.
  for (qsizetype group = 0; group < end; group += 4) {
    quint32 bits = 0;
    for (qsizetype i = group; i < group + 4; ++i) {
      const int value = symbolValue(text[size_t(i)]);
      if (value == invalid) return invalidSymbol(text[size_t(i)], i);
      bits = (bits << 6) | quint32(value);
    }
    out.append(char(bits >> 16)).append(char(bits >> 8)).append(char(bits));
  }
  return std::nullopt;
}

// The values start at zero, so positions without a symbol add no bits when the group is put
// together.
struct LastGroup {
  std::array<int, 4> values{};
  qsizetype symbols = 0;
  qsizetype pads = 0;
};

Outcome<LastGroup> readLastGroup(const Text &text, qsizetype start) {
  LastGroup group;
  qsizetype firstPad = 0;
  for (qsizetype i = start; i < qsizetype(text.size()); ++i) {
    const char32_t c = text[size_t(i)];
    if (c == pad) {
      // A pad can only stand third or fourth: a single symbol carries 6 bits, too few for a byte.
      if (i - start < 2) return Outcome<LastGroup>::failure(invalidSymbol(c, i));
      if (group.pads++ == 0) firstPad = i;
      continue;
    }
    // A symbol after a pad means the padding came too early, so the first pad is reported, not the
    // symbol.
    if (group.pads > 0) return Outcome<LastGroup>::failure(invalidSymbol(pad, firstPad));
    const int value = symbolValue(c);
    if (value == invalid) return Outcome<LastGroup>::failure(invalidSymbol(c, i));
    group.values[size_t(group.symbols++)] = value;
  }
  return Outcome<LastGroup>::success(group);
}

Failure decodeLastGroup(const Text &text, qsizetype start, QByteArray &out) {
  const auto read = readLastGroup(text, start);
  if (!read.ok()) return read.error;
  const LastGroup &group = *read.value;
  // Empty text passes and decodes to no bytes. Otherwise a lone symbol fails: "TWFuT" reports
  // length 5.
  if (!text.empty() && group.symbols < 2)
    return QStringLiteral("Invalid input length: %1").arg(start + group.symbols);
  if ((group.symbols + group.pads) % 4 != 0) return QStringLiteral("Invalid padding");
  const quint32 bits = quint32(group.values[0]) << 18 | quint32(group.values[1]) << 12 |
                       quint32(group.values[2]) << 6 | quint32(group.values[3]);
  const qsizetype bytes = group.symbols * 6 / 8;
  // The bits below the last whole byte must be zero. "TQ==" gives one byte, 77, and leaves none
  // set; "TR==" leaves 0x1000 and is refused, naming R at offset 1.
  const quint32 leftover = bits & (0xFFFFFFu >> (bytes * 8));
  if (leftover != 0) {
    const qsizetype last = start + group.symbols - 1;
    return QStringLiteral("Invalid last symbol %1, offset %2.")
        .arg(uint(text[size_t(last)]))
        .arg(last);
  }
  for (qsizetype i = 0; i < bytes; ++i) out.append(char(bits >> (16 - 8 * i)));
  return std::nullopt;
}

} // namespace

Outcome<QByteArray> decodeBase64(const QString &input) {
  const QList<uint> codes = input.toUcs4();
  const Text text(codes.begin(), codes.end());
  const qsizetype length = qsizetype(text.size());
  const qsizetype remainder = length % 4;
  // A stray last character (often a line break) is the likelier fault than the length.
  if (remainder == 1 && text.back() != pad && symbolValue(text.back()) == invalid)
    return Outcome<QByteArray>::failure(invalidSymbol(text.back(), length - 1));
  // A length divisible by four still leaves its last four symbols to the last group, as pads are
  // accepted only there: lengths 8 and 6 both split at 4.
  const qsizetype lastGroup =
      length - (remainder == 0 ? std::min<qsizetype>(4, length) : remainder);
  QByteArray out;
  out.reserve(length / 4 * 3);
  if (auto failure = decodeFullGroups(text, lastGroup, out))
    return Outcome<QByteArray>::failure(*failure);
  if (auto failure = decodeLastGroup(text, lastGroup, out))
    return Outcome<QByteArray>::failure(*failure);
  return Outcome<QByteArray>::success(out);
}
