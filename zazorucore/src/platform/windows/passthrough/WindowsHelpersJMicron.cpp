// NVMe admin commands through the JMicron USB bridge: the command block, the data phase
// and the response, each one SCSI pass-through of the bridge's vendor CDB.
#include <cstring>
#include <memory>

#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore {
namespace {

#define PREFIX "WindowsHelpers::DoJMicronPassThroughDirect: "

constexpr uint32_t kArea = 4096;
constexpr uint32_t kBlock = 512;
constexpr uint32_t kTimeoutSeconds = 2;

struct BridgeBuffer {
  SCSI_PASS_THROUGH spt;
  UCHAR sense[24];
  UCHAR data[kArea];
};

enum class Area { Cleared, Kept, CopiedIn };

// How the data phase goes, by NVMe opcode.
struct DataPhase {
  int opcode;  // -1: any other
  const char* logText;
  Area area;
  uint8_t cdb1;  // 0: the header's
  uint8_t dataIn;
  uint32_t transfer;  // 0xFFFFFFFF: the caller's length
};

constexpr uint32_t kCallersLength = 0xFFFFFFFF;
const DataPhase kPhases[] = {
    {0x02, PREFIX "get log page\n", Area::Cleared, 0x82, SCSI_IOCTL_DATA_IN, kBlock},
    {0x06, PREFIX "identify\n", Area::Kept, 0x82, SCSI_IOCTL_DATA_IN, kArea},
    {0x82, PREFIX "identify\n", Area::Kept, 0x82, SCSI_IOCTL_DATA_IN, kArea},
    {0x80, PREFIX " format or activate (non-data)\n", Area::Kept, 0x81, SCSI_IOCTL_DATA_UNSPECIFIED, 0},
    {0x10, PREFIX " format or activate (non-data)\n", Area::Kept, 0x81, SCSI_IOCTL_DATA_UNSPECIFIED, 0},
    {0x11, PREFIX "download FW\n", Area::CopiedIn, 0x83, SCSI_IOCTL_DATA_OUT, kCallersLength},
    {-1, nullptr, Area::Kept, 0, SCSI_IOCTL_DATA_OUT, kBlock},
};

const DataPhase& PhaseOf(uint8_t opcode) {
  for (const DataPhase& p : kPhases)
    if (p.opcode == opcode || p.opcode < 0) return p;
  return kPhases[sizeof kPhases / sizeof kPhases[0] - 1];
}

void SetLength(UCHAR* cdb, uint32_t length) {
  cdb[3] = static_cast<UCHAR>(length);
  cdb[4] = static_cast<UCHAR>(length >> 8);
  cdb[5] = static_cast<UCHAR>(length >> 16);
}

// One transfer; false when Windows fails it (GetLastError() tells why).
bool Send(HANDLE handle, BridgeBuffer& b, uint8_t dataIn, uint32_t length) {
  b.spt.Length = sizeof(SCSI_PASS_THROUGH);
  b.spt.SenseInfoLength = sizeof b.sense;
  b.spt.SenseInfoOffset = offsetof(BridgeBuffer, sense);
  b.spt.DataBufferOffset = offsetof(BridgeBuffer, data);
  b.spt.TimeOutValue = kTimeoutSeconds;
  b.spt.DataIn = dataIn;
  b.spt.DataTransferLength = length;
  DWORD returned = 0;
  return DeviceIoControl(handle, IOCTL_SCSI_PASS_THROUGH, &b, sizeof b, &b, sizeof b, &returned, nullptr);
}

bool UsesData(const DataPhase& p) { return p.opcode >= 0 && p.transfer != 0; }

}  // namespace

