#include "file_commands.hpp"

#include "base64.hpp"
#include "command_args.hpp"
#include "os_file.hpp"

#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using Command = std::function<CommandReply(const QString &name, const QJsonObject &args)>;

CommandReply fromWrite(const std::optional<QString> &error) {
  return error ? CommandReply::failure(*error) : CommandReply::success(QJsonValue::Null);
}

// Whether the bytes are UTF-8 throughout. Decoded in pieces into one small buffer: the
// whole text as a string would cost a fresh allocation twice the file's size. A piece
// never ends inside a character, which has at most three continuation bytes (0b10xxxxxx);
// four in a row are invalid wherever the cut falls.
bool isUtf8(QByteArrayView bytes) {
  constexpr qsizetype piece = 64 * 1024;
  const auto continues = [&](qsizetype at) { return (quint8(bytes[at]) & 0xC0) == 0x80; };
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  std::vector<QChar> decoded(decoder.requiredSpace(piece + 3));
  for (qsizetype start = 0; start < bytes.size();) {
    qsizetype end = std::min(start + piece, bytes.size());
    for (int i = 0; i < 3 && end < bytes.size() && continues(end); ++i) ++end;
    decoder.appendToBuffer(decoded.data(), bytes.sliced(start, end - start));
    if (decoder.hasError()) return false;
    start = end;
  }
  return true;
}

CommandReply fileExists(const QString &name, const QJsonObject &args) {
  const auto path = stringArgument(name, args, QStringLiteral("path"));
  if (!path.ok()) return CommandReply::failure(path.error);
  return CommandReply::success(pathExists(*path.value));
}

// The file's bytes once they are known to be text; the page decodes them itself.
Outcome<QByteArray> readTextBytes(const QString &name, const QJsonObject &args) {
  const auto path = stringArgument(name, args, QStringLiteral("path"));
  if (!path.ok()) return Outcome<QByteArray>::failure(path.error);
  auto bytes = readWholeFile(*path.value);
  if (!bytes.ok()) return bytes;
  if (!isUtf8(*bytes.value))
    return Outcome<QByteArray>::failure(QStringLiteral("stream did not contain valid UTF-8"));
  return bytes;
}

CommandReply writeTextFile(const QString &name, const QJsonObject &args) {
  const auto path = stringArgument(name, args, QStringLiteral("path"));
  if (!path.ok()) return CommandReply::failure(path.error);
  const auto contents = stringArgument(name, args, QStringLiteral("contents"));
  if (!contents.ok()) return CommandReply::failure(contents.error);
  return fromWrite(writeWholeFile(*path.value, contents.value->toUtf8()));
}

CommandReply writeBase64File(const QString &name, const QJsonObject &args) {
  const auto path = stringArgument(name, args, QStringLiteral("path"));
  if (!path.ok()) return CommandReply::failure(path.error);
  const auto data = stringArgument(name, args, QStringLiteral("data"));
  if (!data.ok()) return CommandReply::failure(data.error);
  // Judged before decoding: four characters carry three bytes.
  if (data.value->size() / 4 * 3 > MAX_FILE_BYTES)
    return CommandReply::failure(QStringLiteral("data is larger than 64 MiB"));
  const auto bytes = decodeBase64(*data.value);
  if (!bytes.ok()) return CommandReply::failure(bytes.error);
  return fromWrite(writeWholeFile(*path.value, *bytes.value));
}

// The file under another name in place; a name that is taken is refused, never replaced.
CommandReply renameFile(const QString &name, const QJsonObject &args) {
  const auto path = stringArgument(name, args, QStringLiteral("path"));
  if (!path.ok()) return CommandReply::failure(path.error);
  const auto to = stringArgument(name, args, QStringLiteral("to"));
  if (!to.ok()) return CommandReply::failure(to.error);
  return fromWrite(renameWithoutReplacing(*path.value, *to.value));
}

} // namespace

// True when this program holds the lock now, false when another running program holds it.
// A lock is never judged stale by its age: a window may run for days.
CommandReply FileCommands::lockFile(const QString &name, const QJsonObject &args) {
  const auto path = stringArgument(name, args, QStringLiteral("path"));
  if (!path.ok()) return CommandReply::failure(path.error);
  for (const auto &held : locks_)
    if (held->fileName() == *path.value) return CommandReply::success(true);
  auto lock = std::make_unique<QLockFile>(*path.value);
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    locks_.push_back(std::move(lock));
    return CommandReply::success(true);
  }
  if (lock->error() == QLockFile::LockFailedError) return CommandReply::success(false);
  return CommandReply::failure(*path.value + QStringLiteral(": the lock file cannot be made"));
}

std::optional<CommandReply> FileCommands::run(const QString &name, const QJsonObject &args) {
  const std::map<QString, Command> commands{
      {QStringLiteral("file_exists"), fileExists},
      {QStringLiteral("read_text_file"),
       [this](const QString &name, const QJsonObject &args) {
         auto bytes = readTextBytes(name, args);
         if (!bytes.ok()) return CommandReply::failure(bytes.error);
         return CommandReply::success(tickets_.hold(std::move(*bytes.value)));
       }},
      {QStringLiteral("write_text_file"), writeTextFile},
      {QStringLiteral("write_base64_file"), writeBase64File},
      {QStringLiteral("take_startup_file"),
       [this](const QString &, const QJsonObject &) {
         const auto path = startupFile_.take();
         if (!path) return CommandReply::success(QJsonValue::Null);
         return CommandReply::success(QJsonObject{{QStringLiteral("path"), *path}});
       }},
      {QStringLiteral("rename_file"), renameFile},
      {QStringLiteral("lock_file"),
       [this](const QString &name, const QJsonObject &args) { return lockFile(name, args); }},
      // A folder that cannot be made is a failure naming it, so the page can say that its
      // work has no copy there.
      {QStringLiteral("app_data_folder"),
       [this](const QString &, const QJsonObject &) {
         if (dataFolder_.isEmpty()) return CommandReply::success(QJsonValue::Null);
         if (const auto error = makeFolders(dataFolder_))
           return CommandReply::failure(dataFolder_ + QStringLiteral(": ") + *error);
         return CommandReply::success(dataFolder_);
       }},
  };
  const auto found = commands.find(name);
  if (found == commands.end()) return std::nullopt;
  return found->second(name, args);
}
