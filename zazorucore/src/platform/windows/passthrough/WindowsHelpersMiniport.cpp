// The miniport request and the pass-through of the maker's NVMe driver.
#include <algorithm>
#include <cstring>
#include <vector>

#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore {
namespace {

// The "NvmeMini" pass-through request.
struct NvmeMiniRequest {
  // Header, vendor words, command, completion and five 32-bit fields follow without gaps: 28 + 24
  // puts command at 52, and 52 + 64 + 16 + 20 puts data at 152.
  SRB_IO_CONTROL header;
  uint32_t vendorSpecific[6];
  uint32_t command[16];
  uint32_t completion[4];
  uint32_t direction;
  uint32_t queueId;
  uint32_t dataBufferLength;
  uint32_t metadataLength;
  uint32_t returnBufferLength;
  // First byte of a payload of variable length: write data goes out here and read data comes back
  // to the same place.
  uint8_t data[1];
};
static_assert(offsetof(NvmeMiniRequest, command) == 52 && offsetof(NvmeMiniRequest, data) == 152);

constexpr uint32_t kNvmeMiniCode = 0xE0002000;
constexpr uint32_t kVendorValueCode = 0x1B21A8;
constexpr uint32_t kNoData = 0, kToDevice = 1, kFromDevice = 2;

// Expects a zeroed request. `signature` needs at least 8 characters, since 8 are copied and no
// terminator is stored. Length counts only what follows the 28-byte header, so a 32-byte request
// stores 4.
void FillHeader(SRB_IO_CONTROL& h, const char* signature, uint32_t timeout, uint32_t code, uint32_t size) {
  h.HeaderLength = sizeof(SRB_IO_CONTROL);
  std::memcpy(h.Signature, signature, 8);
  h.Timeout = timeout;
  h.ControlCode = code;
  h.Length = size - sizeof(SRB_IO_CONTROL);
}

}  // namespace

