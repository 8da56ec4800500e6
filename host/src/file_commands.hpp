#pragma once
#include "command_reply.hpp"
#include "file_tickets.hpp"
#include "startup_file.hpp"

#include <QJsonObject>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The commands the page may call: the five file commands (file_exists, read_text_file,
// write_text_file, write_base64_file, take_startup_file), rename_file (a file under a name
// not yet taken, never over another) and app_data_folder, the program's own data folder
// (created on first use, a failure naming it when it cannot be; null without one), where
// the page keeps a copy of its recovery copy that survives a crash of the web engine.
// read_text_file reads and checks the file here, with the same refusals as every command,
// and answers with the path of a ticket (`tickets`) that hands its bytes to the page once:
// host_object.js fetches and decodes them, so the page still gets the text.
// lock_file takes a lock file that this program then holds until it ends: two windows of
// the program (two processes) keep their recovery copies apart by it, and a lock left by
// a program that is gone is taken over.
class FileCommands {
public:
  FileCommands(StartupFile &startupFile, FileTickets &tickets, QString dataFolder = {})
      : startupFile_(startupFile), tickets_(tickets), dataFolder_(std::move(dataFolder)) {}
  // Runs the command of exactly this name; nothing when no command has the name.
  std::optional<CommandReply> run(const QString &name, const QJsonObject &args);

private:
  CommandReply lockFile(const QString &name, const QJsonObject &args);

  StartupFile &startupFile_;
  FileTickets &tickets_;
  QString dataFolder_;
  std::vector<std::unique_ptr<QLockFile>> locks_;
};
