#include "QtSingleApplication.h"

#include <QWidget>

#include "QtLocalPeer.h"

namespace qel::trestan {

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool) : QApplication(argc, argv) { init(QString()); }

QtSingleApplication::QtSingleApplication(const QString& appId, int& argc, char** argv) : QApplication(argc, argv) {
  init(appId);
}

void QtSingleApplication::init(const QString& appId) {
  peer = new QtLocalPeer(this, appId);
  connect(peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
  connect(peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::onPeerMessage);
}

bool QtSingleApplication::isRunning() { return peer->isClient(); }

unsigned long QtSingleApplication::instanceCheckFailure() const { return peer->lockFailure(); }

QString QtSingleApplication::id() const { return peer->applicationId(); }

bool QtSingleApplication::sendMessage(const QString& message, int timeout) { return peer->sendMessage(message, timeout); }

void QtSingleApplication::setActivationWindow(QWidget* window, bool activate) {
  actWin = window;
  activateOnMessage = activate;
}

void QtSingleApplication::onPeerMessage(const QString&) {
  if (activateOnMessage) activateWindow();
}

void QtSingleApplication::activateWindow() {
  if (!actWin) return;
  actWin->setWindowState(actWin->windowState() & ~Qt::WindowMinimized);
  actWin->showNormal();
  actWin->raise();
  actWin->activateWindow();
}

}  // namespace qel::trestan
