/*
 * Builds vendor commands as lists of 16-bit words, action code first and function code second, and
 * sends them through the inherited SCT helpers. Fixed operations supply their own codes, while
 * operations that take a caller's 512-byte record overwrite its first four bytes with theirs.
 * Free-form commands must first pass the reserved-code check. Where a SMART status query follows a
 * command, its result is dropped and the caller gets the status of the command. The methods here
 * assign no member field, so nothing carries over from one call to the next on this level.
 */
#include "diagnostics/WL7DiagnosticImpl.h"

#include <algorithm>

#include "ata/AtaUtil.h"
#include "paths/DevicePath.h"
#include "diagnostics/DiagnosticCommandLog.h"
#include "common/Status.h"
#include "diagnostics/VendorCommandPolicy.h"

namespace qel::zazorucore {
namespace {

// The pause in requestDebugDump between sending the request and the next command to the drive,
// five seconds.
constexpr uint32_t kDumpRequestMilliseconds = 5000;
constexpr size_t kSector = DiagnosticInterfaceImpl::kSectorSize;

// Low and High split a 32-bit parameter into two command words, and the commands here send the low
// word first: 0x12345678 goes out as 0x5678, 0x1234.
uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v); }
uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

// The sign picks the table: a positive status is looked up as an NVMe status, zero and negative
// ones as the program's own codes.
const char* Text(int status) {
  return status > 0 ? NVMeStatusToString(static_cast<unsigned>(status)) : StatusToString(status);
}

// A copy of the caller's record (its first 512 bytes) carrying the operation's own codes,
// so the caller's bytes never choose which command goes out.
std::vector<uint8_t> WithCodes(const std::vector<uint8_t>& record, uint16_t action, uint16_t function) {
  // Callers must have checked the length already: with fewer than 512 bytes the end of this range
  // would lie past the end of the record.
  std::vector<uint8_t> copy(record.begin(), record.begin() + kSector);
  // Codes are stored low byte first, so 0xF001 with function 0x0003 gives the bytes 01 F0 03 00.
  // Bytes 4 to 511 remain the caller's parameters.
  copy[0] = static_cast<uint8_t>(action);
  copy[1] = static_cast<uint8_t>(action >> 8);
  copy[2] = static_cast<uint8_t>(function);
  copy[3] = static_cast<uint8_t>(function >> 8);
  return copy;
}

// True means the caller has to stop with STATUS_INVALID_SIZE. A record longer than a sector is
// accepted.
bool RecordTooShort(const std::vector<uint8_t>& record, LogCallback log) {
  if (record.size() >= kSector) return false;
  log(LOG_LEVEL_ERROR, "issueSctWriteCmd: The writeCmd = %zd, is less than the minimum SECTOR_SIZE = %d\n",
      record.size(), static_cast<int>(kSector));
  return true;
}

}  // namespace

int WL7DiagnosticImpl::GetDiagnosticType(LogCallback) { return 2; }

void WL7DiagnosticImpl::logPath(const char* operation, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::%s: devicePath_.getPath() = %s\n", operation,
      devicePath_->GetInterfacePath());
}

int WL7DiagnosticImpl::readThenStatus(const char* operation, const std::vector<uint16_t>& words, size_t length,
                                      std::vector<uint8_t>& out, LogCallback log) {
  logPath(operation, log);
  const int status = readMNTGeneral(out, words, length, true, log);
  // The query runs after success and failure alike, and the status returned is still that of the
  // read.
  checkSmartStatus(log);
  return status;
}

// For commands that carry no payload: issueSctWriteCmd still gets a zeroed one-sector buffer.
// Neither the path nor the SMART status is handled here, so each caller decides on both.
int WL7DiagnosticImpl::nonData(const std::vector<uint16_t>& words, LogCallback log) {
  std::vector<uint8_t> buffer(kSector, 0);
  return issueSctWriteCmd(buffer, buffer.size(), words, log);
}

