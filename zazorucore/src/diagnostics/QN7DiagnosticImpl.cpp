/*
 * Speaks the vendor protocol of the QN7 drives, which the QN4 class builds on. An operation with
 * data goes in two steps: commandWrite sends a 512-byte block of 16-bit words that starts with
 * action and function, then issueNvmeReadData or issueNvmeWriteData moves the data in blocks under
 * kDataOpcode. NvmeReadGeneral and NvmeWriteGeneral join the steps and stop at the first failure,
 * so an operation built on them just chooses words and a length. Virtual methods supply the names,
 * sizes and transfers of the derived family. Free-form commands pass VendorCommandPolicy first,
 * and bePaused_ remembers the pause state between calls.
 */
#include "diagnostics/QN7DiagnosticImpl.h"

#include <algorithm>
#include <cstring>

#include "paths/DevicePath.h"
#include "diagnostics/DiagnosticCommandLog.h"
#include "diagnostics/ModeLevelGuards.h"
#include "nvme/NvmeCommand.h"
#include "paths/PlatformDevicePath.h"
#include "common/Status.h"
#include "diagnostics/VendorCommandPolicy.h"

namespace qel::zazorucore {
namespace {

constexpr size_t kSector = DiagnosticInterfaceImpl::kSectorSize;
// The longest length whose sector count less one still fits 16 bits: 65536 sectors of 512 bytes,
// plus 511 bytes that the division drops.
constexpr uint32_t kMaxDataLength = 0x20001FF;
constexpr size_t kReportPageBytes = 12288;
constexpr uint16_t kReportPages = 384;
// Exactly 192 pages of 12288 bytes; the page loop of the manufacturing read depends on it.
constexpr size_t kManufacturingBytes = 2359296;
// Compared after masking with 0x7FF, which keeps the NVMe status code and its type and drops the
// bits above them.
constexpr unsigned kUnrecoveredReadError = 0x281, kInvalidFieldInCommand = 0x002;

const char* Text(int status) {
  return status > 0 ? NVMeStatusToString(static_cast<unsigned>(status)) : StatusToString(status);
}

unsigned long Ul(size_t v) { return static_cast<unsigned long>(v); }

}  // namespace

QN7DiagnosticImpl::QN7DiagnosticImpl(DevicePath* path) : DiagnosticInterfaceImpl(path) {}

int QN7DiagnosticImpl::GetDiagnosticType(LogCallback) { return 3; }

void QN7DiagnosticImpl::logPath(const char* operation, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "%s::%s: devicePath_.getPath() = %s\n", ClassName(), operation,
      devicePath_->GetInterfacePath());
}

// ---- the two vendor admin commands

uint32_t QN7DiagnosticImpl::DataCdw10(uint64_t length, uint64_t offset) {
  // The low half holds the sector count less one, the high half the low 16 bits of the start
  // sector. Length 12288 at offset 12288 gives 23 and 24, so 0x00180017. A length under one sector
  // or above the maximum gives 0xFFFF, and a part sector at the end is not counted.
  const uint32_t units = length >= kSector && length <= kMaxDataLength ? uint32_t(length / kSector - 1) : 0xFFFF;
  return (units & 0xFFFF) | uint32_t((offset / kSector) % 65536) << 16;
}

// The start sector's upper bits: 0 for offsets below 32 MiB, 1 from there up to 64 MiB, and so on.
uint32_t QN7DiagnosticImpl::DataCdw11(uint64_t offset) { return uint32_t(offset / kSector / 65536); }

size_t QN7DiagnosticImpl::BlockSize(size_t hint, size_t total) {
  // Doubles the hint until it passes 512 KiB, which keeps the block a multiple of the hint. Hint 0
  // starts at 16384 and ends at 1048576; 50304 ends at 804864. A smaller total wins, so a short
  // transfer is one block. An empty total gives 0, which does no harm as the callers' loops do not
  // start then.
  size_t block = hint ? hint : 16384;
  while (block <= 524288) block *= 2;
  return std::min(block, total);
}

