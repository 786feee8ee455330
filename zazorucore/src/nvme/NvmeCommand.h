#pragma once
#include <cstdint>

namespace qel::zazorucore {

// One NVMe admin command. The caller fills `cdw` (the 64-byte submission entry: Dword 0
// opcode in bits 0-7, Dword 1 NSID, Dwords 10-15 command specific); the transports fill
// `result` (completion Dword 0) and `status` (completion Dword 3 >> 17: the status field
// without the phase bit).
struct NvmeCommand {
  uint32_t cdw[16] = {};
  uint32_t result = 0;
  uint32_t status = 0;
};

}  // namespace qel::zazorucore
