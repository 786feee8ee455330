/*
 * Rebuilds device paths from their text and forwards drive commands to them. GetPath splits the
 * text at the separator byte, picks the first table row whose field count and tag both fit, and
 * lets that row's builder construct the object from the fields. The command functions are plain
 * virtual calls, so the class chosen by the tag decides which transport a command takes.
 * GetInterfaceType answers from the protocol or, failing that, from the bus type of the opened
 * disk.
 */
#include "paths/PlatformDevicePath.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "paths/NVMeDevicePathImpl.h"
#include "system/OpenDeviceHandle.h"
#include "paths/PlatformPathWriter.h"
#include "paths/QELNVMeDevicePathImpl.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"
#include "paths/WindowsAta12ViaScsiDevicePathImpl.h"
#include "paths/WindowsAtaViaCSMIDevicePathImpl.h"
#include "paths/WindowsAtaViaScsiDevicePathImpl.h"
#include "paths/WindowsDevicePath_NVMeOverRST.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "paths/WindowsNativeAtaDevicePathImpl.h"
#include "paths/WindowsScsiDevicePathImpl.h"
#include "winioctl.h"

namespace qel::zazorucore::Platform {
namespace {

using Fields = std::vector<std::string>;

// Numbers are read the way the paths were written, without a check that they are numbers.
int ToInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }
// SAS addresses and RAID members need the full unsigned 64 bits, which ToInt would cut.
uint64_t ToU64(const std::string& s) { return std::strtoull(s.c_str(), nullptr, 10); }

// "number,name,member,...," ; fewer than a number and a name is no RAID set.
bool ParseRaidSet(const std::string& field, RaidSetInfo& set) {
  // "2,Vol,65536,131072," gives number 2, name "Vol" and the members 65536 and 131072; the comma
  // at the end adds no empty member. "2,Vol," is a valid set without members.
  Fields parts = SplitPlatformPath(field, ',');
  if (parts.size() < 2) return false;
  set.number = ToInt(parts[0]);
  set.name = parts[1];
  for (size_t i = 2; i < parts.size(); ++i) set.members.push_back(ToU64(parts[i]));
  return true;
}

// Shared by the classes whose text is tag, device instance, interface path and OS path. The
// builders index the fields without a check, so the count in kParsers has to cover the highest
// index used.
template <class T>
int Disk(const Fields& f, std::shared_ptr<DevicePath>& out) {
  out.reset(new T(ToInt(f[1]), f[2], f[3]));
  return STATUS_SUCCESS;
}

// No platform path is passed, so the constructor writes the "MSNVMe" text anew from these fields.
int MsNvme(const Fields& f, std::shared_ptr<DevicePath>& out) {
  out.reset(new NVMeDevicePathImpl(ToInt(f[1]), f[2], f[3], f[4], ACCESS_STORNVME));
  return STATUS_SUCCESS;
}

int IntelRst(const Fields& f, std::shared_ptr<DevicePath>& out) {
  out.reset(new WindowsDevicePath_NVMeOverRST(ToInt(f[1]), f[2], f[3], f[4]));
  return STATUS_SUCCESS;
}

// The text has five fields but f[4] is not read: the constructor puts kNoDisk in that place
// itself.
int QelNvme(const Fields& f, std::shared_ptr<DevicePath>& out) {
  out.reset(new QELNVMeDevicePathImpl(ToInt(f[1]), f[2], f[3]));
  return STATUS_SUCCESS;
}

// Fields 0 to 5 are fixed; from index 6 on, each field is one RAID set. `out` is set last, so a
// malformed set leaves it empty.
int Csmi(const Fields& f, std::shared_ptr<DevicePath>& out) {
  std::vector<RaidSetInfo> sets;
  for (size_t i = 6; i < f.size(); ++i) {
    RaidSetInfo set;
    if (!ParseRaidSet(f[i], set)) return STATUS_BAD_ARGUMENT;
    sets.push_back(set);
  }
  out.reset(new WindowsAtaViaCSMIDevicePathImpl(ToInt(f[1]), f[2], f[3], f[4], ToU64(f[5]), sets, SilentLog));
  return STATUS_SUCCESS;
}

// One row per path class: the tag it answers to, the field count its builder relies on, and the
// builder.
struct Parser {
  const char* tag;
  size_t fields;
  // Needed for CSMI, where a text with two RAID sets has 6 + 2 = 8 fields.
  bool atLeast;  // the count is a minimum
  int (*build)(const Fields&, std::shared_ptr<DevicePath>&);
};

// In the order they are offered the text.
const Parser kParsers[] = {
    {NVMeDevicePathImpl::kTag, 5, false, MsNvme},
    {WindowsDevicePath_NVMeOverRST::kTag, 5, false, IntelRst},
    {QELNVMeDevicePathImpl::kTag, 5, false, QelNvme},
    {WindowsNativeAtaDevicePathImpl::kTag, 4, false, Disk<WindowsNativeAtaDevicePathImpl>},
    {WindowsAtaViaScsiDevicePathImpl::kTag, 4, false, Disk<WindowsAtaViaScsiDevicePathImpl>},
    {WindowsAta12ViaScsiDevicePathImpl::kTag, 4, false, Disk<WindowsAta12ViaScsiDevicePathImpl>},
    {WindowsScsiDevicePathImpl::kTag, 4, false, Disk<WindowsScsiDevicePathImpl>},
    {WindowsAtaViaCSMIDevicePathImpl::kTag, 6, true, Csmi},
};

// Interface types by storage bus.
constexpr int kInterfaceSata = 1, kInterfaceSas = 2, kInterfaceNvme = 3, kInterfaceUsb = 4;
// A bus without a row in this table makes GetInterfaceType return STATUS_DEVICE_NOT_SUPPORTED.
struct BusInterface {
  uint8_t bus;
  int interfaceType;
};
constexpr BusInterface kBusInterfaces[] = {
    {BusTypeUsb, kInterfaceUsb}, {BusTypeSas, kInterfaceSas}, {BusTypeSata, kInterfaceSata}, {BusTypeNvme, kInterfaceNvme}};

}  // namespace

