#pragma once
#include <QString>

// While it exists, a fatal error of Qt (no display, no platform plugin) is written to the
// standard error stream as the program's own failure to start; Qt then ends the process.
class StartFailureReport {
public:
  // `consequence`, when given, is said on a line of its own after the failure: what the
  // failed start leaves undone.
  explicit StartFailureReport(QString consequence = {});
  ~StartFailureReport();
  StartFailureReport(const StartFailureReport &) = delete;
  StartFailureReport &operator=(const StartFailureReport &) = delete;
};
