#include "NvmeLogPages.h"

#include <algorithm>
#include <cstdio>

#include "NvmeCommandEffects.h"
#include "NvmeFirmware.h"
#include "NvmeState.h"
#include "NvmeStatus.h"

namespace sim::nvme {
namespace {

using u128 = unsigned __int128;

u128 Wide(const Json& j, const char* key) {
  if (!j.contains(key)) return 0;
  const Json& v = j[key];
  if (v.is_number_unsigned() || v.is_number_integer()) return v.get<uint64_t>();
  if (!v.is_string()) return 0;
  u128 n = 0;
  for (char c : v.get<std::string>())
    if (c >= '0' && c <= '9') n = n * 10 + static_cast<unsigned>(c - '0');
  return n;
}

void Put128(Bytes& b, size_t at, u128 v) {
  Put64(b, at, static_cast<uint64_t>(v));
  Put64(b, at + 8, static_cast<uint64_t>(v >> 64));
}

Json MergedSmart(const Json& drive, const Json* ns) {
  Json s = drive.contains("smart") && drive["smart"].is_object() ? drive["smart"] : Json::object();
  if (ns && ns->contains("smart") && (*ns)["smart"].is_object())
    for (auto& [k, v] : (*ns)["smart"].items()) s[k] = v;
  return s;
}

Bytes SmartLog(const Json& drive, const Json* ns) {
  const Json s = MergedSmart(drive, ns);
  Bytes b(512, 0);
  Put8(b, 0, NvmeState::Number(s, "criticalWarning", 0));
  Put16(b, 1, NvmeState::Number(s, "temperature", 310));
  Put8(b, 3, NvmeState::Number(s, "availableSpare", 100));
  Put8(b, 4, NvmeState::Number(s, "availableSpareThreshold", 10));
  Put8(b, 5, NvmeState::Number(s, "percentageUsed", 0));
  static const std::pair<const char*, size_t> kWide[] = {
      {"dataUnitsRead", 32},     {"dataUnitsWritten", 48}, {"hostReadCommands", 64}, {"hostWriteCommands", 80},
      {"controllerBusyTime", 96}, {"powerCycles", 112},     {"powerOnHours", 128},     {"unsafeShutdowns", 144},
      {"mediaErrors", 160},       {"errorLogEntries", 176}};
  for (const auto& [key, at] : kWide) Put128(b, at, Wide(s, key));
  Put32(b, 192, NvmeState::Number(s, "warningTemperatureTime", 0));
  Put32(b, 196, NvmeState::Number(s, "criticalTemperatureTime", 0));
  if (s.contains("temperatureSensors"))
    for (size_t i = 0; i < s["temperatureSensors"].size() && i < 8; ++i) Put16(b, 200 + 2 * i, s["temperatureSensors"][i].get<uint64_t>());
  static const std::pair<const char*, size_t> kThermal[] = {{"thermalTransitions1", 216}, {"thermalTransitions2", 220},
                                                             {"thermalTime1", 224},        {"thermalTime2", 228}};
  for (const auto& [key, at] : kThermal) Put32(b, at, NvmeState::Number(s, key, 0));
  return b;
}

// The error log, newest first as the standard orders it: entry 0 carries the drive's
// error count (the health log's Number of Error Information Log Entries) and each older
// entry one less. A drive described without entries gets ones that agree with its count:
// unrecovered read errors at LBAs of its own.
Bytes ErrorLog(const Json& drive) {
  const size_t entries = NvmeState::Number(drive, "errorLogEntries", 64);
  Bytes b(entries * 64, 0);
  const Json smart = MergedSmart(drive, nullptr);
  const uint64_t listed = drive.contains("errorLog") && drive["errorLog"].is_array() ? drive["errorLog"].size() : 0;
  const uint64_t count = std::max<uint64_t>(static_cast<uint64_t>(Wide(smart, "errorLogEntries")), listed);
  const auto put = [&](size_t i, const Json& e) {
    const size_t at = 64 * i;
    Put64(b, at, NvmeState::Number(e, "errorCount", count - i));
    Put16(b, at + 8, NvmeState::Number(e, "sqid", 0));
    Put16(b, at + 10, NvmeState::Number(e, "cid", 0));
    Put16(b, at + 12, NvmeState::Number(e, "status", 0) << 1);
    Put64(b, at + 16, NvmeState::Number(e, "lba", 0));
    Put32(b, at + 24, NvmeState::Number(e, "nsid", 0));
  };
  if (listed) {
    size_t i = 0;
    for (const Json& e : drive["errorLog"]) {
      if (i == entries) break;
      put(i++, e);
    }
    return b;
  }
  for (size_t i = 0; i < entries && i < count; ++i) {
    const uint64_t n = count - i;
    put(i, Json{{"sqid", 1 + n % 4}, {"cid", (n * 37) & 0xFFFF}, {"status", 0x0281}, {"lba", n * 7919 + 2048},
                {"nsid", 1}});
  }
  return b;
}

Bytes ChangedNamespaces(Json& drive, bool retain) {
  Bytes b(4096, 0);
  if (drive.contains("changedNamespaces")) {
    size_t i = 0;
    for (const Json& id : drive["changedNamespaces"])
      if (i < 1024) Put32(b, 4 * i++, id.get<uint32_t>());
    if (!retain) drive.erase("changedNamespaces");
  }
  return b;
}

// Telemetry: a 512-byte header and the data blocks up to Data Area 3's last block.
Bytes Telemetry(NvmeContext& ctx, uint8_t lid, bool create) {
  Json& t = ctx.drive["telemetry"];
  if (!t.is_object()) t = Json::object();
  const bool host = lid == 7;
  Json& area = t[host ? "host" : "controller"];
  if (!area.is_object()) area = Json::object();
  if (host && create) {
    area["created"] = true;
    area["generation"] = NvmeState::Number(area, "generation", 0) + 1;
  }
  const bool present = host ? NvmeState::Number(area, "created", 0) : NvmeState::Number(area, "available", 0);
  const uint64_t last1 = present ? NvmeState::Number(area, "dataArea1LastBlock", 4) : 0;
  const uint64_t last2 = present ? NvmeState::Number(area, "dataArea2LastBlock", std::max<uint64_t>(last1, 8)) : 0;
  const uint64_t last3 = present ? NvmeState::Number(area, "dataArea3LastBlock", last2) : 0;
  Bytes b((last3 + 1) * 512, 0);
  Put8(b, 0, lid);
  const uint64_t oui = NvmeState::Number(ctx.drive, "ieeeOui", 0);
  Put8(b, 5, oui);
  Put8(b, 6, oui >> 8);
  Put8(b, 7, oui >> 16);
  Put16(b, 8, last1);
  Put16(b, 10, last2);
  Put16(b, 12, last3);
  const Json& ctrl = t.contains("controller") ? t["controller"] : Json::object();
  Put8(b, 382, NvmeState::Number(ctrl, "available", 0) ? 1 : 0);
  Put8(b, 383, NvmeState::Number(ctrl, "generation", 0));
  for (size_t i = 512; i < b.size(); ++i) b[i] = static_cast<uint8_t>((i / 512) * 7 + i + lid);
  return b;
}

bool VendorLog(const Json& drive, uint8_t lid, Bytes& page) {
  if (!drive.contains("vendorLogs") || !drive["vendorLogs"].is_object()) return false;
  for (auto& [key, value] : drive["vendorLogs"].items())
    if (std::stoul(key, nullptr, 0) == lid && value.is_string()) {
      page = FromHex(value.get<std::string>());
      return true;
    }
  return false;
}

uint16_t PageFor(NvmeContext& ctx, uint8_t lid, uint8_t lsp, bool retain, Bytes& page) {
  const uint32_t nsid = ctx.Nsid();
  const uint64_t lpa = NvmeState::Number(ctx.drive, "lpa", 0x0F);
  switch (lid) {
    case 0x01:
      page = ErrorLog(ctx.drive);
      return kSuccess;
    case 0x02: {
      if (nsid == 0 || nsid == 0xFFFFFFFF) {
        page = SmartLog(ctx.drive, nullptr);
        return kSuccess;
      }
      if (!(lpa & 0x01)) return kInvalidField;
      Json* ns = NvmeState::FindNamespace(ctx.drive, nsid);
      if (!ns || !NvmeState::IsActive(ctx.drive, *ns)) return kInvalidNamespaceOrFormat;
      page = SmartLog(ctx.drive, ns);
      return kSuccess;
    }
    case 0x03:
      page = NvmeFirmware::SlotLog(ctx.drive);
      return kSuccess;
    case 0x04:
      page = ChangedNamespaces(ctx.drive, retain);
      return kSuccess;
    case 0x05:
      if (!(lpa & 0x02)) return kInvalidLogPage;
      page = NvmeCommandEffects::Log(ctx.drive);
      return kSuccess;
    case 0x07:
    case 0x08:
      if (!(lpa & 0x08)) return kInvalidLogPage;
      page = Telemetry(ctx, lid, lsp & 1);
      return kSuccess;
    default:
      return VendorLog(ctx.drive, lid, page) ? kSuccess : kInvalidLogPage;
  }
}

}  // namespace

uint16_t NvmeLogPages::Execute(NvmeContext& ctx) {
  const uint8_t lid = static_cast<uint8_t>(ctx.Cdw(10));
  const uint8_t lsp = (ctx.Cdw(10) >> 8) & 0x0F;
  const bool retain = ctx.Cdw(10) & 0x8000;
  const uint64_t numdu = ctx.Cdw(11) & 0xFFFF;
  const uint64_t offset = (uint64_t(ctx.Cdw(13)) << 32) | ctx.Cdw(12);
  const uint64_t length = (((numdu << 16) | (ctx.Cdw(10) >> 16)) + 1) * 4;
  const bool extended = NvmeState::Number(ctx.drive, "lpa", 0x0F) & 0x04;
  if (!extended && (numdu != 0 || offset != 0)) return kInvalidField;
  if (offset % 4) return kInvalidField;
  Bytes page;
  uint16_t status = PageFor(ctx, lid, lsp, retain, page);
  if (status != kSuccess) return status;
  if (offset > page.size()) return kInvalidField;
  // Only what fits the host's buffer can move; past the page's end the data reads as zeros.
  const uint64_t room = std::min<uint64_t>(length, ctx.outLength);
  ctx.out.assign(room, 0);
  for (uint64_t i = 0; i < room && offset + i < page.size(); ++i) ctx.out[i] = page[offset + i];
  return kSuccess;
}

}  // namespace sim::nvme
