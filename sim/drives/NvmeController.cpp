#include "NvmeController.h"

#include <cstdio>
#include <stdexcept>

#include "Faults.h"
#include "Journal.h"
#include "MachineDrives.h"
#include "MachinePart.h"
#include "NvmeFeatures.h"
#include "NvmeFirmware.h"
#include "NvmeFormat.h"
#include "NvmeIdentify.h"
#include "NvmeIoCommands.h"
#include "NvmeLogPages.h"
#include "NvmeMedia.h"
#include "NvmeNamespaceManagement.h"
#include "NvmeState.h"
#include "NvmeStatus.h"
#include "NvmeVendorCommands.h"
#include "SecretDigest.h"

namespace sim {
namespace nvme {
namespace {

using Handler = uint16_t (*)(NvmeContext&);

struct AdminCommand {
  uint8_t opcode;
  Handler handler;
};

const AdminCommand kAdminCommands[] = {
    {0x02, NvmeLogPages::Execute},      {0x06, NvmeIdentify::Execute},
    {0x09, NvmeFeatures::Set},          {0x0A, NvmeFeatures::Get},
    {0x0D, NvmeNamespaceManagement::Manage}, {0x10, NvmeFirmware::Commit},
    {0x11, NvmeFirmware::Download},     {0x15, NvmeNamespaceManagement::Attach},
    {0x80, NvmeFormat::Execute},        {0xE3, NvmeVendorCommands::Command},
    {0xE7, NvmeVendorCommands::Data},
};

uint16_t FirmwareCommand(NvmeContext& ctx, Handler handler) {
  if (!(NvmeState::Number(ctx.drive, "oacs", 0x0E) & 0x04)) return kInvalidOpcode;
  return handler(ctx);
}

std::string FaultName(NvmeQueue queue, uint8_t opcode) {
  char name[16];
  std::snprintf(name, sizeof name, "%s:0x%02X", queue == NvmeQueue::Admin ? "nvme" : "nvme-io", opcode);
  return name;
}

}  // namespace

uint16_t NvmeController::Dispatch(NvmeContext& ctx, NvmeQueue queue) {
  if (queue == NvmeQueue::Io) return NvmeIoCommands::Execute(ctx);
  for (const AdminCommand& c : kAdminCommands)
    if (c.opcode == ctx.Opcode())
      return c.opcode == 0x10 || c.opcode == 0x11 ? FirmwareCommand(ctx, c.handler) : c.handler(ctx);
  return kInvalidOpcode;
}

}  // namespace nvme

NvmeOutcome ExecuteNvmeCommand(Machine& machine, const std::string& driveId, NvmeQueue queue, const uint32_t cdw[16],
                               void* data, uint32_t length, const Json& via) {
  constexpr uint32_t kDeviceNotExist = 55;
  // Namespace management and attachment change the machine's disks too; every other command
  // changes at most the drive's own state.
  const uint8_t code = static_cast<uint8_t>(cdw[0]);
  const bool changesDisks = queue == NvmeQueue::Admin && (code == 0x0D || code == 0x15);
  const auto execute = [&](Json& root) {
    NvmeOutcome outcome;
    Json* found = FindDrive(root, driveId);
    if (!found || found->value("type", std::string()) != "nvme") {
      outcome.windowsError = kDeviceNotExist;
      return outcome;
    }
    Json& drive = *found;
    const uint8_t opcode = static_cast<uint8_t>(cdw[0]);
    Json entry = {{"queue", queue == NvmeQueue::Admin ? "admin" : "io"}, {"opcode", opcode}, {"nsid", cdw[1]},
                  {"cdw", Json::array()}, {"length", length}, {"via", via}};
    for (int i = 0; i < 16; ++i) entry["cdw"].push_back(cdw[i]);
    if ((opcode & 1) && data && length) {
      const auto* bytes = static_cast<const uint8_t*>(data);
      if (NvmeCarriesSecret(queue == NvmeQueue::Admin, opcode))
        entry["dataOutDigest"] = SecretDigest(driveId, bytes, length);
      else
        entry["dataOut"] = nvme::ToHex(bytes, length);
    }
    auto fault = TakeFault(drive, nvme::FaultName(queue, opcode));
    const std::string action = fault ? fault->value("action", std::string()) : std::string();
    if (fault) entry["fault"] = *fault;
    if (action == "windows-error") {
      outcome.windowsError = fault->value("error", 31u);
      Journal::Append(machine, driveId, entry);
      return outcome;
    }
    if (action == "power-loss") {
      // The controller loses power while it works on the command and comes back as after
      // a reset: a Format NVM has cleared only "bytes" of each namespace it formats (default
      // half of it) and left the format as it was; the request fails with Windows error
      // "error" (default ERROR_IO_DEVICE).
      if (queue == NvmeQueue::Admin && opcode == 0x80) {
        for (Json& ns : nvme::NvmeState::Namespaces(drive)) {
          if (!nvme::NvmeState::IsActive(drive, ns)) continue;
          if (cdw[1] != 0xFFFFFFFF && nvme::NvmeState::Number(ns, "nsid", 0) != cdw[1]) continue;
          const uint64_t size = nvme::NvmeState::NamespaceBytes(ns);
          nvme::NvmeMedia::Clear(machine, drive, ns, 0, std::min<uint64_t>(size, fault->value("bytes", size / 2)));
        }
      }
      nvme::NvmeFirmware::Reset(drive, false);
      outcome.windowsError = fault->value("error", 1117u);
      Journal::Append(machine, driveId, entry);
      return outcome;
    }
    nvme::NvmeContext ctx{machine, root, drive, driveId, cdw, static_cast<const uint8_t*>(data), data ? length : 0,
                          data ? length : 0, {}, 0};
    uint16_t status;
    if (action == "status") {
      status = static_cast<uint16_t>(fault->value("status", 0u));
    } else {
      try {
        status = nvme::NvmeController::Dispatch(ctx, queue);
      } catch (const std::exception&) {
        status = nvme::kInternalError;
      }
    }
    if (status != nvme::kSuccess) ctx.out.clear();
    outcome.executed = true;
    outcome.transferred = static_cast<uint32_t>(std::min<size_t>(ctx.out.size(), data ? length : 0));
    if (outcome.transferred) std::memcpy(data, ctx.out.data(), outcome.transferred);
    outcome.completion.dw[0] = ctx.result;
    outcome.completion.dw[2] = (queue == NvmeQueue::Admin ? 0u : 1u) << 16;
    outcome.completion.dw[3] = (cdw[0] >> 16) | (1u << 16) | (uint32_t(status) << 17);
    if (action == "windows-error-after") outcome.windowsError = fault->value("error", 31u);
    entry["status"] = status;
    entry["result"] = ctx.result;
    entry["returned"] = outcome.transferred;
    Journal::Append(machine, driveId, entry);
    return outcome;
  };
  if (changesDisks) return machine.Modify(execute);
  ChangeWithin own(machine, Json::json_pointer("/drives") / driveId);
  return machine.Modify(execute);
}

void ResetNvmeController(Machine& machine, const std::string& driveId, bool subsystemReset) {
  machine.Modify([&](Json& root) {
    Json* entry = FindDrive(root, driveId);
    if (!entry) return;
    Json& drive = *entry;
    nvme::NvmeFirmware::Reset(drive, subsystemReset);
    if (drive.contains("vendor")) drive["vendor"].erase("selection");
    Journal::Append(machine, driveId, Json{{"reset", subsystemReset ? "subsystem" : "conventional"}});
  });
}

}  // namespace sim
