#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "device/LbaFormat.h"
#include "common/LogCallback.h"
#include "device/QELProgress.h"
#include "smart/SmartAttributeRecord.h"

namespace qel::zazorucore {

class StorageDevice;

// One addressable LBA range of a drive as the operating system sees it: the single space
// of an ATA or SCSI drive, or one NVMe namespace. Lives inside its drive.
class AddressableSpace {
 public:
  // 0 for ATA and SCSI, the namespace id for NVMe.
  virtual uint32_t GetId() = 0;
  virtual std::string GetUniqueId() = 0;
  virtual std::string GetOSPath() = 0;
  // "\\.\PhysicalDriveN".
  virtual std::string GetOSDeviceName() = 0;
  virtual int GetDiskNumber() = 0;
  virtual std::string GetDisplayName() = 0;
  virtual int GetWorldWideName(uint64_t* out, LogCallback log) = 0;
  virtual int GetNamespaceGuid(uint64_t* high, uint64_t* low, LogCallback log) = 0;
  virtual int GetBlockCount(uint64_t* out, LogCallback log) = 0;
  virtual int GetBlockSize(uint32_t* out, LogCallback log) = 0;
  virtual int GetUtilization(uint64_t* out, LogCallback log) = 0;
  virtual int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) = 0;
  virtual int SecureErase(const char* password, QELProgress* progress, LogCallback log) = 0;
  virtual int CryptoErase(QELProgress* progress, LogCallback log) = 0;
  virtual int BlockErase(QELProgress* progress, LogCallback log) = 0;
  virtual int GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) = 0;
  // Metadata and protection capabilities and settings packed in the low 12 bits.
  virtual int GetMetadataSettings(uint16_t* bits, LogCallback log) = 0;
  virtual int GetCurrentLBAFormat(int* index, LogCallback log) = 0;
  virtual StorageDevice* GetStorageDevice() = 0;
  virtual ~AddressableSpace() = default;
};

}  // namespace qel::zazorucore
