#include "AtaSct.h"

#include <cstring>

#include "AtaSctVendor.h"
#include "HexText.h"

namespace sim {
namespace {

Json& SctEntry(Json& drive) {
  if (!drive.contains("sct") || !drive["sct"].is_object()) drive["sct"] = Json::object();
  return drive["sct"];
}

void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void FillStatus(Json& sct, uint8_t* b) {
  std::memset(b, 0, 512);
  Put16(b + 0, 0x0003);  // format version of the status block
  Put16(b + 2, 0x0001);  // SCT version
  Put16(b + 4, 0x0001);  // SCT version the drive follows
  b[10] = static_cast<uint8_t>(sct.value("deviceState", 0));
  Put16(b + 14, static_cast<uint16_t>(sct.value("extendedStatus", 0)));
  // A command the drive still works on: "busyReads" status reads after each command
  // report it running in the background.
  const int busy = sct.value("busyLeft", 0);
  if (busy > 0) {
    sct["busyLeft"] = busy - 1;
    b[10] = 5;
    Put16(b + 14, 0xFFFF);
  }
  Put16(b + 16, static_cast<uint16_t>(sct.value("actionCode", 0)));
  Put16(b + 18, static_cast<uint16_t>(sct.value("functionCode", 0)));
  const int temperature = sct.value("temperature", 35);
  b[200] = static_cast<uint8_t>(temperature);
  b[201] = static_cast<uint8_t>(sct.value("minTemperature", 20));
  b[202] = static_cast<uint8_t>(sct.value("maxTemperature", 60));
  b[203] = static_cast<uint8_t>(sct.value("lifeMinTemperature", 15));
  b[204] = static_cast<uint8_t>(sct.value("lifeMaxTemperature", 70));
  if (sct.contains("thermalThresholds") && sct["thermalThresholds"].is_array()) {  // vendor-specific bytes
    Put16(b + 480, sct["thermalThresholds"][0].get<uint16_t>());
    Put16(b + 482, sct["thermalThresholds"][1].get<uint16_t>());
  }
}

std::vector<uint8_t> TemperatureHistory(const Json& sct) {
  std::vector<uint8_t> t(512, 0);
  Put16(&t[0], 0x0002);  // format version
  Put16(&t[2], 1);       // sampling period, minutes
  Put16(&t[4], 1);       // logging interval, minutes
  t[6] = 70;             // maximum operating temperature
  t[7] = 75;
  t[8] = 0;
  t[9] = static_cast<uint8_t>(-5);
  const uint16_t entries = 478;
  Put16(&t[30], entries);
  Put16(&t[32], 0);
  t[34] = static_cast<uint8_t>(sct.value("temperature", 35));
  for (int i = 1; i < entries; ++i) t[34 + i] = 0x80;  // no value yet
  return t;
}

// Runs one command key; returns its extended status, and the COUNT output some
// functions answer with.
uint16_t Run(const Json& drive, Json& sct, const uint8_t* key, uint16_t* countOut) {
  const uint16_t action = Get16(key), function = Get16(key + 2);
  sct["actionCode"] = action;
  sct["functionCode"] = function;
  sct.erase("transfer");
  if (AtaSctVendor::Handles(drive, action)) return AtaSctVendor::Run(sct, key);
  switch (action) {
    case 3: {  // error recovery control: selection 1 read timer, 2 write timer
      const uint16_t selection = Get16(key + 4);
      if (selection != 1 && selection != 2) return 0x0005;
      const char* which = selection == 1 ? "readTimer" : "writeTimer";
      if (function == 1) {
        sct["erc"][which] = Get16(key + 6);
        return AtaSct::kOk;
      }
      if (function == 2) {
        *countOut = static_cast<uint16_t>(sct.contains("erc") ? sct["erc"].value(which, 0) : 0);
        return AtaSct::kOk;
      }
      return 0x0004;
    }
    case 4: {  // feature control
      const std::string feature = std::to_string(Get16(key + 4));
      if (function == 1) {
        sct["features"][feature] = Get16(key + 6);
        return AtaSct::kOk;
      }
      if (function == 2 || function == 3) {
        *countOut = static_cast<uint16_t>(function == 2 && sct.contains("features") ? sct["features"].value(feature, 1) : 0);
        return AtaSct::kOk;
      }
      return AtaSct::kInvalidFunction;
    }
    case 5:  // data tables: read the temperature history (table 2)
      if (function != 1 || Get16(key + 4) != 2) return AtaSct::kInvalidFunction;
      sct["transfer"] = {{"direction", "in"}, {"length", 512}, {"cursor", 0}, {"hex", ToHex(TemperatureHistory(sct))}};
      return AtaSct::kOk;
    default:
      return AtaSct::kInvalidFunction;
  }
}

}  // namespace

bool AtaSct::ReadLog(AtaRequest& r, uint8_t address, uint8_t* page) {
  if (address != 0xE0) return false;
  FillStatus(SctEntry(r.Drive()), page);
  return true;
}

// The pending transfer keeps a cursor: each read of E1h returns the next pages of what the
// last command selected, and a read once it is all gone is refused.
void AtaSct::ReadData(AtaRequest& r, uint16_t pages) {
  Json& sct = SctEntry(r.Drive());
  if (pages == 0 || !sct.contains("transfer") || sct["transfer"].value("direction", "") != "in") return r.Abort();
  Json& t = sct["transfer"];
  const int64_t length = t.value("length", int64_t{0}), cursor = t.value("cursor", int64_t{0});
  if (length != AtaSctVendor::kOpenEnded && cursor >= length) return r.Abort();
  const uint32_t bytes = uint32_t(pages) * 512;
  if (!r.NeedBytes(bytes)) return;
  AtaSctVendor::Fill(t, uint64_t(cursor), r.Data(), bytes);
  t["cursor"] = length == AtaSctVendor::kOpenEnded ? cursor + bytes : std::min<int64_t>(length, cursor + bytes);
  r.SetTransferred(bytes);
  r.Complete();
}

void AtaSct::WriteData(AtaRequest& r, uint16_t pages) {
  Json& sct = SctEntry(r.Drive());
  if (pages == 0 || !sct.contains("transfer") || sct["transfer"].value("direction", "") != "out") return r.Abort();
  const uint32_t bytes = uint32_t(pages) * 512;
  if (!r.NeedBytes(bytes)) return;
  if (!AtaSctVendor::Accept(sct, sct["transfer"], r.Data(), bytes)) {
    sct["extendedStatus"] = kInvalidFunction;
    return r.Abort();
  }
  r.SetTransferred(bytes);
  r.Complete();
}

void AtaSct::WriteLog(AtaRequest& r, uint8_t address, const uint8_t* page) {
  Json& sct = SctEntry(r.Drive());
  if (address != 0xE0) return r.Abort();
  // A drive busy with a background SCT command takes no other.
  if (sct.value("deviceState", 0) == 5) return r.Abort();
  uint16_t count = 0;
  const uint16_t status = Run(r.Drive(), sct, page, &count);
  sct["extendedStatus"] = status;
  sct["deviceState"] = 0;
  sct["busyLeft"] = status == kOk ? sct.value("busyReads", 0) : 0;
  if (status != kOk) {
    // A failed SCT command reports its extended status in COUNT and LBA 7:0.
    r.Abort();
    r.Command().outCount = static_cast<uint8_t>(status);
    r.Command().outLbaLow = static_cast<uint8_t>(status >> 8);
    return;
  }
  r.SetOutCount16(count);
  r.Complete();
}

}  // namespace sim
