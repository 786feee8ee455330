// One emulated drive of each model, first on stornvme and then moved to the maker's driver
// in the machine description: both drive classes must tell the same drive apart the same
// way (identity, health, namespace, firmware file name). Where the two drivers differ by
// design, the difference is stated in the case.
#include <gtest/gtest.h>

#include <functional>

#include "device/AddressableSpace.h"
#include "models/HN755StorageDeviceImpl.h"
#include "models/HS755StorageDeviceImpl.h"
#include "models/HS855StorageDeviceImpl.h"
#include "models/Htzi255StorageDeviceImpl.h"
#include "models/KB2StorageDeviceImpl.h"
#include "nvme/NVMeStorageDeviceImpl.h"
#include "nvme/NvmeModelDrives.h"
#include "models/QB3StorageDeviceImpl.h"
#include "models/QB85hStorageDeviceImpl.h"
#include "models/QB9StorageDeviceImpl.h"
#include "models/QN2StorageDeviceImpl.h"
#include "models/QN4StorageDeviceImpl.h"
#include "models/QN7StorageDeviceImpl.h"
#include "models/RB8StorageDeviceImpl.h"
#include "common/Status.h"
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
#include "nvme/StorNVMeTestSupport.h"
#include "models/TB3hStorageDeviceImpl.h"
#include "TestMachine.h"
#include "models/VB2StorageDeviceImpl.h"
#include "models/VB4StorageDeviceImpl.h"

using namespace qel::zazorucore;
using namespace stornvme_test;

