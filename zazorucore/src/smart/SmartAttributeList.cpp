#include "smart/SmartAttributeList.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "common/Status.h"

namespace qel::zazorucore::SmartAttributeList {

namespace {

using Records = std::vector<SmartAttributeRecord>;
using Kinds = std::initializer_list<int>;

bool IsOneOf(int kind, Kinds kinds) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

// "Raw" in the getters is the low 32 bits of the raw value.
uint32_t Raw32(const SmartAttributeRecord& r) { return static_cast<uint32_t>(r.raw); }

// A conversion answers nothing when the record holds no reading.
using Conversion = std::optional<int> (*)(const SmartAttributeRecord&);

int Answer(std::optional<int> value, int* out) {
  if (!value) return STATUS_NOT_AVAILABLE;
  *out = *value;
  return STATUS_SUCCESS;
}

int FirstOf(const Records& list, Kinds kinds, Conversion convert, int* out) {
  for (const auto& r : list) {
    if (!IsOneOf(r.kind, kinds)) continue;
    if (auto value = convert(r)) return Answer(value, out);
  }
  return STATUS_NOT_AVAILABLE;
}

std::optional<int> RawValue(const SmartAttributeRecord& r) { return static_cast<int>(Raw32(r)); }

std::optional<int> Celsius(const SmartAttributeRecord& r) {
  switch (r.kind) {
    case 16: return r.normalized;
    case 131:
    case 218: return 100 - r.normalized;
    case 153: {
      // NVMe reports Kelvin; 0 means the drive has no reading, which must not turn into
      // 273 degrees and a false critical-temperature alert.
      uint32_t kelvin = Raw32(r);
      if (kelvin == 0) return std::nullopt;
      return kelvin > 272 ? static_cast<int>(kelvin - 273) : static_cast<int>(kelvin + 273);
    }
    case 286: return static_cast<int>(r.raw & 0xFFFF);
    default: return static_cast<int>(Raw32(r));  // 40, 74
  }
}

std::optional<int> InterfaceErrors(const SmartAttributeRecord& r) {
  return r.kind == 20 ? r.normalized : static_cast<int>(Raw32(r));
}

std::optional<int> WarrantyExpired(const SmartAttributeRecord& r) { return Raw32(r) != 1 ? 1 : 0; }

// Bits of the NVMe critical warning byte (kind 167), where a log was decoded with the whole
// byte instead of a record per bit (kinds 148 to 152).
template <int Bit>
std::optional<int> CriticalWarningBit(const SmartAttributeRecord& r) {
  return static_cast<int>((r.raw >> Bit) & 1);
}
constexpr auto CriticalWarningSpare = CriticalWarningBit<0>;
// A temperature threshold is exceeded right now.
constexpr auto CriticalWarningTemperature = CriticalWarningBit<1>;
constexpr auto CriticalWarningReliability = CriticalWarningBit<2>;
constexpr auto CriticalWarningReadOnly = CriticalWarningBit<3>;

// The flag's own record, else its bit of the whole critical warning byte.
int FlagOrCriticalWarningBit(const Records& list, Kinds kinds, Conversion bit, int* out) {
  if (FirstOf(list, kinds, RawValue, out) == STATUS_SUCCESS) return STATUS_SUCCESS;
  return FirstOf(list, {167}, bit, out);
}

void ForEachOf(Records& list, Kinds kinds, auto&& apply) {
  for (auto& r : list)
    if (IsOneOf(r.kind, kinds)) apply(r);
}

uint8_t LowByte(int value) { return static_cast<uint8_t>(value & 0xFF); }

void SetBoth(SmartAttributeRecord& r, uint8_t byte) {
  r.normalized = byte;
  r.raw = byte;
}

void SetBothOf(Records& list, Kinds kinds, uint8_t byte) {
  ForEachOf(list, kinds, [byte](SmartAttributeRecord& r) { SetBoth(r, byte); });
}

}  // namespace

int GetLifeLeft(const Records& list, int* out) {
  std::optional<int> firstOfPair;
  for (const auto& r : list) {
    switch (r.kind) {
      case 156:  // NVMe percentage used
        return Answer(r.raw > 100 ? 0 : static_cast<int>(100 - r.raw), out);
      case 216:
        return Answer(r.normalized <= 99 ? 0 : r.normalized - 100, out);
      case 24: case 62: case 93: case 103: case 111: case 220:
        return Answer(r.normalized, out);
      case 124:
      case 126: {
        // Bad blocks and cycles count as a pair: the worse of the two is the life left.
        int value = r.kind == 124 ? r.normalized : r.normalized / 2;
        if (!firstOfPair) {
          firstOfPair = value;
          break;
        }
        return Answer(std::min(*firstOfPair, value), out);
      }
      default: break;
    }
  }
  return STATUS_NOT_AVAILABLE;
}

int GetTemperature(const Records& list, int* out) {
  return FirstOf(list, {16, 40, 74, 131, 218, 153, 286}, Celsius, out);
}

int GetWarrantyExpired(const Records& list, int* out) { return FirstOf(list, {58}, WarrantyExpired, out); }

int GetInterfaceErrorCount(const Records& list, int* out) {
  return FirstOf(list, {20, 51, 85, 123, 219}, InterfaceErrors, out);
}

int GetUnsafeShutdownCount(const Records& list, int* out) {
  return FirstOf(list, {130, 164, 217, 37, 71, 10}, RawValue, out);
}

int GetPowerCycleCount(const Records& list, int* out) {
  return FirstOf(list, {140, 162, 36, 70, 101, 109, 120, 173}, RawValue, out);
}

int GetSpareBelowThreshold(const Records& list, int* out) {
  return FlagOrCriticalWarningBit(list, {148}, CriticalWarningSpare, out);
}

int GetTemperatureCritical(const Records& list, int* out) {
  // Where the log was decoded with the whole critical warning byte (kind 167), its
  // temperature bit is the flag; the kind-149 records of such lists are minute counters
  // that never go back to 0.
  if (FirstOf(list, {167}, CriticalWarningTemperature, out) == STATUS_SUCCESS) return STATUS_SUCCESS;
  return FirstOf(list, {149}, RawValue, out);
}

int GetReliabilityDegraded(const Records& list, int* out) {
  return FlagOrCriticalWarningBit(list, {150}, CriticalWarningReliability, out);
}

int GetReadOnlyMode(const Records& list, int* out) {
  return FlagOrCriticalWarningBit(list, {122, 151}, CriticalWarningReadOnly, out);
}

void SetLifeLeft(Records& list, int value) {
  uint8_t byte = LowByte(value);
  SetBothOf(list, {24, 62, 93, 103, 111, 156, 220}, byte);
  ForEachOf(list, {216}, [byte](SmartAttributeRecord& r) { r.normalized = byte; });
}

void SetWarrantyExpired(Records& list, int value) { SetBothOf(list, {58}, LowByte(value) ^ 1); }

void SetInterfaceErrorCount(Records& list, int value) {
  SetBothOf(list, {20, 51, 85, 123, 219}, LowByte(value));
}

void SetUnsafeShutdownCount(Records& list, int value) {
  SetBothOf(list, {130, 164, 217, 37, 71, 10}, LowByte(value));
}

void SetSpareBelowThreshold(Records& list, int value) { SetBothOf(list, {148}, LowByte(value)); }

void SetReliabilityDegraded(Records& list, int value) { SetBothOf(list, {150}, LowByte(value)); }

void SetReadOnlyMode(Records& list, int value) { SetBothOf(list, {122, 151}, LowByte(value)); }

void SetCapacitorFailed(Records& list, int value) { SetBothOf(list, {92, 152}, LowByte(value) ^ 1); }

void SetTemperature(Records& list, int value) {
  SetBothOf(list, {16, 286, 40, 74}, LowByte(value));
  SetBothOf(list, {131, 218}, LowByte(100 - value));
  ForEachOf(list, {153}, [value](SmartAttributeRecord& r) {
    int kelvin = value > 273 ? value - 273 : value + 273;
    r.raw = static_cast<uint64_t>(static_cast<int64_t>(kelvin));
  });
}

}  // namespace qel::zazorucore::SmartAttributeList
