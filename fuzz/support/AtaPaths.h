#pragma once
// The device paths by which the program reaches a SATA drive, over the fuzzer's disk.
#include <cstdint>
#include <memory>

#include "paths/DevicePath.h"
#include "Machine.h"

namespace fuzzing {

inline constexpr int kAtaPathKinds = 3;
// 0: ATA pass-through, 1: SAT ATA PASS-THROUGH(16), 2: SAT ATA PASS-THROUGH(12).
std::shared_ptr<qel::zazorucore::DevicePath> MakeAtaPath(uint8_t kind);
// The SATA drive of the emulator's fixtures, as a "drives" entry; `model` and `firmware`
// replace its identity when not empty.
sim::Json SataDrive(const std::string& model = "", const std::string& firmware = "");
// The disk of the fuzzer's machine over that drive, on the AHCI driver model.
void UseSataMachine(const sim::Json& drive);

}  // namespace fuzzing
