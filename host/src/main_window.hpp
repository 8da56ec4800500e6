#pragma once
#include "bridge.hpp"
#include "guarded_page.hpp"
#include "handover.hpp"
#include "host_window.hpp"
#include "print_job.hpp"
#include "renderer_crashes.hpp"
#include "window_state.hpp"

#include <QMainWindow>
#include <QWebChannel>
#include <QWebEngineView>
#include <memory>

class QWebEngineProfile;

// The program's one window, labelled "main", showing the embedded main page.
class MainWindow : public QMainWindow, public HostWindow {
  Q_OBJECT
public:
  MainWindow(QWebEngineProfile &profile, FileCommands &commands, WindowStateFile stateFile);

  // Shows the window as it was left, or maximized on a first start.
  void open();
  // A later launch: hands its project to the page, which claims it under `receipt`
  // (claimRequested) before it opens it; 0 for a launch that is never asked.
  void handle_second_instance(const Handover &handover, int receipt);
  // The launch behind `receipt` has left its project here (`granted`), or the project must go
  // nowhere. The window comes forward only for a launch that has left it the work.
  void answerClaim(int receipt, bool granted);
  // Later launches cannot reach this window; the page says why and what that costs.
  void refuseHandovers(const QString &reason);

  void setTitle(const QString &title) override { setWindowTitle(title); }
  void destroyWindow() override;
  QJsonValue openDialog(const QJsonObject &options) override;
  QJsonValue saveDialog(const QJsonObject &options) override;

signals:
  // The page, or the window for a launch that named no project, asks whether the launch
  // behind `receipt` still waits.
  void claimRequested(int receipt);

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  WindowState currentState() const;
  void restore(const WindowState &state);
  void rendererGone();
  void comeForward();

  WindowStateFile stateFile_;
  Bridge bridge_;
  QWebChannel channel_;
  std::unique_ptr<GuardedPage> page_;
  // Destroyed before the page it shows; the window only borrows it as its central widget.
  std::unique_ptr<QWebEngineView> view_;
  PrintJob printJob_;
  bool destroying_ = false;
  RendererCrashes crashes_;
  bool pageAlive_ = true; // false while no renderer runs the page, which then cannot answer a close
  // The folder of the user's last choice in a native dialog, for the next one.
  QString lastFolder_;
};
