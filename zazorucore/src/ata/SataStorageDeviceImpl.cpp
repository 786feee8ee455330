/*
 * Adds a second firmware download route and two sanitize erases to the ATA drive base class.
 * DownloadFirmware chooses by controller type: one type gets the image in SCSI WRITE BUFFER
 * pieces, the others go to the base class. Both erases run through Sanitize, which checks support
 * and RAID membership, sends one ATA command and then waits for the drive's result.
 */
#include "ata/SataStorageDeviceImpl.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ata/AtaUtil.h"
#include "firmware/FirmwareImage.h"
#include "paths/PlatformDevicePath.h"
#include "device/ResetAction.h"
#include "scsi/ScsiCommandBlock.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

// Transfer size of each WRITE BUFFER command. The length bytes in the command block are written
// out by hand and must change with it.
constexpr uint32_t kPieceBytes = 8192;
constexpr uint32_t kMaxWriteBufferOffset = 0xFFFFFF;  // 24-bit byte offsets
constexpr uint32_t kWriteBufferTimeoutSeconds = 60;
constexpr uint16_t kCryptoScramble = 0x0011, kBlockErase = 0x0012, kFailureMode = 0x0010;
// Each signature belongs to one feature code; a drive rejects a SANITIZE command whose signature
// doesn't match.
constexpr uint64_t kCryptoSignature = 0x000043727970ULL, kBlockEraseSignature = 0x0000426B4572ULL;

// Prints 32 bytes in rows of four, so sense must point to at least that many.
void LogSense(const uint8_t* sense, LogCallback log) {
  for (int line = 0; line < 8; ++line) {
    const uint8_t* s = sense + 4 * line;
    log(LOG_LEVEL_INFO, "Sense data %d = %02x %02x %02x %02x\n", line, s[0], s[1], s[2], s[3]);
  }
}

}  // namespace

// The shared pointers are moved on to the base, so the parameters must be taken as empty
// afterwards; code added to the body should use the members.
SataStorageDeviceImpl::SataStorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                             const DeviceInfo& info, std::shared_ptr<ControllerSpecific> controller,
                                             std::shared_ptr<FirmwareDownloadControl> download,
                                             std::shared_ptr<AtaFirmwareFileParser> parser,
                                             const AtaSmartTable* smartTable, int controllerType, LogCallback log)
    : AtaBasedStorageDevice(std::move(path), identify, info, std::move(controller), std::move(download),
                            std::move(parser), smartTable, log),
      controllerType(controllerType) {}

int SataStorageDeviceImpl::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                            QELProgress* progress, LogCallback log) {
  log(LOG_LEVEL_INFO, "DownloadNANDController, SATA type = %d\n", controllerType);
  if (controllerType != kWriteBufferControllerType)
    return AtaBasedStorageDevice::DownloadFirmware(image, size, resetAction, progress, log);
  return DownloadByWriteBuffer(image, size, resetAction, progress, log);
}

