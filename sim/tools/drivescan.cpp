// Prints the simulated machine's device tree and the drives the device core finds on it.
#include <cstdio>
#include <exception>

#include "DriveListing.h"
#include "Machine.h"

int main() {
  try {
    sim::Machine& m = sim::Machine::Current();
    std::printf("Simulated machine: %s\n", m.Folder().c_str());
    drivescan::PrintDeviceTree(stdout, m);
    drivescan::PrintDrives(stdout);
  } catch (const std::exception& e) {  // a machine that cannot be used, and anything left unchecked
    std::fprintf(stderr, "drivescan: %s\n", e.what());
    return 1;
  }
  return 0;
}
