#pragma once
#include <map>
#include <memory>
#include <vector>

#include "device/DeviceInfo.h"
#include "nvme/NVMeAddressableSpaceImpl.h"
#include "nvme/NVMeDeviceOperations.h"
#include "nvme/QelNVMeNativeAccessImpl.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {

// An NVMe drive on a transport that carries raw admin commands: the maker's own NVMe
// driver or Intel RST. Every operation is one or more admin commands on the drive's path;
// the maker's models derive from this class and change only what differs.
class NVMeStorageDeviceImpl : public StorageDeviceImpl, public NVMeDeviceOperations {
 public:
  static constexpr uint32_t kIdentifySize = 4096;
  static constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;
  // What one Get Log Page command moves at most (its lower 16-bit dword count).
  static constexpr uint32_t kMaxLogRead = 65536 * 4;
  // Up to this many namespace ids the spaces are the ids 1..NN; a drive that reports more
  // has the ids of its namespace lists instead (one list page holds this many ids).
  static constexpr uint32_t kWalkedIds = 1024;

  // `identify` is the drive's 4096-byte Identify Controller data, read by the factory.
  NVMeStorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                        LogCallback log);
  ~NVMeStorageDeviceImpl() override;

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
  int GetPCIInfo(PciInfo* out, LogCallback log) override;
  int GetPowerState(int* out, LogCallback log) override;
  int SetPowerState(int state, LogCallback log) override;
  int GetHMBState(HmbInfo* out, LogCallback log) override;
  int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                  LogCallback log) override;
  NativeAccess* GetNativeAccess() override;

  int IdentifyController(uint8_t* buffer, LogCallback log) override;
  int IdentifyNamespace(uint32_t nsid, uint8_t* buffer, LogCallback log) override;
  int ReadSmartHealthLog(std::vector<uint8_t>* out, uint32_t nsid, LogCallback log) override;
  // `length` is a multiple of 4 from 4 to 262,144 bytes; other lengths give -26 and send nothing.
  int ReadLogPage(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out, LogCallback log) override;
  int ReadLogPageAt(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out, uint32_t offsetLow,
                    uint32_t offsetHigh, uint8_t lsp, LogCallback log);
  int CreateNamespace(uint64_t nsze, uint64_t ncap, uint8_t flbas, uint8_t dps, uint8_t nmic, uint32_t* nsid,
                      LogCallback log) override;
  int DeleteNamespace(uint32_t nsid, LogCallback log) override;
  int AttachNamespace(uint32_t nsid, LogCallback log) override;
  int DetachNamespace(uint32_t nsid, LogCallback log) override;
  int AttachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) override;
  int DetachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) override;

  virtual int DownloadFirmwareImpl(const uint8_t* image, uint32_t size, uint32_t chunk, QELProgress* progress,
                                   LogCallback log);
  // Commits the downloaded image for activation; *resetAction receives the ResetAction
  // that makes it run (left alone when the commit fails).
  virtual int ActivateFirmwareImpl(int* resetAction, LogCallback log);

 protected:
  // Reads `total` bytes of a log from offset 0 into *out, in reads of at most `piece` bytes
  // (the first with `firstLsp`), reporting progress against `total`. Returns the status of
  // the last read; a failing piece stops the reading.
  int ReadWholeLog(uint8_t logId, uint32_t total, uint32_t piece, uint8_t firstLsp, std::vector<uint8_t>* out,
                   QELProgress* progress, LogCallback log);

  // For the models that add a vendor log to their SMART records: the standard records, then
  // `size` bytes of log `logId` decoded by `decode` and appended after them. A failing
  // vendor log is returned with the standard records kept.
  using LogDecoder = int (*)(std::vector<SmartAttributeRecord>& out, const uint8_t* data);
  int GetSmartWithVendorLog(std::vector<SmartAttributeRecord>* out, uint8_t logId, uint32_t size, LogDecoder decode,
                            LogCallback log);
  // CONFIG_ID and FIRMWARE_FILENAME from the model tag and the map's revision; -27 without one.
  static int AddModelTag(PropertyMap* out, const std::string& tag);
  // A log of `size` bytes read in 512-byte pieces (the first one with LSP 1).
  int ReadLogInPieces(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log);
  // The logs a model offers by number: telemetry (0 controller-initiated, 1 host-initiated)
  // read to its last block, the standard logs 1 to 5, and the first piece of the others.
  int ReadNumberedDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log);

  DeviceInfo deviceInfo;
  std::vector<uint8_t> identifyData;
  uint32_t namespaceCount;
  // The drive's listed namespace ids, ascending, read at construction when NN is above kWalkedIds.
  std::vector<uint32_t> listedIds;

 private:
  int Admin(uint8_t opcode, uint32_t nsid, uint32_t cdw10, uint32_t cdw11, void* data, uint32_t length, bool dataIn,
            uint32_t timeoutSeconds, LogCallback log, uint32_t* result = nullptr);
  int ReadLogCommand(uint32_t nsid, uint32_t cdw10, uint32_t cdw12, uint32_t cdw13, uint32_t length,
                     std::vector<uint8_t>* out, LogCallback log);
  int SendAttachment(uint32_t nsid, uint16_t controllerId, uint32_t select, LogCallback log);
  int FreshIdentify(std::vector<uint8_t>& buffer, LogCallback log);
  // The active namespace list (Identify CNS 02h) and, with namespace management, the
  // allocated one (CNS 10h), into listedIds; without an active list, the ids 1..kWalkedIds.
  void ListNamespaces(LogCallback log);
  NamespaceInfo NamespaceRecord(uint32_t id, bool active, LogCallback log);
  // The firmware slot a commit replaces: slot 1 unless it is read-only.
  int CommitSlot(uint8_t* slot, LogCallback log) const;

  std::map<uint32_t, std::unique_ptr<NVMeAddressableSpaceImpl>> spaces;
  QelNVMeNativeAccessImpl nativeAccess{this, this};
};

}  // namespace qel::zazorucore
