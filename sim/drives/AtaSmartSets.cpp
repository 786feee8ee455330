#include "AtaSmartSets.h"

#include <algorithm>

namespace sim {
namespace {

// Status flags of the attribute entry: bit 0 pre-failure, bit 1 online collection,
// bit 2 performance, bit 3 error rate, bit 4 event count, bit 5 self-preserving.
constexpr int kPreFail = 0x0033, kOnline = 0x0032, kEvent = 0x0032, kRate = 0x000B, kTemperature = 0x0022;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// FNV-1a of the serial: the same drive keeps its values, two drives differ.
uint32_t Seed(const std::string& serial) {
  uint32_t h = 2166136261u;
  for (unsigned char c : serial) h = (h ^ c) * 16777619u;
  return h;
}

// How a used drive looks: hours, cycles and wear follow one another.
struct Use {
  uint64_t hours, cycles, unsafe, hostWrites32MiB, bad;
  int lifeLeft, temperature, minTemperature, maxTemperature;
};

Use UseOf(const std::string& serial) {
  const uint32_t s = Seed(serial);
  Use u{};
  u.hours = 1800 + s % 26000;
  u.cycles = u.hours / 9 + 37 + (s >> 8) % 50;
  u.unsafe = u.cycles / 45 + (s >> 12) % 7;
  u.hostWrites32MiB = u.hours * (30 + (s >> 4) % 40);
  u.bad = (s >> 16) % 6;
  u.lifeLeft = std::clamp(100 - static_cast<int>(u.hours / 700), 45, 99);
  u.temperature = 29 + static_cast<int>((s >> 20) % 15);
  u.minTemperature = u.temperature - 8 - static_cast<int>((s >> 24) % 5);
  u.maxTemperature = u.temperature + 17 + static_cast<int>((s >> 28) % 9);
  return u;
}

Json A(int id, int flags, int value, int worst, uint64_t raw, int threshold) {
  return Json{{"id", id}, {"flags", flags}, {"value", value}, {"worst", worst}, {"raw", raw}, {"threshold", threshold}};
}

// Attribute 194 with the current temperature in raw bytes 0-1, the lowest in 2-3 and
// the highest in 4-5 since the drive was made.
uint64_t MinMax(const Use& u) {
  return uint64_t(u.temperature) | uint64_t(u.minTemperature) << 16 | uint64_t(u.maxTemperature) << 32;
}

// The families whose 173 counts erases report life left as 100 + percent in its value.
Json MakerCore(const Use& u, bool temperatureIs100Minus) {
  const int t = temperatureIs100Minus ? 100 - u.temperature : 100;
  const int tWorst = temperatureIs100Minus ? 100 - u.maxTemperature : 100;
  const uint64_t eraseAverage = static_cast<uint64_t>((100 - u.lifeLeft) * 2 + 3) & 0xFF;
  return Json::array({A(9, kOnline, 100, 100, u.hours, 0), A(12, kOnline, 100, 100, u.cycles, 0),
                      A(167, kOnline, 100, 100, 0, 0), A(168, kOnline, 100, 100, u.bad % 3, 0),
                      A(169, kPreFail, 100, 100, u.bad, 10),
                      A(173, kOnline, 100 + u.lifeLeft, 100 + u.lifeLeft, eraseAverage, 0),
                      A(192, kEvent, 100, 100, u.unsafe, 0), A(194, kTemperature, t, tWorst, MinMax(u), 0),
                      A(241, kOnline, 100, 100, u.hostWrites32MiB, 0)});
}

Json DefaultSet(const Use& u) {
  Json list = Json::array({A(1, kRate, 100, 100, 0, 50), A(5, kPreFail, 100, 100, u.bad, 10)});
  for (Json& a : MakerCore(u, true)) {
    list.push_back(a);
    const int id = a["id"].get<int>();
    if (id == 169) list.push_back(A(170, kPreFail, 100, 100, u.bad + 1, 10));
    if (id == 173) list.push_back(A(174, kOnline, 100, 100, (u.hours / 40) & 0xFF, 0));
    if (id == 173) list.push_back(A(187, kOnline, 100, 100, 0, 0));
    if (id == 194) list.push_back(A(232, kPreFail, 100, 100, 0, 10));
  }
  list.push_back(A(242, kOnline, 100, 100, u.hostWrites32MiB * 13 / 10, 0));
  list.push_back(A(243, kOnline, 100, 100, u.hours / 500, 0));
  return list;
}

Json ZeroTtgSet(const Use& u) {
  const uint64_t gib = u.hostWrites32MiB / 32;
  return Json::array({A(167, kOnline, 100, 100, 0, 0), A(232, kPreFail, 100, 100, 0, 10),
                      A(241, kOnline, 100, 100, gib, 0), A(249, kOnline, 100, 100, gib * 17 / 10, 0)});
}

Json Wl4Set(const Use& u) {
  const uint64_t gib = u.hostWrites32MiB / 32;
  const int wear = u.lifeLeft;
  const uint64_t reserve = 200 - u.bad;
  return Json::array({
      A(1, kRate, 100, 100, 0, 0), A(5, kPreFail, 100, 100, u.bad, 10), A(9, kOnline, 100, 100, u.hours, 0),
      A(12, kOnline, 100, 100, u.cycles, 0), A(13, kRate, 100, 100, 0, 0),
      A(173, kOnline, wear, wear, uint64_t(100 - wear) * 31, 0), A(175, kOnline, 100, 100, 0, 0),
      A(179, kPreFail, 100, 100, u.bad, 10), A(180, kPreFail, 100, 100, reserve, 10),
      A(181, kOnline, 100, 100, 0, 10), A(182, kOnline, 100, 100, 0, 10), A(183, kOnline, 100, 100, u.bad % 2, 0),
      A(184, kPreFail, 100, 100, 0, 90), A(187, kOnline, 100, 100, 0, 0),
      A(190, kTemperature, 100 - u.temperature + 4, 100 - u.maxTemperature, MinMax(u) - 4, 0),
      A(192, kEvent, 100, 100, u.unsafe, 0),
      A(194, kTemperature, 100 - u.temperature, 100 - u.maxTemperature, MinMax(u), 0),
      A(195, kOnline, 100, 100, 0, 0), A(196, kEvent, 100, 100, u.bad, 0), A(197, kEvent, 100, 100, 0, 0),
      A(198, kOnline, 100, 100, 0, 0), A(199, kOnline, 100, 100, u.bad % 3, 0), A(201, kOnline, 100, 100, 0, 0),
      A(202, kOnline, 100, 100, 0, 0), A(232, kPreFail, 100, 100, 100, 10), A(233, kOnline, wear, wear, 0, 0),
      A(234, kOnline, 100, 100, 0, 0), A(241, kOnline, 100, 100, gib, 0), A(242, kOnline, 100, 100, gib * 3 / 2, 0),
      A(243, kOnline, 100, 100, u.hours / 500, 0), A(245, kOnline, wear, wear, uint64_t(wear), 0),
      A(249, kOnline, 100, 100, gib * 2, 0)});
}

// Another maker's drive in the style of its own firmware: wear leveling in 177, program
// and erase failures, the interface CRC count in 199 and total LBAs written in 241.
Json OtherQelSet(const Use& u) {
  const uint64_t lbas = u.hostWrites32MiB * 65536;
  return Json::array({
      A(5, kPreFail, 100, 100, u.bad, 10), A(9, kOnline, 99, 99, u.hours, 0), A(12, kOnline, 99, 99, u.cycles, 0),
      A(177, 0x0013, u.lifeLeft, u.lifeLeft, uint64_t(100 - u.lifeLeft) * 14, 5), A(179, 0x0013, 100, 100, 0, 10),
      A(181, kOnline, 100, 100, 0, 10), A(182, kOnline, 100, 100, 0, 10), A(183, 0x0013, 100, 100, 0, 10),
      A(187, kOnline, 100, 100, 0, 0),
      A(190, kTemperature, 100 - u.temperature, 100 - u.maxTemperature, uint64_t(u.temperature), 0),
      A(194, kTemperature, 100 - u.temperature, 100 - u.maxTemperature, MinMax(u), 0),
      A(195, 0x001A, 200, 200, 0, 0), A(199, 0x003E, 100, 100, u.bad % 4, 0), A(235, kOnline, 99, 99, u.unsafe, 0),
      A(241, kOnline, 99, 99, lbas, 0)});
}

// A third style: the temperature as the value itself, life left in 231, unexpected
// power losses in 174.
Json OtherMakerSet(const Use& u) {
  const uint64_t gib = u.hostWrites32MiB / 32;
  return Json::array({
      A(1, kRate, 120, 120, 0, 50), A(5, kPreFail, 100, 100, u.bad, 3), A(9, kOnline, 100, 100, u.hours, 0),
      A(12, kOnline, 100, 100, u.cycles, 0), A(171, kOnline, 100, 100, 0, 0), A(172, kOnline, 100, 100, 0, 0),
      A(174, kOnline, 100, 100, u.unsafe, 0), A(181, kOnline, 100, 100, 0, 0), A(187, kOnline, 100, 100, 0, 0),
      A(194, kTemperature, u.temperature, u.maxTemperature, MinMax(u), 0),
      A(199, 0x003E, 100, 100, u.bad % 2, 0), A(230, kOnline, 100, 100, 0, 0),
      A(231, kPreFail, u.lifeLeft, u.lifeLeft, uint64_t(u.lifeLeft), 10), A(233, kOnline, 100, 100, gib * 2, 0),
      A(241, kOnline, 100, 100, gib, 0), A(242, kOnline, 100, 100, gib * 3 / 2, 0)});
}

}  // namespace

AtaSmartSets::Family AtaSmartSets::FamilyOf(const std::string& model, const std::string& firmware) {
  if (Contains(firmware, "0TTG")) return Family::ZeroTtg;
  if (Contains(model, "BRENMOR") && Contains(model, "WL4"))
    return firmware.size() > 4 && firmware[4] == 'D' ? Family::Wl4D : Family::Wl4;
  if (Contains(model, "GP855")) return Family::Gp855;
  if (Contains(firmware, "RWAE")) return Family::Rwae;
  if (Contains(model, "BRENMOR") || Contains(model, "VANDERA") || Contains(model, "UQ6J")) return Family::Default;
  if (model.rfind("QEL", 0) == 0) return Family::OtherQel;
  return Family::OtherMaker;
}

Json AtaSmartSets::For(const Json& drive) {
  return For(FamilyOf(drive.value("model", std::string()), drive.value("firmware", std::string())),
             drive.value("serial", std::string()));
}

Json AtaSmartSets::For(Family family, const std::string& serial) {
  const Use u = UseOf(serial);
  switch (family) {
    case Family::Rwae:
      // The temperature is read from the raw bytes; the value stays 100.
      return MakerCore(u, false);
    case Family::Gp855:
      return MakerCore(u, true);
    case Family::ZeroTtg:
      return ZeroTtgSet(u);
    case Family::Wl4:
    case Family::Wl4D:
      return Wl4Set(u);
    case Family::OtherQel:
      return OtherQelSet(u);
    case Family::OtherMaker:
      return OtherMakerSet(u);
    case Family::Default:
      break;
  }
  return DefaultSet(u);
}

}  // namespace sim
