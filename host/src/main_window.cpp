#include "main_window.hpp"

#include "file_dialogs.hpp"
#include "guarded_page.hpp"
#include "host_script.hpp"
#include "native_background.hpp"
#include "page_scheme.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

namespace {

const QString crashedAgainText = QStringLiteral(
    "Страница программы аварийно завершилась дважды в течение минуты и не будет "
    "перезагружена. Закройте окно и запустите Tarvex снова: несохранённую работу программа "
    "предложит восстановить из резервной копии.");

const QString openProjectEvent = QStringLiteral("open-project-file");

const QSize innerSize(1440, 900);
const QSize minimumInnerSize(1200, 650);
// The page's own background (the theme's paper): the window and the web view start in it,
// so the first frame a person sees is not black or white but the page's colour.
const QColor pageBackground(0xf6, 0xf2, 0xe9);

QRect centredOnPrimaryScreen(const QSize &size) {
  QRect rect(QPoint(), size);
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    rect.moveCenter(screen->availableGeometry().center());
  return rect;
}

bool onSomeScreen(const QRect &rect) {
  for (const QScreen *screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(rect)) return true;
  }
  return false;
}

} // namespace

MainWindow::MainWindow(QWebEngineProfile &profile, FileCommands &commands,
                       WindowStateFile stateFile)
    : stateFile_(std::move(stateFile)), bridge_(commands, *this),
      page_(std::make_unique<GuardedPage>(&profile)), view_(std::make_unique<QWebEngineView>()),
      printJob_(*page_, *this) {
  setWindowTitle(QStringLiteral("Tarvex"));
  setMinimumSize(minimumInnerSize);
  QPalette background = palette();
  background.setColor(QPalette::Window, pageBackground);
  background.setColor(QPalette::Base, pageBackground);
  setPalette(background);
  setAutoFillBackground(true);
  page_->setBackgroundColor(pageBackground);
  channel_.registerObject(QStringLiteral("tarvexBridge"), &bridge_);
  page_->setWebChannel(&channel_);
  page_->scripts().insert({hostScript(), zoomGuardScript()});
  view_->setPage(page_.get());
  setCentralWidget(view_.get());
  connect(page_.get(), &QWebEnginePage::renderProcessTerminated, this, &MainWindow::rendererGone);
  connect(&bridge_, &Bridge::claimRequested, this, &MainWindow::claimRequested);
  connect(&printJob_, &PrintJob::finished, this,
          [this](const QJsonObject &end) { bridge_.send(QStringLiteral("print-finished"), end); });
  page_->load(PageScheme::url(QStringLiteral("index.html")));
}

// Without its renderer the window would stay blank for good.
void MainWindow::rendererGone() {
  if (destroying_) return;
  pageAlive_ = false;
  if (crashes_.reloadAfterCrashAt(RendererCrashes::Clock::now())) {
    pageAlive_ = true;
    page_->load(PageScheme::url(QStringLiteral("index.html")));
    return;
  }
  auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Tarvex"), crashedAgainText,
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void MainWindow::open() {
  setGeometry(centredOnPrimaryScreen(innerSize));
  const auto state = stateFile_.load(QStringLiteral("main"));
  if (!state) {
    setNativeBackground(*this, pageBackground);
    showMaximized();
    return;
  }
  restore(*state);
}

void MainWindow::restore(const WindowState &state) {
  if (onSomeScreen(state.normalGeometry)) setGeometry(state.normalGeometry);
  setWindowFlag(Qt::FramelessWindowHint, !state.decorated);
  // After the flags, which may create the native window anew.
  setNativeBackground(*this, pageBackground);
  // A hidden window is never restored: the program would run with nothing to show.
  if (state.fullScreen)
    showFullScreen();
  else if (state.maximized)
    showMaximized();
  else
    showNormal();
}

WindowState MainWindow::currentState() const {
  const bool normal = !isMaximized() && !isFullScreen();
  return {normal ? geometry() : normalGeometry(), isMaximized(), isVisible(),
          !windowFlags().testFlag(Qt::FramelessWindowHint), isFullScreen()};
}

void MainWindow::handle_second_instance(const Handover &handover, int receipt) {
  const auto project = handedOverProject(handover);
  // A launch of the earliest version cannot be asked: it has left its project here already.
  if (receipt == 0) comeForward();
  if (project)
    bridge_.send(openProjectEvent, *project, receipt);
  else if (receipt != 0)
    emit claimRequested(receipt);
}

void MainWindow::answerClaim(int receipt, bool granted) {
  if (granted) comeForward();
  bridge_.answerClaim(receipt, granted);
}

void MainWindow::refuseHandovers(const QString &reason) {
  bridge_.refuseListening(openProjectEvent, reason);
}

void MainWindow::comeForward() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void MainWindow::destroyWindow() {
  destroying_ = true;
  close();
}

QJsonValue MainWindow::openDialog(const QJsonObject &options) {
  return file_dialogs::open(this, options, lastFolder_);
}

QJsonValue MainWindow::saveDialog(const QJsonObject &options) {
  return file_dialogs::save(this, options, lastFolder_);
}

void MainWindow::closeEvent(QCloseEvent *event) {
  // The page answers a close only once it has made the document, which must then go nowhere.
  printJob_.abandon();
  if (!destroying_ && pageAlive_ && bridge_.requestClose()) {
    // The page's close guard decides, and destroys the window when it may close.
    event->ignore();
    return;
  }
  stateFile_.save(QStringLiteral("main"), currentState());
  event->accept();
}
