/*
 * Gives tests access to the drives of the current simulated machine: it builds device paths from
 * the machine's JSON, reads identify data through them, and turns the journal back into structured
 * commands. Other helpers edit a drive's entry to inject faults or change fields. Everything goes
 * through Machine::Current(), so a machine must be set up before a call.
 */
#include "nvme/NvmeModelDrives.h"

#include "DeviceTree.h"
#include "Journal.h"
#include "MachinePaths.h"
#include "nvme/NvmeCommand.h"

using namespace qel::zazorucore;

namespace nvme_models {

std::shared_ptr<DevicePath> MakersPath(const std::string& drive) {
  const std::string adapter = drive + "-ctrl";
  // The adapter "<drive>-ctrl" must be in the device tree and have a scsiPort, because the index
  // is dereferenced directly.
  const int port = sim::Machine::Current().Read(
      [&](const sim::Json& m) { return m["devices"][*sim::DeviceTree::IndexOfId(m, adapter)]["scsiPort"].get<int>(); });
  return machine_paths::PathOf({"QELNVMe", std::to_string(machine_paths::DevInstOf(adapter)),
                                machine_paths::InterfacePathOf(adapter), "\\\\.\\Scsi" + std::to_string(port) + ":",
                                "variable"});
}

std::shared_ptr<DevicePath> RstPath() {
  const std::string disk = machine_paths::InterfacePathOf("rst-nvme");
  return machine_paths::PathOf(
      {"IntelRST", std::to_string(machine_paths::DevInstOf("rst")), "\\\\.\\Scsi40:", disk, disk});
}

std::vector<uint8_t> IdentifyThrough(DevicePath* path) {
  // The buffer starts as zeros and the command's outcome is not examined, so a command that writes
  // nothing gives a page of zeros.
  std::vector<uint8_t> identify(4096, 0);
  NvmeCommand command;
  command.cdw[0] = 0x06;
  command.cdw[10] = 1;
  path->DoNvmeAdminCommand(command, true, identify.data(), 4096, 20, SilentLog);
  return identify;
}

std::vector<Sent> Commands(const std::string& drive) {
  std::vector<Sent> out;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive)) {
    // Journal entries with no opcode are not NVMe commands and are passed over.
    if (!e.contains("opcode")) continue;
    Sent s;
    s.opcode = e["opcode"].get<int>();
    s.nsid = e["nsid"].get<uint32_t>();
    for (int i = 0; i < 16; ++i) s.cdw[i] = e["cdw"][i].get<uint32_t>();
    s.length = e["length"].get<uint32_t>();
    s.dataOut = e.value("dataOut", std::string());
    // A missing status becomes -1, which keeps it apart from 0 for success.
    s.status = e.value("status", -1);
    const sim::Json via = e.value("via", sim::Json::object());
    s.timeout = via.value("timeout", 0u);
    s.direction = via.value("direction", 0u);
    out.push_back(s);
  }
  return out;
}

void ClearCommands(const std::string& drive) { sim::Journal::Clear(sim::Machine::Current(), drive); }

void AddFault(const std::string& drive, const sim::Json& fault) {
  sim::Machine::Current().Modify([&](sim::Json& m) {
    sim::Json& d = m["drives"][drive];
    // The array is made on first use, so later faults add to earlier ones.
    if (!d.contains("faults")) d["faults"] = sim::Json::array();
    d["faults"].push_back(fault);
  });
}

void SetDrive(const std::string& drive, const std::string& key, const sim::Json& value) {
  sim::Machine::Current().Modify([&](sim::Json& m) { m["drives"][drive][key] = value; });
}

sim::Json DriveEntry(const std::string& drive) {
  // The lambda returns by value, so the caller gets a snapshot that later changes do not touch.
  return sim::Machine::Current().Read([&](const sim::Json& m) { return m["drives"][drive]; });
}

}  // namespace nvme_models