int QN7DiagnosticImpl::adminCommand(uint8_t opcode, uint32_t cdw10, uint32_t cdw11, bool dataIn, void* data,
                                    uint32_t length, uint32_t* completion, LogCallback log) {
  NvmeCommand command;
  command.cdw[0] = opcode;
  command.cdw[10] = cdw10;
  command.cdw[11] = cdw11;
  const int status = Platform::DoNvmeAdminCommand(devicePath_, command, dataIn, data, length, kTimeoutSeconds, log);
  // Copied on failure too, so the caller has to look at the status before using this value.
  if (completion) *completion = command.result;
  return status;
}

int QN7DiagnosticImpl::vendorStatusRead(uint8_t* buffer, LogCallback log) {
  // The caller's buffer must hold 512 bytes. Clearing it first keeps old memory content out of the
  // result if the read fails.
  std::memset(buffer, 0, kSector);
  return adminCommand(kCommandOpcode, 0, 0, true, buffer, kSector, nullptr, log);
}

int QN7DiagnosticImpl::commandWrite(const std::vector<uint16_t>& words, LogCallback log) {
  // At most 256 words fit; the test comes first because the loop below writes two bytes into the
  // block for each word.
  if (words.size() > kSector / 2) {
    log(LOG_LEVEL_ERROR, "%s: %zu command words do not fit a %zu-byte command block\n", ClassName(), words.size(),
        kSector);
    return STATUS_TOO_MUCH_DATA;
  }
  std::vector<uint8_t> block(kSector, 0);
  for (size_t i = 0; i < words.size(); ++i) {
    // Low byte first, so 0xD003 goes out as 03 D0; words not given stay zero.
    block[2 * i] = static_cast<uint8_t>(words[i]);
    block[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
  }
  return adminCommand(kCommandOpcode, 1, 0, false, block.data(), kSector, nullptr, log);
}

int QN7DiagnosticImpl::shortVendorCommand(uint16_t action, uint16_t function, LogCallback log) {
  std::vector<uint8_t> block(kSector, 0);
  block[0] = static_cast<uint8_t>(action);
  block[1] = static_cast<uint8_t>(action >> 8);
  block[2] = static_cast<uint8_t>(function);
  block[3] = static_cast<uint8_t>(function >> 8);
  uint32_t completion = 0;
  const int r = adminCommand(kCommandOpcode, 1, 0, false, block.data(), kSector, &completion, log);
  if (r < 0) return r;
  // Folds both results into one number that is zero only when the command succeeded and the
  // completion dword is zero. Status 0 with completion 5 gives 1; status 2 gives 512 or 513.
  // Negative statuses have returned above with their code unchanged.
  return r * 256 | (completion != 0 ? 1 : 0);
}

int QN7DiagnosticImpl::issueNvmeReadData(DevicePath* path, uint8_t* buffer, uint32_t length, uint64_t offset,
                                         LogCallback log) {
  NvmeCommand command;
  command.cdw[0] = kDataOpcode;
  command.cdw[10] = DataCdw10(length, offset);
  command.cdw[11] = DataCdw11(offset);
  return Platform::DoNvmeAdminCommand(path, command, true, buffer, length, kTimeoutSeconds, log);
}

int QN7DiagnosticImpl::issueNvmeWriteData(DevicePath* path, const uint8_t* buffer, uint32_t length, uint64_t offset,
                                          LogCallback log) {
  NvmeCommand command;
  command.cdw[0] = kDataOpcode;
  command.cdw[10] = DataCdw10(length, offset);
  command.cdw[11] = DataCdw11(offset);
  return Platform::DoNvmeAdminCommand(path, command, false, const_cast<uint8_t*>(buffer), length, kTimeoutSeconds,
                                      log);
}

int QN7DiagnosticImpl::NvmeReadGeneral(std::vector<uint8_t>& out, const std::vector<uint16_t>& words, size_t length,
                                       size_t hint, LogCallback log) {
  // Short word lists are accepted; a missing code is logged as 0.
  const uint16_t action = words.size() > 0 ? words[0] : 0, function = words.size() > 1 ? words[1] : 0;
  log(LOG_LEVEL_DEBUG, "%s::NvmeReadGeneral: actioncode %04X, functioncode %04X, size %lu\n", GeneralName(), action,
      function, Ul(length));
  // Refused before `out` is touched or a command is sent.
  if (length > TransferLimit()) {
    log(LOG_LEVEL_ERROR, "%s::NvmeReadGeneral: size %lu is more than %lu\n", GeneralName(), Ul(length),
        Ul(TransferLimit()));
    return STATUS_TOO_MUCH_DATA;
  }
  // Sized before the command goes out, so after a failure `out` still has the full length and may
  // hold old or partial data; callers have to go by the status.
  out.resize(length);
  int status = commandWrite(words, log);
  if (status == STATUS_SUCCESS) {
    const size_t block = BlockSize(hint, length);
    log(LOG_LEVEL_DEBUG, "%s::NvmeWriteGeneral: datasize %lu, blocksize %lu\n", ClassName(), Ul(length), Ul(block));
    // One command selects the data and the transfers step through it by offset. The last is cut to
    // what remains: 2392064 bytes go as 1048576, 1048576 and 294912.
    for (size_t p = 0; p < length && status == STATUS_SUCCESS; p += block) {
      const size_t n = std::min(block, length - p);
      log(LOG_LEVEL_DEBUG, "%s::NvmeReadGeneral:NvmeReadData: pos %lu, size %lu\n", GeneralName(), Ul(p), Ul(n));
      status = issueNvmeReadData(devicePath_, out.data() + p, static_cast<uint32_t>(n), p, log);
    }
  }
  log(LOG_LEVEL_DEBUG, "%s::NvmeReadGeneral: status = %d, %s\n", GeneralName(), status, Text(status));
  return status;
}

int QN7DiagnosticImpl::NvmeWriteGeneral(const std::vector<uint8_t>& data, const std::vector<uint16_t>& words,
                                        size_t hint, LogCallback log) {
  const uint16_t action = words.size() > 0 ? words[0] : 0, function = words.size() > 1 ? words[1] : 0;
  // Chooses the log wording and nothing else.
  const bool qn7 = std::strcmp(Family(), "QN7") == 0;
  const char* step = qn7 ? "QN7DiagnosticInterfaceImpl::NvmeWriteGeneral::NvmeWriteGeneral"
                         : "QN4DiagnosticImpl::NvmeWriteGeneral:issueNvmeCommand";
  log(LOG_LEVEL_DEBUG, "%s: actioncode %04X, functioncode %04X\n", step, action, function);
  if (data.size() > TransferLimit()) {
    log(LOG_LEVEL_ERROR, "%s::NvmeWriteGeneral: datasize %lu is more than %lu\n", ClassName(), Ul(data.size()),
        Ul(TransferLimit()));
    return STATUS_TOO_MUCH_DATA;
  }
  int status = commandWrite(words, log);
  log(LOG_LEVEL_DEBUG, "%s: status = %d, %s\n", step, status, Text(status));
  // A refused command ends the call here, before its data goes out.
  if (status != STATUS_SUCCESS) return status;
  const size_t block = BlockSize(hint, data.size());
  log(LOG_LEVEL_DEBUG, "%s::NvmeWriteGeneral: datasize %lu, blocksize %lu\n", ClassName(), Ul(data.size()), Ul(block));
  // Empty data skips the loop, so the call sends the command alone and returns its status; the QN4
  // erase relies on this.
  for (size_t p = 0; p < data.size() && status == STATUS_SUCCESS; p += block) {
    const size_t n = std::min(block, data.size() - p);
    log(LOG_LEVEL_DEBUG, "%s::NvmeWriteGeneral:NvmeWriteData: pos %lu, size %lu\n", GeneralName(), Ul(p), Ul(n));
    status = issueNvmeWriteData(devicePath_, data.data() + p, static_cast<uint32_t>(n), p, log);
  }
  log(LOG_LEVEL_DEBUG, "%s::NvmeWriteGeneral:NvmeWriteData: status = %d, %s\n", GeneralName(), status, Text(status));
  return status;
}

// ---- reads

int QN7DiagnosticImpl::readTable(const char* operation, uint16_t function, size_t length, std::vector<uint8_t>& out,
                                 LogCallback log) {
  logPath(operation, log);
  // The tables read through here share action 0xD003 and differ in function and length; hint 0
  // allows blocks of up to 1 MiB.
  return NvmeReadGeneral(out, {0xD003, function}, length, 0, log);
}

int QN7DiagnosticImpl::readMNTDataDeviceProperty(std::vector<uint8_t>& out, LogCallback log) {
  return readTable("readMNTDataDeviceProperty", 0x0001, 4096, out, log);
}

int QN7DiagnosticImpl::readMNTDataStatisticalInformation(std::vector<uint8_t>& out, LogCallback log) {
  // The length comes from a virtual method, so a derived family changes the size without a reader
  // of its own.
  return readTable("readMNTDataStatisticalInformation", 0x0002, StatisticsBytes(), out, log);
}

int QN7DiagnosticImpl::readMNTDataBadBlockTable(std::vector<uint8_t>& out, LogCallback log) {
  return readTable("readMNTDataBadBlockTable", 0x1001, BadBlockBytes(), out, log);
}

int QN7DiagnosticImpl::readMNTDataWorkLoadLog(std::vector<uint8_t>& out, LogCallback log) {
  return readTable("readMNTDataWorkLoadLog", 0x1004, 16384, out, log);
}

// The first 12 KB select the data; the rest follows at its offsets without a new command.
int QN7DiagnosticImpl::readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) {
  const char* name = "readMNTDataManufacturingInformation";
  logPath(name, log);
  // Full length from the start, so the copy and the loop below write in place; pages not reached
  // after a failure stay zero.
  out.assign(kManufacturingBytes, 0);
  std::vector<uint8_t> first;
  int status = NvmeReadGeneral(first, {0xD003, 0x0003}, kReportPageBytes, 0, log);
  std::copy(first.begin(), first.end(), out.begin());
  // Counts in sectors, 24 to a page. The 191 pages read here end at sector 4608, which is exactly
  // 2359296 bytes, so a new page size means new values for 24 and 4584 too.
  for (size_t s = 24; s <= 4584 && status == STATUS_SUCCESS; s += 24) {
    log(LOG_LEVEL_DEBUG, "QN7DiagnosticImpl::%s:NvmeReadGeneral size %lu pos %lu\n", name, Ul(kReportPageBytes),
        Ul(s * kSector));
    log(LOG_LEVEL_DEBUG, "QN7DiagnosticImpl::%s: Size %08lX offset %08lX\n", "NvmeReadGeneral", Ul(kReportPageBytes),
        Ul(s * kSector));
    status = issueNvmeReadData(devicePath_, out.data() + s * kSector, kReportPageBytes, s * kSector, log);
  }
  return status;
}

