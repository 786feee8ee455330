/*
 * Translates the device layer's callbacks into Qt signals. Most calls convert their arguments and
 * emit at once; DeviceAdded first opens the drive, checks it and reads its namespaces. With direct
 * connections the receivers' work is part of the callback, so a slow receiver holds up the hotplug
 * thread.
 */
#include "devices/MyHotplugListener.h"

#include <memory>

#include "app/CoreLog.h"
#include "app/LibraryLogCallbacks.h"
#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "factory/StorageDeviceFactory.h"

namespace qel::trestan {

using namespace zazorucore;

namespace {
// A null pointer becomes a null QString, so receivers never see a raw null.
QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }
}  // namespace

void MyHotplugListener::DeviceAdded(const char* uniqueId) {
  if (const auto logger = coreLogger()) logger->debug("deviceAdded called to add uniqueId {0}", uniqueId ? uniqueId : "");
  std::shared_ptr<StorageDevice> storage;
  // The null check comes first, so the factory is not asked for a drive without an id. On failure
  // no signal is raised.
  if (!uniqueId || StorageDeviceFactory::GetStorageDevice(uniqueId, storage, corelibLogCallback) != 0 || !storage) {
    return;
  }
  MutableDevice device(new DeviceImpl(*storage));
  storage.reset();
  if (!device->isValid()) {
    if (const auto logger = coreLogger()) {
      logger->error("Failed to initialize device {0}", device->serialNumber().toStdString());
    }
    return;
  }
  if (const auto logger = coreLogger()) {
    logger->debug("Added uniqueId {0} with Serial Number {1}", uniqueId, device->serialNumber().toStdString());
  }
  // Done before the signal, so the drive arrives with its namespaces already read, and outside the
  // mutex that the receiver takes to list it.
  device->refreshNamespaces();
  emit deviceAdded(device);
}

void MyHotplugListener::DeviceRemoved(const char* uniqueId) { emit deviceRemoved(text(uniqueId)); }

void MyHotplugListener::DeviceChanged(const char* uniqueId) { emit deviceChanged(text(uniqueId)); }

void MyHotplugListener::NamespaceAdded(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) {
  emit namespaceAdded(text(uniqueId), text(storageDeviceId), nsid);
}

void MyHotplugListener::NamespaceRemoved(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) {
  emit namespaceRemoved(text(uniqueId), text(storageDeviceId), nsid);
}

void MyHotplugListener::VolumeAdded(const VolumeInfo& volume) { emit volumeAdded(Volume::fromRecord(volume)); }

// Passes on a volume name, the key by which the receiver's list finds the entry.
void MyHotplugListener::VolumeRemoved(const char* volumeName) { emit volumeRemoved(text(volumeName)); }

void MyHotplugListener::VolumeChanged(const VolumeInfo& volume) { emit volumeChanged(Volume::fromRecord(volume)); }

void MyHotplugListener::InitialScanDone() {
  LogStream(2) << "Initial device scan done\n";
  // The receiver maps the volumes to the drives inside this emit, so the callback returns after
  // that work.
  emit initialScanFinished();
}

}  // namespace qel::trestan
