// The program's entry: crash handler, value types, the single-instance application, the
// product's properties, then the main window (a language change builds it again inside the
// event loop, MainWindowHost).
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CrashHandler.h"
#include "EmbeddedFont.h"
#include "HostLib.h"
#include "MachineFiles.h"
#include "MainWindow.h"
#include "MainWindowHost.h"
#include "ProgramStart.h"
#include "QtSingleApplication.h"
#include "RunReport.h"
#include "Translations.h"
#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "app/ProcessPriority.h"
#include "errhandlingapi.h"
#include "os/OSUtils.h"
#include "spdlog/spdlog.h"
#include "widgets/QELMessageBox.h"

using namespace qel::trestan;

namespace {

bool withoutScreen() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Where no one can see or answer a box (no screen), its text goes to standard error: a
// modal box there would keep the process waiting forever.
void showAlreadyRunning(const QString& title, const QString& text) {
  if (withoutScreen()) {
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    return;
  }
  QELMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

// The simulated machine's Ctrl+C and terminate requests end the event loop, so the core
// shuts down as when the user quits.
int g_quitPipe[2] = {-1, -1};
void onQuitSignal(int) {
  const char c = 'q';
  ssize_t n = ::write(g_quitPipe[1], &c, 1);
  (void)n;
}
std::unique_ptr<QSocketNotifier> watchQuitSignals(QCoreApplication& application) {
  if (::pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  auto notifier = std::make_unique<QSocketNotifier>(g_quitPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, &application, [&application] {
    char c;
    while (::read(g_quitPipe[0], &c, 1) > 0) {
    }
    application.quit();
  });
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  return notifier;
}

}  // namespace

int main(int argc, char** argv) {
  SetUnhandledExceptionFilter(unhandledExceptionFilter);
  registerValueTypes();
  QtSingleApplication application(QString(), argc, argv);
  setProductProperties(application);
  const auto quitSignals = watchQuitSignals(application);

  const QString fullVersion = fullVersionInfo(QString::fromStdString(versionString()),
                                              QString::fromStdString(qel::zazorucore::GetLibraryVersion()),
                                              QString::fromStdString(hostlib::GetHostLibVersion()));
  bool shutdownIncomplete = false;
  const int exitCode = runPasses([&](bool firstPass) -> int {
    const bool running = application.isRunning();
    if (const unsigned long failure = application.instanceCheckFailure())
      return reportInstanceCheckFailure(failure, showAlreadyRunning);
    if (running) return wakeRunningInstance(application, showAlreadyRunning);

    if (registerEmbeddedFont().isEmpty()) std::fprintf(stderr, "Failed to load embedded font\n");
    setApplicationIdentity();
    // Settings and the application-data folders (the log files among them) live in the
    // simulated machine, as Windows keeps them in its registry and the user's profile.
    GlobalSettings::keepInMachine();
    win32qt::KeepUserFoldersInMachine();
    setProcessPriority(false);
    QCoreApplication::setApplicationVersion(QString::fromStdString(shortVersionString()));
    setPassProperties(application, fullVersion);
    // A language change builds the window again inside the event loop (MainWindowHost); the
    // translation it asks for replaces the one before.
    std::unique_ptr<QTranslator> translator;
    MainWindowHost host({[&] {
                           if (translator) QCoreApplication::removeTranslator(translator.get());
                           translator = std::make_unique<QTranslator>();
                           loadTranslations(*translator, application);
                           setTranslatedProperties(application);
                         },
                         [&](MainWindow& window) {
                           window.setUnattended(withoutScreen());
                           // The drives it shows go to the terminal; without a screen the window
                           // goes to a picture.
                           new RunReport(window, withoutScreen() ? RunReport::offscreenPicturePath() : QString());
                           application.setActivationWindow(&window, true);
                         }});
    host.start(startHidden(argc, argv, firstPass));
    const int code = QCoreApplication::exec();
    application.setActivationWindow(nullptr);
    std::unique_ptr<MainWindow> window = host.takeWindow();
    if (!window->core().shutdownComplete()) {
      // Work that did not end in time still uses the window's core: nothing of it is
      // destroyed, and no further pass is built.
      shutdownIncomplete = true;
      (void)window.release();
      (void)translator.release();
      return code == kChangeLanguageExitCode ? 0 : code;
    }
    window.reset();
    translator.reset();
    return code;
  });
  if (shutdownIncomplete) {
    // Work that did not end in time still uses what the program would now destroy: the
    // process ends here, with its logs written out.
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    std::fflush(nullptr);
    std::_Exit(exitCode);
  }
  return exitCode;
}
