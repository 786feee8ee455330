/*
 * Maps a PCI device id to the class for that drive model, one table row giving a class for each of
 * the two NVMe driver paths. Both public functions look up the row, construct the object through
 * the row's function pointer and then adjust the DeviceInfo the object holds. An id without a row
 * yields the generic class of that path, with the vendor flag cleared. The table is constant and
 * the functions keep no other state.
 */
#include "factory/StorageDeviceFactoryModels.h"

#include "models/HN755StorageDeviceImpl.h"
#include "models/HS755StorageDeviceImpl.h"
#include "models/HS855StorageDeviceImpl.h"
#include "models/Htzi255StorageDeviceImpl.h"
#include "models/KB2StorageDeviceImpl.h"
#include "nvme/NVMeStorageDeviceImpl.h"
#include "models/QB3StorageDeviceImpl.h"
#include "models/QB85hStorageDeviceImpl.h"
#include "models/QB9StorageDeviceImpl.h"
#include "models/QN2StorageDeviceImpl.h"
#include "models/QN4StorageDeviceImpl.h"
#include "models/QN7StorageDeviceImpl.h"
#include "models/RB8StorageDeviceImpl.h"
#include "nvme/StorNVMeStorageDeviceImpl.h"
#include "models/StorNVMeStorageDeviceImpl_HN755.h"
#include "models/StorNVMeStorageDeviceImpl_HS755.h"
#include "models/StorNVMeStorageDeviceImpl_HS855.h"
#include "models/StorNVMeStorageDeviceImpl_Htzi255.h"
#include "models/StorNVMeStorageDeviceImpl_KB2.h"
#include "models/StorNVMeStorageDeviceImpl_QB3.h"
#include "models/StorNVMeStorageDeviceImpl_QB85h.h"
#include "models/StorNVMeStorageDeviceImpl_QB9.h"
#include "models/StorNVMeStorageDeviceImpl_QN2.h"
#include "models/StorNVMeStorageDeviceImpl_QN4.h"
#include "models/StorNVMeStorageDeviceImpl_QN7.h"
#include "models/StorNVMeStorageDeviceImpl_RB8.h"
#include "models/StorNVMeStorageDeviceImpl_TB3h.h"
#include "models/StorNVMeStorageDeviceImpl_VB2.h"
#include "models/StorNVMeStorageDeviceImpl_VB4.h"
#include "models/TB3hStorageDeviceImpl.h"
#include "models/VB2StorageDeviceImpl.h"
#include "models/VB4StorageDeviceImpl.h"

namespace qel::zazorucore::StorageDeviceFactory {
namespace {

// What the factory changes on a model's own DeviceInfo; -1 leaves a field as it is.
struct Adjustment {
  // The declaration order matters because the table rows fill these fields by position. {72, 78,
  // -1, 1, -1} sets the limits to 72 and 78, leaves hmbSupported, sets imageVersionMayBeUnknown to
  // 1 and leaves the interface generation.
  int warning = -1, critical = -1;
  int hmbSupported = -1, imageVersionMayBeUnknown = -1, maxInterfaceGeneration = -1;

