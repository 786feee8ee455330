#pragma once
#include <QList>

#include "app/WorkItem.h"
#include "device/Device.h"

namespace qel::trestan {

// A work item over a copy of a list of drives (the caller's active list at the time).
class WorkItemAllDevices : public WorkItem {
 public:
  explicit WorkItemAllDevices(QList<Device> devices) : m_devices(std::move(devices)) {}

 protected:
  QList<Device> m_devices;
};

}  // namespace qel::trestan
