#include "PassThroughDriver.h"

#include <cstddef>
#include <cstring>

#include "AtaCommand.h"
#include "MachineDrives.h"
#include "SystemBuffer.h"
#include "ntddscsi.h"
#include "winerror.h"

namespace sim {
namespace {

ScsiDirection DirectionOf(UCHAR dataIn, uint32_t length) {
  if (length == 0) return ScsiDirection::None;
  if (dataIn == SCSI_IOCTL_DATA_IN) return ScsiDirection::In;
  if (dataIn == SCSI_IOCTL_DATA_OUT) return ScsiDirection::Out;
  return ScsiDirection::None;
}

void ApplyNodeSettings(const Json& node, DriverTraits& t) {
  if (node.contains("sat") && node["sat"].is_array()) {
    t.target.sat16 = t.target.sat12 = false;
    for (const Json& s : node["sat"]) {
      if (s == "16") t.target.sat16 = true;
      if (s == "12") t.target.sat12 = true;
    }
  }
  if (node.contains("senseFormat"))
    t.target.senseFormat = node["senseFormat"] == "descriptor" ? SenseFormat::Descriptor : SenseFormat::Fixed;
  t.target.ataRegisters = node.value("ataRegisters", t.target.ataRegisters);
  t.maxTransferBytes = node.value("maxTransferBytes", t.maxTransferBytes);
  t.alignmentMask = node.value("alignmentMask", t.alignmentMask);
}

// The header checks the port driver makes before a SCSI request is built.
template <class Header>
bool HeaderOk(const Header& h, uint32_t inLength, uint32_t outLength) {
  if (inLength < sizeof(Header) || h.Length != sizeof(Header)) return false;
  if (h.CdbLength == 0 || h.CdbLength > 16 || h.DataIn > SCSI_IOCTL_DATA_UNSPECIFIED) return false;
  if (h.SenseInfoLength && (h.SenseInfoOffset < sizeof(Header) ||
                            uint64_t(h.SenseInfoOffset) + h.SenseInfoLength > outLength))
    return false;
  return true;
}

// Writes the status and sense of a finished exchange into the header and the buffer;
// returns the end of the sense data.
template <class Header>
uint32_t Finish(Header& h, uint8_t* buffer, const ScsiExchange& x) {
  h.ScsiStatus = x.status;
  h.DataTransferLength = x.transferred;
  const uint32_t n = std::min<uint32_t>(h.SenseInfoLength, static_cast<uint32_t>(x.sense.size()));
  if (n) std::memcpy(buffer + h.SenseInfoOffset, x.sense.data(), n);
  h.SenseInfoLength = static_cast<UCHAR>(n);
  return n ? h.SenseInfoOffset + n : 0;
}

}  // namespace

PassThroughDriver::PassThroughDriver(const OpenContext& c, DriverTraits traits)
    : machine_(*c.machine), traits_(std::move(traits)) {
  machine_.Read([&](const Json& m) {
    const Json& node = m["devices"][c.deviceIndex];
    driveId_ = node.value("drive", std::string());
    if (const Json* drive = driveId_.empty() ? nullptr : FindDrive(m, driveId_))
      driveType_ = drive->value("type", "");
    ApplyNodeSettings(node, traits_);
  });
  traits_.target.via = traits_.name;
  if (!driveType_.empty()) target_ = CreateScsiTarget(machine_, driveId_, traits_.target);
}

bool PassThroughDriver::DataBufferOk(const void* buffer, uint32_t length) const {
  if (length == 0) return true;
  if (!buffer || length > traits_.maxTransferBytes) return false;
  return (reinterpret_cast<uintptr_t>(buffer) & traits_.alignmentMask) == 0;
}

uint32_t PassThroughDriver::Ioctl(IoRequest& r) {
  switch (r.code) {
    case IOCTL_ATA_PASS_THROUGH_DIRECT:
      if (!traits_.ataPassThrough || driveType_ != "ata") return ERROR_INVALID_FUNCTION;
      return AtaPassThroughDirect(r);
    case IOCTL_SCSI_PASS_THROUGH_DIRECT:
      return target_ ? ScsiPassThroughDirect(r) : ERROR_INVALID_FUNCTION;
    case IOCTL_SCSI_PASS_THROUGH:
      return target_ ? ScsiPassThrough(r) : ERROR_INVALID_FUNCTION;
    default:
      return ERROR_INVALID_FUNCTION;
  }
}

uint32_t PassThroughDriver::AtaPassThroughDirect(IoRequest& r) {
  SystemBuffer sb(r);
  if (sb.InLength() < sizeof(ATA_PASS_THROUGH_DIRECT) || sb.OutLength() < sizeof(ATA_PASS_THROUGH_DIRECT))
    return ERROR_INVALID_PARAMETER;
  ATA_PASS_THROUGH_DIRECT h;
  std::memcpy(&h, sb.Data(), sizeof h);
  const bool in = h.AtaFlags & ATA_FLAGS_DATA_IN, out = h.AtaFlags & ATA_FLAGS_DATA_OUT;
  if (h.Length != sizeof h || (in && out) || (h.DataTransferLength && !in && !out) ||
      !DataBufferOk(h.DataBuffer, h.DataTransferLength))
    return ERROR_INVALID_PARAMETER;
  AtaCommand a;
  a.via = "ata-pt";
  a.feature = h.CurrentTaskFile[0];
  a.count = h.CurrentTaskFile[1];
  a.lbaLow = h.CurrentTaskFile[2];
  a.lbaMid = h.CurrentTaskFile[3];
  a.lbaHigh = h.CurrentTaskFile[4];
  a.device = h.CurrentTaskFile[5];
  a.command = h.CurrentTaskFile[6];
  a.extended = h.AtaFlags & ATA_FLAGS_48BIT_COMMAND;
  if (a.extended) {
    a.featureExp = h.PreviousTaskFile[0];
    a.countExp = h.PreviousTaskFile[1];
    a.lbaLowExp = h.PreviousTaskFile[2];
    a.lbaMidExp = h.PreviousTaskFile[3];
    a.lbaHighExp = h.PreviousTaskFile[4];
  }
  a.dma = h.AtaFlags & ATA_FLAGS_USE_DMA;
  a.direction = h.DataTransferLength == 0 ? AtaDirection::None : in ? AtaDirection::In : AtaDirection::Out;
  // DIRECT: the data phase uses the caller's buffer itself, DataTransferLength bytes of it.
  AtaOutcome o = ExecuteAtaCommand(machine_, driveId_, a, h.DataBuffer, h.DataTransferLength);
  if (o.windowsError) return o.windowsError;
  const uint8_t current[8] = {a.error, a.outCount, a.outLbaLow, a.outLbaMid, a.outLbaHigh, a.outDevice, a.status, 0};
  std::memcpy(h.CurrentTaskFile, current, 8);
  if (a.extended) {
    const uint8_t previous[8] = {0, a.outCountExp, a.outLbaLowExp, a.outLbaMidExp, a.outLbaHighExp, 0, 0, 0};
    std::memcpy(h.PreviousTaskFile, previous, 8);
  }
  h.DataTransferLength = o.transferred;
  std::memcpy(sb.Data(), &h, sizeof h);
  sb.Complete(r, sizeof h);
  return 0;
}

uint32_t PassThroughDriver::ScsiPassThroughDirect(IoRequest& r) {
  SystemBuffer sb(r);
  if (sb.InLength() < sizeof(SCSI_PASS_THROUGH_DIRECT)) return ERROR_INVALID_PARAMETER;
  SCSI_PASS_THROUGH_DIRECT h;
  std::memcpy(&h, sb.Data(), sizeof h);
  if (!HeaderOk(h, sb.InLength(), sb.OutLength())) return ERROR_INVALID_PARAMETER;
  ScsiExchange x;
  std::memcpy(x.cdb, h.Cdb, h.CdbLength);
  x.cdbLength = h.CdbLength;
  x.direction = DirectionOf(h.DataIn, h.DataTransferLength);
  // Without a data direction no buffer is locked down, whatever the length says.
  if (x.direction != ScsiDirection::None && !DataBufferOk(h.DataBuffer, h.DataTransferLength))
    return ERROR_INVALID_PARAMETER;
  x.data = x.direction == ScsiDirection::None ? nullptr : static_cast<uint8_t*>(h.DataBuffer);
  x.length = x.direction == ScsiDirection::None ? 0 : h.DataTransferLength;
  target_->Execute(x);
  if (x.windowsError) return x.windowsError;
  const uint32_t senseEnd = Finish(h, sb.Data(), x);
  std::memcpy(sb.Data(), &h, sizeof h);
  sb.Complete(r, std::max<uint32_t>(sizeof h, senseEnd));
  return 0;
}

uint32_t PassThroughDriver::ScsiPassThrough(IoRequest& r) {
  SystemBuffer sb(r);
  if (sb.InLength() < sizeof(SCSI_PASS_THROUGH)) return ERROR_INVALID_PARAMETER;
  SCSI_PASS_THROUGH h;
  std::memcpy(&h, sb.Data(), sizeof h);
  if (!HeaderOk(h, sb.InLength(), sb.OutLength()) || h.DataTransferLength > traits_.maxTransferBytes)
    return ERROR_INVALID_PARAMETER;
  ScsiExchange x;
  std::memcpy(x.cdb, h.Cdb, h.CdbLength);
  x.cdbLength = h.CdbLength;
  x.direction = DirectionOf(h.DataIn, h.DataTransferLength);
  if (x.direction != ScsiDirection::None) {
    // The data travels inside the buffered request: it must lie within the buffer the
    // caller gave for its direction.
    const uint64_t end = uint64_t(h.DataBufferOffset) + h.DataTransferLength;
    const uint32_t room = x.direction == ScsiDirection::In ? sb.OutLength() : sb.InLength();
    if (h.DataBufferOffset < sizeof h || end > room) return ERROR_INVALID_PARAMETER;
    x.data = sb.Data() + h.DataBufferOffset;
    x.length = h.DataTransferLength;
  }
  target_->Execute(x);
  if (x.windowsError) return x.windowsError;
  const uint32_t senseEnd = Finish(h, sb.Data(), x);
  uint32_t information = std::max<uint32_t>(sizeof h, senseEnd);
  if (x.direction == ScsiDirection::In)
    information = std::max<uint32_t>(information, static_cast<uint32_t>(h.DataBufferOffset + x.transferred));
  std::memcpy(sb.Data(), &h, sizeof h);
  sb.Complete(r, information);
  return 0;
}

uint64_t PassThroughDriver::Size() { return target_ ? target_->CapacityBytes() : 0; }

namespace {

// The target's logical block size from READ CAPACITY (16): reads and writes of the disk
// come in whole blocks, 4 KiB on a 4Kn drive.
uint32_t LogicalBlockBytes(ScsiTarget& target) {
  uint8_t answer[32] = {};
  ScsiExchange x;
  x.cdb[0] = 0x9E;
  x.cdb[1] = 0x10;
  x.cdb[13] = sizeof answer;
  x.cdbLength = 16;
  x.direction = ScsiDirection::In;
  x.data = answer;
  x.length = sizeof answer;
  target.Execute(x);
  if (x.windowsError || x.status != 0) return 512;
  const uint32_t bytes = uint32_t{answer[8]} << 24 | uint32_t{answer[9]} << 16 | uint32_t{answer[10]} << 8 | answer[11];
  return bytes >= 512 && bytes <= 65536 && (bytes & (bytes - 1)) == 0 ? bytes : 512;
}

}  // namespace

uint32_t PassThroughDriver::Transfer(bool write, uint64_t offset, uint8_t* buffer, uint32_t length, uint32_t* done) {
  if (done) *done = 0;
  if (!target_) return ERROR_INVALID_FUNCTION;
  const uint32_t block = LogicalBlockBytes(*target_);
  if (offset % block || length % block) return ERROR_INVALID_PARAMETER;
  const uint64_t size = Size();
  if (offset >= size) return write ? ERROR_SECTOR_NOT_FOUND : ERROR_HANDLE_EOF;
  if (offset + length > size) length = static_cast<uint32_t>(size - offset);
  uint32_t moved = 0;
  const uint32_t chunk = std::max<uint32_t>(block, traits_.maxTransferBytes / block * block);
  while (moved < length) {
    const uint32_t n = std::min(chunk, length - moved);
    const uint64_t lba = (offset + moved) / block;
    ScsiExchange x;
    x.cdb[0] = write ? 0x8A : 0x88;
    for (int i = 0; i < 8; ++i) x.cdb[2 + i] = static_cast<uint8_t>(lba >> (56 - 8 * i));
    const uint32_t blocks = n / block;
    for (int i = 0; i < 4; ++i) x.cdb[10 + i] = static_cast<uint8_t>(blocks >> (24 - 8 * i));
    x.cdbLength = 16;
    x.direction = write ? ScsiDirection::Out : ScsiDirection::In;
    x.data = buffer + moved;
    x.length = n;
    target_->Execute(x);
    if (x.windowsError) return x.windowsError;
    if (x.status != 0) return write ? ERROR_WRITE_FAULT : ERROR_CRC;
    moved += n;
  }
  if (done) *done = moved;
  return 0;
}

uint32_t PassThroughDriver::Read(uint64_t offset, void* buffer, uint32_t length, uint32_t* done) {
  return Transfer(false, offset, static_cast<uint8_t*>(buffer), length, done);
}

uint32_t PassThroughDriver::Write(uint64_t offset, const void* buffer, uint32_t length, uint32_t* done) {
  // The target only reads from the buffer of a write.
  return Transfer(true, offset, static_cast<uint8_t*>(const_cast<void*>(buffer)), length, done);
}

}  // namespace sim
