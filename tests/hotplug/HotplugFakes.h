#pragma once
// Drives, namespaces and block devices of just what the hotplug thread asks of them, the
// sources it takes them from, and a listener that writes down every call.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "HangGuard.h"
#include "hotplug/HotplugDeviceSource.h"
#include "hotplug/HotplugListener.h"
#include "device/StorageDeviceImpl.h"

namespace hotplug_test {

struct FakeNamespace {
  uint32_t nsid = 0;
  std::string uniqueId;
  std::string diskPath;  // the block device that shows it; empty: none
  int diskNumber = -1;
};

class FakeSpace : public qel::zazorucore::AddressableSpace {
 public:
  FakeSpace(qel::zazorucore::StorageDevice* owner, FakeNamespace ns) : owner(owner), ns(std::move(ns)) {}
  uint32_t GetId() override { return ns.nsid; }
  std::string GetUniqueId() override { return ns.uniqueId; }
  std::string GetOSPath() override { return ns.diskPath; }
  std::string GetOSDeviceName() override { return "\\\\.\\PhysicalDrive" + std::to_string(ns.diskNumber); }
  int GetDiskNumber() override { return ns.diskNumber; }
  std::string GetDisplayName() override { return ns.uniqueId; }
  int GetWorldWideName(uint64_t*, qel::zazorucore::LogCallback) override { return -7; }
  int GetNamespaceGuid(uint64_t*, uint64_t*, qel::zazorucore::LogCallback) override { return -7; }
  int GetBlockCount(uint64_t*, qel::zazorucore::LogCallback) override { return -7; }
  int GetBlockSize(uint32_t*, qel::zazorucore::LogCallback) override { return -7; }
  int GetUtilization(uint64_t*, qel::zazorucore::LogCallback) override { return -7; }
  int GetSmartAttributes(std::vector<qel::zazorucore::SmartAttributeRecord>*, qel::zazorucore::LogCallback) override {
    return -7;
  }
  int SecureErase(const char*, qel::zazorucore::QELProgress*, qel::zazorucore::LogCallback) override { return -7; }
  int CryptoErase(qel::zazorucore::QELProgress*, qel::zazorucore::LogCallback) override { return -7; }
  int BlockErase(qel::zazorucore::QELProgress*, qel::zazorucore::LogCallback) override { return -7; }
  int GetLBAFormats(std::vector<qel::zazorucore::LbaFormat>*, qel::zazorucore::LogCallback) override { return -7; }
  int GetMetadataSettings(uint16_t*, qel::zazorucore::LogCallback) override { return -7; }
  int GetCurrentLBAFormat(int*, qel::zazorucore::LogCallback) override { return -7; }
  qel::zazorucore::StorageDevice* GetStorageDevice() override { return owner; }

  qel::zazorucore::StorageDevice* owner;
  FakeNamespace ns;
};

struct DriveFacts {
  std::string platformPath, interfacePath, osPath;
  int protocol = 0;  // 0 ATA, 2 NVMe
  std::vector<FakeNamespace> namespaces;
};

class FakeDrive : public qel::zazorucore::StorageDeviceImpl {
 public:
  explicit FakeDrive(DriveFacts facts);
  std::string GetPlatformPath() override { return facts.platformPath; }
  std::string GetInterfacePath() override { return facts.interfacePath; }
  std::string GetOSPath() override { return facts.osPath; }
  int GetInterfaceType(qel::zazorucore::LogCallback) override { return 1; }
  int GetProtocol() override { return facts.protocol; }
  int GetProperties(qel::zazorucore::PropertyMap*, qel::zazorucore::LogCallback) override { return -7; }
  qel::zazorucore::DeviceInfo GetDeviceInfo() override { return {}; }
  int GetTotalCapacity(uint64_t*, qel::zazorucore::LogCallback) override { return -7; }
  int GetLinkSpeed(qel::zazorucore::LogCallback) override { return -7; }
  int GetAddressableSpaceCount() override { return static_cast<int>(spaces.size()); }
  qel::zazorucore::AddressableSpace* GetAddressableSpace(int index, qel::zazorucore::LogCallback) override;
  qel::zazorucore::AddressableSpace* GetAddressableSpaceById(uint32_t id, qel::zazorucore::LogCallback) override;
  qel::zazorucore::FirmwareFileParser* GetFirmwareFileParser() override { return nullptr; }
  qel::zazorucore::NativeAccess* GetNativeAccess() override { return nullptr; }