int WL7DiagnosticImpl::nonDataStatusOnFailure(const char* operation, const std::vector<uint16_t>& words,
                                              LogCallback log) {
  logPath(operation, log);
  const int status = nonData(words, log);
  // Unlike nonDataThenStatus, this asks for the SMART status just when the command failed, so a
  // successful command is followed by no further traffic from here.
  if (status != STATUS_SUCCESS) checkSmartStatus(log);
  return status;
}

// ---- maintenance data and dumps

int WL7DiagnosticImpl::readMNTDataDeviceProperty(std::vector<uint8_t>& out, LogCallback log) {
  // The braces hold the action and function code, and 1024 is the length in bytes, two sectors.
  return readThenStatus("readMNTDataDeviceProperty", {0xD003, 0x0001}, 1024, out, log);
}

// No length is given here, unlike in the fixed-size reads around it. The old contents of out are
// gone even if the read fails, and no SMART status query follows.
int WL7DiagnosticImpl::readMNTDataStatisticalInformation(std::vector<uint8_t>& out, LogCallback log) {
  logPath("readMNTDataStatisticalInformation", log);
  out.clear();
  return readCmdCommonHeaderPage(out, {0xD003, 0x0002}, log);
}

int WL7DiagnosticImpl::readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) {
  // 3072 sectors of 512 bytes make 1,572,864 bytes, or 1.5 MiB.
  return readThenStatus("readMNTDataManufacturingInformation", {0xD003, 0x0003}, 3072 * kSector, out, log);
}

int WL7DiagnosticImpl::readMNTDataShippingEvaluationResult(std::vector<uint8_t>& out, LogCallback log) {
  return readThenStatus("readMNTDataShippingEvaluationResult", {0xD003, 0x0005}, kSector, out, log);
}

int WL7DiagnosticImpl::readMNTDataBadBlockTable(std::vector<uint8_t>& out, LogCallback log) {
  // 64 sectors make 32,768 bytes.
  return readThenStatus("readMNTDataBadBlockTable", {0xD003, 0x1001}, 64 * kSector, out, log);
}

int WL7DiagnosticImpl::readMNTDataWorkLoadLog(std::vector<uint8_t>& out, LogCallback log) {
  // 32 sectors make 16,384 bytes.
  return readThenStatus("readMNTDataWorkLoadLog", {0xD003, 0x1004}, 32 * kSector, out, log);
}

int WL7DiagnosticImpl::readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>& record,
                                                                std::vector<uint8_t>& out, LogCallback log) {
  logPath("readMNTDataLogicalToPhysicalMappingTable", log);
  // Exactly 512 bytes are required, while the NAND operations below also take longer records. The
  // refusal comes before out is cleared, so its old contents survive.
  if (record.size() != kSector) return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> block = WithCodes(record, 0xD003, 0x2001);
  out.clear();
  // The whole block is turned into command words, so the caller's bytes from offset 4 on travel
  // along as parameters behind the fixed codes.
  return readCmdCommonHeaderPage(out, DiagnosticCommandLog::WordsOf(block.data(), block.size()), log);
}

// Serves the saved and the current dump, which differ only in the function code, 1 or 4. Functions
// 2 and 3 of the same action 0xC000 are sent by driveFreeze and driveUnfreeze, so a wrong code
// here would not just read other data.
int WL7DiagnosticImpl::headerPageDump(const char* operation, uint16_t function, std::vector<uint8_t>& out,
                                      LogCallback log) {
  logPath(operation, log);
  out.clear();
  const int status = readCmdCommonHeaderPage(out, {0xC000, function}, log);
  checkSmartStatus(log);
  return status;
}

int WL7DiagnosticImpl::readEncryptedDumpSavedDSD(std::vector<uint8_t>& out, LogCallback log) {
  return headerPageDump("readEncryptedDumpSavedDSD", 0x0001, out, log);
}

int WL7DiagnosticImpl::readEncryptedDumpCurrentDSD(std::vector<uint8_t>& out, LogCallback log) {
  return headerPageDump("readEncryptedDumpCurrentDSD", 0x0004, out, log);
}

