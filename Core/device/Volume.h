#pragma once
#include <QMap>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <memory>

#include "device/VolumeData.h"

namespace qel::trestan {

// A value handle on one mounted volume: copies share the record, so a capacity refresh
// through one handle is seen through all. A default-constructed handle holds no record.
class Volume {
 public:
  Volume() = default;
  // A new record from the device layer's volume, with its display name and each capacity
  // that can be read (the room after the partition also when the space cannot be).
  static Volume fromRecord(const zazorucore::VolumeInfo& info);

  bool isNull() const { return !m_data; }
  // The device layer's record; only valid when the handle is not null.
  const zazorucore::VolumeInfo& record() const { return *m_data->volumeRecord; }
  QString volumeName() const;
  QString mountPath() const;
  QString displayName() const;
  uint64_t freeBytes() const;
  uint64_t totalBytes() const;
  uint64_t freeBytesAfterPartition() const;

  // Reads free and total bytes and, when they could be read, the room after the volume's
  // partition. The status of the first failing read, or 0.
  int refreshCapacities();

  // The same record, or the same volume name: the name is a volume's identity.
  bool operator==(const Volume& other) const;
  bool operator!=(const Volume& other) const { return !(*this == other); }
  // The same volume described alike (mount paths, label, file system...): a volume that
  // was mounted elsewhere or relabelled is the same volume, described differently.
  bool describedAs(const Volume& other) const;

 private:
  std::shared_ptr<VolumeData> m_data;
};

// The volume's property map with keys and values decoded from UTF-8.
QMap<QString, QString> toQVariantMap(const zazorucore::VolumeInfo& info);

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::Volume)