int QN7DiagnosticImpl::readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>& record,
                                                                std::vector<uint8_t>& out, LogCallback log) {
  logPath("readMNTDataLogicalToPhysicalMappingTable", log);
  if (record.size() != kSector) return STATUS_INVALID_SIZE;
  std::vector<uint16_t> words = DiagnosticCommandLog::WordsOf(record.data(), record.size());
  // The operation's codes replace the caller's first two words; the others go out as given.
  words[0] = 0xD003;
  words[1] = 0x2001;
  return NvmeReadGeneral(out, words, MappingTableBytes(), 0, log);
}

// Pages follow until the drive refuses one. Invalid Field in Command after at least one page
// is how the drive says the report ends; an unrecovered read error is a failure, with the
// pages read so far kept in `out`.
int QN7DiagnosticImpl::readMNTDataDebugReport(std::vector<uint8_t>& out, LogCallback log) {
  logPath("readMNTDataDebugReport", log);
  out.assign(size_t(kReportPages) * kReportPageBytes, 0);
  std::vector<uint8_t> page;
  int status = STATUS_SUCCESS;
  uint16_t index = 0;
  for (; index < kReportPages; ++index) {
    // Here each page is a command of its own, with the page number as the third word.
    status = NvmeReadGeneral(page, {0xD003, 0x1003, index}, kReportPageBytes, 0, log);
    if (status != STATUS_SUCCESS) break;
    std::copy(page.begin(), page.end(), out.begin() + size_t(index) * kReportPageBytes);
  }
  // The index is also the number of complete pages: a refusal at index 5 leaves five pages, 61440
  // bytes, and a full run keeps 4718592.
  out.resize(size_t(index) * kReportPageBytes);
  // A refusal of the very first page is still returned as an error, since nothing was read.
  if (status > 0 && (unsigned(status) & 0x7FF) == kInvalidFieldInCommand && index > 0) return STATUS_SUCCESS;
  if (status > 0 && (unsigned(status) & 0x7FF) == kUnrecoveredReadError)
    log(LOG_LEVEL_ERROR, "%s::readMNTDataDebugReport: unrecovered read error after %u pages\n", ClassName(), index);
  return status;
}

