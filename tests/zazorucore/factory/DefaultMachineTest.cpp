// The default machine as a user first sees it through the device core: each drive is as
// large as its model says, NVMe namespaces are used as their volumes are, and the host
// memory buffer display has a drive to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "AtaDrive.h"
#include "DrivePower.h"
#include "Machine.h"
#include "NvmeControllerEntry.h"
#include "common/Status.h"
#include "device/AddressableSpace.h"
#include "device/HmbInfo.h"
#include "device/PropertyMap.h"
#include "firmware/FirmwareFileParser.h"
#include "smart/SmartAttributeRecord.h"
#include "factory/StorageDeviceFactory.h"
#include "TestMachine.h"

namespace {

using namespace qel::zazorucore;

// The size a model name promises ("QEL QN7 512GB"), in bytes; 0 when it names none.
uint64_t PromisedBytes(const std::string& model) {
  std::smatch m;
  if (!std::regex_search(model, m, std::regex("(\\d+)\\s*(GB|TB)\\b"))) return 0;
  return std::stoull(m[1]) * (m[2] == "TB" ? 1000000000000ull : 1000000000ull);
}

TEST(DefaultMachine, DrivesAreAsLargeAsTheirModelsSayAndShowTheirUse) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  int sized = 0, used = 0, withHmb = 0;
  for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    if (it.GetStorageDevice(device, SilentLog) != STATUS_SUCCESS || !device) continue;
    PropertyMap properties;
    if (device->GetProperties(&properties, SilentLog) != STATUS_SUCCESS) continue;
    const std::string model = properties[PROPERTY_MODEL_NUMBER];
    SCOPED_TRACE(model);
    uint64_t bytes = 0;
    const uint64_t promised = PromisedBytes(model);
    if (promised && device->GetTotalCapacity(&bytes, SilentLog) == STATUS_SUCCESS) {
      // Within a few percent: makers count a little over the round number.
      EXPECT_GE(bytes, promised);
      EXPECT_LT(bytes, promised + promised / 20);
      ++sized;
    }
    if (device->GetProtocol() != 2) continue;
    for (int i = 0; i < device->GetAddressableSpaceCount(); ++i) {
      AddressableSpace* space = device->GetAddressableSpace(i, SilentLog);
      uint64_t blocks = 0;
      if (space && space->GetUtilization(&blocks, SilentLog) == STATUS_SUCCESS && blocks > 0) ++used;
    }
    HmbInfo hmb;
    if (device->GetHMBState(&hmb, SilentLog) == STATUS_SUCCESS && hmb.preferredSize > 0 && hmb.featureValue > 0)
      ++withHmb;
  }
  EXPECT_GT(sized, 20);
  EXPECT_GE(used, 3);  // the HS770's two namespaces with files, and the QN7's
  EXPECT_GE(withHmb, 1);
}

// The maker's portable SATA drives come in USB enclosures: each drive of the default machine
// that the factory takes for one is reached through a USB bridge (SCSI pass-through carrying
// ATA PASS-THROUGH) and reports the bus speed of its USB port.
TEST(DefaultMachine, PortableSataDrivesSitBehindAUsbBridge) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  std::set<std::string> portable;
  for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    if (it.GetStorageDevice(device, SilentLog) != STATUS_SUCCESS || !device || device->GetProtocol() != 0) continue;
    if (!device->GetDeviceInfo().isUsbSataBridge) continue;
    PropertyMap properties;
    ASSERT_EQ(device->GetProperties(&properties, SilentLog), STATUS_SUCCESS);
    const std::string model = properties[PROPERTY_MODEL_NUMBER];
    SCOPED_TRACE(model);
    portable.insert(model);
    const std::string path = device->GetPlatformPath();
    EXPECT_TRUE(path.rfind("ATA_SCSI", 0) == 0 || path.rfind("ATA12_SCSI", 0) == 0) << path;
    EXPECT_EQ(device->GetInterfaceType(SilentLog), 4);
    // A USB speed packs the port's maximum above its current speed; a SATA link is 1 to 3.
    EXPECT_GT(device->GetLinkSpeed(SilentLog), 0xFF) << "no USB port answers for the drive";
  }
  EXPECT_EQ(portable, (std::set<std::string>{"BRENMOR-QJ355", "VEDRIX-VANDERA ZIDU G2 Portable SSD"}));
}

