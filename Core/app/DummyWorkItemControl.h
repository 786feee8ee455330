#pragma once
#include "app/WorkItemControl.h"

namespace qel::trestan {

// For work items that must not be cancelled.
class DummyWorkItemControl : public WorkItemControl {
 public:
  bool isAbortRequested() override { return false; }
};

}  // namespace qel::trestan
