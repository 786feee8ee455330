#pragma once
// The program's icon in the notification area. It shows short messages as balloons and
// tells the main window when the user wants it back (a double click on the icon; the main
// window adds a click on a balloon). What it draws on goes through NotificationArea, so
// the same icon runs on a desktop and, recorded, in tests. Its alert and update balloons
// are those the core's NotificationHandler lets through (wired in MainWindowWiring.cpp).
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

#include "alerts/Alert.h"
#include "device/Device.h"
#include "tray/NotificationArea.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"

class QIcon;
class QMenu;

namespace qel::trestan {

class SSDSystemTrayIcon : public QObject {
  Q_OBJECT

 public:
  // Every balloon is shown this long, with the information icon.
  static constexpr int kBalloonMs = 10000;

  // Without an area the icon makes its own (makeNotificationArea); it owns either.
  explicit SSDSystemTrayIcon(QObject* parent = nullptr, NotificationArea* area = nullptr);

  NotificationArea& area() const { return *m_area; }
  // The recording stand-in, when that is what the icon draws on; else null.
  RecordingNotificationArea* recording() const;

  void setContextMenu(QMenu* menu) { m_area->setContextMenu(menu); }
  QMenu* contextMenu() const { return m_area->contextMenu(); }
  void setIcon(const QIcon& icon) { m_area->setIcon(icon); }
  void setToolTip(const QString& text) { m_area->setToolTip(text); }
  QString toolTip() const { return m_area->toolTip(); }
  void setVisible(bool visible) { m_area->setVisible(visible); }
  void show() { m_area->setVisible(true); }
  bool isVisible() const { return m_area->isVisible(); }
  bool canRestoreWindow() const { return m_area->canRestoreWindow(); }

  // A balloon with its own title (alerts, update notices).
  void showBalloon(const QString& title, const QString& text);

 public slots:
  // A balloon titled with the product's full name.
  void message(QString text);
  // An alert balloon, "Alert!": the alert type's notification text for the drive's model.
  void notify(qel::trestan::Alert alert, qel::trestan::Device device);
  // Update balloons, "Update available": the offered version, for the drive's model or
  // the program.
  void firmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  // Nothing raises a driver notice, so nothing is wired to this one.
  void driverUpdateAvailable(qel::trestan::Device device, qel::trestan::SoftwareSpecifier specifier);
  void toolsUpdateAvailable(qel::trestan::SoftwareSpecifier specifier);
  // A double click (and only that) asks for the window.
  void onActivated(QSystemTrayIcon::ActivationReason reason);

 signals:
  void activateMe();
  // The user clicked a balloon.
  void messageClicked();

 private:
  NotificationArea* m_area;  // child
};

}  // namespace qel::trestan
