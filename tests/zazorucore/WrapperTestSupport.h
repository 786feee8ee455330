#pragma once
// What the pass-through wrapper tests share: the entries the emulated drives journaled,
// injected faults, and the log capture.
#include <string>
#include <vector>

#include "Journal.h"
#include "LogCapture.h"
#include "Machine.h"

namespace wrapper_test {

// The drive's journal entries of one kind: "opcode" for NVMe commands, "scsi" for the
// bridge's transfers.
inline std::vector<sim::Json> Entries(const std::string& drive, const char* key = "opcode") {
  std::vector<sim::Json> out;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive))
    if (e.contains(key)) out.push_back(e);
  return out;
}

inline void AddFault(const std::string& drive, const sim::Json& fault) {
  sim::Machine::Current().Modify([&](sim::Json& m) {
    sim::Json& d = m["drives"][drive];
    if (!d.contains("faults")) d["faults"] = sim::Json::array();
    d["faults"].push_back(fault);
  });
}

}  // namespace wrapper_test
