#include "NvmeNamespaceManagement.h"

#include <algorithm>
#include <set>

#include "NvmeMedia.h"
#include "NvmeNamespaceDisks.h"
#include "NvmeNamespaceIds.h"
#include "NvmeState.h"
#include "NvmeStatus.h"

namespace sim::nvme {
namespace {

constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;

void NoteChanged(Json& drive, uint32_t nsid) {
  Json& list = drive["changedNamespaces"];
  if (!list.is_array()) list = Json::array();
  for (const Json& id : list)
    if (id.get<uint32_t>() == nsid) return;
  list.push_back(nsid);
}

uint16_t Create(NvmeContext& ctx) {
  Json& list = NvmeState::Namespaces(ctx.drive);
  const uint64_t nsze = ctx.InNumber(0, 8), ncap = ctx.InNumber(8, 8);
  const uint8_t flbas = ctx.In(26);
  Json ns = {{"format", flbas & 0x0F}, {"extended", (flbas >> 4) & 1}, {"dps", ctx.In(29)}, {"nmic", ctx.In(30) & 1},
             {"controllers", Json::array()}};
  if ((flbas & 0x0F) >= NvmeState::LbaFormats(ctx.drive).size()) return kInvalidFormat;
  if (nsze == 0 || ncap > nsze) return kInvalidField;
  if (ncap != nsze) return kThinProvisioningNotSupported;
  std::set<uint32_t> used;
  for (const Json& other : list) used.insert(static_cast<uint32_t>(NvmeState::Number(other, "nsid", 0)));
  uint32_t nsid = 1;
  while (used.count(nsid)) ++nsid;
  if (nsid > NvmeState::MaxNamespaces(ctx.drive)) return kNamespaceIdUnavailable;
  const uint64_t footprint = NvmeState::BlockFootprint(ctx.drive, ns);
  if (nsze > NvmeState::TotalCapacity(ctx.drive) / footprint) return kInsufficientCapacity;
  if (!NvmeMedia::Allocate(ctx.drive, ns, nsze * footprint)) return kInsufficientCapacity;
  ns["nsid"] = nsid;
  ns["blocks"] = nsze;
  ns["capacity"] = ncap;
  const uint64_t generation = NvmeState::Number(ctx.drive, "namespacesCreated", 0) + 1;
  NvmeNamespaceIds::Assign(ctx.drive, ns, generation);
  list.push_back(ns);
  NvmeMedia::ClearAll(ctx.machine, ctx.drive, list.back());
  // Last: a new key of the drive moves its members, `list` among them.
  ctx.drive["namespacesCreated"] = generation;
  ctx.result = nsid;
  return kSuccess;
}

uint16_t Delete(NvmeContext& ctx) {
  Json& list = NvmeState::Namespaces(ctx.drive);
  const uint32_t nsid = ctx.Nsid();
  bool found = false;
  for (size_t i = list.size(); i-- > 0;) {
    if (nsid != kAllNamespaces && NvmeState::Number(list[i], "nsid", 0) != nsid) continue;
    found = true;
    if (NvmeState::IsActive(ctx.drive, list[i])) NoteChanged(ctx.drive, static_cast<uint32_t>(NvmeState::Number(list[i], "nsid", 0)));
    NvmeMedia::ClearAll(ctx.machine, ctx.drive, list[i]);
    list.erase(i);
  }
  if (!found) return kInvalidNamespaceOrFormat;
  NvmeNamespaceDisks::Sync(ctx);
  return kSuccess;
}

}  // namespace

uint16_t NvmeNamespaceManagement::Manage(NvmeContext& ctx) {
  if (!NvmeState::NamespaceManagement(ctx.drive)) return kInvalidOpcode;
  switch (ctx.Cdw(10) & 0x0F) {
    case 0:
      return Create(ctx);
    case 1:
      return Delete(ctx);
    default:
      return kInvalidField;
  }
}

uint16_t NvmeNamespaceManagement::Attach(NvmeContext& ctx) {
  if (!NvmeState::NamespaceManagement(ctx.drive)) return kInvalidOpcode;
  const uint32_t select = ctx.Cdw(10) & 0x0F;
  if (select > 1 || ctx.Nsid() == kAllNamespaces) return kInvalidField;
  Json* ns = NvmeState::FindNamespace(ctx.drive, ctx.Nsid());
  if (!ns) return kInvalidNamespaceOrFormat;
  const size_t count = ctx.InNumber(0, 2);
  const std::vector<uint16_t> known = NvmeState::Controllers(ctx.drive);
  std::vector<uint16_t> ids;
  for (size_t i = 0; i < count && i < 2047; ++i) {
    uint16_t id = static_cast<uint16_t>(ctx.InNumber(2 + 2 * i, 2));
    if (std::find(known.begin(), known.end(), id) == known.end() || std::find(ids.begin(), ids.end(), id) != ids.end())
      return kControllerListInvalid;
    ids.push_back(id);
  }
  if (ids.empty()) return kControllerListInvalid;
  Json& attached = (*ns)["controllers"];
  if (!attached.is_array()) attached = Json::array();
  for (uint16_t id : ids) {
    const bool there = NvmeState::IsAttached(*ns, id);
    if (select == 0 && there) return kNamespaceAlreadyAttached;
    if (select == 1 && !there) return kNamespaceNotAttached;
  }
  if (select == 0) {
    const bool shared = NvmeState::Number(*ns, "nmic", 0) & 1;
    if (!shared && (ids.size() > 1 || !attached.empty())) return kNamespaceIsPrivate;
    for (uint16_t id : ids) attached.push_back(id);
  } else {
    Json kept = Json::array();
    for (const Json& id : attached)
      if (std::find(ids.begin(), ids.end(), id.get<uint16_t>()) == ids.end()) kept.push_back(id);
    attached = kept;
  }
  if (std::find(ids.begin(), ids.end(), NvmeState::ControllerId(ctx.drive)) != ids.end()) NoteChanged(ctx.drive, ctx.Nsid());
  NvmeNamespaceDisks::Sync(ctx);
  return kSuccess;
}

}  // namespace sim::nvme
