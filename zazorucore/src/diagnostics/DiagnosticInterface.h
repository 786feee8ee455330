/*
 * Declares the maintenance commands a drive can offer, as an abstract class without state that
 * callers get from StorageDevice::GetDiagnosticObj. Three styles of call run through it: plain
 * reads that fill a byte vector, operations steered by a caller-filled record, and raw commands
 * given as 16-bit words. Outputs are references and not pointers as in StorageDevice, so a caller
 * always has to supply a vector. The declaration order fixes the virtual table positions, so new
 * operations must not be put in between.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore {

// The maker's factory and maintenance command set of one drive: manufacturing and
// maintenance data, dumps, freeze, NAND analysis and physical NAND access, mode levels,
// thermal thresholds and vendor commands. A drive hands it out and keeps ownership.
// Operations keep this order (the comment gives each one's position), take the log
// callback last and answer a library status unless they return a value.
//
// A command record is a caller-filled 512-byte block; the operation puts its own action
// and function code into words 0 and 1 of a copy before sending it. Command words are the
// u16 words of an SCT-style command block: action code, function code, parameters.
class DiagnosticInterface {
 public:
  virtual int GetDiagnosticType(LogCallback log) = 0;                                                      // 0
  // The return value carries the status alone. The data and its length come back in the vector, so
  // read out.size() after success and assume no fixed length.
  virtual int readMNTDataDeviceProperty(std::vector<uint8_t>& out, LogCallback log) = 0;                  // 1
  virtual int readSctTemperatureHistory(std::vector<uint8_t>& out, LogCallback log) = 0;                  // 2
  virtual int readMNTDataStatisticalInformation(std::vector<uint8_t>& out, LogCallback log) = 0;          // 3
  virtual int readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) = 0;        // 4
  virtual int readMNTDataShippingEvaluationResult(std::vector<uint8_t>& out, LogCallback log) = 0;        // 5
  virtual int readMNTDataBadBlockTable(std::vector<uint8_t>& out, LogCallback log) = 0;                   // 6
  virtual int readMNTDataWorkLoadLog(std::vector<uint8_t>& out, LogCallback log) = 0;                     // 7
  // Unlike the reads around it, this one needs a record, because the caller has to say which part
  // of the mapping it wants.
  virtual int readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>& record,
                                                       std::vector<uint8_t>& out, LogCallback log) = 0;   // 8
  virtual int readMNTDataDebugReport(std::vector<uint8_t>& out, LogCallback log) = 0;                     // 9
  virtual int readEncryptedDumpSavedDSD(std::vector<uint8_t>& out, LogCallback log) = 0;                  // 10
  // No guard object is returned, so a caller that freezes the drive has to call driveUnfreeze
  // itself, on its error paths as well.
  virtual int driveFreeze(LogCallback log) = 0;                                                           // 11
  virtual int driveUnfreeze(LogCallback log) = 0;                                                         // 12
  virtual int readEncryptedDumpCurrentDSD(std::vector<uint8_t>& out, LogCallback log) = 0;                // 13
  // Keeps position 14 occupied, so that the operations behind it stay where callers expect them.
  virtual int reservedDiagnostic14(void* x, LogCallback log) = 0;                                         // 14
  // Takes no record and asks for no confirmation, so a caller that wants the old data must read it
  // out first.
  virtual int clearMNTDataStatisticalInformationErase(LogCallback log) = 0;                               // 15
  virtual int clearMNTDataDumpDataErase(LogCallback log) = 0;                                             // 16
  // Takes a whole word vector, whereas StorageDevice::SystemTestControl takes four separate 16-bit
  // values; the two are different calls with nearly the same name.
  virtual int systemTestControl(const std::vector<uint16_t>& words, LogCallback log) = 0;                 // 17
  virtual int writeMFGDataUniqueInformation(const std::vector<uint8_t>& data, LogCallback log) = 0;       // 18
  virtual int setModeLevel1(const std::vector<uint8_t>& data, LogCallback log) = 0;                       // 19
  virtual int setModeLevel1048(const std::vector<uint8_t>& data, LogCallback log) = 0;                    // 20
  virtual int reservedDiagnostic21(void* x, LogCallback log) = 0;                                         // 21
  virtual int backupCapacitorDiagnosis(std::vector<uint8_t>& out, LogCallback log) = 0;                   // 22
  virtual int internalParameterEraseCountModifierRead(std::vector<uint8_t>& out, LogCallback log) = 0;    // 23
  // The value is 32 bits wide and a command word is 16, so it cannot travel in one word:
  // 0x00012345 splits into 0x0001 and 0x2345.
  virtual int internalParameterEraseCountModifierWrite(uint32_t value, LogCallback log) = 0;              // 24
  virtual int internalParameterPOSModifierSet(uint32_t value, LogCallback log) = 0;                       // 25
  // Words 0 and 1 are bytes 0 to 3, so the caller's own parameters start at byte 4 and anything
  // placed before that is overwritten in the copy. The caller's record stays as it was, which lets
  // one record serve several operations.
  virtual int PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>& record,
                                                   std::vector<uint8_t>& out, LogCallback log) = 0;       // 26
  virtual int PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>& record,
                                                      std::vector<uint8_t>& out, LogCallback log) = 0;    // 27
  // Both vectors are inputs: record says where to write and data holds what to write. Swapping
  // them still compiles, since they have the same type.
  virtual int PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>& record,
                                                       const std::vector<uint8_t>& data,
                                                       LogCallback log) = 0;                              // 28
  // Takes an address record but no data and gives nothing back except the status. Erased NAND
  // cannot be restored, so check the record before the call.
  virtual int PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>& record,
                                                       LogCallback log) = 0;                              // 29
  // A second read by physical address with the same signature as position 27. The compiler cannot
  // catch a mix-up of the two, so choose by name with care.
  virtual int PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>& record,
                                                        std::vector<uint8_t>& out, LogCallback log) = 0;  // 30
  virtual int PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>& record,
                                                   std::vector<uint8_t>& out, LogCallback log) = 0;       // 31
  // The reply length is set by sectors, which stands third here. VendorAddressWrite has the same
  // run of integer types, but its third value is named c, so do not copy an argument list across
  // unchecked.
  virtual int VendorAddressRead(uint32_t a, uint32_t b, uint16_t sectors, uint16_t d, std::vector<uint8_t>& out,
                                LogCallback log) = 0;                                                     // 32
  virtual int VendorAddressWrite(uint32_t a, uint32_t b, uint16_t c, uint16_t d, const std::vector<uint8_t>& data,
                                 LogCallback log) = 0;                                                    // 33
  // Returns a status and no data; the dump is fetched by a separate call such as readDebugDump.
  virtual int requestDebugDump(uint16_t value, LogCallback log) = 0;                                      // 34
  virtual int NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                         LogCallback log) = 0;                                            // 35
  virtual int NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                          LogCallback log) = 0;                                           // 36
  virtual int InitializeFirmwareRootPointerClear(uint16_t value, LogCallback log) = 0;                    // 37
  virtual int sendVendorC001F2(LogCallback log) = 0;                                                      // 38
  // The two values are passed as plain 16-bit numbers of the same type, so the compiler will not
  // notice if they change places.
  virtual int sendVendorC001F4(uint16_t a, uint16_t b, LogCallback log) = 0;                              // 39
  virtual int sendVendorC001F5(uint16_t a, uint16_t b, LogCallback log) = 0;                              // 40
  virtual int sendVendorD001F1(LogCallback log) = 0;                                                      // 41
  virtual int readSctStatus(std::vector<uint8_t>& out, LogCallback log) = 0;                              // 42
  // The caller supplies the timestamp, so markers can be compared with each other only if their
  // callers use the same clock and unit.
  virtual int DebugMarkerLogging(uint32_t timestamp, uint32_t markerId, LogCallback log) = 0;             // 43
  virtual int checkSmartStatus(LogCallback log) = 0;                                                      // 44
  // For commands without a data phase; the next two operations add data from the drive and data to
  // the drive. The words must include the action and function code, because they come first in the
  // block.
  virtual int sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) = 0;                 // 45
  // The words do not tell the library how much the drive will send, so the caller states it in
  // sectors.
  virtual int VendorSpecificCommandRead(const std::vector<uint16_t>& words, std::vector<uint8_t>& out,
                                        uint16_t sectors, LogCallback log) = 0;                           // 46
  // There is no sector count here, so the size of data is the one length the caller gives.
  virtual int VendorSpecificCommandWrite(const std::vector<uint16_t>& words, const std::vector<uint8_t>& data,
                                         LogCallback log) = 0;                                            // 47
  virtual int GetThermalThresholds(std::vector<uint8_t>& out, LogCallback log) = 0;                       // 48
  // The vector is a non-const reference although the call sets something, so its content may be
  // replaced. Keep a copy if the values passed in are needed afterwards.
  virtual int SetThermalThresholds(std::vector<uint8_t>& out, uint16_t a, uint16_t b, LogCallback log) = 0;  // 49
  // One call serves both directions: true pauses and false resumes, so each pause needs a matching
  // second call.
  virtual int setBEModePaused(bool paused, LogCallback log) = 0;                                          // 50
  virtual int readDebugDump(std::vector<uint8_t>& out, LogCallback log) = 0;                              // 51
  virtual int readDebugMiniDump(std::vector<uint8_t>& out, LogCallback log) = 0;                          // 52
  // Lets the owning drive delete a concrete object through this type. Callers that got the pointer
  // from a drive must not delete it.
  virtual ~DiagnosticInterface() = default;                                                               // 53, 54
};

}  // namespace qel::zazorucore
