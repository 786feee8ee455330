/*
 * Builds and sends the two kinds of request used with the Windows in-box NVMe driver. A protocol
 * query packs its selector into a property query and copies the payload out from behind the
 * reply's descriptor. A vendor command is laid out in one buffer that serves as both input and
 * output, with the data at a fixed offset. No state is kept between calls, so the dump's prepare,
 * select and read order is up to the caller.
 */
#include "nvme/StorNVMeCommands.h"

#include <cstddef>
#include <cstring>

#include "paths/DevicePath.h"
#include "system/OpenDeviceHandle.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"
#include "windows.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace StorNVMeCommands {
namespace {

// Uses offsetof, not sizeof, because STORAGE_PROPERTY_QUERY ends in a placeholder byte array where
// the protocol data must start; sizeof would count that byte and its padding.
constexpr size_t kQueryHead = offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters);
constexpr size_t kQuerySize = kQueryHead + sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA);
constexpr size_t kReplyHead = sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR);
constexpr size_t kReplyData =
    offsetof(STORAGE_PROTOCOL_DATA_DESCRIPTOR, ProtocolSpecificData) + sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA);
// QueryNvmeProtocolData copies the payload from kReplyHead on, which is right only while the data
// follows the descriptor without a gap.
static_assert(kReplyData == kReplyHead);

// The vendor command buffer: header, submission entry, error information, data.
constexpr size_t kCommandAt = offsetof(STORAGE_PROTOCOL_COMMAND, Command);
constexpr size_t kErrorInfoAt = kCommandAt + STORAGE_PROTOCOL_COMMAND_LENGTH_NVME;
constexpr size_t kErrorInfoLength = 64;
// With an 80-byte header, a 64-byte submission entry and 64 bytes of error information, the data
// starts at byte 208.
constexpr size_t kDataAt = kErrorInfoAt + kErrorInfoLength;
constexpr uint8_t kDumpControl = 0xE3, kDumpRead = 0xE7;
constexpr uint32_t kSelectBytes = 4096;
constexpr uint16_t kDumpSelection = 0xFFFB;
constexpr uint32_t kControlTimeout = 15, kReadTimeout = 30;

void Put32(uint8_t* at, uint32_t value) { std::memcpy(at, &value, sizeof value); }
void Put16(uint8_t* at, uint16_t value) { std::memcpy(at, &value, sizeof value); }

struct VendorCommand {
  uint8_t opcode;
  uint32_t cdw10;
  uint32_t cdw11;
  bool toDevice;
  uint32_t length;
  uint32_t timeout;
};

// Lays out one admin command with its data area. The buffer starts zeroed, so command Dwords not
// set here, and data the caller does not fill in, go out as zero.
std::vector<uint8_t> CommandBuffer(const VendorCommand& c) {
  std::vector<uint8_t> b(kDataAt + c.length, 0);
  STORAGE_PROTOCOL_COMMAND h{};
  h.Version = STORAGE_PROTOCOL_STRUCTURE_VERSION;
  h.Length = sizeof(STORAGE_PROTOCOL_COMMAND);
  h.ProtocolType = ProtocolTypeNvme;
  h.Flags = STORAGE_PROTOCOL_COMMAND_FLAG_ADAPTER_REQUEST;
  h.CommandLength = STORAGE_PROTOCOL_COMMAND_LENGTH_NVME;
  h.ErrorInfoLength = kErrorInfoLength;
  h.TimeOutValue = c.timeout;
  h.ErrorInfoOffset = kErrorInfoAt;
  // Only the direction in use is described; the offset and length of the other stay zero, meaning
  // no transfer that way.
  if (c.toDevice) {
    h.DataToDeviceBufferOffset = kDataAt;
    h.DataToDeviceTransferLength = c.length;
  } else {
    h.DataFromDeviceBufferOffset = kDataAt;
    h.DataFromDeviceTransferLength = c.length;
  }
  h.CommandSpecific = STORAGE_PROTOCOL_SPECIFIC_NVME_ADMIN_COMMAND;
  // Stops short of the Command placeholder, since the submission entry is written there next. In
  // that entry the opcode is byte 0 and command Dword n starts at byte 4n, so Dword 10 is at 40
  // and Dword 11 at 44.
  std::memcpy(b.data(), &h, kCommandAt);
  b[kCommandAt] = c.opcode;
  Put32(&b[kCommandAt + 40], c.cdw10);
  Put32(&b[kCommandAt + 44], c.cdw11);
  return b;
}

// Sends one vendor command; the buffer comes back with the drive's data at kDataAt.
int SendVendor(const char* path, std::vector<uint8_t>& b, LogCallback log) {
  ScopedHandle handle(OpenDeviceHandle(path, log));
  if (!handle.IsValid()) return STATUS_COULD_NOT_CONNECT;
  DWORD returned = 0;
  const auto size = static_cast<DWORD>(b.size());
  if (!DeviceIoControl(handle.Get(), IOCTL_STORAGE_PROTOCOL_COMMAND, b.data(), size, b.data(), size, &returned,
                       nullptr)) {
    // Read before logging, because a later Windows call may overwrite the thread's last error.
    const DWORD error = GetLastError();
    log(LOG_LEVEL_ERROR, "DeviceIoControl returned an error: status = %d\n", static_cast<int>(error));
    // A Windows error is no NVMe status: callers must not read it as the drive's answer.
    return STATUS_IOCTL_FAILED;
  }
  return STATUS_SUCCESS;
}

}  // namespace

