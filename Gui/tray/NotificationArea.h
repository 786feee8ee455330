#pragma once
// The program's place in the notification area, behind a small interface: on a desktop
// with a notification area it is Qt's tray icon; where there is none (offscreen, a bare X
// server) a recording stand-in keeps every balloon and the menu it was given, so tests can
// read what the program showed and act as a user would.
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>


namespace qel::trestan {

class NotificationArea : public QObject {
  Q_OBJECT

 public:
  // One balloon message as it was asked for.
  struct Balloon {
    QString title;
    QString text;
    QSystemTrayIcon::MessageIcon icon = QSystemTrayIcon::Information;
    int displayMs = 0;
  };

  using QObject::QObject;

  virtual void setIcon(const QIcon& icon) = 0;
  virtual void setToolTip(const QString& text) = 0;
  virtual QString toolTip() const = 0;
  // The menu is not owned.
  virtual void setContextMenu(QMenu* menu) = 0;
  virtual QMenu* contextMenu() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool isVisible() const = 0;
  virtual void showMessage(const Balloon& balloon) = 0;
  // Whether the user can bring back a window hidden here: true for a real notification
  // area, and for the stand-in only where no user sees a screen anyway (offscreen).
  virtual bool canRestoreWindow() const = 0;

 signals:
  void activated(QSystemTrayIcon::ActivationReason reason);
  void messageClicked();
};

// Qt's tray icon when the desktop has a notification area, else the recording stand-in.
NotificationArea* makeNotificationArea(QObject* parent);

// Qt's tray icon.
class SystemNotificationArea : public NotificationArea {
  Q_OBJECT

 public:
  explicit SystemNotificationArea(QObject* parent = nullptr);

  void setIcon(const QIcon& icon) override;
  void setToolTip(const QString& text) override;
  QString toolTip() const override;
  void setContextMenu(QMenu* menu) override;
  QMenu* contextMenu() const override;
  void setVisible(bool visible) override;
  bool isVisible() const override;
  void showMessage(const Balloon& balloon) override;
  // Only while a notification area shows the icon: a desktop's panel may go away (or never
  // take the icon) after the program started.
  bool canRestoreWindow() const override;

 private:
  QSystemTrayIcon* m_icon;  // child
};

// Keeps what the program showed; a test reads it back and plays the user's part.
class RecordingNotificationArea : public NotificationArea {
  Q_OBJECT

 public:
  explicit RecordingNotificationArea(QObject* parent = nullptr);

  void setIcon(const QIcon& icon) override { m_icon = icon; }
  void setToolTip(const QString& text) override { m_toolTip = text; }
  QString toolTip() const override { return m_toolTip; }
  void setContextMenu(QMenu* menu) override { m_menu = menu; }
  QMenu* contextMenu() const override { return m_menu; }
  void setVisible(bool visible) override { m_visible = visible; }
  bool isVisible() const override { return m_visible; }
  void showMessage(const Balloon& balloon) override { m_balloons.append(balloon); }
  bool canRestoreWindow() const override;

  const QIcon& icon() const { return m_icon; }
  // Every balloon shown, oldest first.
  const QList<Balloon>& balloons() const { return m_balloons; }
  void clearBalloons() { m_balloons.clear(); }

  // The texts of the menu's entries in order, separators as "-".
  QStringList menuEntries() const;
  // Triggers the enabled menu entry with this text (mnemonic '&' ignored); false when
  // there is none.
  bool triggerMenuEntry(const QString& text);
  // The user clicks, double-clicks or right-clicks the icon.
  void activate(QSystemTrayIcon::ActivationReason reason) { emit activated(reason); }
  // The user clicks the last balloon; false (nothing emitted) when none was shown.
  bool clickBalloon();

 private:
  QIcon m_icon;
  QString m_toolTip;
  QPointer<QMenu> m_menu;
  bool m_visible = false;
  QList<Balloon> m_balloons;
};

}  // namespace qel::trestan
