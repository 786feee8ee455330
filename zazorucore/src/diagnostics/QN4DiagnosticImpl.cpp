/*
 * Turns the caller's 512-byte records into vendor commands for the QN4 drives and moves the data
 * that goes with them. A physical NAND operation checks the record's length, builds a command
 * block with its own codes, sets the mode dwords through a ModeDwords guard and then calls the
 * inherited NvmeReadGeneral or NvmeWriteGeneral. Those send the command and come back through the
 * virtual issueNvmeReadData or issueNvmeWriteData into dataTransfer, which picks up the dwords
 * from the shared members. The guard must therefore exist before the general call and last until
 * it returns.
 */
#include "diagnostics/QN4DiagnosticImpl.h"

#include <cstring>

#include "paths/DevicePath.h"
#include "diagnostics/DiagnosticCommandLog.h"
#include "nvme/NvmeCommand.h"
#include "paths/PlatformDevicePath.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr const char* kSource = "zazorucore/src/QN4DiagnosticImpl";
constexpr size_t kSector = DiagnosticInterfaceImpl::kSectorSize;

// Positive values are NVMe statuses; zero and negative ones are the program's own codes.
const char* Text(int status) {
  return status > 0 ? NVMeStatusToString(static_cast<unsigned>(status)) : StatusToString(status);
}

// One row per read mode. A read fetches readLength bytes and hands on the first keptLength;
// readCdw10 is the sector count less one, so 16896 bytes are 33 sectors and give 32. writeHint is
// three times keptLength, and writeCdw10 counts its sectors rounded up, less one: 50304 bytes need
// 99 sectors and give 98.
struct ReadMode {
  uint16_t mode;
  size_t readLength;
  uint32_t readCdw10;
  size_t keptLength;
  size_t writeHint;
  uint32_t writeCdw10;
};

const ReadMode kReadModes[] = {
    {0x0000, 16896, 32, 16768, 50304, 98},
    {0x0001, 16896, 32, 16512, 49536, 96},
    {0x0002, 16384, 31, 16192, 48576, 94},
    {0x9999, 18432, 35, 18336, 55008, 107},
};

// Low byte first, whatever the host's byte order; at + 1 must lie within the vector.
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A copy of the caller's first 512 bytes carrying the operation's own codes.
std::vector<uint8_t> RecordCopy(const std::vector<uint8_t>& record, uint16_t function) {
  // The record must hold at least 512 bytes, so TooShort has to run first. Bytes from 6 on stay
  // the caller's, which is how the read mode at byte 38 survives into the copy.
  std::vector<uint8_t> copy(record.begin(), record.begin() + kSector);
  Put16(copy, 0, 0xF001);
  Put16(copy, 2, function);
  Put16(copy, 4, 0);
  return copy;
}

// The table row of the record's read mode (u16 at byte 38); null for a mode the drive has not.
const ReadMode* ModeOf(const std::vector<uint8_t>& record, const char* operation, LogCallback log) {
  const uint16_t mode = Get16(record, 38);
  for (const ReadMode& m : kReadModes)
    if (m.mode == mode) return &m;
  log(LOG_LEVEL_ERROR, "%s;%s: unknown read mode 0x%X\n", kSource, operation, mode);
  return nullptr;
}

// True means the record was refused and logged. The format comes from the caller and must take two
// strings, a size and an int, in that order.
bool TooShort(const std::vector<uint8_t>& record, const char* format, const char* operation, LogCallback log) {
  if (record.size() >= kSector) return false;
  log(LOG_LEVEL_ERROR, format, kSource, operation, record.size(), static_cast<int>(kSector));
  return true;
}

}  // namespace

int QN4DiagnosticImpl::GetDiagnosticType(LogCallback) { return 4; }

// Overrides a QN7 method that just reports success, so the call QN7's sendVendorCommand makes
// after a command lands here on these drives.
int QN4DiagnosticImpl::checkSmartStatus(LogCallback log) { return sendSmartReturnStatus(log); }

int QN4DiagnosticImpl::readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) {
  logPath("readMNTDataManufacturingInformation", log);
  // Asks for the whole table with one command, where QN7 steps through 12 KB pages itself.
  // NvmeReadGeneral splits it into transfers of 1048576, 1048576 and 262144 bytes.
  return NvmeReadGeneral(out, {0xD003, 0x0003}, 2359296, 0, log);
}

int QN4DiagnosticImpl::setModeLevel1(const std::vector<uint8_t>& data, LogCallback log) {
  const int status = QN7DiagnosticImpl::setModeLevel1(data, log);
  // The check's result is dropped; the caller gets the outcome of the key write.
  checkSmartStatus(log);
  return status;
}

