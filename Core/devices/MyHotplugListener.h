#pragma once
#include <QObject>
#include <QString>
#include <cstdint>

#include "device/MutableDevice.h"
#include "device/Volume.h"
#include "hotplug/HotplugListener.h"

namespace qel::trestan {

// Turns the device layer's hotplug calls into signals with the application's types: a
// drive object for a new drive, a volume handle for a volume, texts otherwise. Every call
// comes on the hotplug thread; the receivers are connected directly, so they run before
// the call returns and a record passed by reference is still valid for them.
class MyHotplugListener : public QObject, public zazorucore::HotplugListener {
  Q_OBJECT

 public:
  MyHotplugListener() = default;
  ~MyHotplugListener() override = default;

  void DeviceAdded(const char* uniqueId) override;
  // The drive has gone: it is not opened again (that would talk to a leaving drive on the
  // hotplug thread); its receiver logs what the application knew of it.
  void DeviceRemoved(const char* uniqueId) override;
  void DeviceChanged(const char* uniqueId) override;
  void NamespaceAdded(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) override;
  void NamespaceRemoved(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) override;
  void VolumeAdded(const zazorucore::VolumeInfo& volume) override;
  void VolumeRemoved(const char* volumeName) override;
  void VolumeChanged(const zazorucore::VolumeInfo& volume) override;
  void InitialScanDone() override;

 signals:
  void deviceAdded(qel::trestan::MutableDevice device);
  void deviceRemoved(QString uniqueId);
  void deviceChanged(QString uniqueId);
  void namespaceAdded(QString uniqueId, QString storageDeviceId, uint32_t nsid);
  void namespaceRemoved(QString uniqueId, QString storageDeviceId, uint32_t nsid);
  void volumeAdded(qel::trestan::Volume volume);
  void volumeRemoved(QString devicePath);
  void volumeChanged(qel::trestan::Volume volume);
  void initialScanFinished();
};

}  // namespace qel::trestan
