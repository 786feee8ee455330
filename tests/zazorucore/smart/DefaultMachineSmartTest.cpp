// Every SATA drive of the default machine, its SMART data read raw from the drive and
// decoded here from the ATA layout of the SMART data and threshold blocks, against what the
// drive object reports (the records and figures the program's pages show).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AtaCommand.h"
#include "Machine.h"
#include "TestMachine.h"
#include "common/Status.h"
#include "device/PropertyMap.h"
#include "factory/StorageDeviceFactory.h"
#include "smart/SmartAttributeList.h"
#include "smart/SmartAttributeRecord.h"
#include "smart/SmartThreshold.h"

using namespace qel::zazorucore;

namespace {

// One 12-byte entry of the SMART data block, with its threshold.
struct RawAttribute {
  int id = 0, flags = 0, value = 0, worst = 0, threshold = -1;
  uint64_t raw = 0;
  uint16_t word(int i) const { return static_cast<uint16_t>(raw >> (16 * i)); }
};

struct RawSmart {
  std::map<int, RawAttribute> attributes;
  bool thresholdExceeded = false;
};

bool SmartCommand(const std::string& drive, uint8_t feature, uint8_t* block, sim::AtaCommand* out = nullptr) {
  sim::AtaCommand c;
  c.command = 0xB0;
  c.feature = feature;
  c.lbaMid = 0x4F;
  c.lbaHigh = 0xC2;
  c.direction = block ? sim::AtaDirection::In : sim::AtaDirection::None;
  const sim::AtaOutcome outcome = sim::ExecuteAtaCommand(sim::Machine::Current(), drive, c, block, block ? 512 : 0);
  if (out) *out = c;
  return outcome.windowsError == 0 && (c.status & 0x01) == 0 && (!block || outcome.transferred == 512);
}

bool ChecksumHolds(const uint8_t* block) {
  uint8_t sum = 0;
  for (int i = 0; i < 512; ++i) sum = static_cast<uint8_t>(sum + block[i]);
  return sum == 0;
}

// SMART READ DATA and READ THRESHOLDS straight from the drive: 30 entries of 12 bytes from
// byte 2 (id, flags, value, worst, 6 raw bytes, reserved), the threshold block's entries at
// the same places (id, threshold), byte 511 the checksum; RETURN STATUS in LBA 23:8.
RawSmart ReadRaw(const std::string& drive) {
  RawSmart smart;
  uint8_t data[512] = {}, thresholds[512] = {};
  EXPECT_TRUE(SmartCommand(drive, 0xD0, data));
  EXPECT_TRUE(SmartCommand(drive, 0xD1, thresholds));
  EXPECT_TRUE(ChecksumHolds(data));
  EXPECT_TRUE(ChecksumHolds(thresholds));
  for (int slot = 0; slot < 30; ++slot) {
    const uint8_t* e = data + 2 + 12 * slot;
    if (e[0] == 0) continue;
    RawAttribute a;
    a.id = e[0];
    a.flags = e[1] | e[2] << 8;
    a.value = e[3];
    a.worst = e[4];
    for (int i = 0; i < 6; ++i) a.raw |= uint64_t(e[5 + i]) << (8 * i);
    const uint8_t* t = thresholds + 2 + 12 * slot;
    if (t[0] == a.id) a.threshold = t[1];
    smart.attributes[a.id] = a;
  }
  sim::AtaCommand status;
  EXPECT_TRUE(SmartCommand(drive, 0xDA, nullptr, &status));
  smart.thresholdExceeded = status.outLbaMid == 0xF4 && status.outLbaHigh == 0x2C;
  return smart;
}

}  // namespace

