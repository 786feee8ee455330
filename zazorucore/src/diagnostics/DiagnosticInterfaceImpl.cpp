/*
 * Moves SCT commands and data between the host and a drive through AtaUtil, and holds the default
 * answers for diagnostic operations that a derived class does not override. A read sends a command
 * block, polls the drive until it no longer reports a running command, then pulls the data in
 * pieces. A write takes the same path with the data going out, and polls once more at the end. A
 * failed step ends the exchange with its status. The steps share the device path, the sleep
 * function and the transfer limit kept in the object.
 */
#include "diagnostics/DiagnosticInterfaceImpl.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "ata/AtaUtil.h"
#include "diagnostics/DiagnosticCommandLog.h"
#include "paths/PlatformDevicePath.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

// The one status that makes statusLoop wait and ask again. It has to equal what
// AtaUtil::SctCheckStatus returns while a command is in progress, or the loop would give up on the
// first poll.
constexpr int kStillRunning = -20;

// Picks the message table by sign: 5 is looked up as an NVMe status, while 0 and -7 go to
// StatusToString.
const char* Text(int status) {
  return status > 0 ? NVMeStatusToString(static_cast<unsigned>(status)) : StatusToString(status);
}

}  // namespace

void DiagnosticInterfaceImpl::DefaultSleep(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// ---- SCT transport

int DiagnosticInterfaceImpl::sctReadData(uint8_t* buffer, size_t length, LogCallback log) {
  // Checked before the buffer is touched, so an oversized request changes no memory and sends
  // nothing. A length equal to the limit still passes.
  if (length > TransferLimit()) {
    log(LOG_LEVEL_ERROR, "sctReadData: transferSize = %zu is more than %zu\n", length, TransferLimit());
    return STATUS_TOO_MUCH_DATA;
  }
  // Cleared up front so that after a failure the pieces never requested read as zeros, not as old
  // content; sctReadGeneral hands the buffer on in that case too.
  std::memset(buffer, 0, length);
  // The last piece takes what is left: 20480 bytes go as 8192, 8192 and 4096. A length of zero
  // skips the loop and counts as success.
  for (size_t at = 0; at < length; at += kSctPieceBytes) {
    const uint32_t piece = static_cast<uint32_t>(std::min(kSctPieceBytes, length - at));
    log(LOG_LEVEL_ERROR, "sctReadData: before SctReadData\n");
    const int status = AtaUtil::SctReadData(devicePath_, buffer + at, piece, log);
    if (status != STATUS_SUCCESS) {
      log(LOG_LEVEL_ERROR, "sctReadData: smart read failed, transferSize = %d status = %d, %s\n", piece, status,
          Text(status));
      return status;
    }
  }
  log(LOG_LEVEL_DEBUG, "sctReadData: smart read data returned OK\n");
  return STATUS_SUCCESS;
}

int DiagnosticInterfaceImpl::sctWriteData(const std::vector<uint8_t>& data, LogCallback log) {
  if (data.size() > TransferLimit()) {
    log(LOG_LEVEL_ERROR, "sctWriteData: transferSize = %zu is more than %zu\n", data.size(), TransferLimit());
    return STATUS_TOO_MUCH_DATA;
  }
  // Pieces go out in order, 9216 bytes as 8192 and then 1024. When a later piece fails, the
  // earlier ones have already been passed on. An empty vector sends nothing and returns
  // STATUS_SUCCESS.
  for (size_t at = 0; at < data.size(); at += kSctPieceBytes) {
    const uint32_t piece = static_cast<uint32_t>(std::min(kSctPieceBytes, data.size() - at));
    log(LOG_LEVEL_ERROR, "sctWriteData: before SctWriteData\n");
    const int status = AtaUtil::SctWriteData(devicePath_, data.data() + at, piece, log);
    if (status != STATUS_SUCCESS) {
      log(LOG_LEVEL_ERROR, "sctWriteData: smart write failed, transferSize = %d status = %d, %s\n", piece, status,
          Text(status));
      return status;
    }
  }
  log(LOG_LEVEL_DEBUG, "sctWriteData: smart write data returned OK\n");
  return STATUS_SUCCESS;
}

// Polls the SCT status while the drive still runs the command: at most kStatusPolls reads,
// kStatusPollMilliseconds apart.
int DiagnosticInterfaceImpl::statusLoop(uint8_t* buffer, const char* failure, LogCallback log) {
  log(LOG_LEVEL_ERROR, "issueSctCheckStatus: before SctCheckStatus loop\n");
  int status = STATUS_UNSPECIFIED;
  for (int attempt = 1; attempt <= kStatusPolls; ++attempt) {
    status = AtaUtil::SctCheckStatus(devicePath_, buffer, 512, log);
    if (status == STATUS_SUCCESS) return status;
    // Only the still-running status earns another poll; a different failure ends the loop at once.
    // The second test drops the wait after the last poll, so 61 polls have 60 waits of 500 ms
    // between them, about 30 seconds. A drive still busy then yields kStillRunning as the result.
    if (status != kStillRunning || attempt == kStatusPolls) break;
    Sleep(kStatusPollMilliseconds);
  }
  // The failure text is itself the format string, so it must take an int and then a string, as the
  // texts of both callers do.
  log(LOG_LEVEL_ERROR, failure, status, Text(status));
  return status;
}

// For callers that need only the outcome: the status sector lands in a local buffer and is dropped
// on return. The transfer methods call it between command and data, so that no data moves while
// the drive still reports the command as running.
int DiagnosticInterfaceImpl::issueSctCheckStatus(LogCallback log) {
  uint8_t buffer[512] = {};
  return statusLoop(buffer,
                    "DiagnosticInterfaceImpl::issueSctCheckStatus(1) AtaUtil::sctCheckStatus failed, status = %d, %s\n",
                    log);
}

int DiagnosticInterfaceImpl::sctStatusInto(std::vector<uint8_t>& out, LogCallback log) {
  // The loop gets a raw pointer, so the vector needs its full size first. Resizing keeps old
  // bytes, so the content counts only when STATUS_SUCCESS comes back.
  out.resize(512);
  return statusLoop(out.data(),
                    "DiagnosticInterfaceImpl::issueSctCheckStatus(2) AtaUtil::sctCheckStatus failed, status = %d, %s\n",
                    log);
}

// Builds a command block from 16-bit words and sends it. bufferLength is the size the buffer must
// have at least, not the number of bytes sent: that is 512 in each case, which is why a shorter
// length is refused.
int DiagnosticInterfaceImpl::issueSctWriteCmd(std::vector<uint8_t>& buffer, size_t bufferLength,
                                              const std::vector<uint16_t>& words, LogCallback log) {
  if (bufferLength < kSectorSize) {
    log(LOG_LEVEL_ERROR, "issueSctWriteCmd: The dataSize = %zd, is less than the minimum SECTOR_SIZE = %d\n",
        bufferLength, static_cast<int>(kSectorSize));
    return STATUS_TOO_MUCH_DATA;
  }
  // Each word fills two bytes, so 256 words just fit a length of 512 and 257 are refused. Whatever
  // the length, only the first 256 words lie within the 512 bytes sent.
  if (bufferLength < 2 * words.size()) {
    log(LOG_LEVEL_ERROR, "issueSctWriteCmd: The dataSize = %zu is too small for %zu cmd words\n", bufferLength,
        words.size());
    return STATUS_TOO_MUCH_DATA;
  }
  // Grows the buffer if needed, never shrinks it, and zeroes all of it, so the bytes after the
  // last word go to the drive as zeros.
  buffer.assign(std::max(buffer.size(), bufferLength), 0);
  // Low byte first, whatever the byte order of the host: the word 0xC001 is stored as 01 C0.
  for (size_t i = 0; i < words.size(); ++i) {
    buffer[2 * i] = static_cast<uint8_t>(words[i]);
    buffer[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
  }
  DiagnosticCommandLog::Words("issueSctWriteCmd", words, log);
  const int status = AtaUtil::SctWriteCommand(devicePath_, buffer.data(), 512, log);
  if (status != STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "issueSctWriteCmd: smart write failed. status = %d, %s\n", status, Text(status));
  return status;
}

// Waits for a command sent earlier to finish, then reads length bytes and appends them to out.
// Appending lets readCmdCommonHeaderPage add pages behind its header. out and buffer must be
// different vectors.
int DiagnosticInterfaceImpl::sctReadGeneral(std::vector<uint8_t>& out, std::vector<uint8_t>& buffer, size_t length,
                                            LogCallback log) {
  int status = issueSctCheckStatus(log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR,
        "DiagnosticInterfaceImpl::sctReadGeneral AtaUtil::issueSctCheckStatus failed, status = %d, %s\n", status,
        Text(status));
    return status;
  }
  // The limit covers what out already holds plus the new bytes, and testing length first keeps the
  // subtraction from wrapping. With the default of 33554432 and 512 bytes in out, a length of
  // 33553920 passes and one byte more is refused.
  if (length > TransferLimit() || out.size() > TransferLimit() - length) {
    log(LOG_LEVEL_ERROR, "DiagnosticInterfaceImpl::sctReadGeneral: %zu more bytes after %zu is more than %zu\n",
        length, out.size(), TransferLimit());
    return STATUS_TOO_MUCH_DATA;
  }
  if (buffer.size() < length) buffer.resize(length);
  status = sctReadData(buffer.data(), length, log);
  // Runs even when the read failed, so out grows by length either way and callers have to go by
  // the status, not by its size. The end is given by length because buffer can be larger.
  out.insert(out.end(), buffer.begin(), buffer.begin() + length);
  return status;
}

// Sends a command made of words and, when read is set, fetches its data into out. The length is
// also passed to issueSctWriteCmd, so a value under 512 fails before a command goes out, even when
// nothing is to be read.
int DiagnosticInterfaceImpl::readMNTGeneral(std::vector<uint8_t>& out, const std::vector<uint16_t>& words,
                                            size_t length, bool read, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "DiagnosticInterfaceImpl::readMNTGeneral: devicePath.getPath() = %s\n",
      devicePath_->GetInterfacePath());
  // One buffer serves both phases, the command block first and then the data. sctReadData clears
  // the part it uses, so no command bytes show up in the result.
  std::vector<uint8_t> buffer(std::max(length, kSectorSize), 0);
  const int status = issueSctWriteCmd(buffer, length, words, log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "sctReadGeneral: smart write failed. status = %d, %s\n", status, Text(status));
    return status;
  }
  log(LOG_LEVEL_ERROR, "sctReadGeneral: smart write OK\n");
  // Without a read the exchange ends once the command was sent: out keeps its content and the
  // drive's completion is not polled here.
  if (!read) return status;
  // Emptied only now, so a command that could not be sent leaves out untouched, while
  // sctReadGeneral, which appends, starts from nothing.
  out.clear();
  return sctReadGeneral(out, buffer, length, log);
}

