// The "FIRMWARE" miniport requests: slot information, image download and activation.
#include <cstring>
#include <vector>

#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore {
namespace {

// A request is three parts in one buffer: the SRB header (28 bytes), the firmware request block
// (24 bytes) and, from byte 52, the function's own structure.
constexpr uint32_t kBlockAt = sizeof(SRB_IO_CONTROL);
constexpr uint32_t kDataAt = kBlockAt + sizeof(FIRMWARE_REQUEST_BLOCK);
// Room for the slot information of version 1 with its largest slot count.
constexpr uint32_t kInfoArea = 272;
// (272 - 16) / 16 = 16 entries fit. FirmwareGetInfo stops there even if the miniport reports a
// larger SlotCount, so it never reads past the buffer.
constexpr uint32_t kMaxSlotEntries = (kInfoArea - offsetof(STORAGE_FIRMWARE_INFO, Slot)) / sizeof(STORAGE_FIRMWARE_SLOT_INFO);

// A zero-filled request of `size` bytes for `function`, its structure starting at kDataAt.
std::vector<uint8_t> Request(uint32_t size, uint32_t function) {
  // The size must be at least kDataAt: DataBufferLength below is an unsigned difference and would
  // wrap for a smaller one.
  std::vector<uint8_t> b(size, 0);
  auto* h = reinterpret_cast<SRB_IO_CONTROL*>(b.data());
  h->HeaderLength = sizeof(SRB_IO_CONTROL);
  std::memcpy(h->Signature, "FIRMWARE", 8);
  h->Timeout = 10;
  h->ControlCode = IOCTL_SCSI_MINIPORT_FIRMWARE;
  h->Length = size - sizeof(SRB_IO_CONTROL);
  FIRMWARE_REQUEST_BLOCK block{};
  block.Version = FIRMWARE_REQUEST_BLOCK_STRUCTURE_VERSION;
  block.Size = sizeof(FIRMWARE_REQUEST_BLOCK);
  block.Function = function;
  block.Flags = FIRMWARE_REQUEST_FLAG_CONTROLLER;
  // The offset counts from the start of the SRB header, not from this block.
  block.DataBufferOffset = kDataAt;
  block.DataBufferLength = size - kDataAt;
  std::memcpy(b.data() + kBlockAt, &block, sizeof block);
  return b;
}

uint32_t ReturnCodeOf(const std::vector<uint8_t>& b) {
  // This is the miniport's own verdict, so it has meaning only after ScsiMiniport has succeeded on
  // the buffer.
  return reinterpret_cast<const SRB_IO_CONTROL*>(b.data())->ReturnCode;
}

}  // namespace

namespace WindowsHelpers {

int FirmwareGetInfo(HANDLE handle, FirmwareInfo& out, LogCallback log) {
  // The reply comes back in the same buffer, which therefore has to be sized for the answer, not
  // for the request.
  std::vector<uint8_t> b = Request(kDataAt + kInfoArea, FIRMWARE_FUNCTION_GET_INFO);
  int status = ScsiMiniport(handle, b.data(), static_cast<uint32_t>(b.size()), log);
  if (status != STATUS_SUCCESS) return status;
  const uint8_t* info = b.data() + kDataAt;
  out.upgradeSupported = info[offsetof(STORAGE_FIRMWARE_INFO, UpgradeSupport)] != 0;
  const uint8_t count = info[offsetof(STORAGE_FIRMWARE_INFO, SlotCount)];
  out.activeSlot = info[offsetof(STORAGE_FIRMWARE_INFO, ActiveSlot)];
  out.pendingActivateSlot = info[offsetof(STORAGE_FIRMWARE_INFO, PendingActivateSlot)];
  for (uint32_t i = 0; i < count && i < kMaxSlotEntries; ++i) {
    STORAGE_FIRMWARE_SLOT_INFO entry;
    // Copied out instead of read through a pointer, because the entries start at byte 68, which is
    // not a multiple of 8.
    std::memcpy(&entry, info + offsetof(STORAGE_FIRMWARE_INFO, Slot) + i * sizeof entry, sizeof entry);
    FirmwareSlot slot;
    std::memcpy(slot.revision, entry.Revision.Info, sizeof slot.revision);
    slot.slotNumber = entry.SlotNumber;
    slot.readOnly = entry.ReadOnly != 0;
    // Entries are appended; slots already in the list stay in front of them.
    out.slots.push_back(slot);
  }
  return STATUS_SUCCESS;
}

int FirmwareDownload(HANDLE handle, uint32_t offset, const uint8_t* image, uint32_t length, uint32_t* returnCode,
                     LogCallback log) {
  // The image follows the fixed fields directly. A piece of 4096 bytes starts at byte 76 and makes
  // a request of 4172 bytes.
  constexpr uint32_t kImageAt = kDataAt + offsetof(STORAGE_FIRMWARE_DOWNLOAD, ImageBuffer);
  std::vector<uint8_t> b = Request(kImageAt + length, FIRMWARE_FUNCTION_DOWNLOAD);
  STORAGE_FIRMWARE_DOWNLOAD download{};
  download.Version = STORAGE_FIRMWARE_DOWNLOAD_STRUCTURE_VERSION;
  download.Size = offsetof(STORAGE_FIRMWARE_DOWNLOAD, ImageBuffer);
  download.Offset = offset;
  download.BufferSize = length;
  std::memcpy(b.data() + kDataAt, &download, offsetof(STORAGE_FIRMWARE_DOWNLOAD, ImageBuffer));
  if (length) std::memcpy(b.data() + kImageAt, image, length);
  int status = ScsiMiniport(handle, b.data(), static_cast<uint32_t>(b.size()), log);
  // The returned status is that of ScsiMiniport alone, so the caller has to look at the return
  // code as well. On failure the return code is not written, and a null pointer means the caller
  // does not want it.
  if (status == STATUS_SUCCESS && returnCode) *returnCode = ReturnCodeOf(b);
  return status;
}

int FirmwareActivate(HANDLE handle, uint32_t slot, uint32_t* returnCode, LogCallback log) {
  // 52 bytes up to kDataAt plus the 12 bytes of the activate structure.
  std::vector<uint8_t> b = Request(64, FIRMWARE_FUNCTION_ACTIVATE);
  STORAGE_FIRMWARE_ACTIVATE activate{};
  activate.Version = STORAGE_FIRMWARE_ACTIVATE_STRUCTURE_VERSION;
  activate.Size = sizeof activate;
  activate.SlotToActivate = static_cast<UCHAR>(slot);
  std::memcpy(b.data() + kDataAt, &activate, sizeof activate);
  int status = ScsiMiniport(handle, b.data(), static_cast<uint32_t>(b.size()), log);
  if (status == STATUS_SUCCESS && returnCode) *returnCode = ReturnCodeOf(b);
  return status;
}

}  // namespace WindowsHelpers
}  // namespace qel::zazorucore
