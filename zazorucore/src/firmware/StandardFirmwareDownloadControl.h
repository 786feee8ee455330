#pragma once
#include "firmware/FirmwareDownloadControl.h"

namespace qel::zazorucore {

// The whole image in one command (mode 7) where the drive and the system allow it, else
// segments of the size the drive asks for (mode 3).
class StandardFirmwareDownloadControl : public FirmwareDownloadControl {
 public:
  static constexpr uint8_t kModeWhole = 0x07;
  static constexpr uint8_t kModeSegments = 0x03;

  int CheckSupport(const uint8_t* identify, const uint8_t* image, uint32_t size, LogCallback log) override;
  uint8_t ChooseTransferMode(const uint8_t* identify, uint32_t offsetBlocks, uint32_t* chunkBlocks,
                             uint32_t remainingBlocks, bool segmented) override;
  uint32_t GetSegmentBlocks(const uint8_t* identify) override;
  AtaTaskFile BuildDownloadTaskFile(uint16_t offsetBlocks, uint16_t chunkBlocks, uint8_t mode) override;
  int PreCommand(DevicePath* path, LogCallback log) override;
  void AfterSegment() override;
};

}  // namespace qel::zazorucore