int QN7DiagnosticImpl::backupCapacitorDiagnosis(std::vector<uint8_t>& out, LogCallback log) {
  logPath("backupCapacitorDiagnosis", log);
  return NvmeReadGeneral(out, {0xD009, 0x0001}, kSector, 0, log);
}

int QN7DiagnosticImpl::recordRead(const char* operation, const std::vector<uint8_t>& record, uint16_t action,
                                  uint16_t function, const std::vector<size_t>& lengths, std::vector<uint8_t>& out,
                                  LogCallback log) {
  logPath(operation, log);
  if (record.size() != kSector) return STATUS_INVALID_SIZE;
  std::vector<uint16_t> words = DiagnosticCommandLog::WordsOf(record.data(), record.size());
  words[0] = action;
  words[1] = function;
  return withBEPaused(
      [&] {
        // This start value is what an empty list of lengths would return.
        int status = STATUS_UNSPECIFIED;
        // Tries the lengths in order and stops at the first success. An attempt goes through the
        // whole of NvmeReadGeneral, command included, and the status of the last one is returned.
        // On success `out` has the length that worked.
        for (size_t length : lengths)
          if ((status = NvmeReadGeneral(out, words, length, 0, log)) == STATUS_SUCCESS) break;
        return status;
      },
      log);
}