namespace {

using Maker = std::function<std::unique_ptr<StorageDevice>(std::shared_ptr<DevicePath>)>;

template <class T>
Maker InBox() {
  return
      [](std::shared_ptr<DevicePath> path) { return std::make_unique<T>(std::move(path), FactoryInfo(), SilentLog); };
}

template <class T>
Maker OnMakersDriver() {
  return [](std::shared_ptr<DevicePath> path) {
    const std::vector<uint8_t> identify = nvme_models::IdentifyThrough(path.get());
    return std::make_unique<T>(std::move(path), identify.data(), FactoryInfo(), SilentLog);
  };
}

struct Case {
  const char* drive;
  const char* revision;  // the running revision, or null for the fixture's
  Maker inBox;
  Maker makers;
  size_t vendorHealthRecords;  // the maker's driver reads a vendor log besides
};

const Case kCases[] = {
    {"htzi255", nullptr, InBox<StorNVMeStorageDeviceImpl_Htzi255>(), OnMakersDriver<Htzi255StorageDeviceImpl>(), 0},
    {"qb9", nullptr, InBox<StorNVMeStorageDeviceImpl_QB9>(), OnMakersDriver<QB9StorageDeviceImpl>(), 0},
    {"hs855", nullptr, InBox<StorNVMeStorageDeviceImpl_HS855>(), OnMakersDriver<HS855StorageDeviceImpl>(), 0},
    {"hs755", nullptr, InBox<StorNVMeStorageDeviceImpl_HS755>(), OnMakersDriver<HS755StorageDeviceImpl>(), 0},
    {"vb2", nullptr, InBox<StorNVMeStorageDeviceImpl_VB2>(), OnMakersDriver<VB2StorageDeviceImpl>(), 0},
    {"vb4", nullptr, InBox<StorNVMeStorageDeviceImpl_VB4>(), OnMakersDriver<VB4StorageDeviceImpl>(), 0},
    {"rb8", nullptr, InBox<StorNVMeStorageDeviceImpl_RB8>(), OnMakersDriver<RB8StorageDeviceImpl>(), 0},
    {"tb3h", nullptr, InBox<StorNVMeStorageDeviceImpl_TB3h>(), OnMakersDriver<TB3hStorageDeviceImpl>(), 0},
    {"hn755", nullptr, InBox<StorNVMeStorageDeviceImpl_HN755>(), OnMakersDriver<HN755StorageDeviceImpl>(), 0},
    // The VB4 firmware line on an HN755 id.
    {"hn755", "TZAEU812", InBox<StorNVMeStorageDeviceImpl_HN755>(), OnMakersDriver<HN755StorageDeviceImpl>(), 0},
    {"kb2", nullptr, InBox<StorNVMeStorageDeviceImpl_KB2>(), OnMakersDriver<KB2StorageDeviceImpl>(), 0},
    {"qb3", nullptr, InBox<StorNVMeStorageDeviceImpl_QB3>(), OnMakersDriver<QB3StorageDeviceImpl>(), 0},
    {"qb85h", nullptr, InBox<StorNVMeStorageDeviceImpl_QB85h>(), OnMakersDriver<QB85hStorageDeviceImpl>(), 0},
    // Only the maker's driver reads the vendor health log 0xCA.
    {"qn2", nullptr, InBox<StorNVMeStorageDeviceImpl_QN2>(), OnMakersDriver<QN2StorageDeviceImpl>(), 22},
    // ... and the vendor log 0xC0.
    {"qn7", nullptr, InBox<StorNVMeStorageDeviceImpl_QN7>(), OnMakersDriver<QN7StorageDeviceImpl>(), 1},
    {"qn4", nullptr, InBox<StorNVMeStorageDeviceImpl_QN4>(), OnMakersDriver<QN4StorageDeviceImpl>(), 1},
    // A drive of the maker outside the known models.
    {"blank", nullptr, InBox<StorNVMeStorageDeviceImpl>(), OnMakersDriver<NVMeStorageDeviceImpl>(), 0},
};

// What a drive class tells of its drive, as far as both drivers must agree on it.
struct Seen {
  PropertyMap identity;
  std::vector<SmartAttributeRecord> health;
  int namespaces = -1;
  uint64_t blocks = 0, eui64 = 0, used = 0;
  uint32_t blockSize = 0;
  int format = -1;
  std::vector<LbaFormat> formats;
};

// `withNamespace`: the drive has an active namespace 1 to look at.
Seen Look(StorageDevice& drive, bool withNamespace) {
  Seen s;
  EXPECT_EQ(drive.GetProperties(&s.identity, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(drive.GetSmartAttributes(&s.health, SilentLog), STATUS_SUCCESS);
  s.namespaces = drive.GetAddressableSpaceCount();
  if (s.namespaces < 1 || !withNamespace) return s;
  AddressableSpace* ns = drive.GetAddressableSpace(0, SilentLog);
  EXPECT_NE(ns, nullptr);
  if (!ns) return s;
  EXPECT_EQ(ns->GetBlockCount(&s.blocks, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(ns->GetBlockSize(&s.blockSize, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(ns->GetWorldWideName(&s.eui64, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(ns->GetUtilization(&s.used, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(ns->GetCurrentLBAFormat(&s.format, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(ns->GetLBAFormats(&s.formats, SilentLog), STATUS_SUCCESS);
  return s;
}

// Moves the adapter `code` and its disk onto the maker's driver.
void MoveToMakersDriver(const std::string& code) {
  sim::Machine::Current().Modify([&](sim::Json& m) {
    for (sim::Json& d : m["devices"]) {
      const std::string id = d["id"].get<std::string>();
      if (id != code && id != code + "-ns1") continue;
      if (id == code) d["service"] = "qelnvme";
      d["driver"] = "qelnvme";
      if (d.contains("driverRegistry")) d["driverRegistry"]["DriverVersion"] = "3.2.1.0";
    }
  });
}

std::shared_ptr<DevicePath> MakersPathOf(const std::string& code) {
  const int port = sim::Machine::Current().Read(
      [&](const sim::Json& m) { return m["devices"][*sim::DeviceTree::IndexOfId(m, code)]["scsiPort"].get<int>(); });
  return machine_paths::PathOf({"QELNVMe", std::to_string(machine_paths::DevInstOf(code)),
                                machine_paths::InterfacePathOf(code), "\\\\.\\Scsi" + std::to_string(port) + ":",
                                "variable"});
}

TEST(StorNVMeAcrossDrivers, TheSameDriveLooksTheSameOnBothDrivers) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.drive) + (c.revision ? std::string(" ") + c.revision : std::string()));
    testing_support::TestMachine tm("stornvme-models");
    if (c.revision) SetDriveField(c.drive, "firmware", c.revision);
    const bool hasDisk = std::string(c.drive) != "blank";
    Seen inBox = Look(*c.inBox(PathOf(c.drive, hasDisk)), hasDisk);
    MoveToMakersDriver(c.drive);
    Seen makers = Look(*c.makers(MakersPathOf(c.drive)), hasDisk);

    // The two drivers name themselves, and report the vendor and product their own way.
    for (const char* key : {PROPERTY_DRIVER_NAME, PROPERTY_DRIVER_VERSION, PROPERTY_VENDOR_ID_ABSTRACTED,
                            PROPERTY_PRODUCT_ID_ABSTRACTED}) {
      EXPECT_EQ(inBox.identity.count(key), 1u) << key;
      EXPECT_EQ(makers.identity.count(key), 1u) << key;
      inBox.identity.erase(key);
      makers.identity.erase(key);
    }
    // On the in-box driver the QN2 is named like the QN7 and QN4 on both drivers.
    if (std::string(c.drive) == "qn2") {
      EXPECT_EQ(inBox.identity[PROPERTY_MODEL_NUMBER], "Brenmor QN2");
      EXPECT_EQ(makers.identity[PROPERTY_MODEL_NUMBER], "QEL QN2 512GB");
      inBox.identity.erase(PROPERTY_MODEL_NUMBER);
      makers.identity.erase(PROPERTY_MODEL_NUMBER);
    }
    // A TZAEU8 revision is the VB4 line only where the in-box driver's class also takes the
    // VB4 image parser; on the maker's driver the HN755 keeps its own tag and parser.
    if (c.revision) {
      EXPECT_EQ(inBox.identity[PROPERTY_CONFIG_ID], "VB4_TZAE");
      EXPECT_EQ(makers.identity[PROPERTY_CONFIG_ID], "KB8q_TZAE");
      for (const char* key : {PROPERTY_CONFIG_ID, PROPERTY_FIRMWARE_FILENAME}) {
        inBox.identity.erase(key);
        makers.identity.erase(key);
      }
    }
    EXPECT_EQ(inBox.identity, makers.identity);
    EXPECT_NE(inBox.identity[PROPERTY_SERIAL_NUMBER], "");
    if (std::string(c.drive) != "blank" && !c.revision) {
      EXPECT_NE(inBox.identity[PROPERTY_CONFIG_ID], "");
    }

    ASSERT_EQ(inBox.health.size() + c.vendorHealthRecords, makers.health.size());
    for (size_t i = 0; i < inBox.health.size(); ++i) {
      EXPECT_EQ(inBox.health[i].name, makers.health[i].name);
      EXPECT_EQ(inBox.health[i].valueText, makers.health[i].valueText) << inBox.health[i].name;
      EXPECT_EQ(inBox.health[i].raw, makers.health[i].raw) << inBox.health[i].name;
      EXPECT_EQ(inBox.health[i].kind, makers.health[i].kind) << inBox.health[i].name;
    }

    // stornvme shows the one namespace that has a disk; the maker's driver counts the
    // namespaces the controller supports. Namespace 1 is the same on both.
    if (!hasDisk) {
      EXPECT_EQ(inBox.namespaces, 0);
      continue;
    }
    EXPECT_EQ(inBox.namespaces, 1);
    EXPECT_GE(makers.namespaces, 1);
    EXPECT_EQ(inBox.blocks, makers.blocks);
    EXPECT_EQ(inBox.blockSize, makers.blockSize);
    EXPECT_EQ(inBox.eui64, makers.eui64);
    EXPECT_EQ(inBox.used, makers.used);
    EXPECT_EQ(inBox.format, makers.format);
    ASSERT_EQ(inBox.formats.size(), makers.formats.size());
    for (size_t i = 0; i < inBox.formats.size(); ++i) {
      EXPECT_EQ(inBox.formats[i].index, makers.formats[i].index);
      EXPECT_EQ(inBox.formats[i].dataSize, makers.formats[i].dataSize);
      EXPECT_EQ(inBox.formats[i].metadataSize, makers.formats[i].metadataSize);
    }
  }
}

}  // namespace