// The NVMe drives of the default machine, read raw through the admin queue and decoded
// here from the NVMe layouts: each drive reads like a used drive of its own model.
std::vector<uint8_t> Admin(const std::string& drive, uint32_t opcode, uint32_t nsid, uint32_t cdw10, size_t bytes) {
  std::vector<uint8_t> data(bytes, 0);
  uint32_t cdw[16] = {opcode, nsid, 0, 0, 0, 0, 0, 0, 0, 0, cdw10};
  const sim::NvmeOutcome o = sim::ExecuteNvmeCommand(sim::Machine::Current(), drive, sim::NvmeQueue::Admin, cdw,
                                                     data.data(), static_cast<uint32_t>(bytes), sim::Json::object());
  EXPECT_TRUE(o.executed && !o.windowsError && o.completion.Status() == 0) << drive << " opcode " << opcode;
  return data;
}
uint64_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}
std::vector<uint8_t> Log(const std::string& drive, uint8_t lid, size_t bytes) {
  return Admin(drive, 0x02, 0xFFFFFFFF, lid | static_cast<uint32_t>(bytes / 4 - 1) << 16, bytes);
}

TEST(DefaultMachine, NvmeDrivesReportWhatUsedDrivesOfTheirModelReport) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  const sim::Json drives = sim::Machine::Current().Read([](const sim::Json& m) { return m["drives"]; });
  std::set<std::pair<uint64_t, uint64_t>> thresholds;
  int criticalWarnings = 0, withErrors = 0, withHmb = 0, withoutHmb = 0;
  for (const auto& [id, entry] : drives.items()) {
    if (entry.value("type", "") != "nvme") continue;
    SCOPED_TRACE(id);
    const std::vector<uint8_t> ctrl = Admin(id, 0x06, 0, 1, 4096);
    const uint64_t oui = Le(ctrl, 73, 3), rtd3r = Le(ctrl, 84, 4), wctemp = Le(ctrl, 266, 2), cctemp = Le(ctrl, 268, 2);
    EXPECT_NE(oui, 0u);
    EXPECT_GT(rtd3r, 0u);
    EXPECT_GT(wctemp, 273u);
    EXPECT_GT(cctemp, wctemp);
    thresholds.insert({wctemp, cctemp});
    const uint64_t hmpre = Le(ctrl, 272, 4), hmmin = Le(ctrl, 276, 4);
    EXPECT_LE(hmmin, hmpre);
    (hmpre ? withHmb : withoutHmb)++;

    const std::vector<uint8_t> health = Log(id, 0x02, 512);
    criticalWarnings += health[0] != 0;
    if (health[0] & 0x01) { EXPECT_LT(health[3], health[4]) << "spare below its threshold"; }
    EXPECT_GT(Le(health, 128, 8), 0u) << "power-on hours";
    EXPECT_GT(Le(health, 96, 8), 0u) << "controller busy time";
    EXPECT_GT(Le(health, 200, 2), 273u) << "temperature sensor 1";

    // The error log, newest first: entry 0 carries the error count, each older one less.
    const uint64_t errors = Le(health, 176, 8);
    const size_t entries = ctrl[262] + 1u;
    const std::vector<uint8_t> log = Log(id, 0x01, 64 * entries);
    for (size_t i = 0; i < entries && i < errors; ++i) EXPECT_EQ(Le(log, 64 * i, 8), errors - i) << "entry " << i;
    if (errors < entries) { EXPECT_EQ(Le(log, 64 * errors, 8), 0u); }
    withErrors += errors > 0;

    // Namespaces: named (NGUID or EUI-64), and what is left unallocated is what their
    // sizes leave of the total.
    if (!(Le(ctrl, 256, 2) & 0x08)) continue;
    const std::vector<uint8_t> list = Admin(id, 0x06, 0, 2, 4096);
    uint64_t allocated = 0;
    for (size_t i = 0; i < 1024 && Le(list, 4 * i, 4); ++i) {
      const uint32_t nsid = static_cast<uint32_t>(Le(list, 4 * i, 4));
      const std::vector<uint8_t> ns = Admin(id, 0x06, nsid, 0, 4096);
      const uint64_t blockBytes = uint64_t{1} << ns[130 + 4 * (ns[26] & 0x0F)];
      allocated += Le(ns, 8, 8) * blockBytes;
      EXPECT_LE(Le(ns, 16, 8), Le(ns, 8, 8)) << "NUSE within NCAP";
      bool named = false;
      for (size_t b = 104; b < 128; ++b) named = named || ns[b];
      EXPECT_TRUE(named) << "namespace " << nsid;
    }
    const uint64_t total = Le(ctrl, 280, 8);
    EXPECT_EQ(Le(ctrl, 296, 8), total - std::min(total, allocated));
  }
  EXPECT_GE(thresholds.size(), 5u) << "warning and critical temperatures per model";
  EXPECT_GE(criticalWarnings, 1);
  EXPECT_GE(withErrors, 3);
  EXPECT_GE(withHmb, 3);
  EXPECT_GE(withoutHmb, 3);
}

