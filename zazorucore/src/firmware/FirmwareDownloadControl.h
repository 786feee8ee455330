#pragma once
#include <cstdint>

#include "ata/AtaTaskFile.h"
#include "paths/DevicePath.h"
#include "common/LogCallback.h"

namespace qel::zazorucore {

// How DOWNLOAD MICROCODE is cut into commands for one drive. Slots keep this order.
class FirmwareDownloadControl {
 public:
  // 0 when the drive takes DOWNLOAD MICROCODE, else -6.
  virtual int CheckSupport(const uint8_t* identify, const uint8_t* image, uint32_t size, LogCallback log) = 0;  // 0
  // The subcommand of the next command; may shrink *chunkBlocks to the segment size.
  virtual uint8_t ChooseTransferMode(const uint8_t* identify, uint32_t offsetBlocks, uint32_t* chunkBlocks,
                                     uint32_t remainingBlocks, bool segmented) = 0;                    // 1
  virtual uint32_t GetSegmentBlocks(const uint8_t* identify) = 0;                                      // 2
  virtual AtaTaskFile BuildDownloadTaskFile(uint16_t offsetBlocks, uint16_t chunkBlocks, uint8_t mode) = 0;  // 3
  virtual int PreCommand(DevicePath* path, LogCallback log) = 0;                                       // 4
  virtual void AfterSegment() = 0;                                                                     // 5
  virtual ~FirmwareDownloadControl() = default;                                                        // 6, 7
};

}  // namespace qel::zazorucore
