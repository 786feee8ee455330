/*
 * Declares the family used when no other fits, complete enough to be created by itself. It
 * overrides each pure virtual slot of ControllerSpecific, so a derived family can replace single
 * methods and inherit the rest. The protected static helpers are shared building blocks for such
 * families: they take what they need as arguments and touch no object state.
 */
#pragma once
#include "ata/ControllerSpecific.h"

namespace qel::zazorucore {

// A drive with nothing special: every vendor operation is refused, the reset after a
// download is the drive's own, erase and disable use the master identifier.
class DefaultControllerSpecific : public ControllerSpecific {
 public:
  int GetResetKind() override;
  // out is left as it was, so the returned status is the only sign that no identifier was found.
  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
  int ReservedOperation2(void* a, void* b) override;
  int GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) override;
  bool CanUseSecurityWhenFrozen() override;
  // Sends nothing and returns STATUS_DRIVE_FROZEN, which a caller can pass on as the reason for
  // stopping.
  int Unfreeze(DevicePath* path, LogCallback log) override;
  int ReservedOperation6(DevicePath* path, void* a) override;
  // The one override here that talks to the drive, using the path given in the call. out must not
  // be null and is cleared first; progress may be null.
  int ReadInternalStatusLog(DevicePath* path, int which, std::vector<uint8_t>* out, QELProgress* progress,
                            LogCallback log) override;
  int ReadLogWithFallback(DevicePath* path, uint8_t logAddress, uint16_t sectors, std::vector<uint8_t>* out,
                          LogCallback log) override;
  int ReservedOperation9(DevicePath* path, LogCallback log) override;
  int ReservedOperation10(DevicePath* path, void* a, LogCallback log) override;
  // Refused even though ReadLogExt is at hand below; a family that can read these logs has to
  // override this slot itself.
  int ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* out,
              LogCallback log) override;
  int WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* data,
               LogCallback log) override;
  int ReservedOperation13(DevicePath* path, void* a, void* b, LogCallback log) override;
  int SystemTestControl(DevicePath* path, uint16_t a, uint16_t b, uint16_t c, uint16_t d, LogCallback log) override;
  int ReservedOperation15(DevicePath* path, void* a, LogCallback log) override;
  int ReservedOperation16(DevicePath* path, void* a, LogCallback log) override;
  int ReservedOperation17(DevicePath* path, LogCallback log) override;
  int StandbyImmediate(DevicePath* path, LogCallback log) override;
  int GetNativeMaxAddress(DevicePath* path, uint64_t* out, LogCallback log) override;
  int SetMaxAddress(DevicePath* path, const uint64_t maxLba, LogCallback log) override;
  int GetFeatureSupport(DevicePath* path, int kind, LogCallback log) override;
  int GetFeatureState(DevicePath* path, int kind, LogCallback log) override;
  int QueryFeature(DevicePath* path, int kind, LogCallback log) override;
  int SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log) override;
  int SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log) override;
  int SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) override;
  int SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) override;
  int SctCheckStatus(DevicePath* path, LogCallback log) override;
  DiagnosticInterface* GetDiagnosticInterface() override;
  // True here, together with false from UseEnhancedErase, makes a normal erase under the master
  // identifier the default.
  bool UseMasterIdentifier() override;
  bool UseEnhancedErase() override;
  // Reports success without looking at the string, so success doesn't mean that the text was
  // changed.
  int AdjustFirmwareRevision(std::string* revision) override;
  uint32_t GetDownloadImageSize(const uint8_t* image, uint32_t size, LogCallback log) override;

 protected:
  // The untrimmed 8-character firmware revision of an IDENTIFY block.
  static std::string FirmwareRevision(const uint8_t* identify);
  // `format` with one %.Ns taking the revision.
  static std::string Tag(const char* format, const std::string& revision);
  // READ LOG EXT / WRITE LOG EXT of `sectors` (low 24 bits) sectors, for the families
  // that reach the general purpose logs.
  static int ReadLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                        std::vector<uint8_t>* out, LogCallback log);
  // The read sizes its own vector, but the write depends on the caller's: null or too little data
  // gives STATUS_INVALID_SIZE before any command is sent.
  static int WriteLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                         const std::vector<uint8_t>* data, LogCallback log);
};

}  // namespace qel::zazorucore
