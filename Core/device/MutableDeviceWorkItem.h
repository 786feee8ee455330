#pragma once
#include "app/WorkItem.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

// A work item on one drive: it holds its own handle on the drive object for its whole run
// and lets it go when it is deleted.
class MutableDeviceWorkItem : public WorkItem {
  Q_OBJECT

 public:
  explicit MutableDeviceWorkItem(MutableDevice device) : m_device(std::move(device)) {}

 protected:
  const MutableDevice& device() const { return m_device; }

 private:
  MutableDevice m_device;
};

}  // namespace qel::trestan