int QN4DiagnosticImpl::setModeLevel1048(const std::vector<uint8_t>& data, LogCallback log) {
  // This test decides just the log line; the QN7 method repeats it to choose the route for the
  // key.
  if (devicePath_->GetAccessType() != ACCESS_STORNVME)
    log(LOG_LEVEL_ERROR, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxQN4DiagnosticImpl::setModeLevelXxxxx10\n");
  return QN7DiagnosticImpl::setModeLevel1048(data, log);
}

int QN4DiagnosticImpl::readDebugMiniDump(std::vector<uint8_t>& out, LogCallback log) {
  logPath("readDebugMiniDump", log);
  return withBEPaused([&] { return NvmeReadGeneral(out, {0xD004, 0x0002}, kSector, 0, log); }, log);
}

// ---- data transfers

// A physical NAND operation's mode dwords describe one transfer: a second block would go out
// with the same dwords and bring back the first block's data again.
int QN4DiagnosticImpl::dataTransfer(DevicePath* path, const char* operation, bool dataIn, uint8_t* buffer,
                                    uint32_t length, uint64_t offset, LogCallback log) {
  log(LOG_LEVEL_ERROR, "%s; QN4DiagnosticImpl::%s\n", kSource, operation);
  NvmeCommand command;
  command.cdw[0] = kDataOpcode;
  // Zero in both dwords means no mode is set, so a mode with two zero dwords could not be told
  // apart from an ordinary transfer. The operations below pass at least 1 in the first.
  if (cdw10_ || cdw11_) {
    if (offset != 0) {
      log(LOG_LEVEL_ERROR, "%s; QN4DiagnosticImpl::%s: the mode dwords cover one block only, not pos %llu\n", kSource,
          operation, static_cast<unsigned long long>(offset));
      return STATUS_TOO_MUCH_DATA;
    }
    command.cdw[10] = cdw10_;
    command.cdw[11] = cdw11_;
  } else {
    command.cdw[10] = DataCdw10(length, offset);
    command.cdw[11] = DataCdw11(offset);
  }
  return Platform::DoNvmeAdminCommand(path, command, dataIn, buffer, length, kTimeoutSeconds, log);
}

int QN4DiagnosticImpl::issueNvmeReadData(DevicePath* path, uint8_t* buffer, uint32_t length, uint64_t offset,
                                         LogCallback log) {
  return dataTransfer(path, "issueNvmeReadData", true, buffer, length, offset, log);
}

int QN4DiagnosticImpl::issueNvmeWriteData(DevicePath* path, const uint8_t* buffer, uint32_t length, uint64_t offset,
                                          LogCallback log) {
  // The platform call takes one mutable pointer for both directions; dataIn false marks the buffer
  // as the source.
  return dataTransfer(path, "issueNvmeWriteData", false, const_cast<uint8_t*>(buffer), length, offset, log);
}

// ---- physical NAND access

int QN4DiagnosticImpl::blockTranslation(const char* operation, const std::vector<uint8_t>& record,
                                        std::vector<uint8_t>& out, LogCallback log) {
  if (TooShort(record, "%s; %s: The writeCmd = %zd, is less than the minimum SECTOR_SIZE = %d\n", operation, log))
    return STATUS_INVALID_SIZE;
  // The block starts from zeros and takes just eight bytes of the record, moved up by four: bytes
  // 4-7 go to 8-11 and 8-11 to 12-15.
  std::vector<uint8_t> command(kSector, 0);
  Put16(command, 0, 0xF001);
  Put16(command, 2, 0x0001);
  Put16(command, 4, 1);
  std::memcpy(command.data() + 8, record.data() + 4, 4);
  std::memcpy(command.data() + 12, record.data() + 8, 4);
  Put16(command, 18, 1);
  log(LOG_LEVEL_ERROR, "%s; %s: smart write actionCode = 0x%X, functionCode = 0x%X\n", kSource, operation, 0xF001, 1);
  log(LOG_LEVEL_ERROR, "%s; %s: 0x%X 0x%X 0x%X 0x%X 0x%X 0x%X\n", kSource, operation, Get16(command, 4),
      Get16(command, 6), Get16(command, 8), Get16(command, 10), Get16(command, 12), Get16(command, 14));
  // Seven is the sector count less one for the 4096 bytes read below. The guard has to stay a
  // named local: a temporary would clear the dwords before the transfer.
  ModeDwords mode(*this, 7, 0);
  // Zeros at full length, so a refused command leaves 4096 zero bytes in `out` and not the
  // caller's old content.
  out.assign(4096, 0);
  const int status = NvmeReadGeneral(out, DiagnosticCommandLog::WordsOf(command.data(), kSector), 4096, 0, log);
  if (status != STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "%s; %s: failed. status = %d, %s\n", kSource, operation, status, Text(status));
  return status;
}

int QN4DiagnosticImpl::PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>& record,
                                                            std::vector<uint8_t>& out, LogCallback log) {
  return blockTranslation("PhysicalNANDAccessBlockTranslationF1", record, out, log);
}

