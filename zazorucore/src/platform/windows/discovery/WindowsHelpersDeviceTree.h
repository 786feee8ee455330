#pragma once
// A disk's and a controller's place in the device tree: ids, PCI ancestors, children,
// interface paths, friendly names, SCSI and NVMe ports, and the disks below a controller.
#include <cstdint>
#include <list>
#include <string>

#include "discovery/ChildDiskInfo.h"
#include "discovery/DeviceInfoEntry.h"
#include "common/LogCallback.h"
#include "cfgmgr32.h"
#include "ntddscsi.h"

namespace qel::zazorucore {

int GetDeviceId(DEVINST device, std::string& id, LogCallback log);

namespace WindowsHelpers {

// The nearest ancestor whose device id begins with "PCI\VEN_".
int FindPciParent(DEVINST start, DEVINST* pciDevice, LogCallback log);
int CountChildren(DEVINST device, uint32_t* count);
// The present disk whose interface path opens to that device number; -23 when none.
int FindDiskInterfaceByNumber(int32_t deviceNumber, std::string& interfacePath);

// A present disk as the disk interface class lists it.
struct PresentDisk {
  bool hasInterface = false;
  std::string interfacePath;
  int32_t number = -1;  // -1 when the path does not open to a disk number
  DEVINST devInst = 0;
  std::string instanceId;
};
// The first present disk with that device number, in enumeration order; when
// `stopAtNoInterface`, a disk without an interface met before it ends the search (-23).
// The disks are enumerated once and kept: a hit is checked against the machine (its path
// still opens to the number, its node still has the instance id), and a miss or a stale hit
// enumerates them again, so a look-up costs one open however many disks are present.
int FindPresentDisk(int32_t deviceNumber, bool stopAtNoInterface, PresentDisk& out);
int GetInterfacePathOfDevInst(DEVINST device, const GUID* interfaceClass, std::string& path);
int GetParentStoragePortPath(DEVINST disk, std::string& path, DEVINST* parent);
int GetFriendlyName(DEVINST device, const GUID* interfaceClass, std::string& name);
int GetDiskInterfacePath(DeviceInfoEntry& disk, std::string& path);
int GetStoragePortInterfacePath(DeviceInfoEntry& device, std::string& path);
int GetScsiPortOfDisk(DeviceInfoEntry& disk, SCSI_ADDRESS& address, std::string& portName, LogCallback log);
int FindNVMePortOfDisk(DeviceInfoEntry& disk, std::string& portName, int32_t* lun, LogCallback log);
// 0 for an adapter of the maker's NVMe driver or of stornvme.
int IsNVMeCapablePort(DeviceInfoEntry& device, LogCallback log);
// 0 for an NVMe-capable adapter that no disk shows yet: the start-up scan lists such an
// adapter by itself, as no disk arrival will bring it.
int IsBlankNVMeAdapter(DeviceInfoEntry& adapter, LogCallback log);
// The present adapter whose storage-port interface has that path (any case), as a
// storage-port arrival names it: 0 with its service, and whether it is a blank NVMe adapter.
int DescribeStoragePort(const char* portPath, std::string& service, bool* blankNVMe, LogCallback log);
int EnumerateChildDisks(DEVINST controller, std::list<ChildDiskInfo>& out, LogCallback log);

}  // namespace WindowsHelpers
}  // namespace qel::zazorucore
