#include "AtaSctVendor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "HexText.h"
#include "VendorPattern.h"

namespace sim {
namespace {

enum class Kind { In, Header, InBySectors, Out, OutBySectors, NonData };

struct Entry {
  uint16_t action;
  uint16_t function;
  Kind kind;
  int64_t length;         // bytes (In, Out), default page count (Header)
  const char* signature;  // Header
};

constexpr int64_t kMaxHostData = 1 << 20;
constexpr uint16_t kInvalidFunction = 0x0001, kInvalidParameter = 0x0005;
constexpr uint16_t kAnyFunction = 0xFFFF;

const Entry kCommands[] = {
    {0xD003, 0x0001, Kind::In, 1024, nullptr},
    {0xD003, 0x0002, Kind::Header, 4, "STAT"},
    {0xD003, 0x0003, Kind::In, 3072 * 512, nullptr},
    {0xD003, 0x0005, Kind::In, 512, nullptr},
    {0xD003, 0x1001, Kind::In, 64 * 512, nullptr},
    {0xD003, 0x1004, Kind::In, 32 * 512, nullptr},
    {0xD003, 0x2001, Kind::Header, 6, "L2PT"},
    {0xC000, 0x0001, Kind::Header, 3, "DSDS"},
    {0xC000, 0x0002, Kind::NonData, 0, nullptr},
    {0xC000, 0x0003, Kind::NonData, 0, nullptr},
    {0xC000, 0x0004, Kind::Header, 3, "DSDC"},
    {0xD002, 0x0001, Kind::NonData, 0, nullptr},
    {0xD002, 0x0006, Kind::NonData, 0, nullptr},
    {0xF300, kAnyFunction, Kind::NonData, 0, nullptr},
    {0xD000, 0x0001, Kind::Out, 512, nullptr},
    {0x0006, 0x0001, Kind::Out, 512, nullptr},
    {0x0006, 0x1048, Kind::Out, 512, nullptr},
    {0xD008, 0x0001, Kind::In, 512, nullptr},
    {0xD00B, 0x0001, Kind::In, 512, nullptr},
    {0xD00B, 0x0002, Kind::NonData, 0, nullptr},
    {0xD00B, 0x0003, Kind::NonData, 0, nullptr},
    {0xF001, 0x0001, Kind::In, 512, nullptr},
    {0xF001, 0x0002, Kind::In, 36864, nullptr},
    {0xF001, 0x0003, Kind::Out, kMaxHostData, nullptr},
    {0xF001, 0x0004, Kind::NonData, 0, nullptr},
    {0xF001, 0x0006, Kind::In, 36864, nullptr},
    {0xF001, 0x0007, Kind::In, 512, nullptr},
    {0xF002, 0x0001, Kind::InBySectors, 0, nullptr},
    {0xF002, 0x0002, Kind::OutBySectors, 0, nullptr},
    {0xD004, 0x0001, Kind::NonData, 0, nullptr},
    {0xD005, 0x0001, Kind::In, 105984, nullptr},
    {0xD005, 0x0002, Kind::In, 20480, nullptr},
    {0xD006, 0x0001, Kind::NonData, 0, nullptr},
    {0xC001, 0x0002, Kind::NonData, 0, nullptr},
    {0xC001, 0x0004, Kind::NonData, 0, nullptr},
    {0xC001, 0x0005, Kind::NonData, 0, nullptr},
    {0xD001, 0x0001, Kind::NonData, 0, nullptr},
    {0xF400, 0x0001, Kind::NonData, 0, nullptr},
    {0xFFFF, 0x0001, Kind::NonData, 0, nullptr},
    {0xFFFF, 0x0003, Kind::NonData, 0, nullptr},
};

uint16_t Word(const uint8_t* key, int i) { return static_cast<uint16_t>(key[2 * i] | key[2 * i + 1] << 8); }
uint32_t Dword(const uint8_t* key, int i) { return Word(key, i) | uint32_t(Word(key, i + 1)) << 16; }

std::string Name(uint16_t action, uint16_t function) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X/%04X", action, function);
  return text;
}

const Entry* Find(uint16_t action, uint16_t function) {
  for (const Entry& e : kCommands)
    if (e.action == action && (e.function == function || e.function == kAnyFunction)) return &e;
  return nullptr;
}

int64_t Setting(const Json& sct, const char* table, const std::string& name, int64_t fallback) {
  if (!sct.contains(table) || !sct[table].is_object() || !sct[table].contains(name)) return fallback;
  return sct[table][name].get<int64_t>();
}

// State the commands without data leave behind.
void Apply(Json& sct, uint16_t action, uint16_t function, const uint8_t* key) {
  switch (action) {
    case 0xC000: sct["frozen"] = function == 0x0002; break;
    case 0xD00B: sct[function == 0x0002 ? "eraseCountModifier" : "posModifier"] = Dword(key, 2); break;
    case 0xF300: {
      Json words = Json::array();
      for (int i = 1; i < 8; ++i) words.push_back(Word(key, i));
      sct["systemTest"] = words;
      break;
    }
    case 0xF400: sct["debugMarker"] = {{"timestamp", Dword(key, 2)}, {"markerId", Dword(key, 4)}}; break;
    case 0xFFFF:
      if (function == 0x0001) sct["thermalThresholds"] = {Word(key, 2), Word(key, 3)};
      break;
    default: break;
  }
}

Json InternalParameters(const Json& sct) {
  std::vector<uint8_t> page(512, 0);
  const uint32_t erase = sct.value("eraseCountModifier", 0u), pos = sct.value("posModifier", 0u);
  std::memcpy(page.data(), &erase, 4);
  std::memcpy(page.data() + 4, &pos, 4);
  return ToHex(page);
}

bool GuardMatches(const Json& sct, uint16_t function, const std::vector<uint8_t>& block) {
  const std::string level = function == 0x1048 ? "1048" : "1";
  if (!sct.contains("guardKeys") || !sct["guardKeys"].contains(level)) return true;
  const std::vector<uint8_t> key = FromHex(sct["guardKeys"][level].get<std::string>());
  return key.size() + 2 <= block.size() && std::memcmp(block.data() + 2, key.data(), key.size()) == 0;
}

}  // namespace

