#pragma once
#include <QList>
#include <QVariantMap>
#include <memory>

#include "app/WorkItem.h"
#include "device/Device.h"

namespace qel::trestan {

class HostProperties;

// Collects what the system details page shows: the host tables and the attached drives
// that are not the maker's (from the drive objects' caches; no drive is opened).
class WorkItemSystemDetails : public WorkItem {
  Q_OBJECT

 public:
  // The host facts are the core's, shared so that they outlive the item.
  WorkItemSystemDetails(QList<Device> devices, std::shared_ptr<HostProperties> hostProperties);

  // The other-drives entry of one drive: "Model Name" (model and bus) and "Capacity".
  static QVariantMap otherDriveEntry(const Device& device);

 signals:
  void sendSystemDetailsMaps(QVariantMap propertiesMap, QVariantMap content);

 protected:
  void doWork() override;

 private:
  QList<Device> devices;
  std::shared_ptr<HostProperties> hostProperties;
  QVariantMap content;
};

}  // namespace qel::trestan
