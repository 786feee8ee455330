#pragma once
#include <chrono>
#include <memory>

#include "ata/AtaAddressableSpaceImpl.h"
#include "firmware/AtaFirmwareFileParser.h"
#include "ata/AtaNativeAccessImpl.h"
#include "ata/ControllerSpecific.h"
#include "device/DeviceInfo.h"
#include "firmware/FirmwareDownloadControl.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {

class AtaSmartTable;

// Waits between the steps of the long ATA operations. Tests shorten them; the drive
// classes never change them.
struct AtaOperationPauses {
  std::chrono::milliseconds beforeErase{3000};    // after an unlock, before the erase starts
  std::chrono::milliseconds formatPoll{5000};     // between TEST UNIT READY polls of FORMAT UNIT
  std::chrono::milliseconds sanitizePoll{1000};   // between SANITIZE STATUS polls
  // Polls before a sanitize that still runs is no longer waited for (about two hours).
  int sanitizePollLimit = 7200;
};

// Every ATA drive, whichever path reaches it: identity, SMART, security, erase, format
// and firmware download with standard ATA commands; what differs per controller family
// goes to its ControllerSpecific object. Nothing of the drive is cached: every
// operation reads IDENTIFY afresh.
class AtaBasedStorageDevice : public StorageDeviceImpl {
 public:
  AtaBasedStorageDevice(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                        std::shared_ptr<ControllerSpecific> controller,
                        std::shared_ptr<FirmwareDownloadControl> download,
                        std::shared_ptr<AtaFirmwareFileParser> parser, const AtaSmartTable* smartTable,
                        LogCallback log);

  std::string GetPlatformPath() override;
  std::string GetInterfacePath() override;
  std::string GetOSPath() override;
  int GetInterfaceType(LogCallback log) override;
  int GetProtocol() override;
  int GetProperties(PropertyMap* out, LogCallback log) override;
  DeviceInfo GetDeviceInfo() override;
  int CanUseSecurity(bool* out, LogCallback log) override;
  int SecureUnlock(const char* password, uint8_t passwordKind, bool disableSecurity, LogCallback log) override;
  int SecureErase(const char* password, QELProgress* progress, LogCallback log) override;
  int FormatUnit(QELProgress* progress, LogCallback log) override;
  int SetPassword(const char* password, const char* hint, LogCallback log) override;
  int RemovePassword(const char* password, LogCallback log) override;
  int ReadHint(std::vector<uint8_t>* out, LogCallback log) override;
  int IsSecurityLocked(LogCallback log) override;
  int IsSecurityEnabled(LogCallback log) override;
  int GetSecurityStatus(LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  int GetSmartThresholds(std::vector<SmartThreshold>* out, LogCallback log) override;
  int GetTotalCapacity(uint64_t* bytes, LogCallback log) override;
  int GetLinkSpeed(LogCallback log) override;
  int GetAddressableSpaceCount() override;
  AddressableSpace* GetAddressableSpace(int index, LogCallback log) override;
  AddressableSpace* GetAddressableSpaceById(uint32_t id, LogCallback log) override;
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
  int ReservedOperation31(void* a, LogCallback log) override;
  int ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) override;
  int ReadLogWithFallback(uint8_t logAddress, uint16_t sectorCount, std::vector<uint8_t>* out,
                          LogCallback log) override;
  int ReservedOperation36(void* a, LogCallback log) override;
  int ReservedOperation48(LogCallback log) override;
  int ReservedOperation49(void* a, LogCallback log) override;
  int ReadLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount, std::vector<uint8_t>* out,
              LogCallback log) override;
  int WriteLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount, std::vector<uint8_t>* data,
               LogCallback log) override;
  int ReservedOperation52(void* a, void* b, LogCallback log) override;
  int SystemTestControl(uint16_t a, uint16_t b, uint16_t c, uint16_t d, LogCallback log) override;
  int ReservedOperation54(void* a, LogCallback log) override;
  int ReservedOperation55(void* a, LogCallback log) override;
  int ReservedOperation56(LogCallback log) override;
  int StandbyImmediate(LogCallback log) override;
  int GetNativeMaxAddress(uint64_t* lba, LogCallback log) override;
  int SetMaxAddress(const uint64_t* lba, LogCallback log) override;
  int GetFeatureSupport(int feature, bool* out, LogCallback log) override;
  int GetFeatureState(int feature, bool* out, LogCallback log) override;
  int QueryFeature(int feature, bool* out, LogCallback log) override;
  NativeAccess* GetNativeAccess() override;

  ControllerSpecific* GetControllerSpecific() const { return controller.get(); }
  void SetPauses(const AtaOperationPauses& p) { pauses = p; }
  // The pauses every drive object made from now on starts with. Tests that reach drives
  // only through objects made for them (the application's drive object opens its drive
  // again for each operation) shorten them here; the program never changes them.
  static void SetDefaultPauses(const AtaOperationPauses& p);
  static AtaOperationPauses DefaultPauses();

 protected:
  int Identify(uint8_t* identify, LogCallback log);
  bool IsRaidMember();
  void Pause(std::chrono::milliseconds time);
  // A 48-bit non-data SANITIZE DEVICE command.
  static AtaTaskFile SanitizeTask(uint16_t feature, uint16_t count, uint64_t lba);
  // The SANITIZE STATUS loop after a sanitize command was accepted.
  int WaitForSanitize(QELProgress* progress, LogCallback log);

  AtaOperationPauses pauses;
  DeviceInfo deviceInfo;

 private:
  int SecureEraseLocked(const char* password, bool master, bool enhanced, QELProgress* progress, LogCallback log);
  int SecureEraseWithTemporaryPassword(const uint8_t* identify, bool enhanced, QELProgress* progress,
                                       LogCallback log);
  int FinishErase(LogCallback log);
  // 1 or 0 from one security bit of IDENTIFY, or the failure; drives without the feature set
  // answer that they have none.
  int SecurityBit(bool (*bit)(const uint8_t* identify), LogCallback log);

  std::unique_ptr<AtaAddressableSpaceImpl> space;
  std::shared_ptr<ControllerSpecific> controller;
  std::shared_ptr<FirmwareDownloadControl> download;
  std::shared_ptr<AtaFirmwareFileParser> parser;
  AtaNativeAccessImpl nativeAccess;
  const AtaSmartTable* smartTable;
};

}  // namespace qel::zazorucore
