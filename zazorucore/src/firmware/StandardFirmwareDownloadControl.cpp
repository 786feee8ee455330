/*
 * Decides how a firmware image is split over ATA download commands and builds their task files.
 * The drive's identify data settles support and segment size. No progress is kept here, so the
 * caller passes offset and remaining length each time.
 */
#include "firmware/StandardFirmwareDownloadControl.h"

#include "ata/AtaIdentify.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr uint32_t kDefaultSegmentBlocks = 64;
}  // namespace

int StandardFirmwareDownloadControl::CheckSupport(const uint8_t* identify, const uint8_t*, uint32_t, LogCallback) {
  return AtaIdentify::IsDownloadMicrocodeSupported(identify) ? STATUS_SUCCESS : STATUS_DEVICE_NOT_SUPPORTED;
}

uint8_t StandardFirmwareDownloadControl::ChooseTransferMode(const uint8_t* identify, uint32_t offsetBlocks,
                                                            uint32_t* chunkBlocks, uint32_t remainingBlocks,
                                                            bool segmented) {
  // Past offset 0 the transfer stays in segments, whatever the flag says.
  if (offsetBlocks == 0 && !segmented) return kModeWhole;
  const uint32_t segment = GetSegmentBlocks(identify);
  // When the remainder fits in one segment, `*chunkBlocks` keeps the value the caller put there.
  if (segment < remainingBlocks) *chunkBlocks = segment;
  return kModeSegments;
}

uint32_t StandardFirmwareDownloadControl::GetSegmentBlocks(const uint8_t* identify) {
  uint32_t blocks = kDefaultSegmentBlocks;
  const uint16_t minimum = AtaIdentify::GetMinDownloadBlocks(identify);
  const uint16_t maximum = AtaIdentify::GetMaxDownloadBlocks(identify);
  // ATA uses 0 and 0xFFFF for a limit not given, so both are passed over. A minimum of 16 leaves
  // the default 64; a minimum of 128 with a maximum of 100 gives 100.
  if (minimum >= 65 && minimum <= 65534) blocks = minimum;
  if (maximum >= 1 && maximum <= 65534 && maximum < blocks) blocks = maximum;
  return blocks;
}

AtaTaskFile StandardFirmwareDownloadControl::BuildDownloadTaskFile(uint16_t offsetBlocks, uint16_t chunkBlocks,
                                                                   uint8_t mode) {
  AtaTaskFile task;
  task.command = 0x92;
  task.featuresLow = mode;
  // The block count is split over two registers: 320 (0x0140) puts 0x40 here and 0x01 in the
  // lowest LBA byte.
  task.countLow = static_cast<uint8_t>(chunkBlocks);
  task.lba0 = static_cast<uint8_t>(chunkBlocks >> 8);
  task.lba1 = static_cast<uint8_t>(offsetBlocks);
  task.lba2 = static_cast<uint8_t>(offsetBlocks >> 8);
  task.device = 0x40;
  task.protocol = PioDataOut;
  return task;
}

int StandardFirmwareDownloadControl::PreCommand(DevicePath*, LogCallback) { return STATUS_SUCCESS; }
void StandardFirmwareDownloadControl::AfterSegment() {}

}  // namespace qel::zazorucore
