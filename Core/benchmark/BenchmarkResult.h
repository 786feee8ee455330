#pragma once
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <cstdint>

namespace qel::trestan {

// One benchmark run of a drive: rates, operations per second and latencies in the
// benchmark's units, and where and when it ran. Copied whole by value.
struct BenchmarkResult {
  uint64_t seqRead = 0;
  uint64_t seqWrite = 0;
  uint64_t ranRead = 0;
  uint64_t ranReadIops = 0;
  uint64_t ranWrite = 0;
  uint64_t ranWriteIops = 0;
  uint64_t latMin = 0;
  uint64_t latAvg = 0;
  QString devicePath;
  QString volumePath;
  QDateTime timestamp;

  bool operator==(const BenchmarkResult& other) const = default;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::BenchmarkResult)
