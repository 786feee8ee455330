/*
 * Looks up facts about disks and asks Windows to re-read or remove them. Most functions open the
 * device by path, send one control code and report a plain status. Disks are matched by storage
 * device number, because one disk can be reached under several paths. GetPciInfo goes furthest: it
 * finds the PCI device behind a drive, parses its identity from the device ID string and then adds
 * link speed, width and location from the device properties.
 */
#include "volumes/PlatformDisks.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "system/DeviceHandle.h"
#include "discovery/DeviceInfoSetGuard.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "paths/WindowsDevicePathImpl.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "devpkey.h"
#include "winioctl.h"

namespace qel::zazorucore::Platform {
namespace {

// Up to `width` hexadecimal digits right after `key`.
uint32_t HexAfter(const std::string& id, size_t at, size_t width) {
  // Stops at the first character that is no hex digit, at the end of the string or after width
  // digits. For "VEN_8086&" with at 4 and width 4 it returns 0x8086; with no digit there it
  // returns 0.
  uint32_t value = 0;
  for (size_t i = at; i < id.size() && i < at + width && std::isxdigit(static_cast<unsigned char>(id[i])); ++i)
    value = value * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(id[i]))
                                                   ? id[i] - '0'
                                                   : std::toupper(static_cast<unsigned char>(id[i])) - 'A' + 10);
  return value;
}

// The PCI device of a disk path: the first present disk with the path's device number,
// and its PCI ancestor.
int PciDeviceOfDisk(DevicePath* path, DEVINST& pci, LogCallback log) {
  const int number = GetDeviceNumber(path->GetInterfacePath(), log);
  if (number < 0) return STATUS_UNSPECIFIED;
  WindowsHelpers::PresentDisk disk;
  if (WindowsHelpers::FindPresentDisk(number, false, disk) != STATUS_SUCCESS) return STATUS_UNSPECIFIED;
  return WindowsHelpers::FindPciParent(disk.devInst, &pci, log);
}

}  // namespace

