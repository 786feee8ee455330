#include "app/ThreadRelay.h"

#include <QMetaObject>

namespace qel::trestan {

void ThreadRelay::post(std::function<void()> call) {
  {
    std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(call));
  }
  // By name and without arguments: the queued event is Qt's own and carries nothing of ours.
  QMetaObject::invokeMethod(this, "drain", Qt::QueuedConnection);
}

void ThreadRelay::drain() {
  std::function<void()> call;
  {
    std::lock_guard lock(m_mutex);
    if (m_calls.empty()) return;
    call = std::move(m_calls.front());
    m_calls.pop_front();
  }
  call();
}

}  // namespace qel::trestan
