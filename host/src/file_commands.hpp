#pragma once
#include "command_reply.hpp"
#include "startup_file.hpp"

#include <QJsonObject>
#include <QString>
#include <optional>

// The commands the page may call: the five file commands (file_exists, read_text_file,
// write_text_file, write_base64_file, take_startup_file) and app_data_folder, the
// program's own data folder (created on first use; null without one), where the page keeps
// a copy of its recovery copy that survives a crash of the web engine.
class FileCommands {
public:
  explicit FileCommands(StartupFile &startupFile, QString dataFolder = {})
      : startupFile_(startupFile), dataFolder_(std::move(dataFolder)) {}
  // Runs the command of exactly this name; nothing when no command has the name.
  std::optional<CommandReply> run(const QString &name, const QJsonObject &args);

private:
  StartupFile &startupFile_;
  QString dataFolder_;
};