// A tag with the wrong number of fields counts as no match, so it ends in STATUS_SEARCH_FAILED and
// not in a builder error.
int GetPath(const char* platformPath, std::shared_ptr<DevicePath>& out, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "Platform::GetPath(%s)", platformPath);
  // Dropped first, so that a failure cannot leave the caller holding the path from an earlier
  // call.
  out.reset();
  const Fields fields = SplitPlatformPath(platformPath ? platformPath : "", kPlatformPathSeparator);
  for (const Parser& p : kParsers) {
    const bool countFits = p.atLeast ? fields.size() >= p.fields : fields.size() == p.fields;
    // The count is tested before fields[0] is read: an empty text splits into no fields, and the
    // smallest count in the table is 4.
    if (!countFits || fields[0] != p.tag) continue;
    const int status = p.build(fields, out);
    // A builder's failure is final; the remaining rows are not tried.
    if (status != STATUS_SUCCESS) return status;
    log(LOG_LEVEL_DEBUG, "Platform::GetPath() - created uniqueId %s", out->GetPlatformPath());
    return STATUS_SUCCESS;
  }
  return STATUS_SEARCH_FAILED;
}

int DoAtaCommand(DevicePath* path, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                 uint32_t timeoutSeconds, LogCallback log) {
  return path->DoAtaCommand(task, dataIn, data, length, timeoutSeconds, log);
}

int DoScsiCommand(DevicePath* path, ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length,
                  uint32_t timeoutSeconds, LogCallback log) {
  return path->DoScsiCommand(command, dataIn, data, length, timeoutSeconds, log);
}

int DoJMicronCommand(DevicePath* path, ScsiCommandBlock& header, const uint8_t* nvmeCommand, void* data,
                     uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  return path->DoJMicronCommand(header, nvmeCommand, data, length, timeoutSeconds, log);
}

int DoNvmeAdminCommand(DevicePath* path, NvmeCommand& command, bool dataIn, void* data, uint32_t length,
                       uint32_t timeoutSeconds, LogCallback log) {
  return path->DoNvmeAdminCommand(command, dataIn, data, length, timeoutSeconds, log);
}

int SendVendorNvmeE3Select(DevicePath* path, LogCallback log) { return path->SendVendorNvmeE3Select(log); }

int SendVendorNvmeE7(DevicePath* path, const std::vector<uint32_t>& payload, LogCallback log) {
  return path->SendVendorNvmeE7(payload, log);
}

int SendVendorNvmeE3Data(DevicePath* path, const std::vector<uint16_t>& payload, LogCallback log) {
  return path->SendVendorNvmeE3Data(payload, log);
}

std::unique_ptr<DeviceHandle> Open(DevicePath* path, LogCallback log) { return path->Open(log); }

// The handle brings its own path, whose class decides how the ATA command is wrapped. That path
// must still exist when the command is sent.
int DoAtaCommandOnHandle(WindowsHandleT& handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                         uint32_t timeoutSeconds, LogCallback log) {
  return handle.Path()->DoAtaCommandOnHandle(handle.Handle(), task, dataIn, data, length, timeoutSeconds, log);
}

int GetInterfaceType(DevicePath* path, LogCallback log) {
  // NVMe is settled by the protocol without opening anything, so it works even when the interface
  // path cannot be opened.
  if (path->GetProtocol() == PROTOCOL_NVME) return kInterfaceNvme;
  ScopedHandle disk(OpenDeviceHandle(path->GetInterfacePath(), log));
  if (!disk.IsValid()) return STATUS_COULD_NOT_CONNECT;
  const uint8_t bus = WindowsHelpers::GetAdapterBusType(disk.Get());
  for (const BusInterface& b : kBusInterfaces)
    if (b.bus == bus) return b.interfaceType;
  return STATUS_DEVICE_NOT_SUPPORTED;
}

}  // namespace qel::zazorucore::Platform
