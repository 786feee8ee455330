#pragma once
// An UpdateServer on a thread of its own, for tests: the client's transfers block the test's
// thread in their own event loop while the server answers on this one.
#include <QObject>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "UpdateServer.h"

namespace sim::server {

// Runs calls of other threads on the thread it lives on, one at a time, and lets the caller
// wait for each. The call and its end cross under a standard mutex, which ThreadSanitizer
// sees; Qt's blocking queued call would carry the call (and order the threads) inside Qt,
// which is not built with it, so every capture of the call would be reported as a race.
// Qt only carries the wake-up, which holds nothing of ours.
class ServerThreadCalls : public QObject {
  Q_OBJECT

 public:
  // Any thread but this object's: runs work there and returns once it has run.
  void run(std::function<void()> work);

 private slots:
  void runPending();

 private:
  std::mutex callerMutex_;  // one caller at a time
  std::mutex mutex_;
  std::condition_variable ran_;
  std::function<void()> pending_;  // guarded by mutex_
  bool done_ = false;              // guarded by mutex_
};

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
  std::unique_ptr<QThread> thread_;
  UpdateServer* server_ = nullptr;
  ServerThreadCalls* calls_ = nullptr;
  bool started_ = false;
  quint16 port_ = 0;
  QString clientServer_;
};

}  // namespace sim::server
