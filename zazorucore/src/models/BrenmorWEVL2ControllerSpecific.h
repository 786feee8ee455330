#pragma once
#include "models/BrenmorControllerSpecific.h"
#include "diagnostics/WL2DiagnosticImpl.h"

namespace qel::zazorucore {

// The WEVL2 family: general purpose logs, the SCT transport and the vendor diagnostic; erase
// and disable by the user identifier, enhanced erase.
class BrenmorWEVL2ControllerSpecific : public BrenmorControllerSpecific {
 public:
  explicit BrenmorWEVL2ControllerSpecific(std::shared_ptr<DevicePath> path);

  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
  // Only the first family keeps a serial of its own in log 0xDF; on the later ones that log
  // holds something else.
  int GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) override;
  int ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* out,
              LogCallback log) override;
  int WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* data,
               LogCallback log) override;
  int SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log) override;
  int SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log) override;
  int SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) override;
  int SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) override;
  int SctCheckStatus(DevicePath* path, LogCallback log) override;
  bool UseMasterIdentifier() override;
  bool UseEnhancedErase() override;
  DiagnosticInterface* GetDiagnosticInterface() override;

 private:
  std::shared_ptr<DevicePath> path;  // kept alive for the diagnostic object
  WL2DiagnosticImpl diagnostic;
};

}  // namespace qel::zazorucore
