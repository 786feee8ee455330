/*
 * Keeps the machine's volumes in one mutex-guarded list, replacing an entry when its volume is
 * reported again.
 */
#include "devices/AllVolumesList.h"

#include <QMutexLocker>

#include "app/LogStream.h"

namespace qel::trestan {

AllVolumesList::AllVolumesList(QObject* parent) : QObject(parent) {}

void AllVolumesList::addDeviceVolumes(const Volume& volume) {
  if (volume.isNull()) return;
  QMutexLocker guard(&m_mutex);
  // Compares with Volume::operator==, so a fresh record under a listed name counts as the same
  // volume: adding B to A, B, C gives A, C, B.
  const qsizetype index = m_volumes.indexOf(volume);
  if (index >= 0) m_volumes.removeAt(index);
  m_volumes.append(volume);
  // Raised with the lock held: a directly connected receiver must not call back into this list, as
  // the mutex is not recursive.
  emit volumeAdded(volume);
  const QString name = volume.volumeName();
  const bool listed = std::any_of(m_volumes.cbegin(), m_volumes.cend(),
                                  [&](const Volume& v) { return v.volumeName() == name; });
  if (!listed) LogStream(1) << "Failed to add " << name << " to list\n";
}

void AllVolumesList::removeVolume(const QString& volumeName) {
  QMutexLocker guard(&m_mutex);
  for (qsizetype i = 0; i < m_volumes.size(); ++i) {
    if (m_volumes[i].volumeName() != volumeName) continue;
    emit volumeRemoved(volumeName);
    m_volumes.removeAt(i);
    return;
  }
}

QList<Volume> AllVolumesList::volumeList() const {
  QMutexLocker guard(&m_mutex);
  return m_volumes;
}

}  // namespace qel::trestan