int QN7DiagnosticImpl::NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                                  LogCallback log) {
  // The candidates are 111104, 141312 and 211968 bytes, shortest first.
  return recordRead("NANDAnalysisBlockDiagnosis", record, 0xD005, 0x0001, {217 * kSector, 276 * kSector, 414 * kSector},
                    out, log);
}

int QN7DiagnosticImpl::NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                                   LogCallback log) {
  return recordRead("NANDAnalysisColumnDiagnosis", record, 0xD005, 0x0002, {20480}, out, log);
}

int QN7DiagnosticImpl::readDebugDump(std::vector<uint8_t>& out, LogCallback log) {
  logPath("readDebugDump", log);
  return withBEPaused([&] { return NvmeReadGeneral(out, {0xD004, 0x0001}, kSector, 0, log); }, log);
}

int QN7DiagnosticImpl::readSctStatus(std::vector<uint8_t>& out, LogCallback log) {
  uint8_t s[kSector];
  const int status = vendorStatusRead(s, log);
  log(LOG_LEVEL_DEBUG, "issueNvmeSctStatus: status = %d, %s\n", status, Text(status));
  if (status != STATUS_SUCCESS) return status;
  log(LOG_LEVEL_DEBUG, "issueNvmeSctStatus: Version %d, Revision %d, Vendor Mode %d, Boot %d, Op Mode %d, Throttle %d\n",
      s[0], s[1], s[2], s[3], s[4], s[6]);
  // Rebuilds the answer in another layout: the drive's bytes 2 and 4 go to 496 and 499, bytes
  // 32-35 to 500-503 and byte 1 to 511. Byte 0 is fixed and the rest stays zero. A failed read has
  // returned above and leaves `out` alone.
  out.assign(kSector, 0);
  out[0] = 3;
  out[496] = s[2];
  out[499] = s[4];
  std::memcpy(out.data() + 500, s + 32, 4);
  out[511] = s[1];
  return STATUS_SUCCESS;
}

