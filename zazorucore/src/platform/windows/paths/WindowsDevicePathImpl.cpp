/*
 * Default behaviour for Windows device paths. Most operations open a device file afresh and run
 * one request on it, so no handle is kept between calls. The virtual methods pass the object's own
 * interface path to static helpers that take a path, which lets a derived class run the same steps
 * on another device file. The vendor commands check payload sizes first and then share one routine
 * that builds and sends the request. The stored fields are const, so calls on one object share no
 * changing state.
 */
#include "paths/WindowsDevicePathImpl.h"

#include <cstddef>
#include <cstring>

#include "discovery/DeviceInfoSetGuard.h"
#include "system/LocalAllocGuard.h"
#include "system/OSException.h"
#include "system/OpenDeviceHandle.h"
#include "system/ScopedHandle.h"
#include "passthrough/ScsiPassThroughDirect.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

// The vendor commands' buffer: the protocol command header and its 64-byte NVMe
// submission entry, 64 bytes of error information, then 4096 data bytes.
constexpr uint32_t kErrorInfoOffset = 144;
// Data starts right after the error area: 144 + 64 = 208. With 4096 data bytes the whole buffer is
// 208 + 4096 = 4304 bytes.
constexpr uint32_t kDataOffset = 208;
constexpr uint32_t kVendorDataBytes = 4096;
constexpr uint32_t kVendorBufferBytes = kDataOffset + kVendorDataBytes;
constexpr uint32_t kVendorTimeoutSeconds = 15;
// Byte offset of command dword 10 in an NVMe submission entry: dwords 0 to 9 take 10 * 4 = 40
// bytes.
constexpr size_t kCdw10Offset = 40;
// Ties the literal 144 to the Windows header: Command must start at byte 80, since 80 + 64 = 144.
// A different layout stops the build instead of letting the error area overlap the command.
static_assert(offsetof(STORAGE_PROTOCOL_COMMAND, Command) + STORAGE_PROTOCOL_COMMAND_LENGTH_NVME == kErrorInfoOffset);

// The mode-level words the vendor interface is selected with.
constexpr uint16_t kSelectWords[] = {0x0006, 0x1048};
// Payload areas of the two commands that carry one.
constexpr size_t kE7AreaBytes = 32;
// Room for 34 16-bit words, well inside the 4096 data bytes that are transferred.
constexpr size_t kE3DataAreaBytes = 68;

}  // namespace

WindowsDevicePathImpl::WindowsDevicePathImpl(int devInst, std::string interfacePath, std::string osPath,
                                             std::string platformPath, int protocol, int accessType)
    : devInst_(devInst),
      interfacePath_(std::move(interfacePath)),
      osPath_(std::move(osPath)),
      platformPath_(std::move(platformPath)),
      protocol_(protocol),
      accessType_(accessType) {}

int WindowsDevicePathImpl::GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) {
  return NamespacesOfDisk(interfacePath_, out, log);
}

int WindowsDevicePathImpl::GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) {
  return BlockDevicesOfDisk(interfacePath_, out, log);
}

// Treats the parent of the stored device instance as the adapter. A derived class whose instance
// is already the adapter must call DriverOfAdapter directly, or the lookup starts one level too
// high.
int WindowsDevicePathImpl::GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback log) {
  DEVINST parent = 0;
  if (CM_Get_Parent(&parent, static_cast<DEVINST>(devInst_), 0) != CR_SUCCESS) return STATUS_UNSPECIFIED;
  return DriverOfAdapter(parent, true, name, version);
}