// The checks come first, so a refused image sends nothing to the drive. A failing piece ends the
// download at once and leaves *resetAction unchanged; on success it is written, so the pointer
// must be valid.
int SataStorageDeviceImpl::DownloadByWriteBuffer(const uint8_t* image, uint32_t size, int* resetAction,
                                                 QELProgress* progress, LogCallback log) {
  // As for DOWNLOAD MICROCODE: another maker's drive may not start again on a wrong image.
  if (!deviceInfo.isVendorDrive) {
    log(LOG_LEVEL_ERROR, "Firmware download refused: not one of the maker's drives\n");
    return STATUS_DEVICE_NOT_SUPPORTED;
  }
  if (image == nullptr) return STATUS_BAD_ARGUMENT;
  const uint32_t bytes = StripFooterSize(size, image, log);
  if (bytes % kPieceBytes) log(LOG_LEVEL_WARNING, "Firmware binary is not a multiple of 8192-bytes in length\n");
  // Rounds up so that a short tail gets its own piece: 20000 bytes make 3 pieces, the last with
  // 3616 bytes of image.
  const uint32_t pieces = (bytes + kPieceBytes - 1) / kPieceBytes;
  // Refuses an image with no bytes left to send. The limit applies to where the last piece starts:
  // with 2048 pieces that is 0xFFE000, which fits, while 2049 would need 0x1000000.
  if (pieces == 0 || (pieces - 1) * kPieceBytes > kMaxWriteBufferOffset) return STATUS_INVALID_SIZE;
  std::vector<uint8_t> block(kPieceBytes);
  for (uint32_t piece = 0; piece < pieces; ++piece) {
    const uint32_t offset = piece * kPieceBytes;
    const uint32_t length = std::min(kPieceBytes, bytes - offset);
    // Clearing the block each time keeps bytes of the previous piece out of a short last one,
    // which is still sent at full size.
    std::fill(block.begin(), block.end(), 0);
    std::memcpy(block.data(), image + offset, length);
    ScsiCommandBlock command;
    command.cdbLength = 10;
    command.cdb[0] = 0x3B;
    command.cdb[1] = 0x0E;  // download microcode with offsets, save, deferred activation
    // The offset goes high byte first: piece 9 starts at 73728, or 0x012000, and is sent as 01 20
    // 00.
    command.cdb[3] = static_cast<uint8_t>(offset >> 16);
    command.cdb[4] = static_cast<uint8_t>(offset >> 8);
    command.cdb[5] = static_cast<uint8_t>(offset);
    command.cdb[6] = 0x00;
    // Bytes 6 to 8 hold the length 0x002000, which is 8192 and so equals kPieceBytes.
    command.cdb[7] = 0x20;
    command.cdb[8] = 0x00;
    const int status =
        Platform::DoScsiCommand(path.get(), command, false, block.data(), kPieceBytes, kWriteBufferTimeoutSeconds, log);
    if (status != STATUS_SUCCESS) {
      log(LOG_LEVEL_INFO, "write to disk failed, status = %d\n", status);
      LogSense(command.sense, log);
      return status;
    }
    // Counted in pieces, so that a padded last piece ends at 100.
    if (progress) progress->SetProgress(static_cast<float>(piece + 1) * 100.0f / static_cast<float>(pieces));
  }
  *resetAction = 2;
  return STATUS_SUCCESS;
}

int SataStorageDeviceImpl::Sanitize(bool supported, uint16_t feature, uint64_t signature, QELProgress* progress,
                                    LogCallback log) {
  if (!supported) return STATUS_OPERATION_NOT_SUPPORTED;
  // Stops before any command goes out, because erasing one member would destroy its share of the
  // array's data.
  if (IsRaidMember()) return STATUS_RAID_MEMBER;
  AtaTaskFile task = SanitizeTask(feature, kFailureMode, signature);
  // The command carries no data, hence the null buffer and zero length. The timeout covers only
  // its acceptance, not the erase that follows.
  const int status = Platform::DoAtaCommand(path.get(), task, false, nullptr, 0, AtaUtil::kTimeoutSeconds, log);
  if (status != STATUS_SUCCESS) return status;
  // Accepted is not done: the outcome comes from the drive's sanitize status.
  return WaitForSanitize(progress, log);
}

int SataStorageDeviceImpl::SanitizeCryptoScramble(QELProgress* progress, LogCallback log) {
  // Repeats the two tests made in Sanitize, so that the warning appears only when the command is
  // about to be sent and not for a refused call.
  if (deviceInfo.cryptoEraseSupported && !IsRaidMember())
    log(LOG_LEVEL_ERROR, "WARNING: Crypto Erase hasn't been tested yet. You are hereby chancing your arm!!!!\n");
  return Sanitize(deviceInfo.cryptoEraseSupported, kCryptoScramble, kCryptoSignature, progress, log);
}

int SataStorageDeviceImpl::SanitizeBlockErase(QELProgress* progress, LogCallback log) {
  return Sanitize(deviceInfo.blockEraseSupported, kBlockErase, kBlockEraseSignature, progress, log);
}

}  // namespace qel::zazorucore
