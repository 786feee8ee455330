#include "NvmeVendorCommands.h"

#include <algorithm>
#include <cstdio>

#include "NvmeState.h"
#include "NvmeStatus.h"
#include "VendorPattern.h"

namespace sim::nvme {
namespace {

Json& Vendor(Json& drive) {
  if (!drive.contains("vendor") || !drive["vendor"].is_object()) drive["vendor"] = Json::object();
  return drive["vendor"];
}

uint8_t ModeCode(uint64_t level) { return level == 1048 ? 2 : level == 1 ? 1 : 0; }

uint16_t StatusRead(NvmeContext& ctx, Json& v) {
  const Json s = v.contains("status") ? v["status"] : Json::object();
  ctx.out.assign(std::clamp<uint32_t>(ctx.outLength, 512, 4096), 0);
  Put8(ctx.out, 0, NvmeState::Number(s, "version", 1));
  Put8(ctx.out, 1, NvmeState::Number(s, "revision", 1));
  Put8(ctx.out, 2, ModeCode(NvmeState::Number(v, "modeLevel", 0)));
  Put8(ctx.out, 3, NvmeState::Number(s, "boot", 0));
  Put8(ctx.out, 4, NvmeState::Number(v, "bePaused", 0) ? 1 : 0);
  Put8(ctx.out, 6, NvmeState::Number(s, "throttle", 0));
  Put32(ctx.out, 32, NvmeState::Number(s, "value", 0));
  return kSuccess;
}

// Reads the maker's diagnostic areas: what they hold is the firmware's; the emulator
// gives each selection its own repeatable bytes.
void FillDiagnostic(const Json& sel, uint64_t offset, Bytes& out) {
  const uint64_t action = NvmeState::Number(sel, "action", 0), function = NvmeState::Number(sel, "function", 0),
                 page = NvmeState::Number(sel, "page", 0);
  for (uint64_t i = 0; i < out.size(); ++i) out[i] = VendorPatternByte(action, function, page, offset + i);
}

void Count(Json& v, uint16_t action, uint16_t function) {
  char name[16];
  std::snprintf(name, sizeof name, "%04X/%04X", action, function);
  if (!v.contains("counts") || !v["counts"].is_object()) v["counts"] = Json::object();
  v["counts"][name] = v["counts"].value(name, 0) + 1;
}

uint16_t Select(NvmeContext& ctx, Json& v) {
  const uint16_t action = static_cast<uint16_t>(ctx.InNumber(0, 2));
  const uint16_t function = static_cast<uint16_t>(ctx.InNumber(2, 2));
  Json sel = {{"action", action}, {"function", function}};
  Count(v, action, function);
  switch (action) {
    case 0xFFFB: {  // vendor dump of the given kind
      const Json dumps = v.contains("dumps") ? v["dumps"] : Json::object();
      if (!dumps.contains(std::to_string(function))) return kInvalidField;
      sel["kind"] = "dump";
      sel["bytes"] = NvmeState::Number(dumps, std::to_string(function).c_str(), 0) * 512;
      break;
    }
    case 0x0006:  // mode level: the key follows in the data transfer
      if (function != 0x0001 && function != 0x1048) return kInvalidField;
      sel["kind"] = "guard";
      break;
    case 0xD008:  // background operations paused (1) or resumed (2)
      if (function != 1 && function != 2) return kInvalidField;
      v["bePaused"] = function == 1;
      return kSuccess;
    case 0xD006:
      return function == 0x0001 ? kSuccess : kInvalidField;
    case 0xD000:
      if (function != 0x0001) return kInvalidField;
      sel["kind"] = "mfg";
      break;
    case 0xD003:
      if (function == 0x1003) {
        const uint16_t page = static_cast<uint16_t>(ctx.InNumber(4, 2));
        if (page >= NvmeState::Number(v, "debugPages", 3)) return kInvalidField;
        sel["page"] = page;
      }
      sel["kind"] = "read";
      break;
    case 0xD005:
      // The drive's block diagnosis has one size; a read of another is refused.
      if (function == 0x0001) sel["expect"] = NvmeState::Number(v, "blockDiagnosisBytes", 217 * 512);
      sel["kind"] = "read";
      break;
    case 0xF001:
      if (function == 0x0004) return kSuccess;  // erase: no data
      sel["kind"] = function == 0x0003 ? "nandWrite" : "read";
      break;
    case 0xD004:
    case 0xD009:
      sel["kind"] = "read";
      break;
    default:
      return kInvalidField;
  }
  v["selection"] = sel;
  return kSuccess;
}

uint16_t DumpRead(NvmeContext& ctx, const Json& sel, uint64_t offset, uint64_t length) {
  const uint64_t bytes = NvmeState::Number(sel, "bytes", 0);
  if (offset >= bytes) return kInvalidField;
  ctx.out.assign(std::min<uint64_t>(length, ctx.outLength), 0);
  FillDiagnostic(sel, offset, ctx.out);
  if (offset == 0)
    for (size_t at : {8, 12, 16})
      if (ctx.out.size() >= at + 4) Put32(ctx.out, at, bytes / 512);
  return kSuccess;
}

uint16_t GuardWrite(NvmeContext& ctx, Json& v, const Json& sel) {
  const std::string level = std::to_string(NvmeState::Number(sel, "function", 0) == 0x1048 ? 1048 : 1);
  const Json keys = v.contains("guardKeys") ? v["guardKeys"] : Json::object();
  const Bytes key = FromHex(NvmeState::Text(keys, level.c_str(), ""));
  if (key.empty()) return kInvalidField;
  // The key comes at byte 2 of a 512-byte command block, or first in a storage protocol payload.
  auto matchesAt = [&](size_t at) {
    for (size_t i = 0; i < key.size(); ++i)
      if (ctx.In(at + i) != key[i]) return false;
    return true;
  };
  if (!matchesAt(2) && !matchesAt(0)) return kInvalidField;
  v["modeLevel"] = std::stoi(level);
  return kSuccess;
}

}  // namespace

uint16_t NvmeVendorCommands::Command(NvmeContext& ctx) {
  if (!NvmeState::Number(ctx.drive, "vendorCommands", 0)) return kInvalidOpcode;
  Json& v = Vendor(ctx.drive);
  switch (ctx.Cdw(10)) {
    case 0:
      return StatusRead(ctx, v);
    case 1:
      return Select(ctx, v);
    default:
      return kInvalidField;
  }
}

uint16_t NvmeVendorCommands::Data(NvmeContext& ctx) {
  if (!NvmeState::Number(ctx.drive, "vendorCommands", 0)) return kInvalidOpcode;
  Json& v = Vendor(ctx.drive);
  if (!v.contains("selection")) return kCommandSequenceError;
  const Json sel = v["selection"];
  const uint32_t units = ctx.Cdw(10) & 0xFFFF;
  const uint64_t offset = ((uint64_t(ctx.Cdw(11)) << 16) | (ctx.Cdw(10) >> 16)) * 512;
  const uint64_t length = (uint64_t(units) + 1) * 512;
  const std::string kind = NvmeState::Text(sel, "kind", "");
  if (kind == "dump") return DumpRead(ctx, sel, offset, length);
  if (kind == "guard") return GuardWrite(ctx, v, sel);
  if (kind == "nandWrite") {
    v["nandWrite"] = {{"cdw10", ctx.Cdw(10)}, {"hex", ToHex(ctx.in, ctx.inLength)}};
    return kSuccess;
  }
  if (sel.contains("expect") && length != NvmeState::Number(sel, "expect", 0)) return kInvalidField;
  // A debug report page the media no longer gives back.
  if (sel.contains("page") && v.contains("unreadableReportPage") &&
      NvmeState::Number(sel, "page", 0) == NvmeState::Number(v, "unreadableReportPage", 0))
    return kUnrecoveredReadError;
  if (kind == "mfg") {
    Bytes info(512);
    for (size_t i = 0; i < info.size(); ++i) info[i] = ctx.In(i);
    v["mfgInfo"] = ToHex(info.data(), info.size());
    return kSuccess;
  }
  ctx.out.assign(std::min<uint64_t>(length, ctx.outLength), 0);
  FillDiagnostic(sel, offset, ctx.out);
  return kSuccess;
}

}  // namespace sim::nvme
