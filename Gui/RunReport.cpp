/*
 * Prints a line for each drive and scan signal of the core, each failed task and each showing of
 * the window, and can save a picture of the window after the initial scan. The constructor makes
 * all the connections; from then on the object acts only when a signal or event reaches it, and
 * everything it prints goes through say.
 */
#include "RunReport.h"

#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "MainWindow.h"
#include "TrestanCore.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

namespace {
QString describe(const Device& device) {
  return device->serialNumber() + QStringLiteral(" ") + device->model() + QStringLiteral(" (") +
         QString::fromUtf8(device->storageDeviceId()) + QStringLiteral(")");
}
}  // namespace

// The window becomes the parent and deletes the report with itself. m_shown starts at zero here,
// so drives announced before construction are not counted.
RunReport::RunReport(MainWindow& window, const QString& picturePath)
    : QObject(&window), m_window(window), m_picturePath(picturePath) {
  TrestanCore* core = &window.core();
  connect(core, &TrestanCore::storageDeviceAdded, this, [this](Device d) {
    ++m_shown;
    say("drive added: " + describe(d));
  });
  connect(core, &TrestanCore::storageDeviceRemoved, this, [this](Device d) {
    --m_shown;
    say("drive removed: " + describe(d));
  });
  // Drives of models the program does not support are found but not shown.
  connect(core, &TrestanCore::initialScanFinished, this, [this] {
    // With four drives in the snapshot and three announced, this prints "3 drives shown of 4
    // found".
    say(QStringLiteral("initial scan finished: %1 drives shown of %2 found")
            .arg(m_shown)
            .arg(m_window.core().snapshot().size()));
    // After the window's own handling of the scan's end, once its layouts have settled.
    if (!m_picturePath.isEmpty()) QTimer::singleShot(200, this, &RunReport::renderPicture);
  });
  connect(core, &TrestanCore::taskComplete, this, [this](QString message, ErrorCondition error, QString) {
    if (!error.succeeded()) say("failed: " + message + " [" + error.message() + "]");
  });
  window.installEventFilter(this);
}

QString RunReport::offscreenPicturePath() {
  const QString chosen = qEnvironmentVariable("TRESTAN_WINDOW_PICTURE");
  return chosen.isEmpty() ? QDir(QDir::tempPath()).filePath(QStringLiteral("DriveSteward-window.png")) : chosen;
}

bool RunReport::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_window && event->type() == QEvent::Show) say(QStringLiteral("window shown"));
  // The base class returns false, so the window still gets the event; returning true would swallow
  // it.
  return QObject::eventFilter(watched, event);
}

void RunReport::renderPicture() {
  const QPixmap picture = m_window.grab();
  if (picture.save(m_picturePath, "PNG"))
    say(QStringLiteral("main window picture: ") + m_picturePath);
  else
    say(QStringLiteral("main window picture not written: ") + m_picturePath);
}

void RunReport::say(const QString& line) {
  std::printf("%s\n", line.toLocal8Bit().constData());
  // Output to a pipe or file is buffered in blocks; the flush makes each line readable at once.
  std::fflush(stdout);
}

}  // namespace qel::trestan
