// One start of a program guarded by the single-instance application, for tests:
// the first instance prints "first <socket path>" and then every message it receives
// ("message <text>") with its window's state after it ("visible 0|1"), and hides the
// window again (back to the notification area) for the next message; it ends when its
// standard input closes. A later instance sends "wake up", prints "second sent=0|1" and
// ends with 0 when the first one acknowledged, 3 when not.
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "QtLocalPeer.h"
#include "QtSingleApplication.h"

using qel::trestan::QtSingleApplication;

int main(int argc, char** argv) {
  QtSingleApplication app(argc, argv);
  if (app.isRunning()) {
    const bool sent = app.sendMessage(QString::fromLatin1(QtSingleApplication::kWakeUpMessage), 4000);
    std::printf("second sent=%d\n", sent ? 1 : 0);
    return sent ? 0 : 3;
  }
  QWidget window;  // starts hidden, as in the notification area
  app.setActivationWindow(&window);
  QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&](const QString& message) {
    std::printf("message %s\n", message.toUtf8().constData());
    std::fflush(stdout);
    QTimer::singleShot(0, &app, [&] {
      std::printf("visible %d\n", window.isVisible() ? 1 : 0);
      std::fflush(stdout);
      window.hide();
    });
  });
  std::printf("first %s\n", app.localPeer()->fullServerName().toUtf8().constData());
  std::fflush(stdout);
  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char c;
    if (::read(0, &c, 1) <= 0) app.quit();
  });
  QTimer::singleShot(120000, &app, &QCoreApplication::quit);
  return app.exec();
}
