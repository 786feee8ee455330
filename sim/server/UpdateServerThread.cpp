#include "UpdateServerThread.h"

#include <QMetaObject>

namespace sim::server {

UpdateServerThread::UpdateServerThread(UpdateServerConfig config) : thread_(std::make_unique<QThread>()) {
  server_ = new UpdateServer(std::move(config));
  server_->moveToThread(thread_.get());
  QObject::connect(thread_.get(), &QThread::finished, server_, &QObject::deleteLater);
  thread_->start();
  QMetaObject::invokeMethod(
      server_, [this] { started_ = server_->start(); }, Qt::BlockingQueuedConnection);
  port_ = server_->port();
  clientServer_ = server_->clientServer();
}

UpdateServerThread::~UpdateServerThread() {
  QMetaObject::invokeMethod(server_, [this] { server_->close(); }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
}

void UpdateServerThread::setFault(ServerFault fault) {
  QMetaObject::invokeMethod(server_, [this, fault] { server_->setFault(fault); }, Qt::BlockingQueuedConnection);
}

}  // namespace sim::server
