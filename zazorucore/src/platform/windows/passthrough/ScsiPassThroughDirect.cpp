/*
 * Sends a SCSI command block straight from the caller's buffer and turns the result into a library
 * status. ScsiPassThroughDirect first copies the SCSI status, the transferred length and the sense
 * data into the block, then ClassifyScsiOutcome judges the block alone. GOOD succeeds at once;
 * after a CHECK CONDITION the response code normally picks the reader for fixed or descriptor
 * sense data. An unknown response code, or another SCSI status, gives STATUS_SCSI_FAILED.
 */
#include "passthrough/ScsiPassThroughDirect.h"

#include <cstddef>
#include <cstring>

#include "common/Status.h"
#include "ntddscsi.h"

namespace qel::zazorucore::WindowsHelpers {
namespace {

// A command the device refused with a real sense key (one of the four "SCSI
// command/transport failed" codes).
constexpr int kScsiSenseError = -5;

// The request and the sense buffer after it, in one block the driver fills.
struct PassThroughWithSense {
  // The header must come first, since the driver reads the request from the start of the buffer;
  // SenseInfoOffset tells it where the sense bytes are.
  SCSI_PASS_THROUGH_DIRECT header;
  UCHAR sense[32];
};

bool IsAtaPassThrough16(const ScsiCommandBlock& b) { return b.cdb[0] == 0x85; }

// The success forms: no sense key, or RECOVERED ERROR with ATA PASS-THROUGH
// INFORMATION AVAILABLE.
bool SenseMeansSuccess(uint8_t key, uint8_t asc, uint8_t ascq) {
  return key == 0 || (key == 1 && asc == 0x00 && ascq == 0x1D);
}

int ClassifyFixed(const ScsiCommandBlock& b, LogCallback log) {
  // Fixed format keeps the sense key in the low four bits of byte 2, so the flags above it are
  // masked off.
  const uint8_t key = b.sense[2] & 0x0F, asc = b.sense[12], ascq = b.sense[13];
  if (!SenseMeansSuccess(key, asc, ascq)) {
    log(LOG_LEVEL_ERROR, "SCSI IO Error. SK: %x, ASC: %x, ASCQ: %x\n", key, asc, ascq);
    return kScsiSenseError;
  }
  int result = STATUS_SUCCESS;
  // Bridges that report an ATA failure without a sense key.
  if (key == 0 && IsAtaPassThrough16(b)) {
    // In this CDB byte 14 is the ATA command and byte 4 the low features byte. For the commands
    // tested here a CHECK CONDITION without a sense key counts as a failure; for others it stays a
    // success.
    if (b.cdb[14] == 0xFE && b.cdb[4] == 0x04) {
      log(LOG_LEVEL_ERROR, "SCSI IO Error(2). SK: %x, ASC: %x, ASCQ: %x\n", key, asc, ascq);
      result = STATUS_ATA_ERROR;
    }
    if (b.cdb[14] == 0x92) {
      log(LOG_LEVEL_ERROR, "SCSI IO Error(3). SK: %x, ASC: %x, ASCQ: %x\n", key, asc, ascq);
      return STATUS_ATA_ERROR;
    }
  }
  return result;
}

int ClassifyDescriptor(const ScsiCommandBlock& b, LogCallback log) {
  // Descriptor format has the same three values in bytes 1 to 3.
  const uint8_t key = b.sense[1] & 0x0F, asc = b.sense[2], ascq = b.sense[3];
  if (SenseMeansSuccess(key, asc, ascq)) return STATUS_SUCCESS;
  log(LOG_LEVEL_ERROR, "SCSI IO Error. SK: %x, ASC: %x, ASCQ: %x\n", key, asc, ascq);
  return kScsiSenseError;
}

}  // namespace

int ClassifyScsiOutcome(const ScsiCommandBlock& b, LogCallback log) {
  if (b.scsiStatus == 0x00) return STATUS_SUCCESS;
  if (b.scsiStatus != 0x02) {
    log(LOG_LEVEL_DEBUG, "SCSI: bad status: 0x%x\n", b.scsiStatus);
    return STATUS_SCSI_FAILED;
  }
  // ATA PASS-THROUGH(16) asking for the response information only.
  if (IsAtaPassThrough16(b) && b.cdb[1] == 0x1E) return kScsiSenseError;
  // Bit 7 is not part of the response code: 0xF0 becomes 0x70. The odd codes, for deferred errors,
  // are read like the even ones.
  const uint8_t code = b.sense[0] & 0x7F;
  if (code == 0x70 || code == 0x71) return ClassifyFixed(b, log);
  if (code == 0x72 || code == 0x73) return ClassifyDescriptor(b, log);
  log(LOG_LEVEL_ERROR, "unexpected response code %02X\n", code);
  return STATUS_SCSI_FAILED;
}

int ScsiPassThroughDirect(HANDLE handle, ScsiCommandBlock& block, uint8_t dataIn, void* data, uint32_t length,
                          uint32_t timeoutSeconds, LogCallback log) {
  PassThroughWithSense request{};
  SCSI_PASS_THROUGH_DIRECT& h = request.header;
  h.Length = sizeof(SCSI_PASS_THROUGH_DIRECT);
  // The Cdb field holds 16 bytes, and the clamped length also bounds the copy below.
  h.CdbLength = static_cast<UCHAR>(block.cdbLength > 16 ? 16 : block.cdbLength);
  h.SenseInfoLength = sizeof request.sense;
  h.DataIn = data ? dataIn : SCSI_IOCTL_DATA_UNSPECIFIED;
  h.DataTransferLength = length;
  h.TimeOutValue = timeoutSeconds;
  h.DataBuffer = data;
  h.SenseInfoOffset = offsetof(PassThroughWithSense, sense);
  std::memcpy(h.Cdb, block.cdb, h.CdbLength);
  DWORD returned = 0;
  if (!DeviceIoControl(handle, IOCTL_SCSI_PASS_THROUGH_DIRECT, &request, sizeof request, &request, sizeof request,
                       &returned, nullptr)) {
    log(LOG_LEVEL_ERROR, "Ioctl error code: %d, bytes returned: %d\n", GetLastError(), returned);
    return STATUS_IOCTL_FAILED;
  }
  block.scsiStatus = h.ScsiStatus;
  block.transferred = h.DataTransferLength;
  std::memcpy(block.sense, request.sense, sizeof block.sense);
  return ClassifyScsiOutcome(block, log);
}

}  // namespace qel::zazorucore::WindowsHelpers