// The SATA drives' IDENTIFY data differ as real drives' do: form factors, one drive of
// 4096-byte physical sectors behind 512-byte logical ones, and the self-encrypting drive
// announcing the Trusted Computing feature set.
TEST(DefaultMachine, SataDrivesIdentifyAsDifferentDrives) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  const sim::Json drives = sim::Machine::Current().Read([](const sim::Json& m) { return m["drives"]; });
  std::set<int> formFactors;
  int advancedFormat = 0, trusted = 0;
  for (const auto& [id, entry] : drives.items()) {
    if (entry.value("type", "") != "ata") continue;
    SCOPED_TRACE(id);
    const sim::AtaIdentity::Block b = sim::AtaDrive::Identify(sim::Machine::Current(), id);
    const auto word = [&](int w) { return static_cast<uint16_t>(b[2 * w] | b[2 * w + 1] << 8); };
    formFactors.insert(word(168) & 0x0F);
    const uint16_t w106 = word(106);
    // Valid (bits 15:14 = 01), several logical sectors per physical one, logical ones of 512 bytes.
    if ((w106 & 0xC000) == 0x4000 && (w106 & 0x2000) && !(w106 & 0x1000) && (1 << (w106 & 0x0F)) == 8) ++advancedFormat;
    const bool opal = entry.contains("opal");
    EXPECT_EQ((word(48) & 0xC001) == 0x4001, opal) << "Trusted Computing feature set";
    EXPECT_EQ((word(69) & 0x0010) != 0, opal) << "all user data encrypted";
    trusted += opal;
  }
  EXPECT_GE(formFactors.size(), 3u);
  EXPECT_GE(advancedFormat, 1);
  EXPECT_GE(trusted, 1);
}

