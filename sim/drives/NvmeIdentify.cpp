#include "NvmeIdentify.h"

#include <algorithm>
#include <cmath>

#include "NvmeFirmware.h"
#include "NvmeMedia.h"
#include "NvmeNamespaceIds.h"
#include "NvmeState.h"
#include "NvmeStatus.h"

namespace sim::nvme {
namespace {

constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;

void PutPowerState(Bytes& b, size_t at, const Json& ps, uint8_t index) {
  double watts = ps.value("maxPowerWatts", 1.0);
  Put16(b, at, static_cast<uint64_t>(std::llround(watts * 100)));  // centiwatts (MXPS 0)
  Put8(b, at + 3, ps.value("nonOperational", false) ? 0x02 : 0x00);
  Put32(b, at + 4, ps.value("entryLatency", 0));
  Put32(b, at + 8, ps.value("exitLatency", 0));
  for (int i = 12; i < 16; ++i) Put8(b, at + i, index);  // relative throughput and latency ranks
}

bool ValidNamespaceId(const Json& drive, uint32_t nsid) { return nsid >= 1 && nsid <= NvmeState::MaxNamespaces(drive); }

uint16_t NamespaceList(NvmeContext& ctx, bool activeOnly) {
  if (ctx.Nsid() >= 0xFFFFFFFE) return kInvalidNamespaceOrFormat;
  // The ids above the command's NSID in increasing order, as many as the page holds (1024).
  std::vector<uint32_t> ids;
  for (const Json& ns : NvmeState::Namespaces(ctx.drive)) {
    const uint32_t id = static_cast<uint32_t>(NvmeState::Number(ns, "nsid", 0));
    if (id > ctx.Nsid() && (!activeOnly || NvmeState::IsActive(ctx.drive, ns))) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  ctx.out.assign(4096, 0);
  for (size_t i = 0; i < ids.size() && i < 1024; ++i) Put32(ctx.out, 4 * i, ids[i]);
  return kSuccess;
}

uint16_t ControllerList(NvmeContext& ctx, const Json* ns) {
  const uint16_t from = static_cast<uint16_t>(ctx.Cdw(10) >> 16);
  std::vector<uint16_t> ids;
  for (uint16_t id : NvmeState::Controllers(ctx.drive))
    if (id >= from && (!ns || NvmeState::IsAttached(*ns, id))) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  ctx.out.assign(4096, 0);
  Put16(ctx.out, 0, ids.size());
  for (size_t i = 0; i < ids.size(); ++i) Put16(ctx.out, 2 + 2 * i, ids[i]);
  return kSuccess;
}

}  // namespace

Bytes NvmeIdentify::Controller(NvmeContext& ctx) {
  const Json& d = ctx.drive;
  Bytes b(4096, 0);
  const uint64_t vid = NvmeState::Number(d, "vendorId", 0x1F9A);
  Put16(b, 0, vid);
  Put16(b, 2, NvmeState::Number(d, "subsystemVendorId", vid));
  PutText(b, 4, 20, NvmeState::Text(d, "serial", "SIM00000000000000001"));
  PutText(b, 24, 40, NvmeState::Text(d, "model", "Simulated NVMe Controller"));
  PutText(b, 64, 8, NvmeFirmware::RunningRevision(d));
  const uint64_t oui = NvmeState::Number(d, "ieeeOui", 0);
  Put8(b, 73, oui);
  Put8(b, 74, oui >> 8);
  Put8(b, 75, oui >> 16);
  Put8(b, 76, NvmeState::Controllers(d).size() > 1 ? 0x02 : 0x00);
  Put8(b, 77, NvmeState::Number(d, "mdts", 5));
  Put16(b, 78, NvmeState::ControllerId(d));
  Put32(b, 80, NvmeState::Number(d, "version", 0x00010300));
  Put32(b, 84, NvmeState::Number(d, "rtd3r", 0));  // resume latency from D3, microseconds
  Put32(b, 88, NvmeState::Number(d, "rtd3e", 0));  // entry latency to D3
  const uint64_t oacs = NvmeState::Number(d, "oacs", 0x0E);
  if (oacs & 0x08) Put32(b, 92, 0x100);  // namespace attribute notices
  Put16(b, 256, oacs);
  Put8(b, 258, 3);
  Put8(b, 259, 3);
  Put8(b, 260, NvmeFirmware::Frmw(d));
  Put8(b, 261, NvmeState::Number(d, "lpa", 0x0F));
  Put8(b, 262, NvmeState::Number(d, "errorLogEntries", 64) - 1);
  const Json states = NvmeState::PowerStates(d);
  Put8(b, 263, states.size() - 1);
  Put8(b, 264, 1);
  Put8(b, 265, NvmeState::Number(d, "apsta", 1));
  Put16(b, 266, NvmeState::Number(d, "wctemp", 343));
  Put16(b, 268, NvmeState::Number(d, "cctemp", 353));
  Put16(b, 270, NvmeState::Number(d, "mtfa", 0));
  Put32(b, 272, NvmeState::Number(d, "hmpre", 0));
  Put32(b, 276, NvmeState::Number(d, "hmmin", 0));
  if (oacs & 0x08) {
    NvmeState::Namespaces(ctx.drive);  // a drive described without a list has its one namespace
    const uint64_t total = NvmeState::TotalCapacity(d);
    Put64(b, 280, total);
    Put64(b, 288, NvmeState::Number(d, "tnvmcapHigh", 0));
    Put64(b, 296, total - std::min(total, NvmeState::AllocatedCapacity(d)));
  }
  Put8(b, 512, 0x66);
  Put8(b, 513, 0x44);
  Put32(b, 516, NvmeState::MaxNamespaces(d));
  Put16(b, 520, NvmeState::Number(d, "oncs", 0x04));
  Put8(b, 524, NvmeState::Number(d, "fna", 0x00));
  Put8(b, 525, 1);
  for (size_t i = 0; i < states.size() && i < 32; ++i) PutPowerState(b, 2048 + 32 * i, states[i], static_cast<uint8_t>(i));
  if (d.contains("vendorSpecific")) {
    Bytes v = FromHex(d["vendorSpecific"].get<std::string>());
    for (size_t i = 0; i < v.size() && 3072 + i < b.size(); ++i) b[3072 + i] = v[i];
  }
  return b;
}

Bytes NvmeIdentify::Namespace(NvmeContext& ctx, const Json* ns) {
  const Json& d = ctx.drive;
  Bytes b(4096, 0);
  const Json formats = NvmeState::LbaFormats(d);
  bool anyMetadata = false;
  for (size_t i = 0; i < formats.size() && i < 16; ++i) {
    const uint64_t ms = NvmeState::Number(formats[i], "metadataSize", 0);
    anyMetadata |= ms != 0;
    Put16(b, 128 + 4 * i, ms);
    Put8(b, 130 + 4 * i, static_cast<uint8_t>(std::log2(NvmeState::Number(formats[i], "dataSize", 512))));
    Put8(b, 131 + 4 * i, NvmeState::Number(formats[i], "relativePerformance", 0) & 3);
  }
  Put8(b, 25, std::min<size_t>(formats.size(), 16) - 1);
  Put8(b, 27, anyMetadata ? 0x03 : 0x00);
  Put8(b, 28, NvmeState::Number(d, "dpc", 0));
  Put8(b, 33, 0x01);  // deallocated blocks read back as zeros
  if (!ns) return b;
  Put64(b, 0, NvmeState::Number(*ns, "blocks", 0));
  Put64(b, 8, NvmeState::Number(*ns, "capacity", NvmeState::Number(*ns, "blocks", 0)));
  const uint32_t footprint = NvmeState::BlockFootprint(d, *ns);
  // Utilisation: what the image holds, or what the machine says the host's files take
  // ("usedBytes"), whichever is more; the images stay sparse.
  const uint64_t used =
      std::max<uint64_t>(NvmeMedia::UsedBytes(ctx.machine, d, *ns), NvmeState::Number(*ns, "usedBytes", 0));
  Put64(b, 16, (used + footprint - 1) / footprint);
  Put8(b, 26, (NvmeState::Number(*ns, "format", 0) & 0x0F) | (NvmeState::Number(*ns, "extended", 0) ? 0x10 : 0));
  Put8(b, 29, NvmeState::Number(*ns, "dps", 0));
  Put8(b, 30, NvmeState::Number(*ns, "nmic", 0));
  const Bytes nguid = NvmeNamespaceIds::Nguid(d, *ns);
  const Bytes eui = NvmeNamespaceIds::Eui64(d, *ns);
  for (size_t i = 0; i < nguid.size() && i < 16; ++i) b[104 + i] = nguid[i];
  for (size_t i = 0; i < eui.size() && i < 8; ++i) b[120 + i] = eui[i];
  return b;
}

uint16_t NvmeIdentify::Execute(NvmeContext& ctx) {
  const uint8_t cns = static_cast<uint8_t>(ctx.Cdw(10));
  const uint32_t nsid = ctx.Nsid();
  const bool management = NvmeState::NamespaceManagement(ctx.drive);
  // The namespace lists came with revision 1.1 (active) and 1.2 (allocated, controllers):
  // an older controller refuses their CNS values as it refuses any other it does not know.
  const uint64_t version = NvmeState::Number(ctx.drive, "version", 0x00010300);
  if ((cns == 0x02 && version < 0x00010100) || (cns >= 0x10 && cns <= 0x13 && version < 0x00010200))
    return kInvalidField;
  switch (cns) {
    case 0x00:
    case 0x11: {
      if (cns == 0x11 && !management) return kInvalidField;
      if (nsid == kAllNamespaces && cns == 0x00) {
        if (!management) return kInvalidNamespaceOrFormat;
        ctx.out = Namespace(ctx, nullptr);
        return kSuccess;
      }
      if (!ValidNamespaceId(ctx.drive, nsid)) return kInvalidNamespaceOrFormat;
      Json* ns = NvmeState::FindNamespace(ctx.drive, nsid);
      // An id without a namespace (or, for CNS 00h, one not attached here) reads as zeros.
      const bool visible = ns && (cns == 0x11 || NvmeState::IsActive(ctx.drive, *ns));
      ctx.out = visible ? Namespace(ctx, ns) : Bytes(4096, 0);
      return kSuccess;
    }
    case 0x01:
      ctx.out = Controller(ctx);
      return kSuccess;
    case 0x02:
      return NamespaceList(ctx, true);
    case 0x10:
      return management ? NamespaceList(ctx, false) : kInvalidField;
    case 0x12: {
      if (!management) return kInvalidField;
      if (!ValidNamespaceId(ctx.drive, nsid)) return kInvalidNamespaceOrFormat;
      const Json* ns = NvmeState::FindNamespace(ctx.drive, nsid);
      if (!ns) return kInvalidNamespaceOrFormat;
      return ControllerList(ctx, ns);
    }
    case 0x13:
      return management ? ControllerList(ctx, nullptr) : kInvalidField;
    default:
      return kInvalidField;
  }
}

}  // namespace sim::nvme
