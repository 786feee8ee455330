#pragma once
#include "app/WorkItem.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

// A work item on one drive: it holds its own handle on the drive object for as long as it
// lives, so the object outlives a drive list that lets it go meanwhile.
class MutableDeviceWorkItem : public WorkItem {
  Q_OBJECT

 public:
  explicit MutableDeviceWorkItem(MutableDevice device) : device(std::move(device)) {}

 protected:
  MutableDevice device;
};

}  // namespace qel::trestan
