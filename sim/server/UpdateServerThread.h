#pragma once
// An UpdateServer on a thread of its own, for tests: the client's transfers block the test's
// thread in their own event loop while the server answers on this one.
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "UpdateServer.h"

namespace sim::server {

class UpdateServerThread {
 public:
  // Starts the server; started() tells whether it listens.
  explicit UpdateServerThread(UpdateServerConfig config);
  ~UpdateServerThread();
  UpdateServerThread(const UpdateServerThread&) = delete;
  UpdateServerThread& operator=(const UpdateServerThread&) = delete;

  bool started() const { return started_; }
  quint16 port() const { return port_; }
  QString clientServer() const { return clientServer_; }
  void setFault(ServerFault fault);
  std::vector<RecordedRequest> requests() const { return server_->requests(); }
  void clearRequests() { server_->clearRequests(); }

 private:
  // Runs work on the server's thread and waits for it.
  void onServerThread(const std::function<void()>& work);

  std::unique_ptr<QThread> thread_;
  std::atomic<unsigned> handOver_{0};
  UpdateServer* server_ = nullptr;
  bool started_ = false;
  quint16 port_ = 0;
  QString clientServer_;
};

}  // namespace sim::server