// ---- writes and commands

int QN7DiagnosticImpl::writeMFGDataUniqueInformation(const std::vector<uint8_t>& data, LogCallback log) {
  logPath("writeMFGDataUniqueInformation", log);
  // Tested up front, so data of a wrong size does not reach the drive.
  if (data.size() != kSector) {
    log(LOG_LEVEL_ERROR, "%s::%s: Incorrect data size = %lu\n", ClassName(), "writeMFGDataUniqueInformation",
        Ul(data.size()));
    return STATUS_INVALID_SIZE;
  }
  return NvmeWriteGeneral(data, {0xD000, 0x0001}, 0, log);
}

// The caller's data is not what goes out: the block carries the family's key from the
// configuration.
int QN7DiagnosticImpl::guardWrite(uint16_t level, const std::vector<uint16_t>& words, LogCallback log) {
  ModeLevelGuards::Key key{};
  int status = ModeLevelGuards::Load(Family(), level, key, log);
  // Load fills the key only on success, so there is nothing to wipe on this path.
  if (status != STATUS_SUCCESS) return status;
  std::vector<uint8_t> block = ModeLevelGuards::Block(key);
  status = NvmeWriteGeneral(block, words, 0, log);
  // Both local copies are wiped whatever the write returned, which is why the status is kept and
  // returned last.
  ModeLevelGuards::Wipe(block.data(), block.size());
  ModeLevelGuards::Wipe(key.data(), key.size());
  return status;
}

int QN7DiagnosticImpl::setModeLevel1(const std::vector<uint8_t>&, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "%s::setModeLevelx: devicePath_.getPath() = %s\n", ClassName(), devicePath_->GetInterfacePath());
  return guardWrite(1, {0x0006, 0x0001}, log);
}

int QN7DiagnosticImpl::setModeLevel1048(const std::vector<uint8_t>&, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "%s::setModeLevelx: devicePath_.getPath() = %s\n", ClassName(), devicePath_->GetInterfacePath());
  // The registry name takes the level in decimal, while the command word has the same digits in
  // hex: 0x1048 is 4168, so the two cannot be swapped. With ACCESS_STORNVME the key does not go
  // through NvmeWriteGeneral but through the platform's select call followed by its E7 call.
  if (devicePath_->GetAccessType() != ACCESS_STORNVME) return guardWrite(1048, {0x0006, 0x1048}, log);
  ModeLevelGuards::Key key{};
  int status = ModeLevelGuards::Load(Family(), 1048, key, log);
  if (status != STATUS_SUCCESS) return status;
  status = Platform::SendVendorNvmeE3Select(devicePath_, log);
  // The key is copied into the payload only when the select call succeeded; its 32 bytes become
  // eight dwords with their order in memory unchanged.
  if (status == STATUS_SUCCESS) {
    std::vector<uint32_t> payload(ModeLevelGuards::kKeyBytes / 4);
    std::memcpy(payload.data(), key.data(), ModeLevelGuards::kKeyBytes);
    status = Platform::SendVendorNvmeE7(devicePath_, payload, log);
    ModeLevelGuards::Wipe(reinterpret_cast<uint8_t*>(payload.data()), ModeLevelGuards::kKeyBytes);
  }
  ModeLevelGuards::Wipe(key.data(), key.size());
  return status;
}

int QN7DiagnosticImpl::InitializeFirmwareRootPointerClear(uint16_t, LogCallback log) {
  logPath("InitializeFirmwareRootPointerClear", log);
  // The result is the folded one, so a completion dword other than zero makes it non-zero even
  // when the command itself succeeded.
  return shortVendorCommand(0xD006, 0x0001, log);
}

int QN7DiagnosticImpl::setBEModePaused(bool paused, LogCallback log) {
  // Nothing is sent when the wanted state is already recorded, so a repeated call costs no
  // command.
  if (paused == bePaused_) return STATUS_SUCCESS;
  log(LOG_LEVEL_DEBUG, "QN7DiagnosticImpl: %sing BE Mode\n", paused ? "paus" : "resum");
  // Function 1 pauses and 2 resumes. A non-zero completion counts as a refusal, because it makes
  // the folded status non-zero.
  const int status = shortVendorCommand(0xD008, paused ? 1 : 2, log);
  // A drive that refused keeps its background operations as they were.
  if (status == STATUS_SUCCESS) bePaused_ = paused;
  return status;
}