// Does the work of a reading readMNTGeneral for a command block already laid out in bytes. The
// record must hold at least 512 bytes, because that many are sent regardless of its size.
int DiagnosticInterfaceImpl::sctReadGeneralWithRecord(std::vector<uint8_t>& out, const std::vector<uint8_t>& record,
                                                      size_t length, LogCallback log) {
  DiagnosticCommandLog::Words("sctReadGeneral", DiagnosticCommandLog::WordsOf(record.data(), record.size()), log);
  const int status = AtaUtil::SctWriteCommand(devicePath_, record.data(), 512, log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "issueSctWriteCmd: smart write failed. status = %d, %s\n", status, Text(status));
    return status;
  }
  out.clear();
  std::vector<uint8_t> buffer(std::max(length, kSectorSize), 0);
  return sctReadGeneral(out, buffer, length, log);
}

// Runs a whole write for a command given as words: command, status, data, status. The first poll
// holds the data back until the drive is done with the command; the second reports how it fared
// with the data, and that is the result.
int DiagnosticInterfaceImpl::sctWriteGeneral2(const std::vector<uint8_t>& data, const std::vector<uint16_t>& words,
                                              LogCallback log) {
  const char* name = "DiagnosticInterfaceImpl::sctWriteGeneral(2)";
  log(LOG_LEVEL_DEBUG, "%s: devicePath.getPath() = %s\n", name, devicePath_->GetInterfacePath());
  // One sector is enough, because the buffer carries only the command and the data goes out
  // straight from the caller's vector. More than 256 words therefore fail in issueSctWriteCmd.
  std::vector<uint8_t> buffer(kSectorSize, 0);
  int status = issueSctWriteCmd(buffer, buffer.size(), words, log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s: smart write failed. status = %d, %s\n", name, status, Text(status));
    return status;
  }
  log(LOG_LEVEL_ERROR, "%s: smart write OK\n", name);
  if ((status = issueSctCheckStatus(log)) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s issueSctCheckStatus failed, status = %d, %s\n", name, status, Text(status));
    return status;
  }
  log(LOG_LEVEL_ERROR, "%s: issueSctCheckStatus OK\n", name);
  if ((status = sctWriteData(data, log)) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s: sctWriteData failed after data xfer, status = %d, %s\n", name, status, Text(status));
    return status;
  }
  log(LOG_LEVEL_ERROR, "%s: sctWriteData OK\n", name);
  if ((status = issueSctCheckStatus(log)) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s: AtaUtil::issueSctCheckStatus failed after data xfer, status = %d, %s\n", name, status,
        Text(status));
    return status;
  }
  log(LOG_LEVEL_ERROR, "%s: issueSctCheckStatus OK\n", name);
  return status;
}