namespace WindowsHelpers {

int DoJMicronPassThroughDirect(HANDLE handle, ScsiCommandBlock& header, const uint8_t* nvmeCommand, void* data,
                               uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  (void)timeoutSeconds;  // the bridge's transfers each take the bridge's own time-out
  const uint8_t opcode = nvmeCommand[0];
  const DataPhase& phase = PhaseOf(opcode);
  if (!data) {
    log(LOG_LEVEL_ERROR, PREFIX " data buffer NULL\n");
    if (UsesData(phase)) return STATUS_BAD_ARGUMENT;  // nothing to copy to or from
  }
  // The transfer area holds 4096 bytes, and a log page comes back in one 512-byte block.
  if (length > kArea || (opcode == 0x02 && length > kBlock)) {
    log(LOG_LEVEL_ERROR, PREFIX " length %u does not fit the bridge's transfer\n", length);
    return STATUS_INVALID_SIZE;
  }
  auto b = std::make_unique<BridgeBuffer>();
  std::memset(b.get(), 0, sizeof *b);
  // 1: the command block.
  std::memcpy(b->data, "NVME", 4);
  std::memcpy(b->data + 8, nvmeCommand, 76);
  std::memcpy(b->spt.Cdb, header.cdb, 3);
  SetLength(b->spt.Cdb, kBlock);
  b->spt.CdbLength = static_cast<UCHAR>(header.cdbLength);
  if (!Send(handle, *b, SCSI_IOCTL_DATA_OUT, kBlock)) {
    log(LOG_LEVEL_ERROR, PREFIX " 1st scsipass thruIoctl error code: 0x%02x\n", GetLastError());
    return STATUS_IOCTL_FAILED;
  }
  if (b->spt.ScsiStatus != 0) {
    log(LOG_LEVEL_ERROR, PREFIX " 1st transfer refused, SCSI status 0x%02x\n", b->spt.ScsiStatus);
    return STATUS_SCSI_FAILED;
  }
  // 2: the data phase.
  if (phase.logText) log(LOG_LEVEL_INFO, phase.logText);
  if (phase.area != Area::Kept) std::memset(b->data, 0, sizeof b->data);
  if (phase.area == Area::CopiedIn && data && length) std::memcpy(b->data, data, length);
  if (phase.opcode == 0x06 || phase.opcode == 0x82) b->spt.PathId = b->spt.TargetId = b->spt.Lun = 0;
  std::memset(b->spt.Cdb, 0, sizeof b->spt.Cdb);
  b->spt.Cdb[0] = 0xA1;
  b->spt.Cdb[1] = phase.cdb1 ? phase.cdb1 : header.cdb[1];
  SetLength(b->spt.Cdb, length);
  b->spt.CdbLength = 12;
  const uint32_t transfer = phase.transfer == kCallersLength ? length : phase.transfer;
  if (!Send(handle, *b, phase.dataIn, transfer)) {
    const DWORD error = GetLastError();
    log(LOG_LEVEL_ERROR, PREFIX " 2nd scsipass thruIoctl error code: 0x%02x\n", error);
    // A format outlasts the bridge's time-out; its response, read below, tells how it ended.
    if (!(error == ERROR_IO_DEVICE && opcode == 0x80)) return STATUS_IOCTL_FAILED;
    log(LOG_LEVEL_ERROR, PREFIX " Assuming format is successful for errorCode = 0x45d\n");
  } else if (b->spt.ScsiStatus != 0) {
    log(LOG_LEVEL_ERROR, PREFIX " 2nd transfer refused, SCSI status 0x%02x\n", b->spt.ScsiStatus);
    return STATUS_SCSI_FAILED;
  } else if (phase.dataIn == SCSI_IOCTL_DATA_IN && data) {
    std::memcpy(data, b->data, length);
  }
  // 3: the response, the command's completion entry.
  std::memset(b.get(), 0, sizeof *b);
  b->spt.Cdb[0] = 0xA1;
  b->spt.Cdb[1] = 0x8F;
  b->spt.Cdb[4] = 0x02;
  b->spt.CdbLength = 12;
  if (!Send(handle, *b, SCSI_IOCTL_DATA_IN, kBlock)) {
    log(LOG_LEVEL_ERROR, PREFIX "3rd scsipass thruIoctl error code: 0x%02x\n", GetLastError());
    return STATUS_IOCTL_FAILED;
  }
  if (b->spt.ScsiStatus != 0) {
    log(LOG_LEVEL_ERROR, PREFIX "3rd transfer refused, SCSI status 0x%02x\n", b->spt.ScsiStatus);
    return STATUS_SCSI_FAILED;
  }
  uint32_t dw3 = 0;
  std::memcpy(&dw3, b->data + 12, 4);
  const int status = static_cast<int>(dw3 >> 17);
  if (status != 0) log(LOG_LEVEL_ERROR, PREFIX " NVMe status 0x%x\n", status);
  return status;
}

}  // namespace WindowsHelpers
}  // namespace qel::zazorucore