int WL7DiagnosticImpl::backupCapacitorDiagnosis(std::vector<uint8_t>& out, LogCallback log) {
  return readThenStatus("backupCapacitorDiagnosis", {0xD008, 0x0001}, kSector, out, log);
}

int WL7DiagnosticImpl::internalParameterEraseCountModifierRead(std::vector<uint8_t>& out, LogCallback log) {
  return readThenStatus("internalParameterEraseCountModifierRead", {0xD00B, 0x0001}, kSector, out, log);
}

// ---- commands without data

int WL7DiagnosticImpl::nonDataThenStatus(const char* operation, const std::vector<uint16_t>& words,
                                         LogCallback log) {
  logPath(operation, log);
  const int status = nonData(words, log);
  // Asked whatever the command gave; the command's status is what gets returned.
  checkSmartStatus(log);
  return status;
}

int WL7DiagnosticImpl::driveFreeze(LogCallback log) { return nonDataThenStatus("driveFreeze", {0xC000, 0x0002}, log); }

int WL7DiagnosticImpl::driveUnfreeze(LogCallback log) {
  return nonDataThenStatus("driveUnfreeze", {0xC000, 0x0003}, log);
}

// This code pair is on the reserved list, so sendVendorCommand refuses it and callers have to come
// through here. The same holds for the dump data erase below.
int WL7DiagnosticImpl::clearMNTDataStatisticalInformationErase(LogCallback log) {
  return nonDataThenStatus("clearMNTDataStatisticalInformationErase", {0xD002, 0x0001}, log);
}

int WL7DiagnosticImpl::clearMNTDataDumpDataErase(LogCallback log) {
  return nonDataThenStatus("clearMNTDataDumpDataErase", {0xD002, 0x0006}, log);
}

// The caller's words go behind the fixed action code, so the first of them lands in the function
// code position: {0x0001, 0x0005} is sent as {0xF300, 0x0001, 0x0005}.
int WL7DiagnosticImpl::systemTestControl(const std::vector<uint16_t>& words, LogCallback log) {
  logPath("systemTestControl", log);
  std::vector<uint16_t> command{0xF300};
  command.insert(command.end(), words.begin(), words.end());
  std::vector<uint8_t> buffer(kSector, 0);
  int status = issueSctWriteCmd(buffer, buffer.size(), command, log);
  // After a failed send the SCT status check is skipped, and the caller gets the status of the
  // send.
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "WL7DiagnosticImpl::systemTestControl: issueSctWriteCmd failed\n");
    checkSmartStatus(log);
    return status;
  }
  // Reached only after a successful send; from here on the result of this check is what the caller
  // sees.
  status = issueSctCheckStatus(log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_ERROR, "WL7DiagnosticImpl::systemTestControl: issueSctCheckStatus failed\n");
  return status;
}

int WL7DiagnosticImpl::internalParameterEraseCountModifierWrite(uint32_t value, LogCallback log) {
  log(LOG_LEVEL_DEBUG,
      "WL7DiagnosticImpl::internalParameterEraseCountModifierWrite: devicePath_.getPath() = %s, eraseCountModifier = "
      "0x%8X\n",
      devicePath_->GetInterfacePath(), value);
  // The value fills words 2 and 3, low half first: 0x00010002 is sent as 0x0002, 0x0001. No SMART
  // status query follows, even on failure.
  return nonData({0xD00B, 0x0002, Low(value), High(value)}, log);
}

int WL7DiagnosticImpl::internalParameterPOSModifierSet(uint32_t value, LogCallback log) {
  log(LOG_LEVEL_DEBUG,
      "WL7DiagnosticImpl::internalParameterPOSModifierSet: devicePath_.getPath() = %s, posModifier = 0x%8X\n",
      devicePath_->GetInterfacePath(), value);
  // Same word layout as the erase count modifier, with function code 3 in place of 2.
  return nonData({0xD00B, 0x0003, Low(value), High(value)}, log);
}

