/*
 * Turns alerts, update offers and plain messages into balloons on a NotificationArea, and passes
 * the user's clicks on as its own signals. The balloon slots all end in showBalloon, which gives
 * them the same icon and display time.
 */
#include "tray/SSDSystemTrayIcon.h"

#include "app/ApplicationProperties.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

SSDSystemTrayIcon::SSDSystemTrayIcon(QObject* parent, NotificationArea* area)
    : QObject(parent), m_area(area ? area : makeNotificationArea(this)) {
  // An area passed in may have another parent; taking it over ties its lifetime to this object.
  // For one made here nothing changes.
  m_area->setParent(this);
  connect(m_area, &NotificationArea::activated, this, &SSDSystemTrayIcon::onActivated);
  connect(m_area, &NotificationArea::messageClicked, this, &SSDSystemTrayIcon::messageClicked);
}

RecordingNotificationArea* SSDSystemTrayIcon::recording() const {
  return qobject_cast<RecordingNotificationArea*>(m_area);
}

void SSDSystemTrayIcon::showBalloon(const QString& title, const QString& text) {
  // The values follow the order of Balloon's fields, so a change of that order must be repeated
  // here.
  m_area->showMessage({title, text, QSystemTrayIcon::Information, kBalloonMs});
}

void SSDSystemTrayIcon::message(QString text) {
  showBalloon(appPropertyString(AppProperty::FULL_PRODUCT_NAME), text);
}

void SSDSystemTrayIcon::notify(Alert alert, Device device) {
  // An alert of an unknown type is dropped before its text is looked up, and no balloon appears.
  if (!Alert::isValidType(alert.alertId())) return;
  showBalloon(tr("Alert!"), AlertStringMapper::notificationText(alert.alertId()).arg(device->model()));
}

void SSDSystemTrayIcon::firmwareUpdateAvailable(Device device, FirmwareSpecifier specifier) {
  // Both values go in with one arg call, so a "%2" inside the version text would not be replaced
  // by the model.
  showBalloon(tr("Update available"), tr("New firmware revision %1 available for %2").arg(specifier.version(), device->model()));
}

void SSDSystemTrayIcon::driverUpdateAvailable(Device device, SoftwareSpecifier specifier) {
  showBalloon(tr("Update available"), tr("New driver %1 available for %2").arg(specifier.version(), device->model()));
}

void SSDSystemTrayIcon::toolsUpdateAvailable(SoftwareSpecifier specifier) {
  showBalloon(tr("Update available"), tr("Version %1 of %2 available")
                                          .arg(specifier.version(), appPropertyString(AppProperty::FULL_PRODUCT_NAME)));
}

void SSDSystemTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::DoubleClick) emit activateMe();
}

}  // namespace qel::trestan
