/*
 * Runs NVMe admin commands on a drive behind a JMicron bridge: each one is packed into a fixed
 * block and passed to the platform layer with a bridge SCSI header. Identify and log data land in
 * local buffers, which are decoded only after the read reports success. A status of 0 means
 * success; a format treats positive results as NVMe status and passes negative ones on unchanged.
 * A firmware update sends the image in pieces and then commits it, and a failed piece ends the
 * update before the commit.
 */
#include "usb/JMicronStorageDeviceImpl.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "firmware/FirmwareFileParsers.h"
#include "device/IdentityFields.h"
#include "nvme/NvmeFormatter.h"
#include "nvme/NvmeHealthLog.h"
#include "paths/PlatformDevicePath.h"
#include "scsi/ScsiCommand.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr size_t kCommandBlockSize = 76;  // the submission entry and 12 more bytes
constexpr uint32_t kIdentifySize = 4096;
constexpr uint32_t kLogSize = 512;
constexpr uint32_t kTimeoutSeconds = 5;
constexpr uint32_t kDownloadTimeoutSeconds = 20;
constexpr uint32_t kChunkSize = 4096;
constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;
// The upper half is the dword count minus one and the low byte is the log number: 0x7F + 1 = 128
// dwords, or 512 bytes, which has to agree with kLogSize.
constexpr uint32_t kSmartHealthLog = 0x007F0002;   // 128 dwords of log 2
constexpr uint32_t kFirmwareSlotLog = 0x007F0003;  // 128 dwords of log 3
// The action sits above the three slot bits: 1 << 3 | 1 = 9.
constexpr uint32_t kCommitSlot1Replace = 9;        // slot 1, commit action 1
constexpr int kPowerCycle = 3;

enum Opcode : uint8_t {
  kGetLogPage = 0x02,
  kIdentify = 0x06,
  kFirmwareCommit = 0x10,
  kFirmwareImageDownload = 0x11,
  kFormatNvm = 0x80,
};

// Copies in host byte order, while NVMe fields are little-endian, so the host must be
// little-endian too. memcpy keeps the write legal at any alignment.
void Put32(uint8_t* at, uint32_t value) { std::memcpy(at, &value, sizeof value); }

// The family tag that names the drive's configuration and its firmware files.
std::string FamilyTag(const std::string& revision) {
  // The marker may stand anywhere in the revision, and the first match wins. The first four
  // characters of the revision are then appended, so "TSAE80xx" gives "FB6_TSAE". A revision
  // shorter than four characters is appended whole.
  struct Family {
    const char* marker;
    const char* tag;
  };
  static const Family families[] = {{"TSAE84", "FB8_"}, {"TSAE80", "FB6_"}, {"TSAE81", "FB9_"}};
  std::string tag = "FB8q_";
  for (const auto& family : families) {
    if (revision.find(family.marker) != std::string::npos) {
      tag = family.tag;
      break;
    }
  }
  return tag + revision.substr(0, 4);
}

void Report(QELProgress* progress, float percent) {
  if (progress) progress->SetProgress(percent);
}

}  // namespace

int JMicronStorageDeviceImpl::Send(uint8_t opcode, uint32_t nsid, uint32_t cdw10, uint32_t cdw11, void* data,
                                   uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  // Zeroing the block first leaves the fields not set below at 0. The namespace goes at byte 4 and
  // command dwords 10 and 11 at bytes 40 and 44; the data buffer travels as a separate argument,
  // not as a pointer in the block.
  uint8_t command[kCommandBlockSize] = {};
  command[0] = opcode;
  Put32(command + 4, nsid);
  Put32(command + 40, cdw10);
  Put32(command + 44, cdw11);
  ScsiCommandBlock header = ScsiCommand::BridgeHeader();
  return Platform::DoJMicronCommand(path.get(), header, command, data, length, timeoutSeconds, log);
}

int JMicronStorageDeviceImpl::IdentifyController(uint8_t* buffer, LogCallback log) {
  // The 1 in dword 10 selects the controller structure, which needs no namespace. The buffer must
  // hold at least kIdentifySize bytes.
  return Send(kIdentify, 0, 1, 0, buffer, kIdentifySize, kTimeoutSeconds, log);
}

int JMicronStorageDeviceImpl::ReadLog(uint32_t cdw10, std::vector<uint8_t>& out, LogCallback log) {
  // Sizing the buffer before the command gives the transfer room for the whole page and drops
  // whatever an earlier read left there.
  out.assign(kLogSize, 0);
  return Send(kGetLogPage, kAllNamespaces, cdw10, 0, out.data(), kLogSize, kTimeoutSeconds, log);
}

int JMicronStorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) {
  std::vector<uint8_t> identify(kIdentifySize, 0);
  const int status = IdentifyController(identify.data(), log);
  if (status != STATUS_SUCCESS) return status;
  // Identify text is fixed-width and space-padded: serial at bytes 4-23, model at 24-63, revision
  // at 64-71. Trimming comes before the tag is built, so padding cannot end up in it.
  const std::string revision = IdentityFields::Trimmed(IdentityFields::Text(&identify[64], 8));
  (*out)[PROPERTY_SERIAL_NUMBER] = IdentityFields::Trimmed(IdentityFields::Text(&identify[4], 20));
  (*out)[PROPERTY_MODEL_NUMBER] = IdentityFields::Trimmed(IdentityFields::Text(&identify[24], 40));
  (*out)[PROPERTY_FW_REVISION] = revision;
  // The tag names files and server paths: the drive's bytes must not steer where.
  const std::string tag = IdentityFields::FileNameSafe(FamilyTag(revision));
  (*out)[PROPERTY_CONFIG_ID] = tag;
  (*out)[PROPERTY_FIRMWARE_FILENAME] = tag;
  AddDriverProperties(out, log);
  return STATUS_SUCCESS;
}

int JMicronStorageDeviceImpl::SecureErase(const char* password, QELProgress* progress, LogCallback log) {
  // Erase setting 1 asks for a user data erase across all namespaces. With the other fields at 0,
  // dword 10 becomes 1 << 9 = 0x200, which also selects LBA format 0.
  return FormatNVM(kAllNamespaces, 0, false, 0, false, 1, log);
}

int JMicronStorageDeviceImpl::FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                                        LogCallback log) {
  // Bits 0-3 hold the LBA format, 4 the metadata setting, 5-7 the protection type, 8 its location
  // and 9-11 the erase setting. Format 1 with erase 1 gives 0x201. The masks keep an oversized
  // argument from spilling into a neighbouring field or above bit 11.
  const uint32_t cdw10 =
      ((static_cast<uint32_t>(lbaf & 0xF) | uint32_t{ms} << 4 | ((static_cast<uint32_t>(pi) << 5) & 0xE0) |
        static_cast<uint32_t>(ses) << 9) &
       0xFFF) |
      (uint32_t{pil} & 0xFF) << 8;
  uint8_t unused[kLogSize] = {};
  const int result = Send(kFormatNvm, nsid, cdw10, 0, unused, sizeof unused, kTimeoutSeconds, log);
  if (result > 0) {
    log(LOG_LEVEL_ERROR, "Format NVM (JMicron) command failed (cdw10=%08x), NVMe status 0x%x\n", cdw10, result);
    // The mask keeps the status code and its type and drops the flag bits above them, so 0x410A
    // still compares equal to 0x10A, Invalid Format.
    return (result & 0x7FF) == 0x10A ? STATUS_INVALID_LBA_FORMAT : STATUS_COMMAND_REJECTED;
  }
  if (result < 0) return result;
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  return STATUS_SUCCESS;
}

int JMicronStorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadLog(kSmartHealthLog, page, log);
  if (status != STATUS_SUCCESS) return status;
  return DecodeSmartHealthStandard(*out, page.data());
}

FirmwareFileParser* JMicronStorageDeviceImpl::GetFirmwareFileParser() { return GetUsbBridgeFirmwareFileParser(); }

void JMicronStorageDeviceImpl::GetSlotInfo(LogCallback log) {
  log(LOG_LEVEL_DEBUG, "JMicronStorageDeviceImpl::GetSlotInfo\n");
  std::vector<uint8_t> page;
  // This is diagnostic output only, so a failed read is dropped and cannot affect the update
  // around it. Bytes 8-15 hold the slot 1 revision without a terminator, hence the
  // character-by-character print.
  if (ReadLog(kFirmwareSlotLog, page, log) != STATUS_SUCCESS) return;
  log(LOG_LEVEL_DEBUG, "FRS1 = %c%c%c%c%c%c%c%c \n\n", page[8], page[9], page[10], page[11], page[12], page[13],
      page[14], page[15]);
}

int JMicronStorageDeviceImpl::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                               QELProgress* progress, LogCallback log) {
  // Slot 1 is logged before the download and again after the commit, so the debug log shows both
  // revisions.
  GetSlotInfo(log);
  int status = DownloadFirmwareImpl(image, size, kChunkSize, progress, log);
  if (status == STATUS_SUCCESS) {
    status = ActivateFirmwareImpl(resetAction, log);
    GetSlotInfo(log);
  }
  // Progress ends at 100 on failure as well, so only the returned status tells whether the update
  // worked.
  Report(progress, 100.0f);
  return status;
}

