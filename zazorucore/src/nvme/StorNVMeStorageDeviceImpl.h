#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "device/DeviceInfo.h"
#include "nvme/NVMeDeviceOperations.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {

class StorNVMeAddressableSpaceImpl;
class StorNVMeNativeAccessImpl;

// An NVMe drive on the operating system's in-box driver. The driver passes only what
// Windows exposes: protocol-specific queries, the maker's vendor dump commands, the
// "FIRMWARE" miniport requests, the power cap and the disk geometry; every operation
// opens its own handle and closes it before returning. The drive shows a namespace for
// each disk the driver lists; one alone answers whatever namespace id is asked. The
// maker's models derive from it.
class StorNVMeStorageDeviceImpl : public StorageDeviceImpl, public NVMeDeviceOperations {
 public:
  StorNVMeStorageDeviceImpl(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);
  ~StorNVMeStorageDeviceImpl() override;

  std::string GetPlatformPath() override;
  std::string GetInterfacePath() override;
  std::string GetOSPath() override;
  int GetInterfaceType(LogCallback log) override;
  int GetProtocol() override;
  int GetProperties(PropertyMap* out, LogCallback log) override;
  DeviceInfo GetDeviceInfo() override;
  // ---- the factory's adjustments, made once on the drive's own copy after construction
  DeviceInfo& MutableDeviceInfo() { return deviceInfo; }
  int CanUseSecurity(bool* out, LogCallback log) override;
  int SecureErase(const char* password, QELProgress* progress, LogCallback log) override;
  int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  int GetTotalCapacity(uint64_t* bytes, LogCallback log) override;
  int GetUnallocatedCapacity(uint64_t* bytes, LogCallback log) override;
  int IsAPSTSupported(bool* out, LogCallback log) override;
  int GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) override;
  int GetLinkSpeed(LogCallback log) override;
  int GetAddressableSpaceCount() override;
  AddressableSpace* GetAddressableSpace(int index, LogCallback log) override;
  AddressableSpace* GetAddressableSpaceById(uint32_t id, LogCallback log) override;
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
  int ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) override;
  int GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                 LogCallback log) override;
  int ReservedOperation35(void* a, void* b, void* c, void* d, LogCallback log) override;
  int GetPCIInfo(PciInfo* out, LogCallback log) override;
  int GetPowerState(int* out, LogCallback log) override;
  int SetPowerState(int state, LogCallback log) override;
  int GetHMBState(HmbInfo* out, LogCallback log) override;
  int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                  LogCallback log) override;
  NativeAccess* GetNativeAccess() override;

  // The protocol queries behind the drive operations (the namespace id of log reads is not
  // sent: the driver reads them for the controller). Namespace management is not carried.
  int IdentifyController(uint8_t* buffer, LogCallback log) override;
  int IdentifyNamespace(uint32_t nsid, uint8_t* buffer, LogCallback log) override;
  int ReadSmartHealthLog(std::vector<uint8_t>* out, uint32_t nsid, LogCallback log) override;
  int ReadLogPage(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out, LogCallback log) override;
  int CreateNamespace(uint64_t nsze, uint64_t ncap, uint8_t flbas, uint8_t dps, uint8_t nmic, uint32_t* nsid,
                      LogCallback log) override;
  int DeleteNamespace(uint32_t nsid, LogCallback log) override;
  int AttachNamespace(uint32_t nsid, LogCallback log) override;
  int DetachNamespace(uint32_t nsid, LogCallback log) override;
  int AttachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) override;
  int DetachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) override;

  // How a model sends a firmware image: chunk size, the slot activated (0 lets the drive
  // choose), whether the image's footer is cut off, and the reset reported when the drive
  // accepts the activation without saying more.
  struct FirmwareDownloadParameters {
    uint32_t chunk = 4096;
    uint32_t slot = 0;
    bool stripFooter = false;
    bool statusReportsReset = false;  // the activation's status field tells the reset
  };

 protected:
  // The identity of the plain class; the models add their keys to it.
  int GetPlainProperties(PropertyMap* out, LogCallback log);
  // The map's "FW_REVISION", empty when absent.
  static std::string Revision(const PropertyMap& map);
  // Whether the map holds "FW_REVISION": a model adds none of its keys to a map without one.
  static bool HasRevision(const PropertyMap& map);
  // "CONFIG_ID" and "FIRMWARE_FILENAME" of the model tag: -27, nothing written, without a
  // revision (an identity from the SCSI fallback may have none).
  static int ApplyModelTag(PropertyMap* map, const std::string& tag);
  // The SMART / Health log decoded with every field, as the maker's newer families show it.
  int GetExtendedSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log);
  int DownloadFirmwareWith(const FirmwareDownloadParameters& parameters, const uint8_t* image, uint32_t size,
                           int* resetAction, QELProgress* progress, LogCallback log);

  DeviceInfo deviceInfo;

 private:
  int PropertiesFromInquiry(PropertyMap* out, LogCallback log);
  int ReadTelemetry(uint8_t logId, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log);
  int ReadVendorDump(uint16_t kind, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log);
  int TemperatureFromLogSense(std::vector<SmartAttributeRecord>* out, LogCallback log);

  // One namespace object per disk the driver shows, in the driver's order; built once,
  // on first request (firstId: the id that request asked for).
  void BuildSpaces(uint32_t firstId, LogCallback log);

  int namespaceCount;
  std::mutex spaceMutex;
  bool spacesBuilt = false;
  std::vector<std::shared_ptr<StorNVMeAddressableSpaceImpl>> spaces;
  std::vector<std::shared_ptr<StorNVMeAddressableSpaceImpl>> unlisted;  // ids asked for that no disk shows
  std::unique_ptr<StorNVMeNativeAccessImpl> nativeAccess;
};

}  // namespace qel::zazorucore
