#include "UpdateServerThread.h"

#include <QMetaObject>

namespace sim::server {

void ServerThreadCalls::run(std::function<void()> work) {
  std::lock_guard caller(callerMutex_);
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(work);
    done_ = false;
  }
  // By name and without arguments: the queued event is Qt's own and carries nothing of ours.
  QMetaObject::invokeMethod(this, "runPending", Qt::QueuedConnection);
  std::unique_lock lock(mutex_);
  ran_.wait(lock, [this] { return done_; });
}

void ServerThreadCalls::runPending() {
  std::function<void()> work;
  {
    std::lock_guard lock(mutex_);
    work.swap(pending_);
  }
  if (work) work();
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  ran_.notify_all();
}

UpdateServerThread::UpdateServerThread(UpdateServerConfig config) : thread_(std::make_unique<QThread>()) {
  server_ = new UpdateServer(std::move(config));
  calls_ = new ServerThreadCalls;
  server_->moveToThread(thread_.get());
  calls_->moveToThread(thread_.get());
  QObject::connect(thread_.get(), &QThread::finished, server_, &QObject::deleteLater);
  QObject::connect(thread_.get(), &QThread::finished, calls_, &QObject::deleteLater);
  thread_->start();
  calls_->run([this] {
    started_ = server_->start();
    port_ = server_->port();
    clientServer_ = server_->clientServer();
  });
}

UpdateServerThread::~UpdateServerThread() {
  calls_->run([this] { server_->close(); });
  thread_->quit();
  thread_->wait();
}

void UpdateServerThread::setFault(ServerFault fault) {
  calls_->run([this, fault] { server_->setFault(fault); });
}

}  // namespace sim::server