int WL7DiagnosticImpl::requestDebugDump(uint16_t value, LogCallback log) {
  logPath("requestDebugDump", log);
  const int status = nonData({0xD004, 0x0001, value}, log);
  // The wait comes before the SMART status query, and it also runs when the request failed, so the
  // calling thread is held for about five seconds in either case.
  Sleep(kDumpRequestMilliseconds);
  checkSmartStatus(log);
  return status;
}

int WL7DiagnosticImpl::InitializeFirmwareRootPointerClear(uint16_t value, LogCallback log) {
  // The caller's value travels as word 2, behind the fixed codes. The pair is reserved, so the
  // free-form commands do not let it through.
  return nonDataStatusOnFailure("InitializeFirmwareRootPointerClear", {0xD006, 0x0001, value}, log);
}

int WL7DiagnosticImpl::sendVendorC001F2(LogCallback log) {
  return nonDataStatusOnFailure("sendVendorC001F2", {0xC001, 0x0002}, log);
}

int WL7DiagnosticImpl::sendVendorC001F4(uint16_t a, uint16_t b, LogCallback log) {
  return nonDataStatusOnFailure("sendVendorC001F4", {0xC001, 0x0004, a, b}, log);
}

int WL7DiagnosticImpl::sendVendorC001F5(uint16_t a, uint16_t b, LogCallback log) {
  return nonDataStatusOnFailure("sendVendorC001F5", {0xC001, 0x0005, a, b}, log);
}

int WL7DiagnosticImpl::sendVendorD001F1(LogCallback log) {
  return nonDataStatusOnFailure("sendVendorD001F1", {0xD001, 0x0001}, log);
}

int WL7DiagnosticImpl::DebugMarkerLogging(uint32_t timestamp, uint32_t markerId, LogCallback log) {
  log(LOG_LEVEL_DEBUG,
      "WL7DiagnosticImpl::DebugMarkerLogging: devicePath_.getPath() = %s, timestamp = 0x%8X, markerID = 0x%8X\n",
      devicePath_->GetInterfacePath(), timestamp, markerId);
  // Six words in all: the codes, then the timestamp in words 2 and 3 and the marker in words 4 and
  // 5, each low half first.
  return nonData({0xF400, 0x0001, Low(timestamp), High(timestamp), Low(markerId), High(markerId)}, log);
}

// ---- data to the drive

int WL7DiagnosticImpl::writeExact512(const char* refusal, const std::vector<uint8_t>& data,
                                     const std::vector<uint16_t>& words, LogCallback log) {
  // Data of a wrong size is refused before anything is sent. The text in refusal is itself the log
  // format, so it must take the size as its one argument.
  if (data.size() != kSector) {
    log(LOG_LEVEL_ERROR, refusal, data.size());
    return STATUS_INVALID_SIZE;
  }
  // The payload and the command words are passed separately, so data holds only the bytes to be
  // written and no codes.
  const int status = sctWriteGeneral2(data, words, log);
  checkSmartStatus(log);
  return status;
}

int WL7DiagnosticImpl::writeMFGDataUniqueInformation(const std::vector<uint8_t>& data, LogCallback log) {
  logPath("writeMFGDataUniqueInformation", log);
  return writeExact512("WL7DiagnosticImpl::writeMFGDataUniqueInformation: Incorrect data size = %zd\n", data,
                       {0xD000, 0x0001}, log);
}

int WL7DiagnosticImpl::setModeLevel1(const std::vector<uint8_t>& data, LogCallback log) {
  logPath("setModeLevel1", log);
  // The two mode level operations share the action code 0x0006 and the refusal text; only the
  // function code, 0x0001 or 0x1048, tells them apart.
  return writeExact512("WL7DiagnosticImpl::setModeLevelx: Incorrect data size = %zd\n", data, {0x0006, 0x0001}, log);
}

