/*
 * Declares a diagnostic class that adds no data members and no constructors of its own: it
 * inherits the base constructors, and its public methods all override the base interface, so a
 * caller can work through the base type. Requests go in as byte records, 16-bit command words or
 * plain numbers, answers come back in a caller-supplied byte vector, and the int result is
 * separate from that data. The private helpers take the command words, function codes or lengths
 * as parameters, so one helper can serve several public commands. Each method takes the log
 * callback as an argument, so logging is chosen per call.
 */
#pragma once
#include "diagnostics/DiagnosticInterfaceImpl.h"

namespace qel::zazorucore {

// The full SATA diagnostic command set over the SCT transport: maintenance data, dumps,
// freeze, NAND analysis and physical NAND access, manufacturing data, mode levels,
// internal parameters, thermal thresholds and vendor commands.
class WL7DiagnosticImpl : public DiagnosticInterfaceImpl {
 public:
  using DiagnosticInterfaceImpl::DiagnosticInterfaceImpl;

  // The override markers make the compiler reject a signature that drifts from the base class, so
  // a parameter change has to be made in both places.
  int GetDiagnosticType(LogCallback log) override;
  int readMNTDataDeviceProperty(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataStatisticalInformation(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataShippingEvaluationResult(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataBadBlockTable(std::vector<uint8_t>& out, LogCallback log) override;
  int readMNTDataWorkLoadLog(std::vector<uint8_t>& out, LogCallback log) override;
  // Unlike the other maintenance-data reads, this one needs an input record as well as the output
  // vector; the record is const, so the answer can come back only through the vector.
  int readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                               LogCallback log) override;
  int readEncryptedDumpSavedDSD(std::vector<uint8_t>& out, LogCallback log) override;
  int driveFreeze(LogCallback log) override;
  int driveUnfreeze(LogCallback log) override;
  int readEncryptedDumpCurrentDSD(std::vector<uint8_t>& out, LogCallback log) override;
  int clearMNTDataStatisticalInformationErase(LogCallback log) override;
  int clearMNTDataDumpDataErase(LogCallback log) override;
  // Takes 16-bit words where the neighbouring setters take bytes. There is no output vector, so
  // the int is the only thing a caller gets back.
  int systemTestControl(const std::vector<uint16_t>& words, LogCallback log) override;
  int writeMFGDataUniqueInformation(const std::vector<uint8_t>& data, LogCallback log) override;
  int setModeLevel1(const std::vector<uint8_t>& data, LogCallback log) override;
  int setModeLevel1048(const std::vector<uint8_t>& data, LogCallback log) override;
  int backupCapacitorDiagnosis(std::vector<uint8_t>& out, LogCallback log) override;
  int internalParameterEraseCountModifierRead(std::vector<uint8_t>& out, LogCallback log) override;
  // The read above returns raw bytes while this write takes one 32-bit number, so a caller who
  // reads, changes and writes back has to convert between the two forms.
  int internalParameterEraseCountModifierWrite(uint32_t value, LogCallback log) override;
  int internalParameterPOSModifierSet(uint32_t value, LogCallback log) override;
  int PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                           LogCallback log) override;
  int PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                              LogCallback log) override;
  // The record and the payload are separate vectors here, whereas the erase below takes a record
  // alone. Both change the drive's contents, so the record must be right before the call.
  int PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>& record, const std::vector<uint8_t>& data,
                                               LogCallback log) override;
  int PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>& record, LogCallback log) override;
  int PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                                LogCallback log) override;
  int PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                           LogCallback log) override;
  // The size of the read is given as a 16-bit sector count, not in bytes, so a single call cannot
  // ask for more than 65535 sectors.
  int VendorAddressRead(uint32_t a, uint32_t b, uint16_t sectors, uint16_t d, std::vector<uint8_t>& out,
                        LogCallback log) override;
  int VendorAddressWrite(uint32_t a, uint32_t b, uint16_t c, uint16_t d, const std::vector<uint8_t>& data,
                         LogCallback log) override;
  int requestDebugDump(uint16_t value, LogCallback log) override;
  int NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                 LogCallback log) override;
  int NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                  LogCallback log) override;
  int InitializeFirmwareRootPointerClear(uint16_t value, LogCallback log) override;
  int sendVendorC001F2(LogCallback log) override;
  int sendVendorC001F4(uint16_t a, uint16_t b, LogCallback log) override;
  int sendVendorC001F5(uint16_t a, uint16_t b, LogCallback log) override;
  int sendVendorD001F1(LogCallback log) override;
  int readSctStatus(std::vector<uint8_t>& out, LogCallback log) override;
  int DebugMarkerLogging(uint32_t timestamp, uint32_t markerId, LogCallback log) override;
  int checkSmartStatus(LogCallback log) override;
  int sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) override;
  // The sector count travels beside the command words as its own argument, while the write below
  // has no count and brings its payload as a vector that knows its size.
  int VendorSpecificCommandRead(const std::vector<uint16_t>& words, std::vector<uint8_t>& out, uint16_t sectors,
                                LogCallback log) override;
  int VendorSpecificCommandWrite(const std::vector<uint16_t>& words, const std::vector<uint8_t>& data,
                                 LogCallback log) override;
  int GetThermalThresholds(std::vector<uint8_t>& out, LogCallback log) override;
  // Although this is a setter, its first argument is a non-const vector like that of the read
  // above, so a caller must pass a buffer it can afford to have overwritten.
  int SetThermalThresholds(std::vector<uint8_t>& out, uint16_t a, uint16_t b, LogCallback log) override;

 private:
  void logPath(const char* operation, LogCallback log);
  // A fixed-length read of the given command, then the SMART status.
  int readThenStatus(const char* operation, const std::vector<uint16_t>& words, size_t length,
                     std::vector<uint8_t>& out, LogCallback log);
  // A command without data through a 512-byte block.
  int nonData(const std::vector<uint16_t>& words, LogCallback log);
  // Takes an operation label in addition to the words that nonData takes, as does the variant
  // below; the two differ in when the SMART status is wanted.
  int nonDataThenStatus(const char* operation, const std::vector<uint16_t>& words, LogCallback log);
  // A command without data, then the SMART status when the command failed.
  int nonDataStatusOnFailure(const char* operation, const std::vector<uint16_t>& words, LogCallback log);
  // The refusal text comes from the caller, so each command that writes through here can word its
  // own message.
  int writeExact512(const char* refusal, const std::vector<uint8_t>& data, const std::vector<uint16_t>& words,
                    LogCallback log);
  int headerPageDump(const char* operation, uint16_t function, std::vector<uint8_t>& out, LogCallback log);
  int blockTranslation(const std::vector<uint8_t>& record, uint16_t function, std::vector<uint8_t>& out,
                       LogCallback log);
  // The expected length is an explicit argument and does not come from the size of the output
  // vector, so a caller need not size that vector to state how much it wants.
  int recordRead(const std::vector<uint8_t>& record, uint16_t action, uint16_t function, size_t length,
                 const char* codeLog, std::vector<uint8_t>& out, LogCallback log);
};

}  // namespace qel::zazorucore