// Name and version come from the same device node. The name is written before the version is read,
// so a failed version lookup can still leave a new name behind.
int WindowsDevicePathImpl::DriverOfAdapter(DEVINST adapter, bool atapiRule, std::string& name, std::string& version) {
  try {
    // The adapter, when it is a present storage port: opened by itself, with its port
    // interfaces, rather than found among every port's entry.
    DeviceInfoSetGuard ports(&GUID_DEVINTERFACE_STORAGEPORT, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
    auto entry = ports.OpenByDevInst(adapter, true, &GUID_DEVINTERFACE_STORAGEPORT);
    // A node that is absent from the set, or that has no storage port interface, is not accepted
    // as an adapter.
    if (entry == ports.End() || entry->Interfaces().empty()) return STATUS_UNSPECIFIED;
    std::string service;
    int status = entry->GetServiceName(service);
    if (status != STATUS_SUCCESS) return status;
    DEVINST grandparent = 0;
    // The match is exact and case-sensitive. If the channel has no obtainable parent, the
    // condition fails and the result stays "atapi.sys" with the channel's own driver version.
    if (atapiRule && service == "atapi" && CM_Get_Parent(&grandparent, adapter, 0) == CR_SUCCESS) {
      auto controller = ports.OpenByDevInst(grandparent, false, nullptr);
      if (controller == ports.End()) return STATUS_UNSPECIFIED;
      status = controller->GetServiceName(service);
      if (status != STATUS_SUCCESS) return status;
      // Moves the version lookup to the controller too; otherwise the controller's service name
      // would be paired with the channel's driver version.
      entry = controller;
    }
    // The file name is derived from the service name, not read from the system: service "storahci"
    // gives "storahci.sys".
    name = service + ".sys";
    return entry->GetDriverVersion(version);
  } catch (const OSException&) {
    return STATUS_UNSPECIFIED;
  }
}

int WindowsDevicePathImpl::GetRaidArrayNames(std::list<std::string>&) { return STATUS_INVALID_FUNCTION; }

std::unique_ptr<DeviceHandle> WindowsDevicePathImpl::Open(LogCallback log) {
  log(LOG_LEVEL_ERROR, "unsupported WindowsDevicePathImpl::Open()\n");
  return nullptr;
}

// Ignores the handle and goes to the virtual DoAtaCommand, so a derived class that overrides only
// that method also serves callers holding an open handle.
int WindowsDevicePathImpl::DoAtaCommandOnHandle(HANDLE, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                                                uint32_t timeoutSeconds, LogCallback log) {
  return DoAtaCommand(task, dataIn, data, length, timeoutSeconds, log);
}

int WindowsDevicePathImpl::DoAtaCommand(AtaTaskFile&, bool, void*, uint32_t, uint32_t, LogCallback log) {
  log(LOG_LEVEL_ERROR, "Unsupported call to DoAtaCommand()\n");
  return STATUS_UNSPECIFIED;
}

int WindowsDevicePathImpl::DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length,
                                         uint32_t timeoutSeconds, LogCallback log) {
  return ScsiCommandThrough(interfacePath_, command, dataIn, data, length, timeoutSeconds, log);
}

int WindowsDevicePathImpl::DoNvmeAdminCommand(NvmeCommand& command, bool, void* data, uint32_t length,
                                              uint32_t timeoutSeconds, LogCallback log) {
  log(LOG_LEVEL_ERROR, "Unsupported call to DoNvmeAdminCommand() --- fudged\n");
  return NvmeAdminCommandThrough(interfacePath_, command, data, length, timeoutSeconds, log);
}

int WindowsDevicePathImpl::NvmeAdminCommandThrough(const std::string& path, NvmeCommand& command, void* data,
                                                   uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  ScopedHandle device(OpenDeviceHandle(path.c_str(), log));
  if (!device.IsValid()) return STATUS_COULD_NOT_CONNECT;
  const int status = SendNVMeCommand(device.Get(), command, 0, data, length, timeoutSeconds, log);
  // Two layers can fail. A transport failure is returned first; otherwise the drive's completion
  // status is the result, so a delivered command can still return nonzero.
  return status != STATUS_SUCCESS ? status : static_cast<int>(command.status);
}

int WindowsDevicePathImpl::DoJMicronCommand(ScsiCommandBlock& header, const uint8_t* nvmeCommand, void* data,
                                            uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  ScopedHandle device(OpenDeviceHandle(interfacePath_.c_str(), log));
  if (!device.IsValid()) return STATUS_COULD_NOT_CONNECT;
  return WindowsHelpers::DoJMicronPassThroughDirect(device.Get(), header, nvmeCommand, data, length, timeoutSeconds,
                                                    log);
}

