/*
 * Creates the QApplication of a test process on an environment prepared for it, and takes it down
 * again. The constructor points the XDG variables into the temporary folder and settles the Qt
 * platform before it builds the application, since Qt picks its platform plugin at that moment.
 * The program's own properties follow, because they need the application object.
 */
#include "support/GuiTestApplication.h"

#include <spdlog/spdlog.h>

#include <QFile>

#include "app/ApplicationProperties.h"

namespace testing_support {

namespace {

// Qt's offscreen screen is 800 x 600 by default, smaller than the main window.
QByteArray offscreenWithScreen(const QTemporaryDir& home, const QSize& pixels) {
  const QString path = home.filePath(QStringLiteral("offscreen.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QByteArrayLiteral("offscreen");
  file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                            "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                 .arg(pixels.width())
                 .arg(pixels.height())
                 .toUtf8());
  return "offscreen:configfile=" + QFile::encodeName(path);
}

}  // namespace

GuiTestApplication::GuiTestApplication(int& argc, char** argv, QSize screenPixels) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("cache"))));
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // A platform the caller has chosen, such as xcb, is kept; only an unset one or plain offscreen
  // gets the configured screen.
  if (platform.isEmpty() || platform == "offscreen") qputenv("QT_QPA_PLATFORM", offscreenWithScreen(home_, screenPixels));
  application_ = std::make_unique<QApplication>(argc, argv);
  qel::trestan::setProductProperties(*application_);
  qel::trestan::setApplicationIdentity();
}

GuiTestApplication::~GuiTestApplication() {
  // The application goes before the logger, so its destruction can still log.
  application_.reset();
  spdlog::shutdown();
}

}  // namespace testing_support