// A data write that fails is the result even when the drive's status reads clean afterwards:
// the NAND holds only part of what was sent.
int DiagnosticInterfaceImpl::sctWriteGeneral1(const std::vector<uint8_t>& data, const std::vector<uint8_t>& record,
                                              LogCallback log) {
  const char* name = "DiagnosticInterfaceImpl::sctWriteGeneral(1)";
  // The record goes on as a raw pointer and 512 bytes are sent from it below, so it has to be at
  // least a full sector.
  DiagnosticCommandLog::NandRecord(record.data(), log);
  int status = AtaUtil::SctWriteCommand(devicePath_, record.data(), 512, log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s: issueSctWriteCmd: smart write failed. status = %d, %s\n", name, status, Text(status));
    return status;
  }
  if ((status = issueSctCheckStatus(log)) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s issueSctCheckStatus(1) failed, status = %d, %s\n", name, status, Text(status));
    return status;
  }
  log(LOG_LEVEL_ERROR, "%s: issueSctCheckStatus(1) OK\n", name);
  if ((status = sctWriteData(data, log)) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s: sctWriteData failed, status = %d, %s\n", name, status, Text(status));
    return status;
  }
  if ((status = issueSctCheckStatus(log)) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s: issueSctCheckStatus(2) failed after data xfer, status = %d, %s\n", name, status,
        Text(status));
    return status;
  }
  log(LOG_LEVEL_ERROR, "%s: issueSctCheckStatus(2) OK\n", name);
  return status;
}

