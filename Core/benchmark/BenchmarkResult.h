#pragma once
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <type_traits>

namespace qel::trestan {

// The figures of one benchmark run: throughputs in bytes per second, request rates in
// requests per second and latencies in microseconds. Zero when default-constructed.
struct BenchmarkResult {
  uint64_t seqRead = 0;
  uint64_t seqWrite = 0;
  uint64_t ranRead = 0;
  uint64_t ranReadIops = 0;
  uint64_t ranWrite = 0;
  uint64_t ranWriteIops = 0;
  uint64_t latMin = 0;  // smallest minimum latency of the four phases
  uint64_t latAvg = 0;  // average latency of the phase that had it

  bool operator==(const BenchmarkResult& other) const = default;
};
static_assert(std::is_trivially_copyable_v<BenchmarkResult>);

// What the persistent store keeps of a drive's last run: the figures, the path the reads
// used, the volume the benchmark file was written to and when the result was stored.
struct StoredBenchmarkResult : BenchmarkResult {
  QString devicePath;
  QString volumePath;
  QDateTime timestamp;

  const BenchmarkResult& figures() const { return *this; }
  bool operator==(const StoredBenchmarkResult& other) const = default;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::BenchmarkResult)
