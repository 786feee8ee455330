#pragma once
#include <memory>

#include "app/MutableDeviceWorkItem.h"

namespace qel::trestan {

class WorkItemControl;

// Erases a SATA drive by writing over all of it: first its first 64 KiB (so that Windows
// sees a blank disk), then the whole medium twice, every block with data of its own. It
// stops at the page's abort; any write that fails fails the overwrite.
class WorkItemOverwrite : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  // The control is the page's; the item keeps what it needs of it (the page may close first).
  WorkItemOverwrite(MutableDevice device, WorkItemControl* control);
  ~WorkItemOverwrite() override;

 protected:
  void doWork() override;

 private:
  std::shared_ptr<WorkItemControl> control;
};

}  // namespace qel::trestan
