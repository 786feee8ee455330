#include "tray/SSDSystemTrayIcon.h"

#include "app/ApplicationProperties.h"

namespace qel::trestan {

SSDSystemTrayIcon::SSDSystemTrayIcon(QObject* parent, NotificationArea* area)
    : QObject(parent), m_area(area ? area : makeNotificationArea(this)) {
  m_area->setParent(this);
  connect(m_area, &NotificationArea::activated, this, &SSDSystemTrayIcon::onActivated);
  connect(m_area, &NotificationArea::messageClicked, this, &SSDSystemTrayIcon::messageClicked);
}

RecordingNotificationArea* SSDSystemTrayIcon::recording() const {
  return qobject_cast<RecordingNotificationArea*>(m_area);
}

void SSDSystemTrayIcon::showBalloon(const QString& title, const QString& text) {
  m_area->showMessage({title, text, QSystemTrayIcon::Information, kBalloonMs});
}

void SSDSystemTrayIcon::message(QString text) {
  showBalloon(appPropertyString(AppProperty::FULL_PRODUCT_NAME), text);
}

void SSDSystemTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::DoubleClick) emit activateMe();
}

}  // namespace qel::trestan
