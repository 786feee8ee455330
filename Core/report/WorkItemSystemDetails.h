#pragma once
#include <QList>
#include <QVariantMap>

#include "app/WorkItem.h"
#include "device/Device.h"

namespace qel::trestan {

class HostProperties;

// Collects what the system details page shows: the host tables and the attached drives
// that are not the maker's (from the drive objects' caches; no drive is opened).
class WorkItemSystemDetails : public WorkItem {
  Q_OBJECT

 public:
  WorkItemSystemDetails(QList<Device> devices, HostProperties* hostProperties);

  // The other-drives entry of one drive: "Model Name" (model and bus) and "Capacity".
  static QVariantMap otherDriveEntry(const Device& device);

 signals:
  void sendSystemDetailsMaps(QVariantMap propertiesMap, QVariantMap content);

 protected:
  void doWork() override;

 private:
  QList<Device> devices;
  HostProperties* hostProperties;  // not owned
  QVariantMap content;
};

}  // namespace qel::trestan
