#pragma once
#include "app/WorkItemAllDevices.h"
#include "device/Device.h"

namespace qel::trestan {

// Re-reads the free and total bytes of every volume of every supported drive in its
// list, in place (every handle on a volume sees the new numbers), and reports each drive.
class WorkItemVolumeCapacityPoll : public WorkItemAllDevices {
  Q_OBJECT

 public:
  explicit WorkItemVolumeCapacityPoll(const QList<MutableDevice>& devices) : WorkItemAllDevices(devices) {}

 signals:
  void volumesCapacitiesUpdated(qel::trestan::Device device, bool isClicked);

 protected:
  void doWork() override;
};

}  // namespace qel::trestan