int WL7DiagnosticImpl::setModeLevel1048(const std::vector<uint8_t>& data, LogCallback log) {
  logPath("setModeLevel1048", log);
  return writeExact512("WL7DiagnosticImpl::setModeLevelx: Incorrect data size = %zd\n", data, {0x0006, 0x1048}, log);
}

int WL7DiagnosticImpl::VendorAddressRead(uint32_t a, uint32_t b, uint16_t sectors, uint16_t d,
                                         std::vector<uint8_t>& out, LogCallback log) {
  logPath("VendorAddressRead", log);
  // Words 2 and 3 stay zero, a fills words 4 and 5, b words 6 and 7, and the sector count and d
  // follow. The count also sets the read length, so 8 sectors ask for 4096 bytes.
  return readMNTGeneral(out, {0xF002, 0x0001, 0, 0, Low(a), High(a), Low(b), High(b), sectors, d},
                        size_t(sectors) * kSector, true, log);
}

int WL7DiagnosticImpl::VendorAddressWrite(uint32_t a, uint32_t b, uint16_t c, uint16_t d,
                                          const std::vector<uint8_t>& data, LogCallback log) {
  logPath("VendorAddressWrite", log);
  // Same layout as in VendorAddressRead, with c in the place of the sector count. The SMART status
  // is not asked for afterwards.
  return sctWriteGeneral2(data, {0xF002, 0x0002, 0, 0, Low(a), High(a), Low(b), High(b), c, d}, log);
}

// ---- physical NAND access and NAND analysis

int WL7DiagnosticImpl::blockTranslation(const std::vector<uint8_t>& record, uint16_t function,
                                        std::vector<uint8_t>& out, LogCallback log) {
  // The length check has to come before WithCodes, which copies 512 bytes without checking.
  if (RecordTooShort(record, log)) return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> block = WithCodes(record, 0xF001, function);
  log(LOG_LEVEL_ERROR, "PhysicalNANDAccessBlockTranslationCommon: smart write actionCode = 0x%X, functionCode = 0x%X\n",
      0xF001, function);
  // Bytes 4 to 9 are the first six after the codes, so the log shows what the caller supplied.
  log(LOG_LEVEL_ERROR, "PhysicalNANDAccessBlockTranslationCommon: 0x%X 0x%X 0x%X 0x%X 0x%X 0x%X\n", block[4],
      block[5], block[6], block[7], block[8], block[9]);
  // The answer is read as a single sector. Its status is kept across the SMART status query below
  // and returned.
  const int status = sctReadGeneralWithRecord(out, block, kSector, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_ERROR, "sctReadGeneral: failed. status = %d, %s\n", status, Text(status));
  checkSmartStatus(log);
  return status;
}

// The common path of the record-driven reads: check the length, put in the operation's codes,
// read, then query the SMART status. codeLog is a log format and must take the action and function
// code, in that order.
int WL7DiagnosticImpl::recordRead(const std::vector<uint8_t>& record, uint16_t action, uint16_t function,
                                  size_t length, const char* codeLog, std::vector<uint8_t>& out, LogCallback log) {
  if (RecordTooShort(record, log)) return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> block = WithCodes(record, action, function);
  log(LOG_LEVEL_ERROR, codeLog, action, function);
  const int status = sctReadGeneralWithRecord(out, block, length, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_ERROR, "sctReadGeneral: failed. status = %d, %s\n", status, Text(status));
  checkSmartStatus(log);
  return status;
}

int WL7DiagnosticImpl::PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>& record,
                                                            std::vector<uint8_t>& out, LogCallback log) {
  return blockTranslation(record, 0x0001, out, log);
}

int WL7DiagnosticImpl::PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>& record,
                                                            std::vector<uint8_t>& out, LogCallback log) {
  return blockTranslation(record, 0x0007, out, log);
}

int WL7DiagnosticImpl::PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>& record,
                                                               std::vector<uint8_t>& out, LogCallback log) {
  // 36,864 bytes are 72 sectors; the F6 variant reads the same amount.
  return recordRead(record, 0xF001, 0x0002, 36864,
                    "issueSctWriteCmd: smart write actionCode = 0x%x, functionCode = 0x%x\n", out, log);
}

