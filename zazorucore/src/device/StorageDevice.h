/*
 * Sets the contract between code that uses a drive and the classes that speak ATA, SCSI or NVMe to
 * one. The class holds no state, and its callers need not know which protocol class stands behind
 * the pointer. Calls go through the virtual table, so the place of a declaration counts as much as
 * its signature. StorageDeviceImpl supplies a refusing default for most operations, and a drive
 * class overrides those it can carry out. Callers therefore test the status first and read an
 * output after success.
 */
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "device/DeviceInfo.h"
#include "device/HmbInfo.h"
#include "device/LbaFormat.h"
#include "common/LogCallback.h"
#include "device/PropertyMap.h"
#include "device/QELProgress.h"
#include "smart/SmartAttributeRecord.h"
#include "smart/SmartThreshold.h"

namespace qel::zazorucore {

// Forward declarations are enough because these types appear below as pointers only. Code that
// calls through such a pointer must include the full definition itself.
class AddressableSpace;
class DiagnosticInterface;
class FirmwareFileParser;
class NativeAccess;
struct PciInfo;

// The one polymorphic drive object everything above the device core talks to. Operations
// keep this order (the comment gives each one's position); they answer an integer status
// unless they return a value, take the log callback last, and leave their outputs untouched
// when they refuse. Objects returned as raw pointers belong to the device.
class StorageDevice {
 public:
  // The three path getters have neither a status nor a log callback, so a caller cannot be told of
  // a failure here except through the text itself.
  virtual std::string GetPlatformPath() = 0;                                                    // 0
  virtual std::string GetInterfacePath() = 0;                                                   // 1
  virtual std::string GetOSPath() = 0;                                                          // 2
  // 1 SATA, 2 SAS, 3 PCIe, 4 USB, or a negative status.
  virtual int GetInterfaceType(LogCallback log) = 0;                                            // 3
  // 0 ATA, 1 SCSI, 2 NVMe.
  virtual int GetProtocol() = 0;                                                                // 4
  virtual int GetProperties(PropertyMap* out, LogCallback log) = 0;                             // 5
  virtual DeviceInfo GetDeviceInfo() = 0;                                                       // 6
  // The answer goes to *out and the return value is a status, so "no" and "could not tell" stay
  // apart. Initialise the bool before the call, since a refusal does not write it.
  virtual int CanUseSecurity(bool* out, LogCallback log) = 0;                                   // 7
  // passwordKind: 0 user, 1 master.
  virtual int SecureUnlock(const char* password, uint8_t passwordKind, bool disableSecurity, LogCallback log) = 0;  // 8
  virtual int SecureErase(const char* password, QELProgress* progress, LogCallback log) = 0;    // 9
  virtual int FormatUnit(QELProgress* progress, LogCallback log) = 0;                           // 10
  // The short names are fields of the NVMe Format NVM command: LBA format index, metadata setting,
  // protection information, its location, and secure erase setting. A format destroys the data of
  // the namespace it covers.
  virtual int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) = 0;  // 11
  virtual int SetPassword(const char* password, const char* hint, LogCallback log) = 0;         // 12
  virtual int RemovePassword(const char* password, LogCallback log) = 0;                        // 13
  // The hint comes back as bytes in a vector, so take its length from size() and do not count on a
  // terminating zero.
  virtual int ReadHint(std::vector<uint8_t>* out, LogCallback log) = 0;                         // 14
  // 1, 0, or a negative status.
  virtual int IsSecurityLocked(LogCallback log) = 0;                                            // 15
  // Compare the result with 1 instead of using it as a truth value: a refusal such as -7 is
  // nonzero and would pass for "enabled". The same holds for IsSecurityLocked.
  virtual int IsSecurityEnabled(LogCallback log) = 0;                                           // 16
  // The ATA security status word, or a negative status.
  virtual int GetSecurityStatus(LogCallback log) = 0;                                           // 17
  virtual int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) = 0;  // 18
  virtual int GetSmartThresholds(std::vector<SmartThreshold>* out, LogCallback log) = 0;        // 19
  // Counted in bytes, hence 64 bits: a 32-bit count would end just below 4 GiB.
  virtual int GetTotalCapacity(uint64_t* bytes, LogCallback log) = 0;                           // 20
  virtual int GetUnallocatedCapacity(uint64_t* bytes, LogCallback log) = 0;                     // 21
  virtual int IsAPSTSupported(bool* out, LogCallback log) = 0;                                  // 22
  virtual int GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) = 0;                  // 23
  // A link speed code, or a negative status.
  virtual int GetLinkSpeed(LogCallback log) = 0;                                                // 24
  virtual int GetAddressableSpaceCount() = 0;                                                   // 25
  // The index goes with GetAddressableSpaceCount, while GetAddressableSpaceById looks a space up
  // by its id; the two numbers are not interchangeable. The device must outlive any use of the
  // returned pointer.
  virtual AddressableSpace* GetAddressableSpace(int index, LogCallback log) = 0;                // 26
  virtual AddressableSpace* GetAddressableSpaceById(uint32_t id, LogCallback log) = 0;          // 27
  // May be null: the default in StorageDeviceImpl returns nullptr, so check before use.
  virtual DiagnosticInterface* GetDiagnosticObj(LogCallback log) = 0;                           // 28
  virtual FirmwareFileParser* GetFirmwareFileParser() = 0;                                      // 29
  // *resetAction receives a ResetAction.
  virtual int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                               LogCallback log) = 0;                                            // 30
  // Holds position 31. Removing an unused slot would move what follows down by one, so that a
  // caller built against the old order would reach ReadDeviceLog's successor when it asked for
  // position 32.
  virtual int ReservedOperation31(void* a, LogCallback log) = 0;                                // 31
  virtual int ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) = 0;  // 32
  virtual int GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                         LogCallback log) = 0;                                                  // 33
  // Has no page parameter, unlike ReadLog at position 50, so a caller that needs a given page must
  // use ReadLog.
  virtual int ReadLogWithFallback(uint8_t logAddress, uint16_t sectorCount, std::vector<uint8_t>* out,
                                  LogCallback log) = 0;                                         // 34
  virtual int ReservedOperation35(void* a, void* b, void* c, void* d, LogCallback log) = 0;     // 35
  virtual int ReservedOperation36(void* a, LogCallback log) = 0;                                // 36
  virtual int GetPCIInfo(PciInfo* out, LogCallback log) = 0;                                    // 37
  virtual int ReservedOperation38(void* a, void* b, LogCallback log) = 0;                       // 38
  virtual int ReservedOperation39(void* a, void* b, LogCallback log) = 0;                       // 39
  virtual int ReservedOperation40(void* a, void* b, void* c, void* d, void* e, void* f, void* g,
                                  LogCallback log) = 0;                                         // 40
  virtual int ReservedOperation41(void* a, void* b, void* c, LogCallback log) = 0;              // 41
  virtual int ReservedOperation42(void* a, void* b, void* c, LogCallback log) = 0;              // 42
  virtual int ReservedOperation43(void* a, LogCallback log) = 0;                                // 43
  virtual int ReservedOperation44(void* a, void* b, LogCallback log) = 0;                       // 44
  // The state goes to *out and not into the return value, so a state number cannot be mistaken for
  // a status.
  virtual int GetPowerState(int* out, LogCallback log) = 0;                                     // 45
  virtual int SetPowerState(int state, LogCallback log) = 0;                                    // 46
  virtual int GetHMBState(HmbInfo* out, LogCallback log) = 0;                                   // 47
  virtual int ReservedOperation48(LogCallback log) = 0;                                         // 48
  virtual int ReservedOperation49(void* a, LogCallback log) = 0;                                // 49
  // sectorCount is 16 bits wide, so one call asks for at most 65535 sectors; with 512-byte sectors
  // that is 33,553,920 bytes.
  virtual int ReadLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount, std::vector<uint8_t>* out,
                      LogCallback log) = 0;                                                     // 50
  // `data` is written.
  virtual int WriteLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount, std::vector<uint8_t>* data,
                       LogCallback log) = 0;                                                    // 51
  virtual int ReservedOperation52(void* a, void* b, LogCallback log) = 0;                       // 52
  virtual int SystemTestControl(uint16_t a, uint16_t b, uint16_t c, uint16_t d, LogCallback log) = 0;  // 53
  virtual int ReservedOperation54(void* a, LogCallback log) = 0;                                // 54
  virtual int ReservedOperation55(void* a, LogCallback log) = 0;                                // 55
  virtual int ReservedOperation56(LogCallback log) = 0;                                         // 56
  virtual int StandbyImmediate(LogCallback log) = 0;                                            // 57
  // In ATA terms this is the address of the last sector, not a count. Addresses start at 0, so a
  // drive with 1000 sectors has 999 as its highest address.
  virtual int GetNativeMaxAddress(uint64_t* lba, LogCallback log) = 0;                          // 58
  // The pointer is an input here, as the const shows, although GetNativeMaxAddress uses the same
  // shape for its output.
  virtual int SetMaxAddress(const uint64_t* lba, LogCallback log) = 0;                          // 59
  // This call and the next keep two questions apart: whether the drive has a feature, and whether
  // that feature is on. A false from one says nothing about a failure, which shows in the status
  // alone.
  virtual int GetFeatureSupport(int feature, bool* out, LogCallback log) = 0;                   // 60
  virtual int GetFeatureState(int feature, bool* out, LogCallback log) = 0;                     // 61
  virtual int QueryFeature(int feature, bool* out, LogCallback log) = 0;                        // 62
  // One line of field name and value per Identify Controller field.
  virtual int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                          LogCallback log) = 0;                                 // 63
  virtual NativeAccess* GetNativeAccess() = 0;                                                  // 64
  // Virtual so that deleting through a StorageDevice pointer runs the drive class's destructor. It
  // takes two positions because the Itanium C++ ABI gives a virtual destructor two table entries,
  // which is why the next operation is 67 and not 66.
  virtual ~StorageDevice() = default;                                                           // 65, 66
  // These two stand after the destructor. New operations belong at the end for the same reason:
  // anything put in earlier shifts the positions behind it.
  virtual int GetHostControllerId() = 0;                                                        // 67
  virtual void SetHostControllerId(int id) = 0;                                                 // 68
};

}  // namespace qel::zazorucore
