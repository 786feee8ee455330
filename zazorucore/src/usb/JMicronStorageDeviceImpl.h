#pragma once
#include "scsi/ScsiStorageDeviceImpl.h"

namespace qel::zazorucore {

// The maker's portable NVMe drives behind the JMicron USB-to-NVMe bridge: NVMe admin
// commands travel wrapped in the bridge's vendor SCSI pass-through.
class JMicronStorageDeviceImpl : public ScsiStorageDeviceImpl {
 public:
  using ScsiStorageDeviceImpl::ScsiStorageDeviceImpl;

  int GetProperties(PropertyMap* out, LogCallback log) override;
  int SecureErase(const char* password, QELProgress* progress, LogCallback log) override;
  int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
  int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                  LogCallback log) override;

  // 4096 bytes of Identify Controller data.
  virtual int IdentifyController(uint8_t* buffer, LogCallback log);
  virtual int DownloadFirmwareImpl(const uint8_t* image, uint32_t size, uint32_t chunkSize, QELProgress* progress,
                                   LogCallback log);
  virtual int ActivateFirmwareImpl(int* resetAction, LogCallback log);

 private:
  // One NVMe admin command through the bridge.
  int Send(uint8_t opcode, uint32_t nsid, uint32_t cdw10, uint32_t cdw11, void* data, uint32_t length,
           uint32_t timeoutSeconds, LogCallback log);
  int ReadLog(uint32_t cdw10, std::vector<uint8_t>& out, LogCallback log);
  void GetSlotInfo(LogCallback log);
};

}  // namespace qel::zazorucore
