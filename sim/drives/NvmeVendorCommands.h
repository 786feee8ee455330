#pragma once
// The maker's vendor admin commands. 0xE3 with CDW10 0 reads the vendor status block;
// with CDW10 1 it takes a command block (action word, function word, parameters) that
// selects what the next data transfers move. 0xE7 moves that data: CDW10 bits 15:0 hold
// the length in 512-byte units minus one, bits 31:16 and CDW11 the offset in 512-byte
// units. Both opcodes carry data either way, so the selected command decides.
//
// Drive field "vendor": {"status": {"version", "revision", "boot", "throttle", "value"},
// "guardKeys": {"1": hex, "1048": hex}, "debugPages", "unreadableReportPage",
// "blockDiagnosisBytes" (the one length its NAND block diagnosis reads), "dumps": {"1": blocks,
// "2": blocks}}, and the state the commands leave there ("modeLevel", "bePaused", "selection",
// "mfgInfo", "nandWrite", "counts" of each command code).
#include <cstdint>

#include "NvmeContext.h"

namespace sim::nvme {

class NvmeVendorCommands {
 public:
  static uint16_t Command(NvmeContext& ctx);  // 0xE3
  static uint16_t Data(NvmeContext& ctx);     // 0xE7
};

}  // namespace sim::nvme