// The default for a family without a check of its own; QN4 overrides it.
int QN7DiagnosticImpl::checkSmartStatus(LogCallback) { return STATUS_SUCCESS; }

int QN7DiagnosticImpl::sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) {
  logPath("sendVendorCommand", log);
  // The policy sees the words before either route below is taken, so a refused command sends
  // nothing.
  const int refused = VendorCommandPolicy::CheckFreeForm("QN7DiagnosticImpl::sendVendorCommand", words, log);
  if (refused != STATUS_SUCCESS) return refused;
  if (devicePath_->GetAccessType() == ACCESS_STORNVME) return Platform::SendVendorNvmeE3Data(devicePath_, words, log);
  const int status = commandWrite(words, log);
  // Runs after a failed command as well, and its result is dropped. The ACCESS_STORNVME route
  // above returns without it.
  checkSmartStatus(log);
  return status;
}

int QN7DiagnosticImpl::VendorSpecificCommandRead(const std::vector<uint16_t>& words, std::vector<uint8_t>& out,
                                                 uint16_t sectors, LogCallback log) {
  const int refused = VendorCommandPolicy::CheckFreeForm("QN7DiagnosticImpl::VendorSpecificCommandRead", words, log);
  if (refused != STATUS_SUCCESS) return refused;
  log(LOG_LEVEL_DEBUG, "%s::VendorSpecificCommandRead: numberOfSectors = %hd\n", ClassName(), sectors);
  // Zero sectors means that the length is not known: one sector is read here and the loop below
  // fetches more. Otherwise the count sets the length, so 8 gives 4096 bytes.
  const int result = NvmeReadGeneral(out, words, size_t(std::max<uint16_t>(sectors, 1)) * kSector, 0, log);
  log(LOG_LEVEL_DEBUG, "%s::VendorSpecificCommandRead: retVal = %d\n", ClassName(), result);
  if (sectors != 0 || result != STATUS_SUCCESS) return result;
  int status = STATUS_SUCCESS;
  uint8_t piece[kSector];
  // A failed read is the normal end of the data: its status is logged and the first read's success
  // is returned. The other way out is the size limit, where status is still success, and the test
  // after the loop turns that into an error.
  while (out.size() < TransferLimit()) {
    status = sctReadData(piece, sizeof piece, log);
    log(LOG_LEVEL_DEBUG, "%s::VendorSpecificCommandRead: status = %d\n", ClassName(), status);
    if (status != STATUS_SUCCESS) break;
    // Appended only after a good read, so `out` grows by whole sectors.
    out.insert(out.end(), piece, piece + sizeof piece);
  }
  log(LOG_LEVEL_DEBUG,
      "%s::VendorSpecificCommandRead: break out of loop: result.size()/SECTOR_SIZE = %zd, status = %d, %s\n",
      ClassName(), out.size() / kSector, status, Text(status));
  if (status == STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s::VendorSpecificCommandRead: the drive sent more than %zu bytes\n", ClassName(),
        TransferLimit());
    return STATUS_TOO_MUCH_DATA;
  }
  return result;
}

int QN7DiagnosticImpl::VendorSpecificCommandWrite(const std::vector<uint16_t>& words,
                                                  const std::vector<uint8_t>& data, LogCallback log) {
  const int refused = VendorCommandPolicy::CheckFreeForm("QN7DiagnosticImpl::VendorSpecificCommandWrite", words, log);
  if (refused != STATUS_SUCCESS) return refused;
  log(LOG_LEVEL_DEBUG, "%s::VendorSpecificCommandWrite\n", ClassName());
  // Reached only with words the policy let through; empty data sends the command alone.
  return NvmeWriteGeneral(data, words, 0, log);
}

}  // namespace qel::zazorucore
