/*
 * Wraps a library volume record in a handle with cached display name and capacities. fromRecord
 * fills the cache once as far as the values can be read, and refreshCapacities reads the figures
 * again later. Copies of a handle share the same data, so a refresh through one shows in the
 * others. A handle without data answers with empty texts and zeros.
 */
#include "device/Volume.h"

#include "app/LibraryLogCallbacks.h"
#include "common/Status.h"
#include "os/OSUtils.h"

namespace qel::trestan {

using namespace zazorucore;

QMap<QString, QString> toQVariantMap(const VolumeInfo& info) {
  QMap<QString, QString> map;
  for (const auto& [key, value] : info.properties) {
    map.insert(QString::fromStdString(key), QString::fromStdString(value));
  }
  return map;
}

Volume Volume::fromRecord(const VolumeInfo& info) {
  Volume volume;
  // The record is copied, so the volume does not depend on the caller's object staying alive.
  volume.m_data = std::make_shared<VolumeData>(std::make_shared<const VolumeInfo>(info));
  volume.m_data->displayName =
      QString::fromStdString(info.mountPoint) + QLatin1Char(' ') + toQVariantMap(info).value(QStringLiteral("LABEL"));
  // A new volume gets each value that can be read: one whose space cannot be read (not
  // ready, no file system) still shows the room after its partition.
  VolumeData& data = *volume.m_data;
  std::shared_ptr<BlockDevice> partition;
  if (info.GetBlockDevice(partition, corelibLogCallback) == STATUS_SUCCESS && partition) {
    // Asked before the volume's own space, and independently of it, so a failure in one leaves the
    // other's result in place.
    uint64_t after = 0;
    if (OSUtils::GetFreeBytesAfterPartition(*partition, &after, corelibLogCallback) == STATUS_SUCCESS)
      data.freeBytesAfterPartition = after;
  }
  uint64_t freeBytes = 0;
  uint64_t totalBytes = 0;
  if (info.GetSpace(freeBytes, totalBytes, corelibLogCallback) == STATUS_SUCCESS) {
    data.freeBytes = freeBytes;
    data.totalBytes = totalBytes;
  }
  return volume;
}

QString Volume::volumeName() const { return m_data ? QString::fromStdString(record().volumeName) : QString(); }

QString Volume::mountPath() const { return m_data ? QString::fromStdString(record().mountPoint) : QString(); }

QString Volume::displayName() const { return m_data ? m_data->displayName : QString(); }

uint64_t Volume::freeBytes() const { return m_data ? m_data->freeBytes.load() : 0; }

uint64_t Volume::totalBytes() const { return m_data ? m_data->totalBytes.load() : 0; }

uint64_t Volume::freeBytesAfterPartition() const { return m_data ? m_data->freeBytesAfterPartition.load() : 0; }

int Volume::refreshCapacities() {
  // A handle without data has no record to ask.
  if (!m_data) return STATUS_BAD_ARGUMENT;
  uint64_t freeBytes = 0;
  uint64_t totalBytes = 0;
  int status = record().GetSpace(freeBytes, totalBytes, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  // Stored before the partition is looked up: if a later step fails, these two figures are already
  // new while the room after the partition keeps its old value, and the failing status is
  // returned.
  m_data->freeBytes = freeBytes;
  m_data->totalBytes = totalBytes;
  std::shared_ptr<BlockDevice> partition;
  status = record().GetBlockDevice(partition, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  uint64_t after = 0;
  status = OSUtils::GetFreeBytesAfterPartition(*partition, &after, corelibLogCallback);
  if (status == STATUS_SUCCESS) m_data->freeBytesAfterPartition = after;
  return status;
}

bool Volume::operator==(const Volume& other) const {
  if (m_data == other.m_data) return true;
  if (!m_data || !other.m_data) return false;
  // Separately read records of one volume are different objects, so the volume name decides when
  // the pointers differ.
  return m_data->volumeRecord == other.m_data->volumeRecord || volumeName() == other.volumeName();
}

bool Volume::describedAs(const Volume& other) const {
  // Stricter than equality: it must be the same volume and the record contents must match too, so
  // a volume whose record has changed is equal but not described the same.
  if (!(*this == other)) return false;
  if (m_data == other.m_data) return true;
  return m_data && other.m_data && *m_data->volumeRecord == *other.m_data->volumeRecord;
}

}  // namespace qel::trestan
