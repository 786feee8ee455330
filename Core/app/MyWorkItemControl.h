#pragma once
#include <atomic>

#include "app/WorkItemControl.h"

namespace qel::trestan {

// The page sets the flag on the GUI thread; the work item reads it on its own thread.
// Nothing else is published through it, so relaxed ordering is enough.
class MyWorkItemControl : public WorkItemControl {
 public:
  bool isAbortRequested() override { return abortRequested.load(std::memory_order_relaxed); }
  void requestAbort() { abortRequested.store(true, std::memory_order_relaxed); }

  std::atomic<bool> abortRequested{false};
};

}  // namespace qel::trestan
