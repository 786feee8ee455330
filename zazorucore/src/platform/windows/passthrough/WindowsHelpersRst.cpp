// NVMe admin commands to a member of an Intel RST volume, through the RST controller's
// SCSI port and its "IntelNvm" miniport request.
#include <cstring>
#include <vector>

#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore {
namespace {

constexpr const char* kName = "DoNVMeAdminCommandViaRST";
constexpr uint32_t kIntelNvmCode = 0xF0002808;

// The "IntelNvm" request: header, version, path id, the submission entry, the command
// set, the completion entry, and where the data lies.
struct IntelNvmRequest {
  SRB_IO_CONTROL header;
  uint8_t version;
  uint8_t pathId;
  uint8_t reserved0[2];
  uint32_t command[16];
  uint8_t commandSet;
  uint8_t reserved1[3];
  uint32_t completion[4];
  uint32_t dataBufferOffset;
  uint32_t dataBufferLength;
  uint8_t reserved2[40];
};
// Two single bytes and two of padding after the 28-byte header put command at 32. Its 64 bytes and
// the padded command set put completion at 100.
static_assert(offsetof(IntelNvmRequest, command) == 32 && offsetof(IntelNvmRequest, completion) == 100 &&
              offsetof(IntelNvmRequest, dataBufferOffset) == 116 && sizeof(IntelNvmRequest) == 164);

// Looks up the disk's port, opens it and runs f(port, address); -24 when either fails.
template <class F>
int OnPort(HANDLE disk, const char* lookupFailed, const char* who, LogCallback log, F f) {
  SCSI_ADDRESS address{};
  std::string port;
  if (WindowsHelpers::GetScsiAddress(disk, address, port) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, lookupFailed);
    return STATUS_UNSPECIFIED;
  }
  log(LOG_LEVEL_DEBUG, who, port.c_str());
  HANDLE h = OpenDeviceHandle(port.c_str(), log);
  if (h == INVALID_HANDLE_VALUE) {
    log(LOG_LEVEL_ERROR, "Failed to open scsi handle for %s", port.c_str());
    return STATUS_UNSPECIFIED;
  }
  int status = f(h, address);
  CloseHandle(h);
  return status;
}

}  // namespace

// Sends one buffer that holds the request and, right behind it, the payload. No request field is
// set from `dataIn`; it only selects which way the payload is copied. When the ioctl fails, the
// caller's data and the command's result and status keep their earlier values.
int DoNVMeAdminCommandViaRST(HANDLE port, const SCSI_ADDRESS& address, NvmeCommand& command, bool dataIn, void* data,
                             uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "%s scsi->pathid %d, len %d", kName, address.PathId, length);
  log(LOG_LEVEL_DEBUG, "%s nvm cmd opcode 0x%x, rd %d", kName, command.cdw[0] & 0xFF, dataIn ? 1 : 0);
  // Logged but not refused: the request goes out with `length` zero bytes as payload, and the null
  // tests below skip both copies.
  if (!data && length > 0) log(LOG_LEVEL_ERROR, "%s ignoring suspicous caller with null data buffer and %d bytes buffer length", kName, length);
  const uint32_t size = length + sizeof(IntelNvmRequest);
  std::vector<uint8_t> buffer(size, 0);
  auto* r = reinterpret_cast<IntelNvmRequest*>(buffer.data());
  r->header.HeaderLength = sizeof(SRB_IO_CONTROL);
  std::memcpy(r->header.Signature, "IntelNvm", 8);
  r->header.Timeout = timeoutSeconds;
  r->header.ControlCode = kIntelNvmCode;
  // For 4096 data bytes, size is 4096 + 164 = 4260 and Length is 4260 - 28 = 4232.
  r->header.Length = size - sizeof(SRB_IO_CONTROL);
  r->version = 1;
  r->pathId = address.PathId;
  std::memcpy(r->command, command.cdw, sizeof r->command);
  r->commandSet = 0;  // admin
  // Counted from the start of the request, header included, and so the same place that `payload`
  // points to.
  r->dataBufferOffset = sizeof(IntelNvmRequest);
  r->dataBufferLength = length;
  uint8_t* payload = buffer.data() + sizeof(IntelNvmRequest);
  if (!dataIn && data && length) std::memcpy(payload, data, length);
  DWORD returned = 0;
  if (!DeviceIoControl(port, IOCTL_SCSI_MINIPORT, buffer.data(), size, buffer.data(), size, &returned, nullptr)) {
    log(LOG_LEVEL_ERROR, "%s RST NVMe command failed", kName);
    return STATUS_UNSPECIFIED;
  }
  // This comes before the status is looked at, so a refused read also overwrites the caller's
  // buffer.
  if (dataIn && data && length) std::memcpy(data, payload, length);
  // The drive's own answer: a refused command must not pass for a done one.
  command.result = r->completion[0];
  command.status = r->completion[3] >> 17;
  if (command.status != 0) {
    log(LOG_LEVEL_ERROR, "%s NVMe status 0x%x", kName, command.status);
    // At most 15 bits remain after the shift, so the value is positive and cannot be mistaken for
    // a negative library code.
    return static_cast<int>(command.status);
  }
  log(LOG_LEVEL_DEBUG, "%s Succesfully sent RST NVMe command", kName);
  return STATUS_SUCCESS;
}

// `disk` serves only to find the address; the command itself goes to the port handle that OnPort
// opens.
int DoNVMeViaRST(HANDLE disk, NvmeCommand& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                 LogCallback log) {
  return OnPort(disk, "DoNVMeViaRST(h) SCSI addr lookup failed", "DoNVMeAdminCommandViaRST scsi %s", log,
                [&](HANDLE port, const SCSI_ADDRESS& address) {
                  return DoNVMeAdminCommandViaRST(port, address, command, dataIn, data, length, timeoutSeconds, log);
                });
}

// A yes is STATUS_SUCCESS, so the result must be compared and not used as a truth value. It means
// that an Identify sent through the port completed. A refused Identify gives its positive NVMe
// status; a failed lookup, open or ioctl gives STATUS_UNSPECIFIED.
int IsRSTNVMe(HANDLE disk, LogCallback log) {
  return OnPort(disk, "IsRSTNVMe(h) SCSI addr lookup failed", "IsRSTNVMe(h) scsi %s", log,
                [&](HANDLE port, const SCSI_ADDRESS& address) {
                  NvmeCommand identify;
                  identify.cdw[0] = 0x06;
                  identify.cdw[10] = 1;
                  std::vector<uint8_t> scratch(4096);
                  return DoNVMeAdminCommandViaRST(port, address, identify, true, scratch.data(), 4096, 20, log);
                });
}

int IsRSTNVMe(const char* path, LogCallback log) {
  HANDLE h = OpenDeviceHandle(path, log);
  if (h == INVALID_HANDLE_VALUE) {
    log(LOG_LEVEL_ERROR, "IsRSTNVMe(device): Failed to open handle for %s", path);
    return STATUS_UNSPECIFIED;
  }
  int status = IsRSTNVMe(h, log);
  CloseHandle(h);
  return status;
}

}  // namespace qel::zazorucore
