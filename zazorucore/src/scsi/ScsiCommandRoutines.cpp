/*
 * Builds the INQUIRY and READ CAPACITY commands and sends them through the platform's
 * DoScsiCommand. Inquiry may send twice: a 96-byte read tells how long the answer is, and a longer
 * one is fetched again in full. Command blocks start in GeneralBlock, and small helpers pack and
 * unpack the big-endian fields.
 */
#include <algorithm>

#include "paths/PlatformDevicePath.h"
#include "scsi/ScsiCommand.h"
#include "common/Status.h"

namespace qel::zazorucore::ScsiCommand {
namespace {

constexpr uint32_t kFirstRead = 96;
constexpr uint32_t kTimeoutSeconds = 20;
constexpr uint32_t kMaxAllocation = 0xFFFF;  // the CDB's 16-bit allocation length

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

void SetAllocationLength(ScsiCommandBlock& block, uint32_t length) {
  block.cdb[3] = static_cast<uint8_t>(length >> 8);
  block.cdb[4] = static_cast<uint8_t>(length);
}

// How long the device says its answer is: a page's 16-bit page length, or the standard
// data's additional length.
uint32_t NeededLength(const std::vector<uint8_t>& data, bool evpd) {
  // A page length of 0x0020 gives 32 + 4 = 36 bytes, counting the header. An additional length of
  // 31 gives 36 as well.
  if (evpd) return (uint32_t(data[2]) << 8 | data[3]) + 4;
  return data[4] + 5u;
}

}  // namespace

ScsiCommandBlock GeneralBlock(uint8_t operationCode, uint32_t cdbLength) {
  ScsiCommandBlock block;
  block.cdb[0] = operationCode;
  block.cdbLength = cdbLength;
  block.scsiStatus = 0xFF;
  return block;
}

ScsiCommandBlock BridgeHeader() {
  ScsiCommandBlock block = GeneralBlock(0xA1, 12);
  block.cdb[1] = 0x80;
  return block;
}

int Inquiry(DevicePath* path, std::vector<uint8_t>& out, LogCallback log, bool evpd, uint8_t pageCode) {
  ScsiCommandBlock block = GeneralBlock(0x12, 6);
  if (evpd) {
    block.cdb[1] = 0x01;
    block.cdb[2] = pageCode;
  }
  SetAllocationLength(block, kFirstRead);
  out.assign(kFirstRead, 0);
  int status = Platform::DoScsiCommand(path, block, true, out.data(), kFirstRead, kTimeoutSeconds, log);
  if (status != STATUS_SUCCESS) return status;
  // The cap matters for pages, where 0xFFFF + 4 would not fit the 16-bit field.
  const uint32_t needed = std::min(NeededLength(out, evpd), kMaxAllocation);
  // Shrinks a short answer to its stated length, so callers can test the size for missing fields.
  out.resize(needed);
  if (needed <= kFirstRead) return STATUS_SUCCESS;
  // Clears the first answer so that a short second transfer leaves zeros, not old bytes.
  std::fill(out.begin(), out.end(), 0);
  SetAllocationLength(block, needed);
  return Platform::DoScsiCommand(path, block, true, out.data(), needed, kTimeoutSeconds, log);
}

int ReadCapacity10(DevicePath* path, uint32_t* lastBlock, uint32_t* blockLength, LogCallback log) {
  ScsiCommandBlock block = GeneralBlock(0x25, 10);
  uint8_t data[8] = {};
  const int status = Platform::DoScsiCommand(path, block, true, data, sizeof data, kTimeoutSeconds, log);
  // The outputs are untouched on failure. On success, bytes 00 00 02 00 read as a length of 512.
  if (status != STATUS_SUCCESS) return status;
  *lastBlock = Be32(data);
  *blockLength = Be32(data + 4);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::ScsiCommand
