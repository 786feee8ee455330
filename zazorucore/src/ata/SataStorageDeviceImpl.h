#pragma once
#include "ata/AtaBasedStorageDevice.h"
#include "ata/SanitizeOperations.h"

namespace qel::zazorucore {

// The SATA drive the factory builds: the ATA drive with the SANITIZE erases and, for the
// NAND controller of the portable drives (controller type 9), the download by WRITE BUFFER.
class SataStorageDeviceImpl : public AtaBasedStorageDevice, public SanitizeOperations {
 public:
  static constexpr int kWriteBufferControllerType = 9;

  SataStorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                        std::shared_ptr<ControllerSpecific> controller,
                        std::shared_ptr<FirmwareDownloadControl> download,
                        std::shared_ptr<AtaFirmwareFileParser> parser, const AtaSmartTable* smartTable,
                        int controllerType, LogCallback log);

  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
  int SanitizeCryptoScramble(QELProgress* progress, LogCallback log) override;
  int SanitizeBlockErase(QELProgress* progress, LogCallback log) override;

  int GetControllerType() const { return controllerType; }

 private:
  int DownloadByWriteBuffer(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                            LogCallback log);
  int Sanitize(bool supported, uint16_t feature, uint64_t signature, QELProgress* progress, LogCallback log);

  int controllerType;
};

}  // namespace qel::zazorucore
