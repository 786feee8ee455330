#pragma once
#include <QSharedPointer>
#include <QString>
#include <cstdint>
#include <optional>

#include "app/MutableDeviceWorkItem.h"
#include "device/Device.h"
#include "erase/ProvCommand.h"

namespace qel::trestan {

class Factory;

// One request of the over-provisioning page, on a thread of its own: shrinks or extends a
// volume of the drive through diskpart, or asks how far it can shrink.
//
// A query that succeeds sends queryMaxResponse with the drive, the volume and the reply
// (normally the number of GiB);
// one that fails sends taskComplete with diskpart's own words and the run's error. A shrink
// or extend reports progress, then volumesCapacitiesUpdated (true) when the volume's size
// changed, then taskComplete; it counts as done only when the volume's size moved the way
// it was asked to, whatever the command's exit code said and whatever else was written to
// the volume meanwhile.
class WorkItemVolumeDesize : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  // volumePath: the volume's drive letter alone ("C"); reducedBy: MiB in decimal ("0" for
  // the query). factory: where the commands come from (a WindowsFactory when null).
  WorkItemVolumeDesize(MutableDevice device, QString volumePath, QString reducedBy, ProvCommand command,
                       QSharedPointer<Factory> factory = {});
  ~WorkItemVolumeDesize() override;

  // The disk the extend names: the first of the drive's disk numbers.
  QString disk() const { return diskNumber; }

 signals:
  // The answer names the drive and the volume it is for: the page may have moved on to
  // another by the time it arrives.
  void queryMaxResponse(qel::trestan::Device device, QString volume, QString response);
  void volumesCapacitiesUpdated(qel::trestan::Device device, bool isClicked);

 protected:
  void doWork() override;

 private:
  struct Size {
    uint64_t totalBytes = 0;
    uint64_t freeBytes = 0;
  };
  void runQuery();
  void runChange();
  // Refreshes the drive's volume capacities and reads the item's volume; none when the
  // volume is not among the drive's volumes.
  std::optional<Size> selectedVolumeSize();

  const QString volumePath;
  const QString reducedBy;
  const ProvCommand command;
  QString diskNumber;
  QSharedPointer<Factory> factory;
};

}  // namespace qel::trestan
