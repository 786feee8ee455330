// What every fuzzer shares: its set-up before the first input, and the seeds it writes
// when FUZZ_WRITE_SEEDS names a folder (scripts/fuzz makes the seed corpora that way).
#include <cstdlib>
#include <filesystem>

#include "Harness.h"

namespace fuzzing {
__attribute__((weak)) void Setup() {}
__attribute__((weak)) void WriteSeeds(const std::filesystem::path&) {}
}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* dir = std::getenv("FUZZ_WRITE_SEEDS")) {
    std::filesystem::create_directories(dir);
    fuzzing::WriteSeeds(dir);
    std::exit(0);
  }
  fuzzing::Setup();
  return 0;
}