// What the local update server that scripts/run starts offers fits the drives it is offered
// for: each release's folder holds an image under the firmware file name of a drive of the
// default machine; the drive's parser takes it, and after the download (and the power cycle
// a reset asks for) the drive runs the offered version.
TEST(DefaultMachine, TheLocalServersFirmwareUpdatesTheDrivesItIsOfferedFor) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  const std::string content = std::string(TRESTAN_SOURCE_ROOT) + "/sim/server/content/";
  std::ifstream catalogueFile(content + "catalogue.json");
  const sim::Json catalogue = sim::Json::parse(catalogueFile);
  std::map<std::string, sim::Json> releaseOfFile;  // "dir/file name" -> the newest release
  for (const auto& [key, releases] : catalogue["firmware"].items()) releaseOfFile[releases.back()["dir"]] = releases.back();
  std::map<std::string, std::string> driveOfSerial;
  sim::Machine::Current().Read([&](const sim::Json& m) {
    for (const auto& [id, entry] : m["drives"].items()) driveOfSerial[entry.value("serial", "")] = id;
  });
  int updated = 0;
  for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    PropertyMap properties;
    if (it.GetStorageDevice(device, SilentLog) != STATUS_SUCCESS || !device ||
        device->GetProperties(&properties, SilentLog) != STATUS_SUCCESS)
      continue;
    if (properties[PROPERTY_FIRMWARE_FILENAME].empty()) continue;
    for (const auto& [dir, release] : releaseOfFile) {
      std::ifstream file(content + "firmware/" + dir + "/" + properties[PROPERTY_FIRMWARE_FILENAME], std::ios::binary);
      if (!file) continue;
      std::string serial = properties[PROPERTY_SERIAL_NUMBER];
      if (properties.count(PROPERTY_BRENMOR_SERIAL_NUMBER)) serial = properties[PROPERTY_BRENMOR_SERIAL_NUMBER];
      const std::string drive = driveOfSerial[serial];
      SCOPED_TRACE(dir + " on " + drive);
      std::vector<uint8_t> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      FirmwareFileParser* parser = device->GetFirmwareFileParser();
      ASSERT_NE(parser, nullptr);
      ASSERT_EQ(parser->PreProcess(image, nullptr, SilentLog), STATUS_SUCCESS);
      std::string version;
      EXPECT_EQ(parser->GetVersion(image.data(), static_cast<int>(image.size()), &version, SilentLog), STATUS_SUCCESS);
      int reset = 0;
      ASSERT_EQ(device->DownloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, nullptr, SilentLog),
                STATUS_SUCCESS);
      if (reset) { ASSERT_TRUE(sim::PowerCycleDrive(sim::Machine::Current(), drive)); }
      const std::string running = sim::Machine::Current().Read(
          [&](const sim::Json& m) { return m["drives"][drive].value("firmware", std::string()); });
      EXPECT_EQ(running, release["ver"].get<std::string>());
      ++updated;
    }
  }
  EXPECT_EQ(updated, static_cast<int>(releaseOfFile.size()));
}

// The maker's QN2, QN7 and QN4 on the maker's driver answer the vendor log the drive
// object reads after the health log, so their SMART lists carry its rows.
TEST(DefaultMachine, QnDrivesOnTheMakersDriverAddTheirVendorLogRows) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  int found = 0;
  for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    if (it.GetStorageDevice(device, SilentLog) != STATUS_SUCCESS || !device) continue;
    PropertyMap properties;
    if (device->GetProperties(&properties, SilentLog) != STATUS_SUCCESS) continue;
    const std::string model = properties[PROPERTY_MODEL_NUMBER];
    // (The mangled name holds the class name as it is written.)
    const std::string cls = typeid(*device).name();
    if (cls.find("QN2StorageDeviceImpl") == std::string::npos && cls.find("QN7StorageDeviceImpl") == std::string::npos &&
        cls.find("QN4StorageDeviceImpl") == std::string::npos)
      continue;
    SCOPED_TRACE(model);
    std::vector<SmartAttributeRecord> records;
    EXPECT_EQ(device->GetSmartAttributes(&records, SilentLog), STATUS_SUCCESS);
    bool nandWrites = false;
    for (const SmartAttributeRecord& r : records)
      nandWrites = nandWrites || r.name == "Total data written to NAND (bytes)";
    EXPECT_TRUE(nandWrites);
    ++found;
  }
  EXPECT_GE(found, 4);
}

}  // namespace