int WindowsDevicePathImpl::ScsiCommandThrough(const std::string& path, ScsiCommandBlock& command, bool dataIn,
                                              void* data, uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  ScopedHandle device(OpenDeviceHandle(path.c_str(), log));
  if (!device.IsValid()) return STATUS_COULD_NOT_CONNECT;
  return WindowsHelpers::ScsiPassThroughDirect(device.Get(), command, dataIn ? 1 : 0, data, length, timeoutSeconds,
                                               log);
}

int WindowsDevicePathImpl::NamespacesOfDisk(const std::string& path, std::list<NamespaceInfo>& out, LogCallback log) {
  ScopedHandle disk(OpenDeviceHandle(path.c_str(), log));
  // A disk that cannot be opened counts as having no namespaces: the list is left alone and the
  // call succeeds. BlockDevicesOfDisk reports the same case as a failure.
  if (!disk.IsValid()) return STATUS_SUCCESS;
  NamespaceInfo ns;
  ns.nsid = 0;
  ns.uniqueId = path;
  ns.interfacePath = path;
  // The alias lookup's result is not checked, so -1 marks a disk whose number was not filled in;
  // the entry is still added.
  int32_t number = -1;
  WindowsHelpers::GetPhysicalDriveAlias(disk.Get(), ns.osDeviceName, &number);
  ns.diskNumber = number;
  out.push_back(ns);
  return STATUS_SUCCESS;
}

int WindowsDevicePathImpl::BlockDevicesOfDisk(const std::string& path, std::list<BlockDeviceInfo>& out,
                                              LogCallback log) {
  ScopedHandle disk(OpenDeviceHandle(path.c_str(), log));
  if (!disk.IsValid()) return STATUS_UNSPECIFIED;
  BlockDeviceInfo b;
  b.path = path;
  int32_t number = -1;
  WindowsHelpers::GetPhysicalDriveAlias(disk.Get(), b.osDeviceName, &number);
  b.diskNumber = number;
  // The path doubles as the namespace id here, matching the uniqueId that NamespacesOfDisk sets
  // for the same path. Change both together or the two lists no longer link up.
  b.namespaceIds.push_back(path);
  out.push_back(b);
  return STATUS_SUCCESS;
}

// ---- vendor commands

int WindowsDevicePathImpl::SendVendorNvmeE3Read(LogCallback log) {
  // The data read stays in the buffer local to SendVendorCommand; the caller learns only whether
  // the command succeeded.
  return SendVendorCommand(0xE3, 0, true, nullptr, 0, log);
}

int WindowsDevicePathImpl::SendVendorNvmeE3Select(LogCallback log) {
  // Sends the two 16-bit words as 4 bytes. Opcode and dword 10 equal those of
  // SendVendorNvmeE3Data, so only the payload tells the two apart.
  return SendVendorCommand(0xE3, 1, false, kSelectWords, sizeof kSelectWords, log);
}

int WindowsDevicePathImpl::SendVendorNvmeE7(const std::vector<uint32_t>& payload, LogCallback log) {
  // A payload larger than the command's area would be cut short on its way to the drive.
  if (payload.size() * sizeof(uint32_t) > kE7AreaBytes) return STATUS_BAD_ARGUMENT;
  // Eight values make 32 bytes and pass the check above; nine make 36 and are refused before the
  // device is opened.
  return SendVendorCommand(0xE7, 0, false, payload.data(), payload.size() * sizeof(uint32_t), log);
}

int WindowsDevicePathImpl::SendVendorNvmeE3Data(const std::vector<uint16_t>& payload, LogCallback log) {
  if (payload.size() * sizeof(uint16_t) > kE3DataAreaBytes) return STATUS_BAD_ARGUMENT;
  return SendVendorCommand(0xE3, 1, false, payload.data(), payload.size() * sizeof(uint16_t), log);
}

