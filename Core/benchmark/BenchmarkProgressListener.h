#pragma once
#include <cstdint>

#include "app/ProgressListener.h"
#include "benchmark/BenchmarkResult.h"
#include "device/Device.h"

namespace qel::trestan {

// The benchmark page's receiver of a run or a stored-result lookup: the progress and
// completion of every work item, and the benchmark's phases and figures. Throughputs are
// bytes per second, rates requests per second.
class BenchmarkProgressListener : public ProgressListener {
  Q_OBJECT

 public:
  explicit BenchmarkProgressListener(QObject* parent) : ProgressListener(parent) {}

 signals:
  void startedSequentialReads();
  void startedSequentialWrites();
  void startedRandomReads();
  void startedRandomWrites();
  void sequentialReadResult(uint64_t bps);
  void sequentialWriteResult(uint64_t bps);
  void randomReadResult(uint64_t bps, uint64_t iops);
  void randomWriteResult(uint64_t bps, uint64_t iops);
  void fullResult(qel::trestan::Device device, qel::trestan::BenchmarkResult result);
};

}  // namespace qel::trestan
