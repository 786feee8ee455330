#pragma once
#include "app/WorkItem.h"
#include "device/Device.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

// A work item on one drive: it holds a handle on the drive object, which so stays alive
// until the item is deleted, and sends read-only handles made from it in its signals.
class MutableDeviceWorkItem : public WorkItem {
  Q_OBJECT

 public:
  explicit MutableDeviceWorkItem(MutableDevice device) : m_device(std::move(device)) {}

 protected:
  const MutableDevice& mutableDevice() const { return m_device; }
  Device device() const { return Device(m_device); }

 private:
  MutableDevice m_device;
};

}  // namespace qel::trestan
