// sedutil-cli's output as the program reads it: the error markers of a run and the
// locking lines of a --query.
#include <cstdint>
#include <fstream>
#include <string_view>

#include "Harness.h"
#include "security/SedutilOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int result = qel::trestan::SedutilOutput::classifyErrorOutput(text);
  if (result != 24 && result != 55 && result != 56) __builtin_trap();
  const int state = qel::trestan::SedutilOutput::stateFromQuery(text);
  if (state != 0 && state != 1 && state != 2 && state != 4 && state != 7 && state != 8) __builtin_trap();
  for (const int status : qel::trestan::SedutilOutput::methodStatuses(text))
    if (status < 0 || status > 0xFF) __builtin_trap();
  return 0;
}

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  const char* seeds[] = {
      "\\\\.\\PhysicalDrive0 QEL SATA SSD 1GB QS1R0100 SIM0000TEST\nLocking function (0x0002)\n"
      "    Locked = Y, LockingEnabled = Y, LockingSupported = Y, MBRDone = N, MBREnabled = N, MediaEncrypt = Y\n"
      "SID Value State = Y\n",
      "    Locked = N, LockingEnabled = N, LockingSupported = Y, MBRDone = N, MBREnabled = N\nSID Value State = N\n",
      "Session start failed rc = 18\nsetLockingRange failed\n",
      "Session start failed rc = 12\nrevertNoErase failed\n",
  };
  int n = 0;
  for (const char* seed : seeds) std::ofstream(dir / ("seed" + std::to_string(n++))) << seed;
}
}  // namespace fuzzing
