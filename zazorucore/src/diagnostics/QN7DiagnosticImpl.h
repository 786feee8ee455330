#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnostics/DiagnosticInterfaceImpl.h"

namespace qel::zazorucore {

// The diagnostic command set of the QN7 NVMe drives: the same action and function codes as
// on the SATA drives, carried by two vendor admin commands: 0xE3 takes the 512-byte command
// block (or reads the vendor status), 0xE7 moves the data in blocks.
class QN7DiagnosticImpl : public DiagnosticInterfaceImpl {
 public:
  explicit QN7DiagnosticImpl(DevicePath* path);

  int GetDiagnosticType(LogCallback log) override;
  int readMNTDataDeviceProperty(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataStatisticalInformation(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataBadBlockTable(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataWorkLoadLog(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                               LogCallback log) override;
  int readMNTDataDebugReport(std::vector<uint8_t>& out, LogCallback log) override;
  int writeMFGDataUniqueInformation(const std::vector<uint8_t>& data, LogCallback log) override;
  int setModeLevel1(const std::vector<uint8_t>& data, LogCallback log) override;
  int setModeLevel1048(const std::vector<uint8_t>& data, LogCallback log) override;
  int backupCapacitorDiagnosis(std::vector<uint8_t>& out, LogCallback log) override;
  int NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                 LogCallback log) override;
  int NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                  LogCallback log) override;
  int InitializeFirmwareRootPointerClear(uint16_t value, LogCallback log) override;
  int readSctStatus(std::vector<uint8_t>& out, LogCallback log) override;
  int checkSmartStatus(LogCallback log) override;
  int sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) override;
  int VendorSpecificCommandRead(const std::vector<uint16_t>& words, std::vector<uint8_t>& out, uint16_t sectors,
                                LogCallback log) override;
  int VendorSpecificCommandWrite(const std::vector<uint16_t>& words, const std::vector<uint8_t>& data,
                                 LogCallback log) override;
  int setBEModePaused(bool paused, LogCallback log) override;
  int readDebugDump(std::vector<uint8_t>& out, LogCallback log) override;

  // One vendor data transfer of `length` bytes at `offset` of the selected data.
  virtual int issueNvmeReadData(DevicePath* path, uint8_t* buffer, uint32_t length, uint64_t offset,
                                LogCallback log);  // 55
  virtual int issueNvmeWriteData(DevicePath* path, const uint8_t* buffer, uint32_t length, uint64_t offset,
                                 LogCallback log);  // 56

  bool BEModePaused() const { return bePaused_; }

  // CDW10 and CDW11 of a data transfer of `length` bytes at `offset`.
  static uint32_t DataCdw10(uint64_t length, uint64_t offset);
  static uint32_t DataCdw11(uint64_t offset);
  // The data block NvmeReadGeneral and NvmeWriteGeneral move at a time.
  static size_t BlockSize(size_t hint, size_t total);

  static constexpr uint8_t kCommandOpcode = 0xE3;
  static constexpr uint8_t kDataOpcode = 0xE7;
  static constexpr uint32_t kTimeoutSeconds = 20;

 protected:
  // Texts and the guard keys differ per family.
  virtual const char* Family() const { return "QN7"; }
  virtual const char* ClassName() const { return "QN7DiagnosticImpl"; }
  virtual const char* GeneralName() const { return "QN7DiagnosticInterfaceImpl"; }

  int adminCommand(uint8_t opcode, uint32_t cdw10, uint32_t cdw11, bool dataIn, void* data, uint32_t length,
                   uint32_t* completion, LogCallback log);
  int vendorStatusRead(uint8_t* buffer512, LogCallback log);
  int commandWrite(const std::vector<uint16_t>& words, LogCallback log);
  int shortVendorCommand(uint16_t action, uint16_t function, LogCallback log);
  int NvmeReadGeneral(std::vector<uint8_t>& out, const std::vector<uint16_t>& words, size_t length, size_t hint,
                      LogCallback log);
  int NvmeWriteGeneral(const std::vector<uint8_t>& data, const std::vector<uint16_t>& words, size_t hint,
                       LogCallback log);
  // A read with the background operations paused; the pause state is put back afterwards.
  template <typename Read>
  int withBEPaused(Read read, LogCallback log);
  int readTable(const char* operation, uint16_t function, size_t length, std::vector<uint8_t>& out,
                LogCallback log);
  int recordRead(const char* operation, const std::vector<uint8_t>& record, uint16_t action, uint16_t function,
                 const std::vector<size_t>& lengths, std::vector<uint8_t>& out, LogCallback log);
  int guardWrite(uint16_t level, const std::vector<uint16_t>& words, LogCallback log);
  void logPath(const char* operation, LogCallback log);

  virtual size_t StatisticsBytes() const { return 4096; }
  virtual size_t BadBlockBytes() const { return 8192; }
  virtual size_t MappingTableBytes() const { return 1101824; }

  bool bePaused_ = false;
};

template <typename Read>
int QN7DiagnosticImpl::withBEPaused(Read read, LogCallback log) {
  const bool previous = bePaused_;
  // Reading with the background operations still running would hand back a moving picture.
  int status = setBEModePaused(true, log);
  if (status != 0) return status;
  status = read();
  setBEModePaused(previous, log);
  return status;
}

}  // namespace qel::zazorucore
