#pragma once
#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

namespace qel::trestan {

// Carries calls from any thread to the thread this object lives on, through a list under a
// standard mutex. Qt's queued connections do the same through locks of their own, which
// ThreadSanitizer cannot see, since Qt is not built with it: it then reports the arguments
// that a worker wrote and the receiver read as a race. Here the hand-over is in code it
// sees; Qt only carries the wake-ups, which hold no data. Each call gets a queued wake-up of
// its own, posted when the call is: a relayed call therefore keeps its place among the
// queued signals that the same thread emits to receivers on this object's thread.
class ThreadRelay : public QObject {
  Q_OBJECT

 public:
  explicit ThreadRelay(QObject* parent = nullptr) : QObject(parent) {}

  // Any thread: call runs later on this object's thread, in the order posted.
  void post(std::function<void()> call);

 private slots:
  void drain();

 private:
  std::mutex m_mutex;
  std::deque<std::function<void()>> m_calls;  // guarded by m_mutex; one wake-up queued per entry
};

}  // namespace qel::trestan