// A header page, then the further pages it announces. The count comes from the drive: one
// beyond what any transfer may move is refused rather than read.
int DiagnosticInterfaceImpl::readCmdCommonHeaderPage(std::vector<uint8_t>& out, const std::vector<uint16_t>& words,
                                                     LogCallback log) {
  // The command is sent once, here. The further pages are read below as a continuation of its
  // data, without a new command.
  int status = readMNTGeneral(out, words, kSectorSize, true, log);
  if (status == STATUS_SUCCESS && out.size() >= kSectorSize) {
    uint32_t pages = 0;
    // Copied rather than read through a cast pointer, which could break alignment and aliasing
    // rules. The four bytes are taken in the host's byte order.
    std::memcpy(&pages, out.data() + 12, sizeof pages);
    log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::readCmdCommonHeaderPage: signature = %.4s, headerPage.numberOfPages = %d\n",
        reinterpret_cast<const char*>(out.data()), pages);
    // The count includes the header page, so 1 means nothing follows. 0 is treated alike: the
    // header already in out is returned with the success status.
    if (pages < 2) {
      log(LOG_LEVEL_DEBUG, "WL7DiagnosticImpl::readCmdCommonHeaderPage: Anomaly: headerPage.numberOfPages = %d\n",
          pages);
    } else if (pages > TransferLimit() / kSectorSize) {
      log(LOG_LEVEL_ERROR, "WL7DiagnosticImpl::readCmdCommonHeaderPage: numberOfPages = %u is more than %zu\n", pages,
          TransferLimit() / kSectorSize);
      // With the default limit the highest accepted count is 33554432 / 512 = 65536. out keeps the
      // header page although the status is a failure.
      status = STATUS_TOO_MUCH_DATA;
    } else {
      // Starts empty and is sized by sctReadGeneral. A count of 5 asks for 4 * 512 = 2048 bytes,
      // which join the header for 2560 in total.
      std::vector<uint8_t> buffer;
      status = sctReadGeneral(out, buffer, size_t(pages - 1) * kSectorSize, log);
    }
  }
  // Called on success and failure alike, through a virtual method that a derived class may
  // override. Its result is dropped, so it cannot change the status returned.
  checkSmartStatus(log);
  return status;
}

