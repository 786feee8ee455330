/*
 * Puts a layer between the abstract drive interface and the protocol classes, so that a protocol
 * class has to write just the operations its drives can do. The optional operations are overridden
 * here with refusals, and the rest stay pure, which keeps this class abstract and makes the
 * compiler demand them from each concrete class. It also owns a share of the transport, which
 * derived classes use directly and helper objects reach through GetDevicePath.
 */
#pragma once
#include <memory>

#include "device/StorageDevice.h"

namespace qel::zazorucore {

// An incomplete type is enough for the shared_ptr member, because a shared_ptr remembers how to
// delete its object from the moment it first took ownership. Code that calls the transport must
// include the full class.
class DevicePath;

// Common base of the drive classes. Every operation a class does not implement answers -7
// ("Operation not supported by device") and leaves its outputs untouched; what every drive
// must answer (identity, protocol, capacity, spaces, parser, native access) stays pure.
class StorageDeviceImpl : public StorageDevice {
 public:
  // explicit stops a bare transport pointer from being turned silently into a device where a
  // device is expected.
  explicit StorageDeviceImpl(std::shared_ptr<DevicePath> path);

  // Keep override on these declarations: if a signature in StorageDevice changes, the compiler
  // then reports the mismatch here instead of letting a separate function appear beside the
  // inherited one.
  int CanUseSecurity(bool* out, LogCallback log) override;
  int SecureUnlock(const char* password, uint8_t passwordKind, bool disableSecurity, LogCallback log) override;
  int SecureErase(const char* password, QELProgress* progress, LogCallback log) override;
  int FormatUnit(QELProgress* progress, LogCallback log) override;
  int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) override;
  int SetPassword(const char* password, const char* hint, LogCallback log) override;
  int RemovePassword(const char* password, LogCallback log) override;
  int ReadHint(std::vector<uint8_t>* out, LogCallback log) override;
  int IsSecurityLocked(LogCallback log) override;
  int IsSecurityEnabled(LogCallback log) override;
  int GetSecurityStatus(LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  int GetSmartThresholds(std::vector<SmartThreshold>* out, LogCallback log) override;
  // Optional, while GetTotalCapacity is missing from this list on purpose of the split: it stays
  // pure, as do GetInterfaceType, GetProperties and GetLinkSpeed, so a concrete class that leaves
  // one out cannot be instantiated.
  int GetUnallocatedCapacity(uint64_t* bytes, LogCallback log) override;
  int IsAPSTSupported(bool* out, LogCallback log) override;
  int GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) override;
  // The one default here that answers with a null pointer instead of a status.
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
  int ReservedOperation31(void* a, LogCallback log) override;
  int ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) override;
  int GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                 LogCallback log) override;
  // Overriding this does not cover ReadLog or GetLogPage, since the three defaults are separate.
  int ReadLogWithFallback(uint8_t logAddress, uint16_t sectorCount, std::vector<uint8_t>* out,
                          LogCallback log) override;
  int ReservedOperation35(void* a, void* b, void* c, void* d, LogCallback log) override;
  int ReservedOperation36(void* a, LogCallback log) override;
  int GetPCIInfo(PciInfo* out, LogCallback log) override;
  int ReservedOperation38(void* a, void* b, LogCallback log) override;
  int ReservedOperation39(void* a, void* b, LogCallback log) override;
  int ReservedOperation40(void* a, void* b, void* c, void* d, void* e, void* f, void* g, LogCallback log) override;
  int ReservedOperation41(void* a, void* b, void* c, LogCallback log) override;
  int ReservedOperation42(void* a, void* b, void* c, LogCallback log) override;
  int ReservedOperation43(void* a, LogCallback log) override;
  int ReservedOperation44(void* a, void* b, LogCallback log) override;
  int GetPowerState(int* out, LogCallback log) override;
  int SetPowerState(int state, LogCallback log) override;
  int GetHMBState(HmbInfo* out, LogCallback log) override;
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
  int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                  LogCallback log) override;
  // Not a refusal like the defaults above: this pair works on a member of this class, so a drive
  // class need not override it.
  int GetHostControllerId() override;
  void SetHostControllerId(int id) override;

  // The transport, for the objects that live inside the drive (native access, spaces).
  DevicePath* GetDevicePath() const { return path.get(); }

 protected:
  // Shared ownership keeps the transport alive for as long as the device lives, even after the
  // code that found the drive drops its own reference. GetDevicePath lends a raw pointer without a
  // share, so objects that keep it must not outlive the device.
  std::shared_ptr<DevicePath> path;  // the transport every command goes through
  // PCI device id of an Intel host controller the drive is reached through, else 0.
  int hostControllerId = 0;
};

}  // namespace qel::zazorucore