// bytes is written only on success.
int GetDiskSize(const char* path, uint64_t& bytes, LogCallback log) {
  HANDLE h = OpenDeviceHandle(path, log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  WindowsHandleT guard(nullptr, h);
  DISK_GEOMETRY_EX geometry{};
  DWORD returned = 0;
  if (!DeviceIoControl(h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &geometry, sizeof geometry, &returned, nullptr))
    return STATUS_UNSPECIFIED;
  bytes = static_cast<uint64_t>(geometry.DiskSize.QuadPart);
  return STATUS_SUCCESS;
}

int GetDeviceNumber(const char* path, LogCallback log) {
  HANDLE h = OpenDeviceHandle(path, log);
  if (h == INVALID_HANDLE_VALUE) return -1;
  WindowsHandleT guard(nullptr, h);
  return WindowsHelpers::GetDeviceNumber(h);
}

// The answer is in out; the status is STATUS_SUCCESS whatever the comparison finds.
int IsSameDevice(const char* a, const char* b, bool& out) {
  out = WindowsHelpers::IsSameDisk(a, b);
  return STATUS_SUCCESS;
}

int UpdateDiskProperties(BlockDevice& device, LogCallback log) {
  HANDLE h = OpenDeviceHandle(device.GetOpenPath().c_str(), log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_COULD_NOT_CONNECT;
  WindowsHandleT guard(nullptr, h);
  DWORD returned = 0;
  if (!DeviceIoControl(h, IOCTL_DISK_UPDATE_PROPERTIES, nullptr, 0, nullptr, 0, &returned, nullptr))
    return STATUS_COULD_NOT_CONNECT;
  return STATUS_SUCCESS;
}

int QueryRemove(BlockDevice& device, LogCallback log) {
  int parents = 0;
  // A parent count above zero means a partition or volume, which must not be removed as if it were
  // the disk.
  if (int status = device.NumberParents(parents, log)) return status;
  // A volume on removable media has no parent either; it is still not a whole disk.
  if (parents != 0 || device.GetDiskNumber() < 0) return STATUS_INVALID_DEVICE;
  const int number = GetDeviceNumber(device.GetOpenPath().c_str(), log);
  if (number < 0) return STATUS_INVALID_DEVICE;
  DeviceInfoSetGuard disks(&GUID_DEVINTERFACE_DISK, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
  disks.EnumerateDevices(true, &GUID_DEVINTERFACE_DISK);
  for (DeviceInfoEntry& disk : disks.Devices()) {
    std::string path;
    if (int status = WindowsHelpers::GetDiskInterfacePath(disk, path)) return status;
    // Paths are not compared as text: the opened path and the interface path can differ for the
    // same disk, but their device number agrees.
    if (WindowsHelpers::GetDeviceNumber(path.c_str()) != number) continue;
    PNP_VETO_TYPE veto = PNP_VetoTypeUnknown;
    char vetoName[260] = {};
    // Passing a veto buffer makes Windows report a refusal here instead of showing it to the user.
    CONFIGRET cr = CM_Query_And_Remove_SubTreeA(disk.DevInst(), &veto, vetoName, sizeof vetoName, 0);
    if (cr == CR_SUCCESS) return STATUS_SUCCESS;
    log(LOG_LEVEL_ERROR, "Query-remove failed, cr:%d, vetoType:%d\n", cr, veto);
    return STATUS_UNSPECIFIED;
  }
  return STATUS_SUCCESS;
}

int GetPciInfo(DevicePath* path, PciInfo& out, LogCallback log) {
  DEVINST pci = 0;
  if (path->GetProtocol() == 2) {
    // An NVMe path was found on its storage adapter, the PCI device itself.
    auto* windowsPath = dynamic_cast<WindowsDevicePathImpl*>(path);
    // The device instance is known only to the Windows implementation of the path, so another
    // implementation is rejected.
    if (!windowsPath) return STATUS_INVALID_DEVICE;
    pci = static_cast<DEVINST>(windowsPath->GetDevInst());
  } else if (int status = PciDeviceOfDisk(path, pci, log)) {
    return status;
  }

  std::string id;
  if (int status = GetDeviceId(pci, id, log)) return status;
  log(LOG_LEVEL_DEBUG, "Get link properties for %s\n", id.c_str());
  const size_t ven = id.find("VEN_"), dev = id.find("DEV_"), subsys = id.find("SUBSYS_"), rev = id.find("REV_");
  // REV_ is not required: without it the rest is still filled in and out.revision keeps the
  // caller's value.
  if (ven == std::string::npos || dev == std::string::npos || subsys == std::string::npos) {
    log(LOG_LEVEL_ERROR, "Failed to parse hardwareID %s\n", id.c_str());
    return STATUS_UNSPECIFIED;
  }
  out.vendorId = static_cast<uint16_t>(HexAfter(id, ven + 4, 4));
  out.deviceId = static_cast<uint16_t>(HexAfter(id, dev + 4, 4));
  // The eight digits hold the subsystem ID first and its vendor second: SUBSYS_12345678 gives
  // subsystemId 0x1234 and subsystemVendorId 0x5678.
  const uint32_t subsystem = HexAfter(id, subsys + 7, 8);
  out.subsystemVendorId = static_cast<uint16_t>(subsystem & 0xFFFF);
  out.subsystemId = static_cast<uint16_t>(subsystem >> 16);
  if (rev != std::string::npos) out.revision = static_cast<uint8_t>(HexAfter(id, rev + 4, 2));
  if (out.vendorId == 0x8086) out.hostControllerId = out.deviceId;

  // The PCI device's own entry of the present devices, opened by its instance: reading
  // every present device's entry to find it would cost a pass over the machine per drive.
  DeviceInfoSetGuard all(nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES, nullptr);
  auto device = all.OpenByDevInst(pci, false, nullptr);
  // With no entry to read, the call still succeeds: the IDs are set and the link and location
  // fields keep the caller's values.
  if (device == all.End()) return STATUS_SUCCESS;

  // Everything is read into locals and copied to out only after the last read has succeeded, so a
  // failure leaves no half-filled link data. The IDs parsed above are already in out by then.
  uint32_t maxSpeed = 0, maxWidth = 0, speed = 0, width = 0, bus = 0;
  int status = device->GetDevicePropertyU32(&DEVPKEY_PciDevice_MaxLinkSpeed, maxSpeed);
  if (!status) status = device->GetDevicePropertyU32(&DEVPKEY_PciDevice_MaxLinkWidth, maxWidth);
  if (!status) status = device->GetDevicePropertyU32(&DEVPKEY_PciDevice_CurrentLinkSpeed, speed);
  if (!status) status = device->GetDevicePropertyU32(&DEVPKEY_PciDevice_CurrentLinkWidth, width);
  if (status) {
    log(LOG_LEVEL_ERROR, "Failed to get PCIe link properties for %s\n", id.c_str());
    return status;
  }
  std::string location;
  status = device->GetRegistryPropertyU32(SPDRP_BUSNUMBER, bus);
  if (!status) status = device->GetRegistryPropertyString(SPDRP_LOCATION_INFORMATION, location);
  if (status) {
    log(LOG_LEVEL_ERROR, "Failed to get PCIe link location for %s\n", id.c_str());
    return status;
  }
  out.maxLinkSpeed = maxSpeed;
  out.maxLinkWidth = maxWidth;
  out.currentLinkSpeed = speed;
  out.currentLinkWidth = width;
  out.busNumber = bus;
  // The number follows the word in text such as "PCI bus 3, device 4, function 0": skipping the 7
  // characters of "device " leaves "4, function 0", and strtoul stops at the comma with 4. Text
  // without that word gives 0xFFFFFFFF, which cannot be confused with device 0.
  const size_t at = location.find("device ");
  out.deviceNumber = at == std::string::npos
                         ? 0xFFFFFFFFu
                         : static_cast<uint32_t>(std::strtoul(location.c_str() + at + 7, nullptr, 0));
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::Platform
