#pragma once
#include <QList>

#include "app/WorkItem.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

// The base of the work items that go over a snapshot of the drives: the list is the
// copy the core took when it built the item; drives that come or go later are not in it.
class WorkItemAllDevices : public WorkItem {
  Q_OBJECT

 public:
  explicit WorkItemAllDevices(const QList<MutableDevice>& devices) : m_devices(devices) {}

 protected:
  const QList<MutableDevice>& devices() const { return m_devices; }

 private:
  QList<MutableDevice> m_devices;
};

}  // namespace qel::trestan
