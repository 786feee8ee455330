#include "UpdateServerThread.h"

#include <QMetaObject>

namespace sim::server {

UpdateServerThread::UpdateServerThread(UpdateServerConfig config) : thread_(std::make_unique<QThread>()) {
  server_ = new UpdateServer(std::move(config));
  server_->moveToThread(thread_.get());
  QObject::connect(thread_.get(), &QThread::finished, server_, &QObject::deleteLater);
  thread_->start();
  onServerThread([this] {
    started_ = server_->start();
    port_ = server_->port();
    clientServer_ = server_->clientServer();
  });
}

UpdateServerThread::~UpdateServerThread() {
  onServerThread([this] { server_->close(); });
  thread_->quit();
  thread_->wait();
}

void UpdateServerThread::setFault(ServerFault fault) {
  onServerThread([this, fault] { server_->setFault(fault); });
}

void UpdateServerThread::onServerThread(const std::function<void()>& work) {
  // Qt's blocking call orders the two threads, but inside Qt, where ThreadSanitizer does not
  // look: the release and acquire on handOver_ state the same order in code it sees, so
  // what this thread wrote is seen there and what the work wrote is seen here.
  handOver_.fetch_add(1, std::memory_order_release);
  QMetaObject::invokeMethod(
      server_,
      [this, &work] {
        (void)handOver_.load(std::memory_order_acquire);
        work();
        handOver_.fetch_add(1, std::memory_order_release);
      },
      Qt::BlockingQueuedConnection);
  (void)handOver_.load(std::memory_order_acquire);
}

}  // namespace sim::server
