#pragma once

namespace qel::trestan {

// What a page hands a work item so that the user can stop it; the item asks after each
// progress update.
class WorkItemControl {
 public:
  virtual bool isAbortRequested() = 0;
  virtual ~WorkItemControl() = default;
};

}  // namespace qel::trestan
