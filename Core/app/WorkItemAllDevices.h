#pragma once
#include <QList>

#include "app/WorkItem.h"
#include "device/Device.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

// The base of the work items that go over a snapshot of the drives: the list is the copy
// the core took when it built the item; drives that come or go later are not in it. An item
// that refreshes a drive's cached values does so through MutableDevice(device): the drive
// object is shared, and its changing state has its own lock.
class WorkItemAllDevices : public WorkItem {
  Q_OBJECT

 public:
  explicit WorkItemAllDevices(QList<Device> devices) : m_devices(std::move(devices)) {}
  explicit WorkItemAllDevices(const QList<MutableDevice>& devices) {
    m_devices.reserve(devices.size());
    for (const MutableDevice& device : devices) m_devices.append(Device(device));
  }

 protected:
  const QList<Device>& devices() const { return m_devices; }

  QList<Device> m_devices;
};

}  // namespace qel::trestan
