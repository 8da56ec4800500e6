#pragma once
#include "command_reply.hpp"
#include "startup_file.hpp"

#include <QJsonObject>
#include <QString>
#include <optional>

// The five commands the page may call: file_exists, read_text_file, write_text_file,
// write_base64_file and take_startup_file.
class FileCommands {
public:
  explicit FileCommands(StartupFile &startupFile) : startupFile_(startupFile) {}
  // Runs the command of exactly this name; nothing when no command has the name.
  std::optional<CommandReply> run(const QString &name, const QJsonObject &args);

private:
  StartupFile &startupFile_;
};
