#include "app/ThreadRelay.h"

#include <QMetaObject>

namespace qel::trestan {

void ThreadRelay::post(std::function<void()> call) {
  bool wake = false;
  {
    std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(call));
    wake = !m_scheduled;
    m_scheduled = true;
  }
  // By name and without arguments: the queued event is Qt's own and carries nothing of ours.
  if (wake) QMetaObject::invokeMethod(this, "drain", Qt::QueuedConnection);
}

void ThreadRelay::drain() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(m_mutex);
    calls.swap(m_calls);
    m_scheduled = false;
  }
  for (const auto& call : calls) call();
}

}  // namespace qel::trestan
