/*
 * Puts the program's icon, menu and balloons either on Qt's tray icon or into a recorder that only
 * remembers them. Callers hold the base class and receive clicks through its two signals, which
 * the tray version relays from Qt and the recorder emits when told to act as the user.
 */
#include "tray/NotificationArea.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

namespace qel::trestan {

// The choice is made once, at the call; a notification area that appears later does not replace a
// recorder already handed out.
NotificationArea* makeNotificationArea(QObject* parent) {
  if (QSystemTrayIcon::isSystemTrayAvailable()) return new SystemNotificationArea(parent);
  return new RecordingNotificationArea(parent);
}

SystemNotificationArea::SystemNotificationArea(QObject* parent)
    : NotificationArea(parent), m_icon(new QSystemTrayIcon(this)) {
  connect(m_icon, &QSystemTrayIcon::activated, this, &NotificationArea::activated);
  connect(m_icon, &QSystemTrayIcon::messageClicked, this, &NotificationArea::messageClicked);
}

void SystemNotificationArea::setIcon(const QIcon& icon) { m_icon->setIcon(icon); }
void SystemNotificationArea::setToolTip(const QString& text) { m_icon->setToolTip(text); }
QString SystemNotificationArea::toolTip() const { return m_icon->toolTip(); }
void SystemNotificationArea::setContextMenu(QMenu* menu) { m_icon->setContextMenu(menu); }
QMenu* SystemNotificationArea::contextMenu() const { return m_icon->contextMenu(); }
void SystemNotificationArea::setVisible(bool visible) { m_icon->setVisible(visible); }
bool SystemNotificationArea::isVisible() const { return m_icon->isVisible(); }
void SystemNotificationArea::showMessage(const Balloon& balloon) {
  m_icon->showMessage(balloon.title, balloon.text, balloon.icon, balloon.displayMs);
}

bool SystemNotificationArea::canRestoreWindow() const {
  return m_icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

RecordingNotificationArea::RecordingNotificationArea(QObject* parent) : NotificationArea(parent) {}

bool RecordingNotificationArea::canRestoreWindow() const {
  // On a desktop without a notification area a hidden window would have no way back.
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

namespace {
// A doubled "&&" stands for a real ampersand, so it is parked as \x01 while the single ones are
// removed: "Save && &Exit" becomes "Save & Exit".
QString withoutMnemonic(QString text) {
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}
}  // namespace

QStringList RecordingNotificationArea::menuEntries() const {
  QStringList entries;
  // The guarded pointer turns null when the menu is destroyed, so a deleted menu reads as an empty
  // one.
  if (!m_menu) return entries;
  for (QAction* action : m_menu->actions())
    entries.append(action->isSeparator() ? QStringLiteral("-") : withoutMnemonic(action->text()));
  return entries;
}

// Both texts lose their mnemonics before the comparison, so "&Exit" finds "Exit". The first
// enabled match wins, and submenus are not searched.
bool RecordingNotificationArea::triggerMenuEntry(const QString& text) {
  if (!m_menu) return false;
  for (QAction* action : m_menu->actions()) {
    if (action->isSeparator() || !action->isEnabled()) continue;
    if (withoutMnemonic(action->text()) == withoutMnemonic(text)) {
      action->trigger();
      return true;
    }
  }
  return false;
}

// The recorded balloons stay in the list, so it can be called again for the same one.
bool RecordingNotificationArea::clickBalloon() {
  if (m_balloons.isEmpty()) return false;
  emit messageClicked();
  return true;
}

}  // namespace qel::trestan
