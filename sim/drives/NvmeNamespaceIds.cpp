#include "NvmeNamespaceIds.h"

#include "NvmeState.h"

namespace sim::nvme {
namespace {

// FNV-1a of the serial number: stable from run to run and from build to build.
uint64_t SerialHash(const Json& drive) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : NvmeState::Text(drive, "serial", "")) h = (h ^ c) * 1099511628211ull;
  return h;
}

void BigEndian(Bytes& out, uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

Bytes MakeEui64(uint64_t oui, uint64_t extension) {
  Bytes b;
  BigEndian(b, oui, 3);
  BigEndian(b, extension, 5);
  return b;
}

Bytes MakeNguid(uint64_t oui, uint64_t extension, uint64_t vendorSpecific) {
  Bytes b;
  BigEndian(b, vendorSpecific, 8);
  BigEndian(b, oui, 3);
  BigEndian(b, extension, 5);
  return b;
}

uint64_t Extension(const Json& drive, const Json& ns) { return SerialHash(drive) ^ NvmeState::Number(ns, "nsid", 1); }

// The vendor specific half: the extension mixed once more, so that it is not the EUI-64's.
uint64_t VendorSpecific(uint64_t extension) { return (extension ^ 0x5DEECE66Dull) * 0x9E3779B97F4A7C15ull; }

}  // namespace

Bytes NvmeNamespaceIds::Eui64(const Json& drive, const Json& ns) {
  if (ns.contains("eui64")) return FromHex(NvmeState::Text(ns, "eui64", ""));
  if (!drive.contains("ieeeOui")) return {};
  return MakeEui64(NvmeState::Number(drive, "ieeeOui", 0), Extension(drive, ns));
}

Bytes NvmeNamespaceIds::Nguid(const Json& drive, const Json& ns) {
  if (ns.contains("nguid")) return FromHex(NvmeState::Text(ns, "nguid", ""));
  if (!drive.contains("ieeeOui")) return {};
  const uint64_t extension = Extension(drive, ns);
  return MakeNguid(NvmeState::Number(drive, "ieeeOui", 0), extension, VendorSpecific(extension));
}

void NvmeNamespaceIds::Assign(const Json& drive, Json& ns, uint64_t generation) {
  const uint64_t hash = SerialHash(drive);
  const uint64_t oui = drive.contains("ieeeOui") ? NvmeState::Number(drive, "ieeeOui", 0) : hash >> 40;
  const uint64_t extension = hash ^ NvmeState::Number(ns, "nsid", 1) ^ generation << 20;
  const Bytes eui = MakeEui64(oui, extension), nguid = MakeNguid(oui, extension, VendorSpecific(extension));
  ns["eui64"] = ToHex(eui.data(), eui.size());
  ns["nguid"] = ToHex(nguid.data(), nguid.size());
}

}  // namespace sim::nvme