  // Tests for zero or more, not for non-zero, so a 0 in a row is a real value that clears a flag.
  void ApplyTo(DeviceInfo& info) const {
    if (warning >= 0) info.warningTemperature = warning;
    if (critical >= 0) info.criticalTemperature = critical;
    if (hmbSupported >= 0) info.hmbSupported = static_cast<uint8_t>(hmbSupported);
    if (imageVersionMayBeUnknown >= 0) info.imageVersionMayBeUnknown = static_cast<uint8_t>(imageVersionMayBeUnknown);
    if (maxInterfaceGeneration >= 0) info.maxInterfaceGeneration = maxInterfaceGeneration;
  }
};

using QelMaker = std::shared_ptr<NVMeStorageDeviceImpl> (*)(std::shared_ptr<DevicePath>, const uint8_t*,
                                                            const DeviceInfo&, LogCallback);
using StorMaker = std::shared_ptr<StorNVMeStorageDeviceImpl> (*)(std::shared_ptr<DevicePath>, const DeviceInfo&,
                                                                 LogCallback);

// Gives constructors of different classes one common function signature, so that they can be
// stored in a table. T must derive from NVMeStorageDeviceImpl and accept these four arguments.
template <class T>
std::shared_ptr<NVMeStorageDeviceImpl> Qel(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                           const DeviceInfo& info, LogCallback log) {
  return std::make_shared<T>(std::move(path), identify, info, log);
}

// The counterpart for the in-box driver. It takes no Identify block, which that path may not have
// obtained.
template <class T>
std::shared_ptr<StorNVMeStorageDeviceImpl> Stor(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                                LogCallback log) {
  return std::make_shared<T>(std::move(path), info, log);
}

// Both function pointers are called without a null check, so a new row has to name a class for
// each path. The adjustments are separate because the same model can need different values on the
// two paths.
struct Model {
  uint16_t deviceId;
  QelMaker qel;
  Adjustment qelAdjustment;
  StorMaker stor;
  Adjustment storAdjustment;
};

// All fields stay at -1, so applying it changes nothing and the model's own values stand.
const Adjustment kNone{};

// Ids must be unique, as the first match is taken, and 0 must stay unused because the factory
// passes it for other makers' drives. The two sides of a row may differ: 0x3B sets generation 4 on
// the first path but leaves it alone on the second. Rows from 0x10F on have no firmware prefix in
// the factory's revision table, so they are reached only when the device id comes from the PCI
// record.
const Model kModels[] = {
    {0x08, Qel<HN755StorageDeviceImpl>, kNone, Stor<StorNVMeStorageDeviceImpl_HN755>, kNone},
    {0x09, Qel<HS755StorageDeviceImpl>, {72, 78, -1, 1, -1}, Stor<StorNVMeStorageDeviceImpl_HS755>, kNone},
    {0x0D, Qel<QB3StorageDeviceImpl>, {78, 83, -1, -1, 4}, Stor<StorNVMeStorageDeviceImpl_QB3>, {78, 83, -1, -1, 4}},
    {0x18, Qel<KB2StorageDeviceImpl>, {70, 74, -1, -1, 4}, Stor<StorNVMeStorageDeviceImpl_KB2>, {70, 74, -1, -1, 4}},
    {0x2A, Qel<VB2StorageDeviceImpl>, kNone, Stor<StorNVMeStorageDeviceImpl_VB2>, kNone},
    {0x33, Qel<VB4StorageDeviceImpl>, {81, 83, 1, -1, 5}, Stor<StorNVMeStorageDeviceImpl_VB4>, {81, 83, 1, -1, 5}},
    {0x38, Qel<QB85hStorageDeviceImpl>, {81, 83, -1, -1, 5}, Stor<StorNVMeStorageDeviceImpl_QB85h>, {81, 83, -1, -1, 5}},
    {0x3B, Qel<TB3hStorageDeviceImpl>, {81, 83, 1, -1, 4}, Stor<StorNVMeStorageDeviceImpl_TB3h>, {81, 83, 1, -1, -1}},
    {0x40, Qel<RB8StorageDeviceImpl>, {81, 83, 1, -1, 5}, Stor<StorNVMeStorageDeviceImpl_RB8>, {81, 83, 1, -1, 5}},
    {0x10F, Qel<QB9StorageDeviceImpl>, {73, 83, -1, -1, -1}, Stor<StorNVMeStorageDeviceImpl_QB9>, kNone},
    {0x113, Qel<HS855StorageDeviceImpl>, {75, 79, 1, 1, -1}, Stor<StorNVMeStorageDeviceImpl_HS855>, {75, 79, 1, 1, -1}},
    {0x117, Qel<QN2StorageDeviceImpl>, kNone, Stor<StorNVMeStorageDeviceImpl_QN2>, kNone},
    {0x119, Qel<QN7StorageDeviceImpl>, kNone, Stor<StorNVMeStorageDeviceImpl_QN7>, kNone},
    {0x11B, Qel<QN4StorageDeviceImpl>, kNone, Stor<StorNVMeStorageDeviceImpl_QN4>, kNone},
    {0x6018, Qel<Htzi255StorageDeviceImpl>, kNone, Stor<StorNVMeStorageDeviceImpl_Htzi255>, kNone},
};

// The returned pointer refers to the static table and must not be freed; null means that the model
// is not listed.
const Model* Find(uint16_t deviceId) {
  for (const Model& m : kModels)
    if (m.deviceId == deviceId) return &m;
  return nullptr;
}

}  // namespace

std::shared_ptr<StorageDevice> MakeQelNVMeDrive(uint16_t deviceId, std::shared_ptr<DevicePath> path,
                                                const uint8_t* identify, DeviceInfo info, LogCallback log) {
  const Model* model = Find(deviceId);
  if (!model) {
    // info was passed by value, so clearing the flag affects just the new object. The maker's own
    // drive with an unlisted id ends up here too, and is then treated like any other NVMe drive.
    info.isVendorDrive = 0;
    return std::make_shared<NVMeStorageDeviceImpl>(std::move(path), identify, info, log);
  }
  auto drive = model->qel(std::move(path), identify, info, log);
  // Applied after construction so that the row has the last word over what the constructor stored.
  // For 0x18 the limits become 70 and 74 and the generation 4, whatever they were before.
  model->qelAdjustment.ApplyTo(drive->MutableDeviceInfo());
  return drive;
}

std::shared_ptr<StorageDevice> MakeStorNVMeDrive(uint16_t deviceId, std::shared_ptr<DevicePath> path,
                                                 DeviceInfo info, LogCallback log) {
  const Model* model = Find(deviceId);
  if (!model) {
    // The flag is cleared here just as on the other path, so an unlisted model reports the same
    // vendor status whichever driver serves it.
    info.isVendorDrive = 0;
    return std::make_shared<StorNVMeStorageDeviceImpl>(std::move(path), info, log);
  }
  auto drive = model->stor(std::move(path), info, log);
  // Uses the row's second adjustment, so a change meant for both paths has to be made twice in the
  // table. Device 0x09, for example, is adjusted on the first path only.
  model->storAdjustment.ApplyTo(drive->MutableDeviceInfo());
  return drive;
}

}  // namespace qel::zazorucore::StorageDeviceFactory
