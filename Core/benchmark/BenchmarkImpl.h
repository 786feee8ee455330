#pragma once
// The storage measuring engine: passes of unbuffered, overlapped reads or writes with a
// fixed number of requests in flight, each timed with the performance counter.
#include <cstdint>
#include <string>
#include <vector>

#include "app/ErrorCondition.h"
#include "app/Progress.h"
#include "benchmark/BenchmarkRunStats.h"
#include "windows.h"

namespace qel::trestan {

class BenchmarkImpl {
 public:
  // Every request moves iosizebytes (a multiple of diskBlockSize); a sequential pass covers
  // rangeBytes, a random pass moves rangeBytes. Writes to a raw device, or writes without
  // `prepare`, are refused unless allowRawWrite is set. A write with freshData gives every
  // request data of its own (fresh random values, so that no two blocks of the run are
  // alike, as an overwrite needs); otherwise every request writes the same buffer.
  // countedLatencies, when given, receives the latency samples (counter ticks) of the
  // passes that count towards the throughput, for callers that want more than the stats.
  static ErrorCondition RunBenchmark(const char* path, int diskBlockSize, uint64_t deviceBlocks, bool prepare,
                                     bool random, bool read, uint64_t rangeBytes, int iosizebytes, int iterations,
                                     int queuedepth, BenchmarkRunStats& stats, Progress* progress,
                                     bool allowRawWrite, bool freshData = false,
                                     std::vector<uint64_t>* countedLatencies = nullptr);
  // Creates (or truncates) the file and gives it `size` bytes without writing them; the
  // file is removed again when a step fails.
  static ErrorCondition CreateTempFile(const char* path, uint64_t size);
  static ErrorCondition DeleteTempFile(const char* path);

  // Strict UTF-8 to UTF-16; std::runtime_error "Failed in MultiByteToWchar" on bad input.
  static std::u16string Utf8ToWide(const char* text);
};

}  // namespace qel::trestan
