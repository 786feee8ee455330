/*
 * Gives derived diagnostic classes a default for each overridden operation, to be replaced where a
 * family supports it, and protected methods that carry out transfers. Some of those run a complete
 * exchange of command, status and data; others are single steps that have to be called in that
 * order. They work on the device path given to the constructor, while the sleeper and the transfer
 * limit set on the object decide how they wait and how much they move. No member takes a lock, so
 * threads sharing one object must coordinate themselves.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnostics/DiagnosticInterface.h"

namespace qel::zazorucore {

// A declaration is enough here because the class only stores and passes on a pointer; the source
// file needs the full type to call GetInterfacePath.
class DevicePath;

// Common base of the diagnostic classes: every operation a family does not implement
// answers -7 ("Operation not supported by device"). It carries the SCT transport of the
// SATA families: a 512-byte command block written to SMART log E0h, data through SMART
// log E1h in pieces, completion read from the SCT status.
class DiagnosticInterfaceImpl : public DiagnosticInterface {
 public:
  using Sleeper = void (*)(uint32_t milliseconds);

  // The drive owns the path and outlives its diagnostic object.
  explicit DiagnosticInterfaceImpl(DevicePath* path) : devicePath_(path) {}

  // How the object waits between status polls and after a dump request (tests wait less).
  void SetSleeper(Sleeper sleeper) { sleep_ = sleeper; }
  // The most one read or write moves (kMaxTransferBytes unless lowered): a drive's page
  // counts and open-ended transfers stop here.
  void SetTransferLimit(size_t bytes) { transferLimit_ = std::min(bytes, kMaxTransferBytes); }
  // Bounds both a single transfer and the total that sctReadGeneral gathers in one vector.
  // SetTransferLimit can lower it but not lift it above kMaxTransferBytes: 1024 stays 1024, while
  // 100000000 becomes 33554432.
  size_t TransferLimit() const { return transferLimit_; }

  static constexpr size_t kMaxTransferBytes = size_t(65536) * 512;
  // Size of the command block and of a page in readCmdCommonHeaderPage, and the smallest length
  // issueSctWriteCmd accepts.
  static constexpr size_t kSectorSize = 512;
  // 16 sectors. sctReadData and sctWriteData split at this size, so a value that is not a multiple
  // of kSectorSize would cut sectors apart.
  static constexpr size_t kSctPieceBytes = 8192;
  // Counts reads, not pauses. Together with the interval below it sets how long a busy drive is
  // waited for.
  static constexpr int kStatusPolls = 61;
  static constexpr uint32_t kStatusPollMilliseconds = 500;

  // Unlike the operations after it, this one defaults to 0 rather than to a failure status.
  int GetDiagnosticType(LogCallback log) override;
  int readMNTDataDeviceProperty(std::vector<uint8_t>& out, LogCallback log) override;
  int readSctTemperatureHistory(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataStatisticalInformation(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataShippingEvaluationResult(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataBadBlockTable(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataWorkLoadLog(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>& record, std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataDebugReport(std::vector<uint8_t>& out, LogCallback log) override;
  int readEncryptedDumpSavedDSD(std::vector<uint8_t>& out, LogCallback log) override;
  int driveFreeze(LogCallback log) override;
  int driveUnfreeze(LogCallback log) override;
  int readEncryptedDumpCurrentDSD(std::vector<uint8_t>& out, LogCallback log) override;
  int reservedDiagnostic14(void* x, LogCallback log) override;
  int clearMNTDataStatisticalInformationErase(LogCallback log) override;
  int clearMNTDataDumpDataErase(LogCallback log) override;
  int systemTestControl(const std::vector<uint16_t>& words, LogCallback log) override;
  int writeMFGDataUniqueInformation(const std::vector<uint8_t>& data, LogCallback log) override;
  int setModeLevel1(const std::vector<uint8_t>& data, LogCallback log) override;
  int setModeLevel1048(const std::vector<uint8_t>& data, LogCallback log) override;
  int reservedDiagnostic21(void* x, LogCallback log) override;
  int backupCapacitorDiagnosis(std::vector<uint8_t>& out, LogCallback log) override;
  int internalParameterEraseCountModifierRead(std::vector<uint8_t>& out, LogCallback log) override;
  int internalParameterEraseCountModifierWrite(uint32_t value, LogCallback log) override;
  int internalParameterPOSModifierSet(uint32_t value, LogCallback log) override;
  int PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>& record, std::vector<uint8_t>& out, LogCallback log) override;
  int PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>& record, std::vector<uint8_t>& out, LogCallback log) override;
  int PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>& record, const std::vector<uint8_t>& data, LogCallback log) override;
  int PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>& record, LogCallback log) override;
  int PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>& record, std::vector<uint8_t>& out, LogCallback log) override;
  int PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>& record, std::vector<uint8_t>& out, LogCallback log) override;
  int VendorAddressRead(uint32_t a, uint32_t b, uint16_t sectors, uint16_t d, std::vector<uint8_t>& out, LogCallback log) override;
  int VendorAddressWrite(uint32_t a, uint32_t b, uint16_t c, uint16_t d, const std::vector<uint8_t>& data, LogCallback log) override;
  int requestDebugDump(uint16_t value, LogCallback log) override;
  int NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out, LogCallback log) override;
  int NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out, LogCallback log) override;
  int InitializeFirmwareRootPointerClear(uint16_t value, LogCallback log) override;
  int sendVendorC001F2(LogCallback log) override;
  int sendVendorC001F4(uint16_t a, uint16_t b, LogCallback log) override;
  int sendVendorC001F5(uint16_t a, uint16_t b, LogCallback log) override;
  int sendVendorD001F1(LogCallback log) override;
  int readSctStatus(std::vector<uint8_t>& out, LogCallback log) override;
  int DebugMarkerLogging(uint32_t timestamp, uint32_t markerId, LogCallback log) override;
  int checkSmartStatus(LogCallback log) override;
  int sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) override;
  int VendorSpecificCommandRead(const std::vector<uint16_t>& words, std::vector<uint8_t>& out, uint16_t sectors, LogCallback log) override;
  int VendorSpecificCommandWrite(const std::vector<uint16_t>& words, const std::vector<uint8_t>& data, LogCallback log) override;
  int GetThermalThresholds(std::vector<uint8_t>& out, LogCallback log) override;
  int SetThermalThresholds(std::vector<uint8_t>& out, uint16_t a, uint16_t b, LogCallback log) override;
  int setBEModePaused(bool paused, LogCallback log) override;
  int readDebugDump(std::vector<uint8_t>& out, LogCallback log) override;
  int readDebugMiniDump(std::vector<uint8_t>& out, LogCallback log) override;

 protected:
  // Needs room for length bytes at buffer and clears them before reading. It does not poll, so the
  // command must have been sent and completed beforehand.
  int sctReadData(uint8_t* buffer, size_t length, LogCallback log);
  int sctWriteData(const std::vector<uint8_t>& data, LogCallback log);
  int issueSctCheckStatus(LogCallback log);
  // The status loop on the caller's vector, made exactly 512 bytes.
  int sctStatusInto(std::vector<uint8_t>& out, LogCallback log);
  int issueSctWriteCmd(std::vector<uint8_t>& buffer, size_t bufferLength, const std::vector<uint16_t>& words,
                       LogCallback log);
  // Appends to out, so callers wanting only the new data clear it first; buffer is scratch space
  // that grows when it is too small.
  int sctReadGeneral(std::vector<uint8_t>& out, std::vector<uint8_t>& buffer, size_t length, LogCallback log);
  int readMNTGeneral(std::vector<uint8_t>& out, const std::vector<uint16_t>& words, size_t length, bool read,
                     LogCallback log);
  int sctReadGeneralWithRecord(std::vector<uint8_t>& out, const std::vector<uint8_t>& record, size_t length,
                               LogCallback log);
  // The two write variants differ in the command: words that get packed into a block here, a
  // finished record of at least 512 bytes in sctWriteGeneral1.
  int sctWriteGeneral2(const std::vector<uint8_t>& data, const std::vector<uint16_t>& words, LogCallback log);
  int sctWriteGeneral1(const std::vector<uint8_t>& data, const std::vector<uint8_t>& record, LogCallback log);
  int readCmdCommonHeaderPage(std::vector<uint8_t>& out, const std::vector<uint16_t>& words, LogCallback log);
  // ATA SMART RETURN STATUS.
  int sendSmartReturnStatus(LogCallback log);
  // Waits through the replaceable function, so a derived class that sleeps by other means would
  // ignore SetSleeper. There is no null test, so SetSleeper needs a real function.
  void Sleep(uint32_t milliseconds) const { sleep_(milliseconds); }

  // Not owned, so the class never deletes it. It must not be null, as readMNTGeneral and
  // sctWriteGeneral2 call through it without a test.
  DevicePath* devicePath_;

 private:
  // Private because its two callers, issueSctCheckStatus and sctStatusInto, supply the required
  // 512 bytes and a fitting format text.
  int statusLoop(uint8_t* buffer, const char* failure, LogCallback log);

  Sleeper sleep_ = DefaultSleep;
  // Applies from construction, so the cap holds even if SetTransferLimit is never called.
  size_t transferLimit_ = kMaxTransferBytes;
  static void DefaultSleep(uint32_t milliseconds);
};

}  // namespace qel::zazorucore
