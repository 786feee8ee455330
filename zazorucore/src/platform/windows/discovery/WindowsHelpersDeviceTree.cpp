/*
 * Answers questions about where disks and controllers sit in the Windows device tree.
 * Configuration Manager calls climb to parents and step through children, while device information
 * sets supply interface paths, names and services. Looking a disk up by number goes through a
 * table shared by all threads under one mutex, which is checked against the machine before a hit
 * is used and rebuilt otherwise. The adapter functions build on each other: a storage port is
 * matched by path, then tested for children, then for NVMe support.
 */
#include "discovery/WindowsHelpersDeviceTree.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "discovery/DeviceInfoSetGuard.h"
#include "system/OSException.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "winioctl.h"

namespace qel::zazorucore {

int GetDeviceId(DEVINST device, std::string& id, LogCallback log) {
  ULONG length = 0;
  if (CM_Get_Device_ID_Size(&length, device, 0) != CR_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s() failed to get size\n", "GetDeviceId");
    return STATUS_UNSPECIFIED;
  }
  // The reported size leaves out the terminating null, so an id of 20 characters needs 21 bytes.
  std::vector<char> buffer(length + 1, 0);
  CONFIGRET cr = CM_Get_Device_IDA(device, buffer.data(), length + 1, 0);
  if (cr != CR_SUCCESS) {
    log(LOG_LEVEL_ERROR, "CM_Get_Device_ID failed: error 0x%x\n", cr);
    return STATUS_UNSPECIFIED;
  }
  id = buffer.data();
  return STATUS_SUCCESS;
}

namespace WindowsHelpers {

// Climbs one parent at a time and does not test start itself. The loop ends at the first match, or
// with a failure once a parent or its id cannot be read, as happens above the root.
int FindPciParent(DEVINST start, DEVINST* pciDevice, LogCallback log) {
  DEVINST current = start;
  for (;;) {
    DEVINST parent = 0;
    if (CM_Get_Parent(&parent, current, 0) != CR_SUCCESS) return STATUS_UNSPECIFIED;
    std::string id;
    if (GetDeviceId(parent, id, log) != STATUS_SUCCESS) return STATUS_UNSPECIFIED;
    // Compares exactly the 8 characters of the prefix; a shorter id simply does not match.
    if (id.compare(0, 8, "PCI\\VEN_") == 0) {
      *pciDevice = parent;
      return STATUS_SUCCESS;
    }
    current = parent;
  }
}

// Counts direct children, not deeper descendants. A childless node makes the first call fail,
// which leaves the count at 0 and still returns success.
int CountChildren(DEVINST device, uint32_t* count) {
  *count = 0;
  DEVINST child = 0;
  for (CONFIGRET cr = CM_Get_Child(&child, device, 0); cr == CR_SUCCESS; cr = CM_Get_Sibling(&child, child, 0))
    ++*count;
  return STATUS_SUCCESS;
}

namespace {

std::vector<PresentDisk> EnumeratePresentDisks() {
  std::vector<PresentDisk> disks;
  DeviceInfoSetGuard set(&GUID_DEVINTERFACE_DISK, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
  set.EnumerateDevices(true, &GUID_DEVINTERFACE_DISK);
  for (DeviceInfoEntry& entry : set.Devices()) {
    PresentDisk disk;
    disk.devInst = entry.DevInst();
    if (GetDeviceId(disk.devInst, disk.instanceId, SilentLog) != STATUS_SUCCESS) disk.instanceId.clear();
    // A disk without an interface stays in the list, because Search needs to know its place in the
    // order.
    disk.hasInterface = !entry.Interfaces().empty();
    if (disk.hasInterface) {
      disk.interfacePath = entry.Interfaces().front().GetPath();
      disk.number = GetDeviceNumber(disk.interfacePath.c_str());
    }
    disks.push_back(std::move(disk));
  }
  return disks;
}

// Whether the disk found in the kept table is still that disk on the machine.
bool StillPresent(const PresentDisk& disk) {
  // The number alone is not enough, since another disk may have taken it over; the instance id
  // ties the entry to the same device node.
  if (GetDeviceNumber(disk.interfacePath.c_str()) != disk.number) return false;
  std::string id;
  return GetDeviceId(disk.devInst, id, SilentLog) == STATUS_SUCCESS && id == disk.instanceId;
}

enum class Lookup { Found, NoInterface, Missing };

// The present disks in enumeration order, with the place of each number's first disk.
struct PresentDisks {
  std::vector<PresentDisk> disks;
  // Holds indexes into disks rather than pointers, so it stays right when the whole table is
  // moved.
  std::unordered_map<int32_t, size_t> firstWithNumber;
  // SIZE_MAX stands for none, which lets std::min and the comparison in Search work without a
  // special case.
  size_t firstWithoutInterface = SIZE_MAX;

  explicit PresentDisks(std::vector<PresentDisk> list = {}) : disks(std::move(list)) {
    for (size_t i = 0; i < disks.size(); ++i) {
      if (!disks[i].hasInterface) {
        firstWithoutInterface = std::min(firstWithoutInterface, i);
        continue;
      }
      // emplace keeps an existing entry, so the first disk in enumeration order wins when a number
      // occurs twice.
      firstWithNumber.emplace(disks[i].number, i);
    }
  }

  Lookup Search(int32_t number, bool stopAtNoInterface, PresentDisk& out) const {
    auto it = firstWithNumber.find(number);
    const size_t at = it == firstWithNumber.end() ? SIZE_MAX : it->second;
    // Example: index 0 has number 0, index 1 has no interface and index 2 has number 5. With the
    // stop flag set, number 5 gives NoInterface because 1 < 2, while number 0 is found at index 0.
    // Without the flag both are found.
    if (stopAtNoInterface && firstWithoutInterface < at) return Lookup::NoInterface;
    if (at == SIZE_MAX) return Lookup::Missing;
    out = disks[at];
    return Lookup::Found;
  }
};

// Guards both the table and the flag that says it has been filled.
std::mutex g_presentDisksMutex;
PresentDisks g_presentDisks;
bool g_presentDisksKnown = false;

}  // namespace

// Negative numbers are refused at once, since -1 marks disks whose number could not be read and
// would otherwise match one of them. The output is written only when a disk is found.
int FindPresentDisk(int32_t deviceNumber, bool stopAtNoInterface, PresentDisk& out) {
  if (deviceNumber < 0) return STATUS_PATH_QUERY_FAILED;
  {
    PresentDisk hit;
    Lookup kept = Lookup::Missing;
    {
      // Held just for the search, which copies the entry out. Device calls run unlocked, so two
      // threads may enumerate at the same time, and the later one to store its table wins.
      std::lock_guard<std::mutex> guard(g_presentDisksMutex);
      if (g_presentDisksKnown) kept = g_presentDisks.Search(deviceNumber, stopAtNoInterface, hit);
    }
    if (kept == Lookup::Found && StillPresent(hit)) {
      out = std::move(hit);
      return STATUS_SUCCESS;
    }
  }
  // Not kept, or the machine changed: the disks as they are now.
  PresentDisks fresh(EnumeratePresentDisks());
  // Has to come before the table is moved into the shared one. The fresh table is kept even when
  // the number is not in it.
  const Lookup found = fresh.Search(deviceNumber, stopAtNoInterface, out);
  {
    std::lock_guard<std::mutex> guard(g_presentDisksMutex);
    g_presentDisks = std::move(fresh);
    g_presentDisksKnown = true;
  }
  return found == Lookup::Found ? STATUS_SUCCESS : STATUS_PATH_QUERY_FAILED;
}

int FindDiskInterfaceByNumber(int32_t deviceNumber, std::string& interfacePath) {
  PresentDisk disk;
  if (int status = FindPresentDisk(deviceNumber, true, disk)) return status;
  interfacePath = disk.interfacePath;
  return STATUS_SUCCESS;
}

int GetInterfacePathOfDevInst(DEVINST device, const GUID* interfaceClass, std::string& path) {
  DeviceInfoSetGuard set(interfaceClass, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
  auto entry = set.OpenByDevInst(device, true, interfaceClass);
  if (entry == set.End() || entry->Interfaces().empty()) return STATUS_UNSPECIFIED;
  path = entry->Interfaces().front().GetPath();
  return STATUS_SUCCESS;
}

int GetParentStoragePortPath(DEVINST disk, std::string& path, DEVINST* parent) {
  DEVINST p = 0;
  if (CM_Get_Parent(&p, disk, 0) != CR_SUCCESS) return STATUS_UNSPECIFIED;
  // Set before the path look-up, so the caller gets the parent node even if that parent has no
  // storage port interface.
  if (parent) *parent = p;
  return GetInterfacePathOfDevInst(p, &GUID_DEVINTERFACE_STORAGEPORT, path);
}

int GetFriendlyName(DEVINST device, const GUID* interfaceClass, std::string& name) {
  DeviceInfoSetGuard set(interfaceClass, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
  // Opened without its interfaces, as the friendly name is a registry property of the device
  // itself.
  auto entry = set.OpenByDevInst(device, false, nullptr);
  if (entry == set.End()) return STATUS_UNSPECIFIED;
  return entry->GetRegistryPropertyString(SPDRP_FRIENDLYNAME, name);
}

int GetDiskInterfacePath(DeviceInfoEntry& disk, std::string& path) {
  return disk.GetInterfacePath(&GUID_DEVINTERFACE_DISK, path);
}

int GetStoragePortInterfacePath(DeviceInfoEntry& device, std::string& path) {
  return device.GetInterfacePath(&GUID_DEVINTERFACE_STORAGEPORT, path);
}

int GetScsiPortOfDisk(DeviceInfoEntry& disk, SCSI_ADDRESS& address, std::string& portName, LogCallback log) {
  std::string path;
  if (GetDiskInterfacePath(disk, path) != STATUS_SUCCESS) return STATUS_PATH_QUERY_FAILED;
  return GetScsiAddress(path.c_str(), address, portName, log);
}

int FindNVMePortOfDisk(DeviceInfoEntry& disk, std::string& portName, int32_t* lun, LogCallback log) {
  std::string path;
  if (GetDiskInterfacePath(disk, path) != STATUS_SUCCESS) return STATUS_PATH_QUERY_FAILED;
  return FindNVMeScsiPort(path.c_str(), portName, false, lun, log);
}

// Two tests, either of which is enough: the port answers the mini identify, or its service is
// exactly stornvme. The second catches adapters whose driver does not answer the first.
int IsNVMeCapablePort(DeviceInfoEntry& device, LogCallback) {
  std::string path;
  if (GetStoragePortInterfacePath(device, path) != STATUS_SUCCESS) return STATUS_PATH_QUERY_FAILED;
  if (ProbeNvmeMiniIdentify(path.c_str()) == STATUS_SUCCESS) return STATUS_SUCCESS;
  std::string service;
  if (device.GetServiceName(service) == STATUS_SUCCESS && service == "stornvme") return STATUS_SUCCESS;
  return STATUS_UNSPECIFIED;
}

int IsBlankNVMeAdapter(DeviceInfoEntry& adapter, LogCallback log) {
  uint32_t children = 0;
  // Counting comes first, so an adapter that already has a child is turned down without its port
  // being probed.
  if (CountChildren(adapter.DevInst(), &children) != STATUS_SUCCESS || children != 0) return STATUS_UNSPECIFIED;
  try {
    return IsNVMeCapablePort(adapter, log);
  } catch (const OSException&) {
    return STATUS_PATH_QUERY_FAILED;  // its interface path cannot be read
  }
}

int DescribeStoragePort(const char* portPath, std::string& service, bool* blankNVMe, LogCallback log) {
  std::string wanted(portPath ? portPath : "");
  // Only the wanted path is lowered, so the match relies on the enumerated paths already being in
  // lower case.
  std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  try {
    DeviceInfoSetGuard adapters(&GUID_DEVINTERFACE_STORAGEPORT, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
    adapters.EnumerateDevices(true, &GUID_DEVINTERFACE_STORAGEPORT);
    for (DeviceInfoEntry& adapter : adapters.Devices()) {
      std::string path;
      if (GetStoragePortInterfacePath(adapter, path) != STATUS_SUCCESS || path != wanted) continue;
      // Cleared so that a service name that cannot be read comes back empty; the adapter still
      // counts as found.
      service.clear();
      adapter.GetServiceName(service);
      if (blankNVMe) *blankNVMe = IsBlankNVMeAdapter(adapter, log) == STATUS_SUCCESS;
      return STATUS_SUCCESS;
    }
  } catch (const OSException&) {
    return STATUS_PATH_QUERY_FAILED;
  }
  return STATUS_PATH_QUERY_FAILED;
}

// Appends one entry for each direct child that has a disk interface and skips the others. A
// missing alias stops the whole walk with an error, leaving earlier entries in out, whereas
// namespace id, friendly name and serial number are optional.
int EnumerateChildDisks(DEVINST controller, std::list<ChildDiskInfo>& out, LogCallback log) {
  DEVINST child = 0;
  for (CONFIGRET cr = CM_Get_Child(&child, controller, 0); cr == CR_SUCCESS; cr = CM_Get_Sibling(&child, child, 0)) {
    ChildDiskInfo info;
    if (GetInterfacePathOfDevInst(child, &GUID_DEVINTERFACE_DISK, info.interfacePath) != STATUS_SUCCESS) continue;
    if (GetPhysicalDriveAlias(info.interfacePath.c_str(), info.alias, &info.deviceNumber) != STATUS_SUCCESS) {
      log(LOG_LEVEL_ERROR, "Failed to get alias for %s, status:%d\n", info.interfacePath.c_str(), STATUS_UNSPECIFIED);
      return STATUS_UNSPECIFIED;
    }
    SCSI_ADDRESS address{};
    std::string port;
    uint32_t nsid = 0;
    if (GetScsiAddress(info.interfacePath.c_str(), address, port, log) == STATUS_SUCCESS &&
        QueryVendorDriverValue(port.c_str(), address.Lun, &nsid) == STATUS_SUCCESS)
      info.nsid = static_cast<int32_t>(nsid);
    if (GetFriendlyName(child, &GUID_DEVINTERFACE_DISK, info.friendlyName) != STATUS_SUCCESS) info.friendlyName.clear();
    std::vector<uint8_t> descriptor(40, 0);
    if (GetStorageDeviceDescriptor(info.interfacePath.c_str(), descriptor, log) == STATUS_SUCCESS) {
      const auto* d = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(descriptor.data());
      // BusType directly follows SerialNumberOffset in the structure, at byte 28, so this makes
      // sure the offset field was returned before it is read.
      if (descriptor.size() >= offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType))
        info.serialNumber = DescriptorText(descriptor, d->SerialNumberOffset);
    }
    out.push_back(info);
  }
  return STATUS_SUCCESS;
}

}  // namespace WindowsHelpers
}  // namespace qel::zazorucore
