#pragma once
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include "device/Volume.h"

namespace qel::trestan {

// Every volume the hotplug thread has reported on the machine, whatever drive it lies
// on, at most one entry per volume name; the most recently added or changed come last.
class AllVolumesList : public QObject {
  Q_OBJECT

 public:
  explicit AllVolumesList(QObject* parent = nullptr);

  // Adds the volume, replacing the entry of the same volume, which moves to the end.
  void addDeviceVolumes(const Volume& volume);
  // Removes the entry with that volume name; nothing happens when there is none.
  void removeVolume(const QString& volumeName);
  // A copy of the list, taken under the lock.
  QList<Volume> volumeList() const;

 signals:
  void volumeAdded(qel::trestan::Volume volume);
  void volumeRemoved(QString devicePath);

 private:
  QList<Volume> m_volumes;
  mutable QMutex m_mutex;
};

}  // namespace qel::trestan