namespace WindowsHelpers {

int ScsiMiniport(HANDLE handle, void* buffer, uint32_t size, LogCallback log) {
  DWORD returned = 0;
  if (DeviceIoControl(handle, IOCTL_SCSI_MINIPORT, buffer, size, buffer, size, &returned, nullptr)) return STATUS_SUCCESS;
  const auto* h = static_cast<const SRB_IO_CONTROL*>(buffer);
  // The signature fills its field without a terminator, so %.8s is what ends the print.
  log(LOG_LEVEL_ERROR, "IOCTL_SCSI_MINIPORT (%.8s) failed, nterr:%d\n", reinterpret_cast<const char*>(h->Signature),
      GetLastError());
  return STATUS_UNSPECIFIED;
}

// Request and reply share one zeroed buffer, so the completion and the read data are picked up
// from the structure that was sent. The caller's outputs are written only when the ioctl succeeds.
// For a 4096-byte read, size is 4096 + 152 + 1 = 4249 and returnBufferLength is 4248.
int NvmeMiniPassThrough(HANDLE handle, const uint32_t cdw[16], uint32_t outCompletion[4], uint32_t queueId,
                        const void* writeData, uint32_t writeLength, void* readData, uint32_t readLength,
                        uint32_t timeoutSeconds, LogCallback log) {
  const uint32_t size = std::max(writeLength, readLength) + static_cast<uint32_t>(offsetof(NvmeMiniRequest, data)) + 1;
  std::vector<uint8_t> buffer(size, 0);
  auto* r = reinterpret_cast<NvmeMiniRequest*>(buffer.data());
  FillHeader(r->header, "NvmeMini", timeoutSeconds, kNvmeMiniCode, size);
  std::memcpy(r->command, cdw, sizeof r->command);
  // The lengths decide, not the pointers, and a write wins when both are non-zero.
  r->direction = writeLength > 0 ? kToDevice : readLength > 0 ? kFromDevice : kNoData;
  r->queueId = queueId;
  r->dataBufferLength = writeLength;
  r->metadataLength = 0;
  r->returnBufferLength = readLength + static_cast<uint32_t>(offsetof(NvmeMiniRequest, data));
  if (writeLength && writeData) std::memcpy(r->data, writeData, writeLength);
  int status = ScsiMiniport(handle, buffer.data(), size, log);
  if (status != STATUS_SUCCESS) return status;
  std::memcpy(outCompletion, r->completion, sizeof r->completion);
  if (readData) std::memcpy(readData, r->data, readLength);
  return STATUS_SUCCESS;
}

int SendNvmeMiniCommand(HANDLE handle, NvmeCommand& command, uint32_t queueId, void* data, uint32_t length,
                        uint32_t timeoutSeconds, LogCallback log) {
  uint32_t cdw[16] = {};
  cdw[0] = command.cdw[0] & 0xFFFF;  // the command identifier stays 0
  // Dwords 4 to 9, which hold the metadata and data pointers of an NVMe command, stay 0: the
  // payload travels inside the request buffer.
  for (int i = 1; i <= 3; ++i) cdw[i] = command.cdw[i];
  for (int i = 10; i <= 15; ++i) cdw[i] = command.cdw[i];
  const uint8_t opcode = static_cast<uint8_t>(command.cdw[0]);
  // NVMe puts the transfer direction in the low two opcode bits. Identify, 0x06, has bit 1 set and
  // bit 0 clear, so `data` is only read into; with both bits clear, `data` and `length` go unused.
  const bool writes = opcode & 1, reads = opcode & 2;
  uint32_t completion[4] = {};
  int status = NvmeMiniPassThrough(handle, cdw, completion, queueId, writes ? data : nullptr, writes ? length : 0,
                                   reads ? data : nullptr, reads ? length : 0, timeoutSeconds, log);
  if (status != STATUS_SUCCESS) return status;
  command.result = completion[0];
  // The shift drops the command identifier and the phase bit from completion dword 3 and leaves
  // the 15-bit status field: 0x00040000 gives 2.
  command.status = completion[3] >> 17;
  return STATUS_SUCCESS;
}

int ProbeNvmeMiniIdentify(HANDLE handle) {
  NvmeCommand identify;
  // Identify with 1 in dword 10 asks for the 4096-byte controller structure. The data are thrown
  // away; the returned status is the answer.
  identify.cdw[0] = 0x06;
  identify.cdw[10] = 1;
  std::vector<uint8_t> scratch(4096);
  return SendNvmeMiniCommand(handle, identify, 0, scratch.data(), 4096, 20, SilentLog);
}

int ProbeNvmeMiniIdentify(const char* path) {
  HANDLE h = OpenDeviceHandle(path, SilentLog);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  int status = ProbeNvmeMiniIdentify(h);
  CloseHandle(h);
  return status;
}

// `value` carries the question in and the answer out, as ScsiMiniport uses one buffer for both.
// With a null `out` the call only tells whether the driver answers.
int QueryVendorDriverValue(HANDLE handle, uint32_t value, uint32_t* out) {
  struct {
    SRB_IO_CONTROL header;
    uint32_t value;
  } request{};
  static_assert(sizeof request == 32);
  FillHeader(request.header, "qelioctl", 10, kVendorValueCode, sizeof request);
  request.value = value;
  int status = ScsiMiniport(handle, &request, sizeof request, SilentLog);
  if (status == STATUS_SUCCESS && out) *out = request.value;
  return status;
}

int QueryVendorDriverValue(const char* path, uint32_t value, uint32_t* out) {
  HANDLE h = OpenDeviceHandle(path, SilentLog);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  int status = QueryVendorDriverValue(h, value, out);
  CloseHandle(h);
  return status;
}

}  // namespace WindowsHelpers

int SendNVMeCommand(HANDLE handle, NvmeCommand& command, uint32_t queueId, void* data, uint32_t length,
                    uint32_t timeoutSeconds, LogCallback log) {
  int status = WindowsHelpers::SendNvmeMiniCommand(handle, command, queueId, data, length, timeoutSeconds, log);
  // The line prints a constant because the calls beneath return no other failure value.
  if (status != STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "SendNVMeCommand failed, status %d, nt error 0x%x\n", STATUS_UNSPECIFIED, GetLastError());
  return status;
}

}  // namespace qel::zazorucore
