#pragma once
#include <atomic>
#include <memory>

#include "app/WorkItemControl.h"

namespace qel::trestan {

// The page sets the flag on the GUI thread; the work item reads it on its own thread.
// Nothing else is published through it, so relaxed ordering is enough. The flag is shared
// with the controls handed out by keep(), so an item still running after the page has gone
// reads the flag, not the page.
class MyWorkItemControl : public WorkItemControl {
 public:
  MyWorkItemControl() = default;
  MyWorkItemControl(const MyWorkItemControl&) = delete;
  MyWorkItemControl& operator=(const MyWorkItemControl&) = delete;

  bool isAbortRequested() override { return abortRequested.load(std::memory_order_relaxed); }
  void requestAbort() { abortRequested.store(true, std::memory_order_relaxed); }
  std::shared_ptr<WorkItemControl> keep() override { return std::make_shared<Kept>(flag); }

 private:
  class Kept : public WorkItemControl {
   public:
    explicit Kept(std::shared_ptr<std::atomic<bool>> flag) : flag(std::move(flag)) {}
    bool isAbortRequested() override { return flag->load(std::memory_order_relaxed); }

   private:
    std::shared_ptr<std::atomic<bool>> flag;
  };
  std::shared_ptr<std::atomic<bool>> flag = std::make_shared<std::atomic<bool>>(false);

 public:
  std::atomic<bool>& abortRequested = *flag;
};

}  // namespace qel::trestan
