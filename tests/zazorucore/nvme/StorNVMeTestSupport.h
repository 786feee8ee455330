#pragma once
// What the tests of the drive classes on the in-box NVMe driver share: the machine with one
// drive of each of the maker's models on stornvme, paths to them, and a progress sink.
#include <memory>
#include <string>
#include <vector>

#include "device/DeviceInfo.h"
#include "MachinePaths.h"
#include "device/QELProgress.h"
#include "WrapperTestSupport.h"

namespace stornvme_test {

// The "MSNVMe" path of the adapter node `code` and its namespace disk `code`-ns1 (the
// adapter alone when it has no disk).
inline std::shared_ptr<qel::zazorucore::DevicePath> PathOf(const std::string& code, bool withDisk = true) {
  const int port = sim::Machine::Current().Read(
      [&](const sim::Json& m) { return m["devices"][*sim::DeviceTree::IndexOfId(m, code)]["scsiPort"].get<int>(); });
  return machine_paths::PathOf({"MSNVMe", std::to_string(machine_paths::DevInstOf(code)),
                                machine_paths::InterfacePathOf(code), "\\\\.\\Scsi" + std::to_string(port) + ":",
                                withDisk ? machine_paths::InterfacePathOf(code + "-ns1") : std::string("variable")});
}

// The record the factory hands over: the drive's power states as Identify reports them.
inline qel::zazorucore::DeviceInfo FactoryInfo() {
  qel::zazorucore::DeviceInfo info;
  for (float watts : {8.25f, 6.0f, 0.05f}) {
    qel::zazorucore::PowerStateDescriptor state;
    state.index = static_cast<int>(info.powerStates.size());
    state.maxPowerWatts = watts;
    info.powerStates.push_back(state);
  }
  return info;
}

struct ProgressLog : qel::zazorucore::QELProgress {
  bool SetProgress(float percent) override {
    values.push_back(percent);
    return true;
  }
  std::vector<float> values;
};

// The drive's journaled commands with the given opcode.
inline std::vector<sim::Json> Commands(const std::string& drive, int opcode) {
  std::vector<sim::Json> out;
  for (const sim::Json& e : wrapper_test::Entries(drive))
    if (e["opcode"].get<int>() == opcode) out.push_back(e);
  return out;
}

inline void SetDriveField(const std::string& drive, const char* key, const sim::Json& value) {
  sim::Machine::Current().Modify([&](sim::Json& m) { m["drives"][drive][key] = value; });
}

}  // namespace stornvme_test
