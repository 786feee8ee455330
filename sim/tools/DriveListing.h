#pragma once
// What drivescan (and scripts/run) shows of the simulated machine, printable to any stream.
// The listing and scale benchmarks time the same code.
#include <cstdio>
#include <functional>
#include <string>

#include "Machine.h"

namespace drivescan {

void PrintDeviceTree(std::FILE* out, sim::Machine& m);
// Runs each drive's listing through `around` when it is set (with the drive's OS path), so
// that a caller can measure it. Returns the number of drives listed.
using DriveListingHook = std::function<void(const std::string& osPath, const std::function<void()>& list)>;
int PrintDrives(std::FILE* out, const DriveListingHook& around = {});

}  // namespace drivescan
