/*
 * Declares the controller object for the family, which keeps a shared device path and a diagnostic
 * built on it. Most calls work on the path passed in, while the diagnostic keeps using the stored
 * one, so callers should pass the same device to both.
 */
#pragma once
#include "ata/DefaultControllerSpecific.h"
#include "diagnostics/WL7DiagnosticImpl.h"

namespace qel::zazorucore {

// The UQ6J family: its firmware family tag is the IDENTIFY vendor text; logs, the SCT
// transport, the native max address and the vendor diagnostic.
class UQ6JControllerSpecific : public DefaultControllerSpecific {
 public:
  explicit UQ6JControllerSpecific(std::shared_ptr<DevicePath> path);

  int GetResetKind() override;
  // Fills out from the identify data alone; the path and the log are not used.
  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
  // On failure out still has the full requested size, so check the status before reading it.
  int ReadLogWithFallback(DevicePath* path, uint8_t logAddress, uint16_t sectors, std::vector<uint8_t>* out,
                          LogCallback log) override;
  int ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* out,
              LogCallback log) override;
  int WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* data,
               LogCallback log) override;
  // Uses the stored diagnostic and ignores path.
  int SystemTestControl(DevicePath* path, uint16_t a, uint16_t b, uint16_t c, uint16_t d, LogCallback log) override;
  int StandbyImmediate(DevicePath* path, LogCallback log) override;
  int GetNativeMaxAddress(DevicePath* path, uint64_t* out, LogCallback log) override;
  int SetMaxAddress(DevicePath* path, const uint64_t maxLba, LogCallback log) override;
  int SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log) override;
  int SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log) override;
  int SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) override;
  int SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) override;
  int SctCheckStatus(DevicePath* path, LogCallback log) override;
  DiagnosticInterface* GetDiagnosticInterface() override;

 private:
  std::shared_ptr<DevicePath> path;  // kept alive for the diagnostic object
  // Must stay declared after path: members are built in declaration order, and this one takes its
  // raw pointer from path.
  WL7DiagnosticImpl diagnostic;
};

}  // namespace qel::zazorucore
