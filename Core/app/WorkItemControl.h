#pragma once

#include <memory>

namespace qel::trestan {

// What a page hands a work item so that the user can stop it; the item asks after each
// progress update.
class WorkItemControl {
 public:
  virtual bool isAbortRequested() = 0;
  virtual ~WorkItemControl() = default;

  // A control the item may keep for as long as it runs, answering as this one does. The page
  // that owns this control can be closed while the item still runs (an installer waits for
  // its user), so an item that asks after the page may be gone keeps this instead of the
  // page's reference. Null when the control lives as long as any item it is handed to.
  virtual std::shared_ptr<WorkItemControl> keep() { return nullptr; }
};

// The control an item keeps: the shared one when the control offers it, else the control
// itself (one that outlives its items).
inline std::shared_ptr<WorkItemControl> keptControl(WorkItemControl& control) {
  if (auto kept = control.keep()) return kept;
  return std::shared_ptr<WorkItemControl>(std::shared_ptr<WorkItemControl>(), &control);
}

}  // namespace qel::trestan