int JMicronStorageDeviceImpl::DownloadFirmwareImpl(const uint8_t* image, uint32_t size, uint32_t chunkSize,
                                                   QELProgress* progress, LogCallback log) {
  Report(progress, 0.0f);
  // Lengths and offsets are sent in dwords, so both sizes must be multiples of 4. A zero chunk
  // size would divide by zero below.
  if (size % 4 != 0 || chunkSize == 0 || chunkSize % 4 != 0) return STATUS_UNSPECIFIED;
  if (size == 0 || image == nullptr) {
    log(LOG_LEVEL_ERROR, "NVMeStorageDeviceImpl::DownloadFirmwareImpl - Failed to download firmware to device.\n");
    return STATUS_UNSPECIFIED;
  }
  // Counts a partial last chunk: 10240 bytes give 3, matching the three pieces sent. An exact
  // multiple overshoots by one, so 8192 bytes stop near 67 percent and DownloadFirmware reports
  // the final 100.
  const uint32_t expected = size / chunkSize + 1;
  uint32_t count = 0;
  for (uint32_t offset = 0; offset < size;) {
    const uint32_t piece = std::min(chunkSize, size - offset);
    // The length is a dword count minus one and the offset is in dwords: the second 4096-byte
    // piece sends 1023 and 1024. The cast is needed because Send takes one non-const pointer for
    // both transfer directions.
    const int status = Send(kFirmwareImageDownload, 0, piece / 4 - 1, offset / 4, const_cast<uint8_t*>(image + offset),
                            piece, kDownloadTimeoutSeconds, log);
    if (status != STATUS_SUCCESS) {
      log(LOG_LEVEL_ERROR, "NVMeStorageDeviceImpl::DownloadFirmwareImpl - Firmware Download failed at address 0x%x\n",
          offset);
      log(LOG_LEVEL_ERROR, "NVMeStorageDeviceImpl::DownloadFirmwareImpl - Failed to download firmware to device.\n");
      return status;
    }
    offset += piece;
    ++count;
    Report(progress, static_cast<float>(count) / static_cast<float>(expected) * 100.0f);
  }
  return STATUS_SUCCESS;
}

int JMicronStorageDeviceImpl::ActivateFirmwareImpl(int* resetAction, LogCallback log) {
  const int result = Send(kFirmwareCommit, 0, kCommitSlot1Replace, 0, nullptr, 0, kTimeoutSeconds, log);
  *resetAction = kPowerCycle;  // the bridge cannot reset the drive behind it
  // Keeps the status code and the lowest bit of its type, so flag bits do not disturb the match:
  // 0x4110 becomes 0x110.
  const int field = result & 0x1FF;
  switch (field) {
    case 0:
      // Low bits of 0 in a failed completion are no success: only a clean answer needs no reset.
      if (result != 0) break;
      log(LOG_LEVEL_INFO, "no reset required\n");
      return STATUS_SUCCESS;
    case 0x107:
      log(LOG_LEVEL_ERROR, "FirmwareCommit returned 0x%x (INVALID FIRMWARE IMAGE)\n", result);
      return STATUS_FIRMWARE_INVALID;
    case 0x10B:
      // The commit was accepted here and in the 0x110 case, but the new image starts only after a
      // reset. That counts as success, and the caller learns of the reset through resetAction.
      log(LOG_LEVEL_INFO, "conventional reset required\n");
      return STATUS_SUCCESS;
    case 0x110:
      log(LOG_LEVEL_INFO, "NVM subsystem reset required\n");
      return STATUS_SUCCESS;
    default:
      break;
  }
  log(LOG_LEVEL_ERROR, "FirmwareCommit returned unexpected status field 0x%x\n", field);
  return STATUS_UNSPECIFIED;
}

int JMicronStorageDeviceImpl::ParseIdentifyControllerData(const uint8_t* data, uint32_t size,
                                                          std::list<std::string>* out, LogCallback log) {
  std::vector<uint8_t> identify(kIdentifySize, 0);
  int status = STATUS_UNSPECIFIED;
  // The initial failure status lets the loop start, and a second Identify is sent only if the
  // first fails. Clearing the buffer each time keeps bytes from a failed attempt out of the next
  // one.
  for (int attempt = 0; attempt < 2 && status != STATUS_SUCCESS; ++attempt) {
    log(LOG_LEVEL_DEBUG, "%s This is a VEDRIX portable\n", "FormatIdentifyData");
    std::fill(identify.begin(), identify.end(), 0);
    status = IdentifyController(identify.data(), log);
  }
  // Printing a buffer the drive never filled would report zeros as its identity.
  if (status != STATUS_SUCCESS) return status;
  log(LOG_LEVEL_DEBUG, "ParseIdentifyControllerData for JMicron device\n");
  return FormatIdentifyController(identify.data(), *out, log, NVME_FORMAT_EXTENDED_1_2);
}

}  // namespace qel::zazorucore
