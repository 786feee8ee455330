#include "NvmeFormat.h"

#include "StorageModel.h"

#include <vector>

#include "NvmeMedia.h"
#include "NvmeState.h"
#include "NvmeStatus.h"

namespace sim::nvme {
namespace {

struct FormatRequest {
  uint32_t lbaf, mset, pi, pil, ses;
};

uint16_t Check(const Json& drive, const FormatRequest& r) {
  const Json formats = NvmeState::LbaFormats(drive);
  if (r.lbaf >= formats.size()) return kInvalidFormat;
  if (r.ses > 2 || r.pi > 3) return kInvalidField;
  if (r.ses == 2 && !(NvmeState::Number(drive, "fna", 0) & 0x04)) return kInvalidField;
  const uint64_t ms = NvmeState::Number(formats[r.lbaf], "metadataSize", 0);
  const uint64_t dpc = NvmeState::Number(drive, "dpc", 0);
  if (r.pi != 0) {
    // Protection information needs 8 metadata bytes, the type, and the chosen location.
    if (ms < 8 || !(dpc & (1u << (r.pi - 1))) || !(dpc & (r.pil ? 0x08 : 0x10))) return kInvalidFormat;
  }
  return kSuccess;
}

}  // namespace

uint16_t NvmeFormat::Execute(NvmeContext& ctx) {
  if (!(NvmeState::Number(ctx.drive, "oacs", 0x0E) & 0x02)) return kInvalidOpcode;
  const uint32_t c = ctx.Cdw(10);
  const FormatRequest r{c & 0x0F, (c >> 4) & 1, (c >> 5) & 7, (c >> 8) & 1, (c >> 9) & 7};
  if (uint16_t status = Check(ctx.drive, r)) return status;
  const uint64_t fna = NvmeState::Number(ctx.drive, "fna", 0);
  const bool all = ctx.Nsid() == 0xFFFFFFFF || (fna & 0x01) || (r.ses != 0 && (fna & 0x02));
  std::vector<Json*> targets;
  for (Json& ns : NvmeState::Namespaces(ctx.drive)) {
    const bool active = NvmeState::IsActive(ctx.drive, ns);
    if (all ? active : NvmeState::Number(ns, "nsid", 0) == ctx.Nsid() && active) targets.push_back(&ns);
  }
  if (targets.empty()) return kInvalidNamespaceOrFormat;
  for (Json* ns : targets) {
    NvmeMedia::ClearAll(ctx.machine, ctx.drive, *ns);
    (*ns)["format"] = r.lbaf;
    (*ns)["extended"] = r.mset;
    (*ns)["dps"] = r.pi | (r.pil << 3);
    const uint64_t blocks = NvmeState::NamespaceBytes(*ns) / NvmeState::BlockFootprint(ctx.drive, *ns);
    (*ns)["blocks"] = blocks;
    (*ns)["capacity"] = blocks;
    Storage::ForgetMedia(ctx.root, ctx.driveId, static_cast<uint32_t>(NvmeState::Number(*ns, "nsid", 0)));
  }
  return kSuccess;
}

}  // namespace sim::nvme