TEST(DefaultMachineSmart, EverySataDriveReportsWhatItsSmartDataSays) {
  testing_support::TestMachine machine{std::string(sim::Machine::DefaultDescription())};
  std::map<std::string, std::string> driveOfSerial;
  sim::Machine::Current().Read([&](const sim::Json& m) {
    for (const auto& [id, entry] : m["drives"].items())
      if (entry.value("type", "") == "ata") driveOfSerial[entry.value("serial", "")] = id;
  });
  std::set<std::set<int>> idSets;
  int checked = 0, grown = 0, exceeded = 0, withLifeLeft = 0, withTemperature = 0, withUnsafeShutdowns = 0;
  for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    PropertyMap properties;
    if (it.GetStorageDevice(device, SilentLog) != STATUS_SUCCESS || !device ||
        device->GetProperties(&properties, SilentLog) != STATUS_SUCCESS)
      continue;
    // A maker's drive names its own serial number; the one IDENTIFY gives is kept beside it.
    std::string serial = properties[PROPERTY_SERIAL_NUMBER];
    if (properties.count(PROPERTY_BRENMOR_SERIAL_NUMBER)) serial = properties[PROPERTY_BRENMOR_SERIAL_NUMBER];
    if (!driveOfSerial.count(serial)) continue;
    const std::string id = driveOfSerial[serial];
    SCOPED_TRACE(id);
    ++checked;

    const RawSmart before = ReadRaw(id);
    ASSERT_FALSE(before.attributes.empty());
    std::vector<SmartAttributeRecord> records;
    std::vector<SmartThreshold> thresholds;
    ASSERT_EQ(device->GetSmartAttributes(&records, SilentLog), STATUS_SUCCESS);
    ASSERT_EQ(device->GetSmartThresholds(&thresholds, SilentLog), STATUS_SUCCESS);
    const RawSmart after = ReadRaw(id);

    std::set<int> ids;
    for (const auto& [n, a] : before.attributes) ids.insert(n);
    idSets.insert(ids);
    ASSERT_FALSE(records.empty());
    const bool maker = device->GetDeviceInfo().isVendorDrive;
    // Another maker's drive has no table that hides entries: every one is reported.
    if (!maker) {
      EXPECT_EQ(records.size(), before.attributes.size());
    }
    for (const SmartAttributeRecord& r : records) {
      SCOPED_TRACE(r.id);
      ASSERT_TRUE(before.attributes.count(r.id)) << "a record of an attribute the drive does not report";
      const RawAttribute& a = before.attributes.at(r.id);
      const RawAttribute& later = after.attributes.at(r.id);
      EXPECT_EQ(r.flags, a.flags);
      EXPECT_EQ(r.normalized, a.value);
      EXPECT_EQ(r.worst, a.worst);
      if (r.valueText.find("Min/Max") != std::string::npos) {
        EXPECT_EQ(r.valueText, std::to_string(a.word(0)) + " (Min/Max " + std::to_string(a.word(1)) + "/" +
                                   std::to_string(a.word(2)) + ")");
      } else if (a.raw == later.raw) {
        // 173 counts erases in its first raw byte only.
        EXPECT_EQ(r.raw, maker && r.id == 173 ? a.raw & 0xFF : a.raw);
      } else {
        // A count that grows with every read: what the drive object read lies between.
        EXPECT_GE(r.raw, a.raw);
        EXPECT_LE(r.raw, later.raw);
        ++grown;
      }
    }
    for (const SmartThreshold& t : thresholds) {
      if (before.attributes.count(static_cast<int>(t.id)) && before.attributes.at(static_cast<int>(t.id)).threshold >= 0) {
        EXPECT_EQ(t.threshold, before.attributes.at(static_cast<int>(t.id)).threshold) << t.id;
      }
    }

    // RETURN STATUS says what the attributes say: a pre-failure one at or below its threshold.
    bool atThreshold = false;
    for (const auto& [n, a] : before.attributes)
      atThreshold = atThreshold || (a.threshold > 0 && (a.flags & 1) && a.value <= a.threshold);
    EXPECT_EQ(before.thresholdExceeded, atThreshold);
    exceeded += before.thresholdExceeded;

    // The health figures of the maker's drives, from the attributes themselves: 194 holds
    // the temperature in its first raw word, 173 (where the family has it) life left plus
    // 100 in its value, 192 the unexpected power losses.
    if (!maker) continue;
    int figure = -1;
    if (before.attributes.count(194)) {
      EXPECT_EQ(SmartAttributeList::GetTemperature(records, &figure), 0);
      EXPECT_EQ(figure, before.attributes.at(194).word(0));
      ++withTemperature;
    }
    if (before.attributes.count(173) && before.attributes.at(173).value > 100) {
      EXPECT_EQ(SmartAttributeList::GetLifeLeft(records, &figure), 0);
      EXPECT_EQ(figure, before.attributes.at(173).value - 100);
      ++withLifeLeft;
    }
    if (before.attributes.count(192)) {
      EXPECT_EQ(SmartAttributeList::GetUnsafeShutdownCount(records, &figure), 0);
      EXPECT_EQ(static_cast<uint64_t>(figure), before.attributes.at(192).raw);
      ++withUnsafeShutdowns;
    }
  }
  // The machine's drives are not all alike: families differ in their sets, one drive is
  // at its threshold and one keeps losing blocks.
  EXPECT_GE(checked, 12);
  EXPECT_GE(idSets.size(), 5u);
  EXPECT_GE(exceeded, 1);
  EXPECT_GE(grown, 1);
  EXPECT_GE(withTemperature, 4);
  EXPECT_GE(withLifeLeft, 4);
  EXPECT_GE(withUnsafeShutdowns, 4);
}
