#pragma once
#include <cstdint>

namespace qel::trestan {

// The figures of one benchmark run.
struct BenchmarkRunStats {
  uint64_t bytesPerSecond = 0;  // mean of the measured passes' throughputs
  uint64_t iops = 0;            // mean of the measured passes' request rates
  uint64_t minLatency = 0;      // microseconds, over every sample of the run
  uint64_t maxLatency = 0;
  uint64_t avgLatency = 0;
  uint64_t p95Latency = 0;  // the sample at sorted position n - n/20; 0 below 20 samples
};

}  // namespace qel::trestan
