#pragma once
#include <memory>

#include "device/DeviceInfo.h"
#include "scsi/ScsiAddressableSpaceImpl.h"
#include "scsi/ScsiNativeAccessImpl.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {

// Any SCSI or SAS disk, and USB disks that are not the maker's: identity and capacity;
// everything else is refused.
class ScsiStorageDeviceImpl : public StorageDeviceImpl {
 public:
  ScsiStorageDeviceImpl(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  std::string GetPlatformPath() override;
  std::string GetInterfacePath() override;
  std::string GetOSPath() override;
  int GetInterfaceType(LogCallback log) override;
  int GetProtocol() override;
  int GetProperties(PropertyMap* out, LogCallback log) override;
  DeviceInfo GetDeviceInfo() override;
  int CanUseSecurity(bool* out, LogCallback log) override;
  int SecureErase(const char* password, QELProgress* progress, LogCallback log) override;
  int GetTotalCapacity(uint64_t* bytes, LogCallback log) override;
  int GetLinkSpeed(LogCallback log) override;
  int GetAddressableSpaceCount() override;
  AddressableSpace* GetAddressableSpace(int index, LogCallback log) override;
  AddressableSpace* GetAddressableSpaceById(uint32_t id, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  NativeAccess* GetNativeAccess() override;

 protected:
  // The driver's name and version, when the path can tell them.
  void AddDriverProperties(PropertyMap* out, LogCallback log);

  DeviceInfo deviceInfo;

 private:
  std::unique_ptr<ScsiAddressableSpaceImpl> space;
  ScsiNativeAccessImpl nativeAccess;
};

}  // namespace qel::zazorucore
