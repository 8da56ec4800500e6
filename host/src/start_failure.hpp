#pragma once

// While it exists, a fatal error of Qt (no display, no platform plugin) is written to the
// standard error stream as the program's own failure to start; Qt then ends the process.
class StartFailureReport {
public:
  StartFailureReport();
  ~StartFailureReport();
  StartFailureReport(const StartFailureReport &) = delete;
  StartFailureReport &operator=(const StartFailureReport &) = delete;
};
