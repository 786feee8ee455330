#pragma once
// The entry point of the emulated NVMe controllers, for every transport that reaches one
// (the maker's NVMe driver, stornvme, Intel RST, the USB bridge). A transport only
// unwraps its request into the 64-byte submission entry and a data buffer; the
// controller decides, and answers with a completion entry laid out as the standard
// lays it out (Dword 3: command identifier, phase bit, status field in bits 31:17).
#include <cstdint>
#include <string>

#include "Machine.h"

namespace sim {

enum class NvmeQueue { Admin, Io };

struct NvmeCompletion {
  uint32_t dw[4] = {0, 0, 0, 0};
  uint32_t Result() const { return dw[0]; }
  // The status field without the phase bit: SC in bits 7:0, SCT in 10:8, CRD, M, DNR above.
  uint16_t Status() const { return static_cast<uint16_t>(dw[3] >> 17); }
};

struct NvmeOutcome {
  uint32_t windowsError = 0;  // nonzero: the request failed on its way, apart from the controller's answer
  bool executed = false;      // the controller ran the command (a completion entry exists)
  NvmeCompletion completion;
  uint32_t transferred = 0;   // bytes the controller returned into the buffer
};

// Runs one command on the emulated controller `driveId` (a "drives" entry of type "nvme").
// `data` holds `length` bytes: what the host sends for commands that carry data to the
// controller; the controller writes its answer into it for commands that return data.
// `via` describes the transport's request for the journal (which driver, which fields).
// Applies the drive's injected faults ("nvme:0x06", "nvme-io:0x09"): "windows-error" (the
// request fails before the controller), "status" (the command completes with "status"),
// "windows-error-after" (the command runs, then the request fails), "power-loss" (the
// controller is reset part-way: a Format NVM clears only "bytes" of each namespace,
// default half, and changes no format; the request fails with "error", default 1117).
NvmeOutcome ExecuteNvmeCommand(Machine& machine, const std::string& driveId, NvmeQueue queue,
                               const uint32_t cdw[16], void* data, uint32_t length, const Json& via);

// A conventional reset (power cycle) of the controller, or an NVM subsystem reset: a
// firmware image committed for activation at the next such reset becomes the running one.
void ResetNvmeController(Machine& machine, const std::string& driveId, bool subsystemReset);

}  // namespace sim