int DiagnosticInterfaceImpl::sendSmartReturnStatus(LogCallback log) {
  AtaTaskFile task;
  // SMART (B0h) picks its function by the feature register, here DAh. 4Fh and C2h are the
  // signature ATA demands in the middle and high LBA bytes; a drive aborts a SMART command without
  // them.
  task.command = 0xB0;
  task.featuresLow = 0xDA;
  task.lba1 = 0x4F;
  task.lba2 = 0xC2;
  task.protocol = NonData;
  return Platform::DoAtaCommand(devicePath_, task, true, nullptr, 0, AtaUtil::kTimeoutSeconds, log);
}

// ---- operations a family does not have

int DiagnosticInterfaceImpl::GetDiagnosticType(LogCallback) { return 0; }
// These defaults ignore their arguments and send nothing, and an output vector keeps its old
// content, so callers must test the status before using it. A derived class turns an operation on
// by overriding it.
int DiagnosticInterfaceImpl::readMNTDataDeviceProperty(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readSctTemperatureHistory(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataStatisticalInformation(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataManufacturingInformation(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataShippingEvaluationResult(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataBadBlockTable(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataWorkLoadLog(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataDebugReport(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readEncryptedDumpSavedDSD(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::driveFreeze(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::driveUnfreeze(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readEncryptedDumpCurrentDSD(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::reservedDiagnostic14(void*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::clearMNTDataStatisticalInformationErase(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::clearMNTDataDumpDataErase(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::systemTestControl(const std::vector<uint16_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::writeMFGDataUniqueInformation(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::setModeLevel1(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::setModeLevel1048(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::reservedDiagnostic21(void*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::backupCapacitorDiagnosis(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::internalParameterEraseCountModifierRead(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::internalParameterEraseCountModifierWrite(uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::internalParameterPOSModifierSet(uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>&, const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorAddressRead(uint32_t, uint32_t, uint16_t, uint16_t, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorAddressWrite(uint32_t, uint32_t, uint16_t, uint16_t, const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::requestDebugDump(uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::InitializeFirmwareRootPointerClear(uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorC001F2(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorC001F4(uint16_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorC001F5(uint16_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorD001F1(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readSctStatus(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::DebugMarkerLogging(uint32_t, uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
// readCmdCommonHeaderPage calls this after its read and ignores the answer, so a family without an
// override can still use that method.
int DiagnosticInterfaceImpl::checkSmartStatus(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorCommand(const std::vector<uint16_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorSpecificCommandRead(const std::vector<uint16_t>&, std::vector<uint8_t>&, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorSpecificCommandWrite(const std::vector<uint16_t>&, const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::GetThermalThresholds(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::SetThermalThresholds(std::vector<uint8_t>&, uint16_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::setBEModePaused(bool, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readDebugDump(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readDebugMiniDump(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }

}  // namespace qel::zazorucore
