/*
 * Sets the common interface through which a SATA drive reaches whatever differs from one
 * controller family to the next. CreateControllerSpecific picks one object by controller type and
 * returns it behind a shared pointer. DefaultControllerSpecific fills each slot with an answer, so
 * a family derived from it overrides only what it changes. Operations report a status and hand
 * results back through pointers, while a few yes-or-no slots tell the caller how to go about an
 * erase or a security command.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "paths/DevicePath.h"
#include "common/LogCallback.h"
#include "device/QELProgress.h"

namespace qel::zazorucore {

// A forward declaration is enough because only a pointer to it appears below; code that calls
// through that pointer needs the full type.
class DiagnosticInterface;

// What differs between the controller families of the maker's SATA drives: vendor logs,
// the security identifier and erase mode, the firmware family tag, the diagnostic object.
// The SATA drive forwards to it; operations that talk to the drive take the path first
// and the log last. Slots keep this order.
class ControllerSpecific {
 public:
  virtual int GetResetKind() = 0;                                                                   // 0
  // The default refuses this with STATUS_DEVICE_NOT_SUPPORTED, while it refuses
  // GetVendorSerialNumber with STATUS_OPERATION_NOT_SUPPORTED, so a caller that tests for one code
  // alone misses the other.
  virtual int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) = 0;  // 1
  virtual int ReservedOperation2(void* a, void* b) = 0;                                             // 2
  virtual int GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) = 0;       // 3
  virtual bool CanUseSecurityWhenFrozen() = 0;                                                      // 4
  virtual int Unfreeze(DevicePath* path, LogCallback log) = 0;                                      // 5
  virtual int ReservedOperation6(DevicePath* path, void* a) = 0;                                    // 6
  // In the default, 1 picks the current log and any other value of which picks the saved one.
  virtual int ReadInternalStatusLog(DevicePath* path, int which, std::vector<uint8_t>* out, QELProgress* progress,
                                    LogCallback log) = 0;                                           // 7
  // Takes a 16-bit sector count and no page, unlike ReadLog, which starts at a given page and has
  // a 32-bit count.
  virtual int ReadLogWithFallback(DevicePath* path, uint8_t logAddress, uint16_t sectors, std::vector<uint8_t>* out,
                                  LogCallback log) = 0;                                             // 8
  virtual int ReservedOperation9(DevicePath* path, LogCallback log) = 0;                            // 9
  virtual int ReservedOperation10(DevicePath* path, void* a, LogCallback log) = 0;                  // 10
  virtual int ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* out,
                      LogCallback log) = 0;                                                         // 11
  virtual int WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                       std::vector<uint8_t>* data, LogCallback log) = 0;                            // 12
  virtual int ReservedOperation13(DevicePath* path, void* a, void* b, LogCallback log) = 0;         // 13
  virtual int SystemTestControl(DevicePath* path, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                                LogCallback log) = 0;                                               // 14
  virtual int ReservedOperation15(DevicePath* path, void* a, LogCallback log) = 0;                  // 15
  virtual int ReservedOperation16(DevicePath* path, void* a, LogCallback log) = 0;                  // 16
  virtual int ReservedOperation17(DevicePath* path, LogCallback log) = 0;                           // 17
  virtual int StandbyImmediate(DevicePath* path, LogCallback log) = 0;                              // 18
  virtual int GetNativeMaxAddress(DevicePath* path, uint64_t* out, LogCallback log) = 0;            // 19
  virtual int SetMaxAddress(DevicePath* path, const uint64_t maxLba, LogCallback log) = 0;          // 20
  virtual int GetFeatureSupport(DevicePath* path, int kind, LogCallback log) = 0;                   // 21
  virtual int GetFeatureState(DevicePath* path, int kind, LogCallback log) = 0;                     // 22
  virtual int QueryFeature(DevicePath* path, int kind, LogCallback log) = 0;                        // 23
  virtual int SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log) = 0;    // 24
  virtual int SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log) = 0;      // 25
  virtual int SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) = 0;  // 26
  virtual int SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) = 0;     // 27
  // Takes no buffer, so the caller learns only the status code; AtaUtil has an overload that hands
  // back the status block as well.
  virtual int SctCheckStatus(DevicePath* path, LogCallback log) = 0;                                // 28
  // Null is a valid answer, and the one the default gives, so test the pointer before use.
  virtual DiagnosticInterface* GetDiagnosticInterface() = 0;                                        // 29
  // Erase and disable use the master password identifier.
  virtual bool UseMasterIdentifier() = 0;                                                           // 30
  // SECURITY ERASE UNIT asks for an enhanced erase.
  virtual bool UseEnhancedErase() = 0;                                                              // 31
  // Works in place on the caller's string; the default leaves the text as it is and returns
  // success.
  virtual int AdjustFirmwareRevision(std::string* revision) = 0;                                    // 32
  // Returns a byte count rather than a status, so the caller has no error code to test here.
  virtual uint32_t GetDownloadImageSize(const uint8_t* image, uint32_t size, LogCallback log) = 0;  // 33
  // The virtual destructor lets an object be deleted through this base. It takes two slots under
  // the Itanium C++ ABI, hence the pair of numbers; a new virtual method placed above it would
  // shift the slots that follow.
  virtual ~ControllerSpecific() = default;                                                          // 34, 35
};

}  // namespace qel::zazorucore