int WL7DiagnosticImpl::PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>& record,
                                                                 std::vector<uint8_t>& out, LogCallback log) {
  return recordRead(record, 0xF001, 0x0006, 36864,
                    "issueSctWriteCmd: smart write actionCode = 0x%x, functionCode = 0x%x\n", out, log);
}

int WL7DiagnosticImpl::NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                                  LogCallback log) {
  // 105,984 bytes are 207 sectors.
  return recordRead(record, 0xD005, 0x0001, 105984,
                    "NANDAnalysisCommon: smart write actionCode = 0x%04X, functionCode = 0x%04X\n", out, log);
}

int WL7DiagnosticImpl::NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                                   LogCallback log) {
  // 20,480 bytes are 40 sectors.
  return recordRead(record, 0xD005, 0x0002, 20480,
                    "NANDAnalysisCommon: smart write actionCode = 0x%04X, functionCode = 0x%04X\n", out, log);
}

int WL7DiagnosticImpl::PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>& record,
                                                                const std::vector<uint8_t>& data, LogCallback log) {
  if (RecordTooShort(record, log)) return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> block = WithCodes(record, 0xF001, 0x0003);
  log(LOG_LEVEL_ERROR, "issueSctWriteCmd: smart write actionCode = 0x%x, functionCode = 0x%x\n", 0xF001, 0x0003);
  // Here the command goes in as the 512-byte block, whereas sctWriteGeneral2 takes a list of
  // words. The size of data is not checked at this level.
  const int status = sctWriteGeneral1(data, block, log);
  checkSmartStatus(log);
  return status;
}

int WL7DiagnosticImpl::PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>& record, LogCallback log) {
  if (RecordTooShort(record, log)) return STATUS_INVALID_SIZE;
  const std::vector<uint8_t> block = WithCodes(record, 0xF001, 0x0004);
  log(LOG_LEVEL_ERROR, "issueSctWriteCmd: smart write actionCode = 0x%x, functionCode = 0x%x\n", 0xF001, 0x0004);
  // An erase has no payload, so this buffer is zeroed; the caller's parameters reach the drive
  // command through the words made from block.
  std::vector<uint8_t> buffer(kSector, 0);
  int status = issueSctWriteCmd(buffer, buffer.size(), DiagnosticCommandLog::WordsOf(block.data(), block.size()), log);
  // The SCT status is checked only if the send succeeded, and the assignment inside the condition
  // makes that check's result the one returned. A failed send keeps its own status.
  if (status == STATUS_SUCCESS && (status = issueSctCheckStatus(log)) != STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "WL7DiagnosticImpl::PhysicalNANDAccessEraseByPhysicalAddress: issueSctCheckStatus failed\n");
  // Runs on both outcomes, but only after the SCT status check, so it does not come between the
  // erase and that check.
  checkSmartStatus(log);
  return status;
}

// ---- status and vendor commands

int WL7DiagnosticImpl::readSctStatus(std::vector<uint8_t>& out, LogCallback log) { return sctStatusInto(out, log); }

// The methods here that call this after a command ignore its result, so a status it reports
// reaches only those who call it directly.
int WL7DiagnosticImpl::checkSmartStatus(LogCallback log) { return sendSmartReturnStatus(log); }

int WL7DiagnosticImpl::sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) {
  logPath("sendVendorCommand", log);
  // Refusing ahead of nonData keeps reserved codes from being sent; a refused call makes no SMART
  // status query either.
  const int refused = VendorCommandPolicy::CheckFreeForm("WL7DiagnosticImpl::sendVendorCommand", words, log);
  if (refused != STATUS_SUCCESS) return refused;
  const int status = nonData(words, log);
  checkSmartStatus(log);
  return status;
}

