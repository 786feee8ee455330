#pragma once
// The drive object of a drive of the simulated machine, with the machine's volumes that lie
// on it (as the volume list hands them to the drives).
#include <QList>
#include <list>
#include <memory>
#include <string>

#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "factory/StorageDeviceFactory.h"
#include "os/OSUtils.h"

namespace testing_support {

// A default handle (an empty drive) when no drive has the serial number.
inline qel::trestan::Device openDriveWithVolumes(const char* serial) {
  using namespace qel::zazorucore;
  using namespace qel::trestan;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> drive;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), drive, SilentLog) != 0)
    return Device();
  MutableDevice device(new DeviceImpl(*drive));
  std::list<VolumeInfo> infos;
  OSUtils::GetAllVolumes(infos, SilentLog);
  QList<Volume> all;
  for (const VolumeInfo& info : infos) all.append(Volume::fromRecord(info));
  device->refreshVolumes(all);
  return Device(device);
}

}  // namespace testing_support
