#pragma once
#include <QApplication>
#include <QPointer>
#include <QString>

#include <QWidget>

namespace qel::trestan {

class QtLocalPeer;

// The widget application that knows whether it is the first instance on this machine,
// and that brings its window to the front when a later instance sends it a message.
class QtSingleApplication : public QApplication {
  Q_OBJECT

 public:
  // The message a later instance sends.
  static constexpr const char* kWakeUpMessage = "wake up";
  static constexpr int kDefaultTimeoutMs = 20000;

  // The id is taken from the program's file path. The flag asked the former toolkit
  // for a graphical application; this one always is.
  QtSingleApplication(int& argc, char** argv, bool guiEnabled = true);
  QtSingleApplication(const QString& id, int& argc, char** argv);

  bool isRunning();
  // After isRunning: the system's error when it could not tell (the first-instance mutex
  // could not be made), else 0.
  unsigned long instanceCheckFailure() const;
  QString id() const;

  // The window to bring forward; with activateOnMessage every message does so (only
  // processes of this user can send one).
  void setActivationWindow(QWidget* window, bool activateOnMessage = true);
  QWidget* activationWindow() const { return actWin; }

  QtLocalPeer* localPeer() const { return peer; }

 signals:
  void messageReceived(const QString& message);

 public slots:
  bool sendMessage(const QString& message, int timeout);
  bool sendMessage(const QString& message) { return sendMessage(message, kDefaultTimeoutMs); }
  void activateWindow();

 private slots:
  void onPeerMessage(const QString& message);

 private:
  void init(const QString& appId);

  QtLocalPeer* peer = nullptr;
  QPointer<QWidget> actWin;
  bool activateOnMessage = false;
};

}  // namespace qel::trestan