// With a sector count of 0 the drive decides the length: 512-byte pieces follow until one
// is refused, but never more than one transfer may move.
int WL7DiagnosticImpl::VendorSpecificCommandRead(const std::vector<uint16_t>& words, std::vector<uint8_t>& out,
                                                 uint16_t sectors, LogCallback log) {
  // A refusal returns before out is touched.
  const int refused = VendorCommandPolicy::CheckFreeForm("WL7DiagnosticImpl::VendorSpecificCommandRead", words, log);
  if (refused != STATUS_SUCCESS) return refused;
  log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::VendorSpecificCommandRead: numberOfSectors = %hd\n", sectors);
  // A count of 0 still asks for one sector, so 0 and 1 both start with 512 bytes, and 8 asks for
  // 4096.
  int result = readMNTGeneral(out, words, size_t(std::max<uint16_t>(sectors, 1)) * kSector, true, log);
  log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::VendorSpecificCommandRead: retVal = %d\n", result);
  if (sectors == 0) {
    int status = STATUS_SUCCESS;
    uint8_t piece[kSector];
    // The size is tested before each piece, counting what the first read left in out, so the total
    // cannot grow without end if the drive keeps answering.
    while (out.size() < TransferLimit()) {
      status = sctReadData(piece, sizeof piece, log);
      log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::VendorSpecificCommandRead: status = %d\n", status);
      // A refused piece is the normal end of the data. Its status is logged but not returned:
      // result keeps the outcome of the first read.
      if (status != STATUS_SUCCESS) break;
      // Appended only after a successful read, so out never receives the contents of a refused
      // piece.
      out.insert(out.end(), piece, piece + sizeof piece);
    }
    log(LOG_LEVEL_DEBUG,
        "WL7DiagnosticImpl::VendorSpecificCommandRead: break out of loop: result.size()/SECTOR_SIZE = %zd, status = "
        "%d, %s\n",
        out.size() / kSector, status, Text(status));
    // The loop breaks on any other status, so success here means that it stopped at the size
    // limit. That replaces the result of the first read, though the data gathered so far stays in
    // out.
    if (status == STATUS_SUCCESS) {
      log(LOG_LEVEL_ERROR, "WL7DiagnosticImpl::VendorSpecificCommandRead: the drive sent more than %zu bytes\n",
          TransferLimit());
      result = STATUS_TOO_MUCH_DATA;
    }
  }
  checkSmartStatus(log);
  return result;
}

int WL7DiagnosticImpl::VendorSpecificCommandWrite(const std::vector<uint16_t>& words,
                                                  const std::vector<uint8_t>& data, LogCallback log) {
  const int refused = VendorCommandPolicy::CheckFreeForm("WL7DiagnosticImpl::VendorSpecificCommandWrite", words, log);
  if (refused != STATUS_SUCCESS) return refused;
  log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::VendorSpecificCommandWrite");
  // The caller's words go out unchanged, and the data size is not checked at this level.
  const int status = sctWriteGeneral2(data, words, log);
  checkSmartStatus(log);
  return status;
}

int WL7DiagnosticImpl::GetThermalThresholds(std::vector<uint8_t>& out, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::GetThermalThresholds");
  // This command only makes the request; out is filled by the SCT status read at the end. If the
  // command fails, that read is skipped and out stays as it was.
  const int status = nonData({0xFFFF, 0x0003}, log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "WL7DiagnosticImpl::GetThermalThresholds: write cmd failed.status: %d: (%s)\n", status,
        Text(status));
    return status;
  }
  return sctStatusInto(out, log);
}

int WL7DiagnosticImpl::SetThermalThresholds(std::vector<uint8_t>& out, uint16_t a, uint16_t b, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::SetThermalThresholds");
  // Uses the same action code 0xFFFF as GetThermalThresholds, with function 1 and the two values
  // as words 2 and 3. The one-sector answer lands in out through a single call, with no separate
  // SCT status read.
  return readMNTGeneral(out, {0xFFFF, 0x0001, a, b}, kSector, false, log);
}

}  // namespace qel::zazorucore