  DriveFacts facts;
  std::vector<std::unique_ptr<FakeSpace>> spaces;
};

class FakeBlockDevice : public qel::zazorucore::BlockDevice {
 public:
  FakeBlockDevice(std::string path, int number) : path(std::move(path)), number(number) {}
  std::string GetOpenPath() override { return path; }
  std::string GetUniqueId() override { return path; }
  int GetDiskNumber() override { return number; }
  int GetBlockSize(qel::zazorucore::LogCallback) override { return 512; }
  int NumberParents(int& out, qel::zazorucore::LogCallback) override { return out = 0, 0; }
  int GetParent(int, std::shared_ptr<qel::zazorucore::BlockDevice>&, qel::zazorucore::LogCallback) override { return -7; }
  int GetExtent(qel::zazorucore::BlockExtent&, qel::zazorucore::LogCallback) override { return -7; }
  int GetPartitions(std::list<qel::zazorucore::BlockExtent>&, qel::zazorucore::LogCallback) override { return -7; }

  std::string path;
  int number;
};

// The drives a test lists, each namespace shown by its one disk.
class ScriptedSource : public qel::zazorucore::HotplugDeviceSource {
 public:
  explicit ScriptedSource(std::vector<DriveFacts> drives = {}) : drives(std::move(drives)) {}
  void ForEachDevice(const Visit& visit, qel::zazorucore::LogCallback log) override;
  std::list<std::string> FindDevicePaths(const char* name, qel::zazorucore::LogCallback log) override;
  int GetStorageDevice(const char* platformPath, std::shared_ptr<qel::zazorucore::StorageDevice>& out,
                       qel::zazorucore::LogCallback log) override;
  int GetStorageDeviceAndNamespace(const char* text, std::shared_ptr<qel::zazorucore::StorageDevice>& out, int* nsid,
                                   qel::zazorucore::LogCallback log) override;
  int CountBlockDevices(qel::zazorucore::AddressableSpace* space, int* count, qel::zazorucore::LogCallback log) override;
  int GetBlockDevice(qel::zazorucore::AddressableSpace* space, int index,
                     std::shared_ptr<qel::zazorucore::BlockDevice>& out, qel::zazorucore::LogCallback log) override;

  // The drives present now; the machine source reads them from the machine.
  virtual std::vector<DriveFacts> Drives() { return drives; }

  std::vector<DriveFacts> drives;
  std::chrono::milliseconds delayPerDrive{0};  // a slow start-up scan
  std::atomic<int> visited{0};
};

// The drives of the current simulated machine: every disk node with a drive is an ATA
// drive with one space; every NVMe adapter with a storage port interface is a drive whose
// namespaces are its present namespace disks.
class MachineSource : public ScriptedSource {
 public:
  std::vector<DriveFacts> Drives() override;
};

// Writes down every call as one line; safe to read from the test's thread.
class RecordingListener : public qel::zazorucore::HotplugListener {
 public:
  void DeviceAdded(const char* uniqueId) override { Add("DeviceAdded " + std::string(uniqueId)); }
  void DeviceRemoved(const char* uniqueId) override { Add("DeviceRemoved " + std::string(uniqueId)); }
  void DeviceChanged(const char* uniqueId) override { Add("DeviceChanged " + std::string(uniqueId)); }
  void NamespaceAdded(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) override;
  void NamespaceRemoved(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) override;
  void VolumeAdded(const qel::zazorucore::VolumeInfo& v) override { Add("VolumeAdded " + Describe(v)); }
  void VolumeRemoved(const char* volumeName) override { Add("VolumeRemoved " + std::string(volumeName)); }
  void VolumeChanged(const qel::zazorucore::VolumeInfo& v) override { Add("VolumeChanged " + Describe(v)); }
  void InitialScanDone() override { Add("InitialScanDone"); }

  static std::string Describe(const qel::zazorucore::VolumeInfo& v);
  // Waits until at least `count` calls were seen or `ms` passed (by default only a guard
  // against a hang: HangGuard.h); returns all seen.
  std::vector<std::string> WaitFor(size_t count, int ms = testing_support::hangGuardMs());
  // Waits as WaitFor, then returns the calls seen and forgets them.
  std::vector<std::string> Take(size_t count, int ms = testing_support::hangGuardMs());
  std::vector<std::string> Seen();

 protected:
  virtual void Add(const std::string& line);

 private:
  std::mutex m;
  std::condition_variable cv;
  std::vector<std::string> seen;
};

}  // namespace hotplug_test
