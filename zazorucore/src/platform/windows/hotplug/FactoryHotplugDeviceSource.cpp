/*
 * Supplies the hotplug code with real drives by passing each request on to the storage device
 * factory or the OS utilities. It keeps no state of its own; the one piece of logic is the loop
 * that turns the factory's iterator into visits.
 */
#include "hotplug/HotplugDeviceSource.h"
#include "os/OSUtils.h"
#include "factory/StorageDeviceFactory.h"

namespace qel::zazorucore {
namespace {

class FactorySource : public HotplugDeviceSource {
 public:
  void ForEachDevice(const Visit& visit, LogCallback log) override {
    for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(log); it.IsValid(); it.Next()) {
      // Made anew on each turn, so a failed build cannot hand over the previous drive. The visitor
      // is called for failures too and has to check the status first.
      std::shared_ptr<StorageDevice> device;
      const int status = it.GetStorageDevice(device, log);
      if (!visit(status, device)) return;
    }
  }
  std::list<std::string> FindDevicePaths(const char* name, LogCallback log) override {
    return StorageDeviceFactory::FindDevicePaths(name, log);
  }
  int GetStorageDevice(const char* platformPath, std::shared_ptr<StorageDevice>& out, LogCallback log) override {
    return StorageDeviceFactory::GetStorageDevice(platformPath, out, log);
  }
  int GetStorageDeviceAndNamespace(const char* text, std::shared_ptr<StorageDevice>& out, int* nsid,
                                   LogCallback log) override {
    return StorageDeviceFactory::GetStorageDeviceAndNamespace(text, out, nsid, log);
  }
  int CountBlockDevices(AddressableSpace* space, int* count, LogCallback log) override {
    return OSUtils::CountBlockDevices(space, count, log);
  }
  int GetBlockDevice(AddressableSpace* space, int index, std::shared_ptr<BlockDevice>& out, LogCallback log) override {
    return OSUtils::GetBlockDevice(space, index, out, log);
  }
};

}  // namespace

// Each call makes a separate object, which the caller shares ownership of.
std::shared_ptr<HotplugDeviceSource> FactoryHotplugDeviceSource() { return std::make_shared<FactorySource>(); }

}  // namespace qel::zazorucore
