#pragma once
#include <QString>
#include <mutex>
#include <optional>

// The project path given on the first start's command line, handed to the page once.
class StartupFile {
public:
  explicit StartupFile(std::optional<QString> path) : path_(std::move(path)) {}
  // The path the first time, nothing afterwards.
  std::optional<QString> take();

private:
  std::mutex mutex_;
  std::optional<QString> path_;
};
