#pragma once
#include <QRect>
#include <QString>
#include <optional>

// The main window's state as kept between runs: its normal (not maximized) frame
// and its flags.
struct WindowState {
  QRect normalGeometry;
  bool maximized = false;
  bool visible = true;
  bool decorated = true;
  bool fullScreen = false;

  bool operator==(const WindowState &) const = default;
};

// ".window-state.json" holds one state per window label.
class WindowStateFile {
public:
  explicit WindowStateFile(QString path) : path_(std::move(path)) {}
  // The file in the user's configuration folder for this program.
  static QString defaultPath();

  std::optional<WindowState> load(const QString &label) const;
  // Keeps the states of other labels; a failed write only loses the state.
  void save(const QString &label, const WindowState &state) const;

private:
  QString path_;
};
