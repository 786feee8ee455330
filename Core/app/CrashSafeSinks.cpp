#include "app/CrashSafeSinks.h"

#include <array>

namespace qel::trestan {

namespace {

// Set while logging is set up (on one thread, before any crash could need them).
std::array<std::weak_ptr<TryFlushable>, 4> g_watched;

}  // namespace

void watchForCrashFlush(const std::shared_ptr<TryFlushable>& sink) {
  for (auto& slot : g_watched) {
    if (slot.expired()) {
      slot = sink;
      return;
    }
  }
}

void flushLogsWithoutWaiting() {
  for (const auto& slot : g_watched)
    if (const std::shared_ptr<TryFlushable> sink = slot.lock()) sink->tryFlush();
}

}  // namespace qel::trestan