bool AtaSctVendor::Handles(const Json& drive, uint16_t action) {
  return drive.value("vendorSct", false) && (action >= 0xC000 || action == 0x0006);
}

uint16_t AtaSctVendor::Run(Json& sct, const uint8_t* key) {
  const uint16_t action = Word(key, 0), function = Word(key, 1);
  const Entry* e = Find(action, function);
  if (!e) return kInvalidFunction;
  const std::string name = Name(action, function);
  if (!sct.contains("counts") || !sct["counts"].is_object()) sct["counts"] = Json::object();
  sct["counts"][name] = sct["counts"].value(name, 0) + 1;
  Json t = {{"action", action}, {"function", function}, {"cursor", 0}};
  switch (e->kind) {
    case Kind::NonData:
      Apply(sct, action, function, key);
      return 0;
    case Kind::In:
      t["direction"] = "in";
      t["length"] = Setting(sct, "lengths", name, e->length);
      if (action == 0xD00B) t["hex"] = InternalParameters(sct);
      break;
    case Kind::Header: {
      const int64_t pages = Setting(sct, "pages", name, e->length);
      t["direction"] = "in";
      t["length"] = std::max<int64_t>(pages, 1) * 512;  // the header page itself is always there
      t["header"] = {{"signature", e->signature}, {"pages", pages}};
      break;
    }
    case Kind::InBySectors:
      if (Word(key, 8) == 0) return kInvalidParameter;
      t["direction"] = "in";
      t["length"] = int64_t(Word(key, 8)) * 512;
      break;
    case Kind::Out:
    case Kind::OutBySectors:
      t["direction"] = "out";
      t["length"] = Setting(sct, "lengths", name,
                            e->kind == Kind::Out ? e->length : Word(key, 8) ? int64_t(Word(key, 8)) * 512 : kMaxHostData);
      sct["received"] = {{"action", action}, {"function", function}, {"hex", ""}};
      break;
  }
  sct["transfer"] = t;
  return 0;
}

void AtaSctVendor::Fill(const Json& t, uint64_t from, uint8_t* out, size_t n) {
  const int64_t length = t.value("length", int64_t{0});
  const std::vector<uint8_t> fixed = t.contains("hex") ? FromHex(t["hex"].get<std::string>()) : std::vector<uint8_t>{};
  const uint64_t action = t.value("action", 0u), function = t.value("function", 0u);
  for (size_t i = 0; i < n; ++i) {
    const uint64_t at = from + i;
    if (length != kOpenEnded && at >= uint64_t(length)) {
      out[i] = 0;
    } else if (t.contains("hex")) {
      out[i] = at < fixed.size() ? fixed[at] : 0;
    } else {
      out[i] = VendorPatternByte(action, function, 0, at);
    }
  }
  if (from == 0 && n >= 16 && t.contains("header")) {
    const std::string signature = t["header"]["signature"];
    const uint32_t pages = t["header"]["pages"].get<uint32_t>();
    std::memcpy(out, signature.data(), 4);
    std::memcpy(out + 12, &pages, 4);
  }
}

bool AtaSctVendor::Accept(Json& sct, Json& t, const uint8_t* data, size_t n) {
  const int64_t length = t.value("length", int64_t{0});
  const int64_t cursor = t.value("cursor", int64_t{0});
  // The host sends whole pages: the last may carry padding past the length.
  const int64_t room = (length + 511) / 512 * 512;
  if (cursor + int64_t(n) > room) return false;
  Json& received = sct["received"];
  std::string hex = received.value("hex", std::string()) + ToHex(data, n);
  received["hex"] = hex;
  t["cursor"] = cursor + int64_t(n);
  if (t["cursor"].get<int64_t>() < length) return true;
  const uint16_t action = t["action"], function = t["function"];
  const std::vector<uint8_t> block = FromHex(hex);
  if (action == 0x0006) {
    if (!GuardMatches(sct, function, block)) return false;
    sct["modeLevel"] = function == 0x1048 ? 1048 : 1;
  }
  if (action == 0xD000) sct["mfgInfo"] = hex;
  return true;
}

}  // namespace sim
