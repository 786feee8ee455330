#include "AtaLogs.h"

#include <cstring>
#include <vector>

#include "AtaSct.h"
#include "HexText.h"

namespace sim {
namespace {

constexpr uint16_t kHostLogPages = 16;

bool IsHostLog(uint8_t a) { return a >= 0x80 && a <= 0x9F; }
bool IsSctLog(uint8_t a) { return a == 0xE0 || a == 0xE1; }
bool IsInternalStatus(uint8_t a) { return a == 0x24 || a == 0x25; }

std::string Key(uint8_t address) { return HexByte(address); }

std::vector<uint8_t> VendorLog(const Json& drive, uint8_t address) {
  if (!drive.contains("vendorLogs") || !drive["vendorLogs"].is_object()) return {};
  for (auto& [key, value] : drive["vendorLogs"].items())
    if (value.is_string() && std::strtoul(key.c_str(), nullptr, 0) == address) return FromHex(value.get<std::string>());
  return {};
}

uint16_t InternalStatusPages(const Json& drive) {
  return static_cast<uint16_t>(drive.value("internalStatusPages", 20));
}

void FillDirectory(const Json& drive, AtaLogs::Interface via, uint8_t* page) {
  std::memset(page, 0, 512);
  page[0] = 0x01;  // version
  for (int a = 1; a < 256; ++a) {
    const uint16_t n = AtaLogs::PageCount(drive, static_cast<uint8_t>(a), via);
    page[2 * a] = static_cast<uint8_t>(n);
    page[2 * a + 1] = static_cast<uint8_t>(n >> 8);
  }
}

// Device internal status: a header page, then data pages of a snapshot that the host asks
// for by reading page 0 of the current log with FEATURE bit 0 set.
void FillInternalStatus(Json& drive, uint8_t address, uint16_t page, uint8_t* out) {
  std::memset(out, 0, 512);
  const uint8_t generation = static_cast<uint8_t>(drive.value("internalStatusGeneration", 0));
  const uint16_t last = static_cast<uint16_t>(InternalStatusPages(drive) - 1);
  if (page == 0) {
    out[0] = address;
    for (int area = 0; area < 3; ++area) {
      out[8 + 2 * area] = static_cast<uint8_t>(last);
      out[9 + 2 * area] = static_cast<uint8_t>(last >> 8);
    }
    out[382] = address == 0x24 ? 1 : 0;  // saved data available
    out[383] = generation;
    return;
  }
  for (int i = 0; i < 512; ++i) out[i] = static_cast<uint8_t>(page * 7 + generation + i);
}

bool FillPage(AtaRequest& r, uint8_t address, uint16_t page, AtaLogs::Interface via, uint8_t* out) {
  Json& drive = r.Drive();
  if (address == 0x00) {
    FillDirectory(drive, via, out);
    return true;
  }
  if (IsSctLog(address)) return AtaSct::ReadLog(r, address, out);
  if (IsHostLog(address)) {
    std::memset(out, 0, 512);
    const Json* stored = drive.contains("hostLogs") && drive["hostLogs"].contains(Key(address))
                             ? &drive["hostLogs"][Key(address)]
                             : nullptr;
    if (stored && stored->contains(std::to_string(page))) {
      auto bytes = FromHex((*stored)[std::to_string(page)].get<std::string>());
      std::memcpy(out, bytes.data(), std::min<size_t>(bytes.size(), 512));
    }
    return true;
  }
  if (IsInternalStatus(address)) {
    FillInternalStatus(drive, address, page, out);
    return true;
  }
  std::memset(out, 0, 512);
  if (address == 0x01 || address == 0x03 || address == 0x06 || address == 0x07) {
    out[0] = 0x01;  // an empty error or self-test log of revision 1
    return true;
  }
  auto vendor = VendorLog(drive, address);
  const size_t from = size_t(page) * 512;
  if (from < vendor.size()) std::memcpy(out, vendor.data() + from, std::min<size_t>(512, vendor.size() - from));
  return true;
}

}  // namespace

uint16_t AtaLogs::PageCount(const Json& drive, uint8_t a, Interface via) {
  const bool smart = via == Interface::Smart;
  if (a == 0x00) return 1;
  if (a == 0x01 || a == 0x06) return smart ? 1 : 0;
  if (a == 0x03 || a == 0x07) return smart ? 0 : 1;
  if (IsInternalStatus(a)) return smart ? 0 : InternalStatusPages(drive);
  if (IsHostLog(a)) return kHostLogPages;
  if (IsSctLog(a)) return 1;
  const size_t bytes = VendorLog(drive, a).size();
  return static_cast<uint16_t>((bytes + 511) / 512);
}

void AtaLogs::Read(AtaRequest& r, uint8_t address, uint16_t page, uint16_t pages, Interface via) {
  if (address == 0xE1) return AtaSct::ReadData(r, pages);
  const uint16_t available = PageCount(r.Drive(), address, via);
  if (pages == 0 || uint32_t(page) + pages > available) return r.Abort();
  if (!r.NeedBytes(uint32_t(pages) * 512)) return;
  if (IsInternalStatus(address) && address == 0x24 && page == 0 && (r.Feature16() & 0x0001))
    r.Drive()["internalStatusGeneration"] = (r.Drive().value("internalStatusGeneration", 0) + 1) & 0xFF;
  for (uint16_t i = 0; i < pages; ++i)
    if (!FillPage(r, address, static_cast<uint16_t>(page + i), via, r.Data() + size_t(i) * 512)) return r.Abort();
  r.SetTransferred(uint32_t(pages) * 512);
  r.Complete();
}

void AtaLogs::Write(AtaRequest& r, uint8_t address, uint16_t page, uint16_t pages, Interface via) {
  if (pages == 0 || !r.NeedBytes(uint32_t(pages) * 512)) return r.Abort();
  if (address == 0xE1) return AtaSct::WriteData(r, pages);
  if (IsSctLog(address)) {
    if (page != 0 || pages != 1) return r.Abort();
    r.SetTransferred(512);
    return AtaSct::WriteLog(r, address, r.Data());
  }
  if (!IsHostLog(address) || uint32_t(page) + pages > kHostLogPages) return r.Abort();
  Json& stored = r.Drive()["hostLogs"][Key(address)];
  for (uint16_t i = 0; i < pages; ++i)
    stored[std::to_string(page + i)] = ToHex(r.Data() + size_t(i) * 512, 512);
  r.SetTransferred(uint32_t(pages) * 512);
  r.Complete();
}

void AtaLogs::ExecuteGeneral(AtaRequest& r) {
  const AtaCommand& c = r.Command();
  const uint8_t address = c.lbaLow;
  const uint16_t page = static_cast<uint16_t>(c.lbaMidExp << 8 | c.lbaMid);
  const uint16_t pages = r.Count16();
  switch (c.command) {
    case 0x2F:
      if (r.ExpectPio(AtaDirection::In)) Read(r, address, page, pages, Interface::General);
      return;
    case 0x47:
      if (r.ExpectDma(AtaDirection::In)) Read(r, address, page, pages, Interface::General);
      return;
    case 0x3F:
      if (r.ExpectPio(AtaDirection::Out)) Write(r, address, page, pages, Interface::General);
      return;
    case 0x57:
      if (r.ExpectDma(AtaDirection::Out)) Write(r, address, page, pages, Interface::General);
      return;
    default:
      return r.Abort();
  }
}

}  // namespace sim
