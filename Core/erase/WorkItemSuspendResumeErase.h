#pragma once
#include <chrono>

#include "app/MutableDeviceWorkItem.h"

namespace qel::trestan {

// Erases a drive that cannot be erased directly (its security frozen, or behind a driver
// that refuses the command): the suspend-and-resume tool first sends the computer to sleep
// and wakes it, which brings the drive back unfrozen, then the drive is erased as by
// WorkItemSecureErase. It cannot be cancelled; the core runs it with the main window
// disabled, so the tool's run has a time limit.
class WorkItemSuspendResumeErase : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  // Long enough for a user to wake a computer that does not wake by itself (the page asks
  // them to after two minutes), short enough that a hung tool does not hold the window.
  static constexpr std::chrono::milliseconds kToolTimeLimit{600000};

  explicit WorkItemSuspendResumeErase(MutableDevice device);
  ~WorkItemSuspendResumeErase() override;

  void setToolTimeLimit(std::chrono::milliseconds limit) { toolTimeLimit = limit; }

 protected:
  void doWork() override;

 private:
  std::chrono::milliseconds toolTimeLimit = kToolTimeLimit;
};

}  // namespace qel::trestan
