#include "AtaSmart.h"

#include <cstring>

#include "AtaLogs.h"
#include "AtaSmartSets.h"

namespace sim {
namespace {

constexpr uint8_t kReadData = 0xD0, kReadThresholds = 0xD1, kReadLog = 0xD5, kWriteLog = 0xD6, kEnable = 0xD8,
                  kDisable = 0xD9, kReturnStatus = 0xDA;

void Checksum(uint8_t* block) {
  uint8_t sum = 0;
  for (int i = 0; i < 511; ++i) sum = static_cast<uint8_t>(sum + block[i]);
  block[511] = static_cast<uint8_t>(-sum);
}

Json& SmartEntry(Json& drive) {
  if (!drive.contains("smart") || !drive["smart"].is_object()) drive["smart"] = Json::object();
  return drive["smart"];
}

void FillData(const Json& attributes, uint8_t* b) {
  std::memset(b, 0, 512);
  b[0] = 0x10;
  int slot = 0;
  for (const Json& a : attributes) {
    if (slot == 30) break;
    uint8_t* e = b + 2 + 12 * slot++;
    e[0] = static_cast<uint8_t>(a.value("id", 0));
    const uint16_t flags = static_cast<uint16_t>(a.value("flags", 0));
    e[1] = static_cast<uint8_t>(flags);
    e[2] = static_cast<uint8_t>(flags >> 8);
    e[3] = static_cast<uint8_t>(a.value("value", 100));
    e[4] = static_cast<uint8_t>(a.value("worst", a.value("value", 100)));
    const uint64_t raw = a.value("raw", uint64_t{0});
    for (int i = 0; i < 6; ++i) e[5 + i] = static_cast<uint8_t>(raw >> (8 * i));
  }
  b[367] = 0x53;   // offline collection capabilities
  b[368] = 0x03;   // saves data across power-down, automatic saving
  b[370] = 0x01;   // error logging supported
  b[372] = 2;      // short self-test: 2 minutes
  b[373] = 10;     // extended self-test: 10 minutes
  Checksum(b);
}

void FillThresholds(const Json& attributes, uint8_t* b) {
  std::memset(b, 0, 512);
  b[0] = 0x10;
  int slot = 0;
  for (const Json& a : attributes) {
    if (slot == 30) break;
    uint8_t* e = b + 2 + 12 * slot++;
    e[0] = static_cast<uint8_t>(a.value("id", 0));
    e[1] = static_cast<uint8_t>(a.value("threshold", 0));
  }
  Checksum(b);
}

}  // namespace

Json AtaSmart::DefaultAttributes(const Json& drive) { return AtaSmartSets::For(drive); }

bool AtaSmart::Supported() const {
  return !drive_.contains("smart") || drive_["smart"].value("supported", true);
}

bool AtaSmart::Enabled() const {
  return Supported() && (!drive_.contains("smart") || drive_["smart"].value("enabled", true));
}

Json AtaSmart::Attributes() const {
  if (drive_.contains("smart") && drive_["smart"].contains("attributes") && drive_["smart"]["attributes"].is_array())
    return drive_["smart"]["attributes"];
  return DefaultAttributes(drive_);
}

bool AtaSmart::ThresholdExceeded() const {
  for (const Json& a : Attributes()) {
    const int threshold = a.value("threshold", 0);
    const bool preFailure = a.value("flags", 0) & 0x0001;
    if (preFailure && threshold > 0 && a.value("value", 100) <= threshold) return true;
  }
  return false;
}

void AtaSmart::PowerCycle(Json& drive) {
  Json& smart = SmartEntry(drive);
  if (!smart.contains("attributes")) smart["attributes"] = DefaultAttributes(drive);
  for (Json& a : smart["attributes"])
    if (a.value("id", 0) == 12) a["raw"] = a.value("raw", uint64_t{0}) + 1;
}

void AtaSmart::Grow(Json& drive) {
  if (!drive.contains("smart") || !drive["smart"].contains("attributes")) return;
  for (Json& a : drive["smart"]["attributes"]) {
    const uint64_t step = a.value("rawGrowth", uint64_t{0});
    if (step) a["raw"] = (a.value("raw", uint64_t{0}) + step) & 0xFFFFFFFFFFFFull;
  }
}

void AtaSmart::Execute(AtaRequest& r) {
  AtaCommand& c = r.Command();
  // Every SMART command carries its signature in LBA 23:8.
  if (c.lbaMid != 0x4F || c.lbaHigh != 0xC2) return r.Abort();
  const uint8_t sub = c.feature;
  AtaSmart smart(r.Drive());
  if (!smart.Supported() || (!smart.Enabled() && sub != kEnable)) return r.Abort();
  switch (sub) {
    case kReadData:
    case kReadThresholds:
      if (!r.ExpectPio(AtaDirection::In) || !r.NeedBytes(512)) return;
      if (sub == kReadData) {
        FillData(smart.Attributes(), r.Data());
        Grow(r.Drive());
      } else {
        FillThresholds(smart.Attributes(), r.Data());
      }
      r.SetTransferred(512);
      return r.Complete();
    case kReturnStatus:
      if (!r.ExpectNonData()) return;
      c.outLbaMid = smart.ThresholdExceeded() ? 0xF4 : 0x4F;
      c.outLbaHigh = smart.ThresholdExceeded() ? 0x2C : 0xC2;
      return r.Complete();
    case kEnable:
    case kDisable:
      if (!r.ExpectNonData()) return;
      SmartEntry(r.Drive())["enabled"] = sub == kEnable;
      return r.Complete();
    case kReadLog:
      if (!r.ExpectPio(AtaDirection::In)) return;
      return AtaLogs::Read(r, c.lbaLow, 0, c.count, AtaLogs::Interface::Smart);
    case kWriteLog:
      if (!r.ExpectPio(AtaDirection::Out)) return;
      return AtaLogs::Write(r, c.lbaLow, 0, c.count, AtaLogs::Interface::Smart);
    default:
      return r.Abort();
  }
}

}  // namespace sim
