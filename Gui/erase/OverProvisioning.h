#pragma once
// The over-provisioning page: shows the drive's largest volume (by its size and the
// unallocated space after it) and shrinks or extends it so that the space left behind its
// partition serves the drive as spare area. The main window does not hold it: whoever
// shows it connects its requests to the core (TrestanCoreCapacity.cpp).
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "app/ErrorCondition.h"
#include "app/ProgressListener.h"
#include "device/Device.h"
#include "device/Volume.h"
#include "erase/ProvCommand.h"

namespace qel::trestan {

class Ui_OverProvisioning;

// The page's record of one volume; the GiB figures are whole GiB in decimal.
struct PartitionCapacity {
  QString mountPoint;   // "C:\" for a volume with a drive letter, else a folder or nothing
  QString displayName;  // mount point, a blank and the label
  QString volumeName;
  QString usedGiB;
  QString freeGiB;
  QString overProvisioningGiB;
  int64_t totalBytes = 0;
  int64_t sizeWithUnallocated = 0;
};

class OverProvisioning : public QWidget {
  Q_OBJECT

 public:
  explicit OverProvisioning(QWidget* parent = nullptr);
  ~OverProvisioning() override;

  // The drive letter diskpart selects the volume by: "C" for "C:\"; empty for a volume that
  // has no drive letter of its own (mounted in a folder only, or not at all).
  static QString parseVolumePath(const QString& mountPoint);
  // The largest total over-provisioning the user may choose, in GiB: what is reserved
  // already (reserved), grown by at most diskpart's reclaimable size (reclaimable) and the
  // free space beyond the 5 GiB kept (margin), within 30 % of the drive (cap) unless that
  // much is reserved already.
  static int maximumOverProvisioning(int cap, int reserved, int margin, int reclaimable);

 signals:
  void VolumeDesize(qel::trestan::Device device_, QString parsedVolumePath, QString reducedBy,
                    qel::trestan::ProvCommand command, bool disableGUI,
                    qel::trestan::ProgressListener* progressListener);
  void displayHelp(QString text);

 public slots:
  void deviceSelected(qel::trestan::Device device_, QString description);
  void slotButtonApplyClicked();
  // An answer for another drive or volume than the one shown now is dropped.
  void queryMaxResponse(qel::trestan::Device dev, QString volume, QString responds);
  void volumesCapacitiesUpdated(qel::trestan::Device dev, bool isClicked);
  void slotButtonApplyEnabled();
  void clearProgressBarAndTexts();
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void taskComplete(QString message, qel::trestan::ErrorCondition status);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QList<Volume> singleDiskVolumes() const;
  void rebuildPartitions(const QList<Volume>& list);
  void reloadVolumes();
  void selectLargestPartition(const QList<Volume>& list);
  void showPartitionCapacity(const QString& mountPoint);
  void computeMaxOverProvisioning(const PartitionCapacity& record, const QString& responds);
  // False, with the reason shown, when the volume cannot be named to diskpart.
  bool requestVolumeDesize(const QString& mountPoint, const QString& size, ProvCommand command, bool disableGUI);
  void refreshAfterChange();
  void refreshFromPoll(const QList<Volume>& list);
  // Forgets the volumes shown: nothing of a previous drive can be applied any more.
  void clearPartitions();
  // The drive has no volume the page can adjust: an empty page with the reason.
  void showNoPartition();
  // The volume shown cannot be named to diskpart: its figures, no Apply, the reason.
  void refusePartition(const PartitionCapacity& record);
  const PartitionCapacity* findPartition(const QString& mountPoint) const;
  void setApplyRowShown(bool shown);

  Ui_OverProvisioning* ui;
  Device device;
  QList<PartitionCapacity> partitions;
  int maxOverProvisioning = 0;
  int currentOverProvisioning = 0;
  bool loading = false;
  QString currentPartition;
  bool valueChanged = false;
  int volumeCount = 0;
  ProgressListener* progressListener;
  int64_t maxOverProvisioningBytes = 0;
};

}  // namespace qel::trestan
