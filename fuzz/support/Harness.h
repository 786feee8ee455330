#pragma once
// The two functions a fuzzer may define besides LLVMFuzzerTestOneInput.
#include <filesystem>

namespace fuzzing {
// Runs once before the first input (e.g. builds the fuzzer's simulated machine).
void Setup();
// Writes the fuzzer's seed inputs into `dir`, made by the emulators.
void WriteSeeds(const std::filesystem::path& dir);
}  // namespace fuzzing