int StatusOfWindowsError(uint32_t error) {
  switch (error) {
    case ERROR_INVALID_FUNCTION:
      return STATUS_UNSUPPORTED_DRIVER;
    case ERROR_DEV_NOT_EXIST:
      return STATUS_NAMESPACE_NOT_VISIBLE;
    case ERROR_IO_DEVICE:
      return STATUS_COMMAND_REJECTED;
    // Errors not listed count as not carried too, so the drive's identity and health reads try
    // their SCSI fallback after them as well.
    default:
      return STATUS_UNSUPPORTED_DRIVER;
  }
}

int QueryNvmeProtocolData(const char* path, uint32_t dataType, uint32_t requestValue, uint32_t requestSubValue,
                          void* destination, uint32_t length, LogCallback log, uint32_t* returnData) {
  ScopedHandle handle(OpenDeviceHandle(path, log));
  if (!handle.IsValid()) return STATUS_COULD_NOT_CONNECT;
  // A 512-byte log page needs 48 + 512 = 560 bytes. The descriptor's version and size fields are
  // filled in before the request, the size covering the payload.
  std::vector<uint8_t> reply(kReplyHead + length, 0);
  Put32(&reply[0], 1);
  Put32(&reply[4], static_cast<uint32_t>(reply.size()));
  uint8_t query[kQuerySize] = {};
  STORAGE_PROPERTY_QUERY head{};
  head.PropertyId = StorageAdapterProtocolSpecificProperty;
  head.QueryType = PropertyStandardQuery;
  std::memcpy(query, &head, kQueryHead);
  STORAGE_PROTOCOL_SPECIFIC_DATA specific{};
  specific.ProtocolType = ProtocolTypeNvme;
  specific.DataType = dataType;
  specific.ProtocolDataRequestValue = requestValue;
  specific.ProtocolDataRequestSubValue = requestSubValue;
  // The offset counts from the start of the protocol-specific structure, not of the buffer. With
  // length 0 both fields stay zero, destination may be null, and the answer is the Dword handed
  // out through returnData.
  if (length) {
    specific.ProtocolDataOffset = sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA);
    specific.ProtocolDataLength = length;
  }
  std::memcpy(query + kQueryHead, &specific, sizeof specific);
  DWORD returned = 0;
  if (!DeviceIoControl(handle.Get(), IOCTL_STORAGE_QUERY_PROPERTY, query, sizeof query, reply.data(),
                       static_cast<DWORD>(reply.size()), &returned, nullptr)) {
    const DWORD error = GetLastError();
    // For these two the status says enough. The other errors are logged with their number, because
    // several of them end in the same status.
    if (error != ERROR_INVALID_FUNCTION && error != ERROR_DEV_NOT_EXIST)
      log(LOG_LEVEL_ERROR, "IOCTL_STORAGE_QUERY_PROPERTY (NVMe %d:%d:%d len:%d) failed, nterr:%d\n",
          static_cast<int>(dataType), static_cast<int>(requestValue), static_cast<int>(requestSubValue),
          static_cast<int>(length), static_cast<int>(error));
    return StatusOfWindowsError(error);
  }
  if (length) std::memcpy(destination, reply.data() + kReplyHead, length);
  if (returnData) {
    STORAGE_PROTOCOL_DATA_DESCRIPTOR descriptor;
    std::memcpy(&descriptor, reply.data(), sizeof descriptor);
    *returnData = descriptor.ProtocolSpecificData.FixedProtocolReturnData;
  }
  return STATUS_SUCCESS;
}

// The 4096 bytes that come back are dropped with the buffer; only the status tells whether the
// selection may follow.
int VendorDumpPrepare(const char* path, LogCallback log) {
  std::vector<uint8_t> b = CommandBuffer({kDumpControl, 0, 0, false, kSelectBytes, kControlTimeout});
  return SendVendor(path, b, log);
}

int VendorDumpSelect(const char* path, uint16_t kind, LogCallback log) {
  std::vector<uint8_t> b = CommandBuffer({kDumpControl, 1, 0, true, kSelectBytes, kControlTimeout});
  // The payload opens with two 16-bit words, the selection marker and the dump kind; the rest of
  // the 4096 bytes stays zero.
  Put16(&b[kDataAt], kDumpSelection);
  Put16(&b[kDataAt + 2], kind);
  const int status = SendVendor(path, b, log);
  if (status == STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "DeviceIoControl returned with GetLastError = %d\n", static_cast<int>(GetLastError()));
  return status;
}

// The block offset is split over two Dwords: its low 16 bits go to the top of Dword 10, above the
// block count less one, and its high 16 bits to Dword 11. Offset 32 gives 0x0020001F and 0; offset
// 65568 gives 0x0020001F and 1.
int VendorDumpReadChunk(const char* path, uint32_t offset, std::vector<uint8_t>* out, LogCallback log) {
  std::vector<uint8_t> b = CommandBuffer(
      {kDumpRead, offset << 16 | (kDumpChunkUnits - 1), offset >> 16, false, kDumpChunkBytes, kReadTimeout});
  const int status = SendVendor(path, b, log);
  if (status != STATUS_SUCCESS) return status;
  log(LOG_LEVEL_ERROR, "DeviceIoControl returned with GetLastError = %d\n", static_cast<int>(GetLastError()));
  // Cuts off the 208 bytes before the data. On a failure this is not reached and out keeps its old
  // content.
  out->assign(b.begin() + kDataAt, b.end());
  return STATUS_SUCCESS;
}

}  // namespace StorNVMeCommands

int IdentifyStorNVMeController(DevicePath* path, uint8_t* buffer, LogCallback log) {
  return StorNVMeCommands::QueryNvmeProtocolData(path->GetInterfacePath(), StorNVMeCommands::QUERY_IDENTIFY, 1, 0,
                                                 buffer, 4096, log);
}

}  // namespace qel::zazorucore