int QN4DiagnosticImpl::PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>& record,
                                                            std::vector<uint8_t>& out, LogCallback log) {
  return blockTranslation("PhysicalNANDAccessBlockTranslationF7", record, out, log);
}

int QN4DiagnosticImpl::physicalRead(const char* operation, const std::vector<uint8_t>& record,
                                    std::vector<uint8_t>& out, LogCallback log) {
  if (TooShort(record, "%s;%s: The writeCmd = %zd, is less than the minimum sector size = %d\n", operation, log))
    return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> command = RecordCopy(record, 0x0002);
  // The mode is looked up before anything is sent, so an unknown one costs no command.
  const ReadMode* m = ModeOf(command, operation, log);
  if (!m) return STATUS_BAD_ARGUMENT;
  ModeDwords mode(*this, m->readCdw10, 0);
  std::vector<uint8_t> buffer;
  // Hint 0 gives a block of 1 MiB, above the largest readLength of 18432, so the read stays one
  // transfer at offset 0 as dataTransfer demands.
  const int status = NvmeReadGeneral(buffer, DiagnosticCommandLog::WordsOf(command.data(), kSector), m->readLength, 0,
                                     log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s; %s: failed. status = %d, %s\n", kSource, operation, status, Text(status));
    return status;
  }
  if (buffer.size() != m->readLength)
    log(LOG_LEVEL_ERROR, "%s; %s: result size (%d) is different to expected size (%d)\n", kSource, operation,
        static_cast<int>(buffer.size()), static_cast<int>(m->readLength));
  // Appends, so a caller can gather several pages in one vector; a failed read has returned above
  // with `out` unchanged. In mode 0 the last 128 of the 16896 bytes are cut off.
  out.insert(out.end(), buffer.begin(), buffer.begin() + std::min(m->keptLength, buffer.size()));
  return status;
}

int QN4DiagnosticImpl::PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>& record,
                                                               std::vector<uint8_t>& out, LogCallback log) {
  return physicalRead("PhysicalNANDAccessReadByPhysicalAddress", record, out, log);
}

int QN4DiagnosticImpl::PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>& record,
                                                                 std::vector<uint8_t>& out, LogCallback log) {
  return physicalRead("PhysicalNANDAccessReadByPhysicalAddressF6", record, out, log);
}

int QN4DiagnosticImpl::PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>& record,
                                                                const std::vector<uint8_t>& data, LogCallback log) {
  const char* operation = "PhysicalNANDAccessWriteByPhysicalAddress";
  if (TooShort(record, "%s;%s: The writeCmd = %zd, is less than the minimum SECTOR_SIZE = %d\n", operation, log))
    return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> command = RecordCopy(record, 0x0003);
  const ReadMode* m = ModeOf(command, operation, log);
  if (!m) return STATUS_BAD_ARGUMENT;
  // The page data goes in one transfer: the mode dwords cannot address a second block.
  if (data.size() > BlockSize(m->writeHint, SIZE_MAX)) {
    // For mode 0 the hint 50304 doubles up to 804864, the most that goes in one transfer. Without
    // this test dataTransfer would refuse the second block after the first had already gone out.
    log(LOG_LEVEL_ERROR, "%s, %s: %zu bytes do not fit one transfer\n", kSource, operation, data.size());
    return STATUS_TOO_MUCH_DATA;
  }
  ModeDwords mode(*this, m->writeCdw10, 0);
  // The same hint as in the test above keeps both block sizes equal, so the transfer loop runs at
  // most once.
  const int status = NvmeWriteGeneral(data, DiagnosticCommandLog::WordsOf(command.data(), kSector), m->writeHint, log);
  if (status != STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "%s, %s: NvmeWriteGeneral failed. Status = %d, %s\n", kSource, operation, status, Text(status));
  return status;
}

int QN4DiagnosticImpl::PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>& record, LogCallback log) {
  const char* operation = "PhysicalNANDAccessEraseByPhysicalAddress";
  if (TooShort(record, "%s;%s: The writeCmd = %zd, is less than the minimum SECTOR_SIZE = %d\n", operation, log))
    return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> command = RecordCopy(record, 0x0004);
  log(LOG_LEVEL_ERROR, "%s;%s: smart write actionCode = 0x%x, functionCode = 0x%x\n", kSource, operation, 0xF001, 4);
  ModeDwords mode(*this, 1, 0);
  // With no data the transfer loop does not run, and the command block alone carries the erase.
  const int status = NvmeWriteGeneral({}, DiagnosticCommandLog::WordsOf(command.data(), kSector), kSector, log);
  if (status != STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "%s, %s: NvmeWriteGeneral failed. Status = %d, %s\n", kSource, operation, status, Text(status));
  return status;
}

}  // namespace qel::zazorucore
