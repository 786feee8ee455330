#include "NvmeIoCommands.h"

#include "NvmeMedia.h"
#include "NvmeState.h"
#include "NvmeStatus.h"

namespace sim::nvme {
namespace {

uint16_t ReadWrite(NvmeContext& ctx, Json& ns, bool write) {
  const uint64_t slba = (uint64_t(ctx.Cdw(11)) << 32) | ctx.Cdw(10);
  const uint64_t count = (ctx.Cdw(12) & 0xFFFF) + 1;
  if (slba + count > NvmeState::Number(ns, "blocks", 0)) return kLbaOutOfRange;
  const uint32_t size = NvmeState::DataSize(ctx.drive, ns), footprint = NvmeState::BlockFootprint(ctx.drive, ns);
  Bytes block(size);
  if (!write) ctx.out.assign(count * size, 0);
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t at = (slba + i) * footprint;
    if (write) {
      for (uint32_t j = 0; j < size; ++j) block[j] = ctx.In(i * size + j);
      if (!NvmeMedia::Write(ctx.machine, ctx.drive, ns, at, block.data(), size)) return kInternalError;
    } else if (!NvmeMedia::Read(ctx.machine, ctx.drive, ns, at, ctx.out.data() + i * size, size)) {
      return kUnrecoveredReadError;
    }
  }
  return kSuccess;
}

uint16_t DatasetManagement(NvmeContext& ctx, Json& ns) {
  if (!(NvmeState::Number(ctx.drive, "oncs", 0x04) & 0x04)) return kInvalidOpcode;
  const uint32_t ranges = (ctx.Cdw(10) & 0xFF) + 1;
  const bool deallocate = ctx.Cdw(11) & 0x04;
  const uint64_t blocks = NvmeState::Number(ns, "blocks", 0);
  const uint32_t footprint = NvmeState::BlockFootprint(ctx.drive, ns);
  for (uint32_t r = 0; r < ranges; ++r) {
    const uint64_t length = ctx.InNumber(16 * r + 4, 4), slba = ctx.InNumber(16 * r + 8, 8);
    if (slba + length > blocks) return kLbaOutOfRange;
  }
  if (!deallocate) return kSuccess;
  for (uint32_t r = 0; r < ranges; ++r) {
    const uint64_t length = ctx.InNumber(16 * r + 4, 4), slba = ctx.InNumber(16 * r + 8, 8);
    NvmeMedia::Clear(ctx.machine, ctx.drive, ns, slba * footprint, length * footprint);
    // ---- the deallocated ranges, for tests that compare them with a volume's free space
    Json& trimmed = ns["trimmed"];
    if (!trimmed.is_array()) trimmed = Json::array();
    trimmed.push_back(Json::array({slba, length}));
    while (trimmed.size() > 1024) trimmed.erase(0);
  }
  return kSuccess;
}

}  // namespace

uint16_t NvmeIoCommands::Execute(NvmeContext& ctx) {
  Json* ns = NvmeState::FindNamespace(ctx.drive, ctx.Nsid());
  if (!ns || !NvmeState::IsActive(ctx.drive, *ns)) return kInvalidNamespaceOrFormat;
  switch (ctx.Opcode()) {
    case 0x00:
      return kSuccess;
    case 0x01:
      return ReadWrite(ctx, *ns, true);
    case 0x02:
      return ReadWrite(ctx, *ns, false);
    case 0x09:
      return DatasetManagement(ctx, *ns);
    default:
      return kInvalidOpcode;
  }
}

}  // namespace sim::nvme
