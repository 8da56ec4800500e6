#include "app_identity.hpp"
#include "file_commands.hpp"
#include "main_window.hpp"
#include "page_scheme.hpp"
#include "project_argument.hpp"
#include "russian_locale.hpp"
#include "single_instance.hpp"
#include "start_failure.hpp"
#include "startup_file.hpp"
#include "web_view_renderer.hpp"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace {

QStringList commandLine(int argc, char *argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return withoutWebEngineArgs(arguments);
}

void describeApplication() {
  // The identifier names the per-user folders; the window's title is set on its own.
  QCoreApplication::setApplicationName(QString::fromLatin1(app_identity::identifier));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(app_identity::version));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(app_identity::identifier));
  QIcon icon;
  for (const char *file : {":/icons/32x32.png", ":/icons/128x128.png", ":/icons/128x128@2x.png"})
    icon.addFile(QString::fromLatin1(file));
  QApplication::setWindowIcon(icon);
}

// A later launch only hands over and ends: with a bare core application, it connects to
// no display and starts no web engine, so it is quick.
HandoverResult handOverFirst(int argc, char *argv[], const QString &instanceName,
                             const Handover &handover) {
  QCoreApplication probe(argc, argv);
  return SingleInstance::handOver(instanceName, handover);
}

std::optional<QString> startupProject(const QStringList &arguments) {
  const auto path = find_project_argument(arguments);
  if (!path) return std::nullopt;
  return absoluteAgainst(*path, QDir::currentPath());
}

// What a failed start leaves undone once the running window has not taken the project.
QString unopenedProject(HandoverResult handed, const std::optional<QString> &project) {
  if (handed != HandoverResult::Unanswered || !project) return {};
  return QStringLiteral("проект «%1» не открыт: уже открытое окно Tarvex его не приняло")
      .arg(*project);
}

} // namespace

int main(int argc, char *argv[]) {
  const QStringList arguments = commandLine(argc, argv);
  const QString instanceName = SingleInstance::defaultServerName();
  const Handover handover{arguments, QDir::currentPath()};
  HandoverResult handed = handOverFirst(argc, argv, instanceName, handover);
  if (handed == HandoverResult::Taken) return 0;

  // A running window that did not take the project leaves this launch to open it.
  const auto project = startupProject(arguments);
  auto starting = std::make_optional<StartFailureReport>(unopenedProject(handed, project));
  PageScheme::registerScheme();
  QApplication app(argc, argv);
  describeApplication();
  chooseWebViewRenderer();
  const RussianLocale russian;
  SingleInstance instance(instanceName);
  const ListenResult listened = instance.listen();
  // A launch started together with another may find it running only now, before any window;
  // one that did not answer is not asked again.
  if (listened == ListenResult::Occupied && handed == HandoverResult::NoInstance) {
    handed = SingleInstance::handOver(instanceName, handover);
    if (handed == HandoverResult::Taken) return 0;
    starting.emplace(unopenedProject(handed, project));
  }
  // The instance that holds the name hangs: this window takes later launches once it has gone.
  if (listened == ListenResult::Occupied) instance.takeOverWhenFree();

  StartupFile startupFile(project);
  FileTickets tickets;
  FileCommands commands(startupFile, tickets,
                        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

  QWebEngineProfile profile(QStringLiteral("tarvex"));
  PageScheme scheme(tickets);
  profile.installUrlSchemeHandler(PageScheme::name, &scheme);
  QObject::connect(&profile, &QWebEngineProfile::downloadRequested,
                   [](QWebEngineDownloadRequest *download) { download->cancel(); });

  MainWindow window(profile, commands, WindowStateFile(WindowStateFile::defaultPath()));
  QObject::connect(&instance, &SingleInstance::handedOver, &window,
                   &MainWindow::handle_second_instance);
  QObject::connect(&window, &MainWindow::claimRequested, &instance, &SingleInstance::claim);
  QObject::connect(&instance, &SingleInstance::claimAnswered, &window, &MainWindow::answerClaim);
  // Without the guard the program still works, but later launches open windows of their own.
  if (listened == ListenResult::Failed) window.refuseHandovers(instance.failure());
  window.open();
  starting.reset();
  return QApplication::exec();
}
