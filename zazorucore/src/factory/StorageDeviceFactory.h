#pragma once
// Turns a device path into the one drive object that fits the drive behind it, and walks
// the machine's drives.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "device/DeviceInfo.h"
#include "paths/DevicePath.h"
#include "common/LogCallback.h"
#include "device/StorageDevice.h"
#include "device/StorageDeviceIterator.h"

namespace qel::zazorucore::StorageDeviceFactory {

int GetStorageDevice(const char* platformPath, std::shared_ptr<StorageDevice>& out, LogCallback log);
// A platform path (*nsid -1), or the unique id of a namespace of some drive.
int GetStorageDeviceAndNamespace(const char* text, std::shared_ptr<StorageDevice>& out, int* nsid, LogCallback log);
// The platform paths of every drive whose OS, interface or platform path is `name` (in any
// letter case), or one of whose namespaces has it as its OS path.
std::list<std::string> FindDevicePaths(const char* name, LogCallback log);
StorageDeviceIterator GetIterator(LogCallback log);
int CountDevices(int* count, LogCallback log);
StorageDeviceIterator FindDeviceByName(const char* name, int* nsid, LogCallback log);
StorageDeviceIterator FindDeviceBySerialNumber(const char* serial, LogCallback log);

// The decision: 0 with `out` set, or a status with `out` untouched.
int GetDeviceImpl(std::shared_ptr<DevicePath> path, std::shared_ptr<StorageDevice>& out, LogCallback log);

// The PCI device id a firmware revision prefix stands for (Identify Controller bytes
// 64-71); 0 on a match, non-zero (and `deviceId` untouched) otherwise.
int device_id_from_id_ctrl(const uint8_t* identify, uint16_t* deviceId, LogCallback log);

// The pieces of the decision, for the drive classes and their tests.
bool IsMakerPciVendor(uint16_t vendorId);
int SataControllerType(const std::string& firmwareRevision, const std::string& model);
// The fields a controller type sets on the maker's SATA drives.
void ApplySataControllerType(int controllerType, DeviceInfo& info);
// isSolidState, trim, power states and the rest from Identify Controller.
DeviceInfo DeviceInfoFromIdentifyController(const uint8_t* identify);

}  // namespace qel::zazorucore::StorageDeviceFactory