// Builds one NVMe admin command in a single buffer used for both input and output, and sends it
// synchronously. It does not check payloadBytes, so callers must keep it within the 4096-byte data
// area.
int WindowsDevicePathImpl::SendVendorCommand(uint8_t opcode, uint32_t cdw10, bool fromDevice, const void* payload,
                                             size_t payloadBytes, LogCallback log) {
  ScopedHandle device(OpenDeviceHandle(interfacePath_.c_str(), log));
  if (!device.IsValid()) return STATUS_COULD_NOT_CONNECT;
  // LPTR zeroes the memory. The header fields and command dwords not set below, and the data bytes
  // after a short payload, rely on that.
  auto* buffer = static_cast<uint8_t*>(LocalAlloc(LPTR, kVendorBufferBytes));
  if (!buffer) {
    log(LOG_LEVEL_ERROR, "Failed to allocate buffer: status = %d\n", GetLastError());
    return STATUS_UNSPECIFIED;
  }
  LocalAllocGuard guard(buffer);
  auto* request = reinterpret_cast<STORAGE_PROTOCOL_COMMAND*>(buffer);
  request->Version = STORAGE_PROTOCOL_STRUCTURE_VERSION;
  request->Length = sizeof(STORAGE_PROTOCOL_COMMAND);
  request->ProtocolType = ProtocolTypeNvme;
  request->Flags = STORAGE_PROTOCOL_COMMAND_FLAG_ADAPTER_REQUEST;
  request->CommandLength = STORAGE_PROTOCOL_COMMAND_LENGTH_NVME;
  request->ErrorInfoLength = kDataOffset - kErrorInfoOffset;
  request->ErrorInfoOffset = kErrorInfoOffset;
  request->TimeOutValue = kVendorTimeoutSeconds;
  request->CommandSpecific = STORAGE_PROTOCOL_SPECIFIC_NVME_ADMIN_COMMAND;
  // Only one direction is described; the other direction's length and offset stay zero.
  if (fromDevice) {
    request->DataFromDeviceTransferLength = kVendorDataBytes;
    request->DataFromDeviceBufferOffset = kDataOffset;
  } else {
    // The full 4096 bytes are sent whatever the payload size: a 4-byte payload is followed by 4092
    // zero bytes.
    request->DataToDeviceTransferLength = kVendorDataBytes;
    request->DataToDeviceBufferOffset = kDataOffset;
    // An empty vector may give a null data pointer, which memcpy must not receive even for zero
    // bytes.
    if (payloadBytes) std::memcpy(buffer + kDataOffset, payload, payloadBytes);
  }
  request->Command[0] = opcode;
  // Command is a byte array, so the dword is copied in rather than written through a cast pointer.
  // The opcode is the entry's first byte.
  std::memcpy(request->Command + kCdw10Offset, &cdw10, sizeof cdw10);

  DWORD returned = 0;
  const BOOL sent = DeviceIoControl(device.Get(), IOCTL_STORAGE_PROTOCOL_COMMAND, buffer, kVendorBufferBytes, buffer,
                                    kVendorBufferBytes, &returned, nullptr);
  // DeviceIoControl can succeed while the protocol request itself failed, so both results must be
  // good.
  if (sent && request->ReturnStatus == STORAGE_PROTOCOL_STATUS_SUCCESS) return STATUS_SUCCESS;
  // A Windows error code or a protocol status is no library status (a positive status
  // reads as an NVMe completion): report the request as failed or refused.
  if (!sent) log(LOG_LEVEL_ERROR, "DeviceIoControl returned an error: status = %d\n", GetLastError());
  log(LOG_LEVEL_ERROR, "IOCTL_STORAGE_PROTOCOL_COMMAND Error code is %d\n", request->ErrorCode);
  log(LOG_LEVEL_ERROR, "IOCTL_STORAGE_PROTOCOL_COMMAND return status is %d\n", request->ReturnStatus);
  return sent ? STATUS_COMMAND_REJECTED : STATUS_IOCTL_FAILED;
}

}  // namespace qel::zazorucore
