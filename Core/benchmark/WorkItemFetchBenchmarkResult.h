#pragma once
// Looks up the drive's last stored benchmark result and hands its figures on through the
// same fullResult signal a finished benchmark uses. It reports nothing else: no progress,
// no taskComplete, and nothing at all when no result is found or the store cannot be read.
#include "app/MutableDeviceWorkItem.h"
#include "benchmark/BenchmarkResult.h"

namespace qel::trestan {

class PersistentStore;

class WorkItemFetchBenchmarkResult : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  // The store is not owned and outlives the item.
  WorkItemFetchBenchmarkResult(MutableDevice device, PersistentStore* store);
  ~WorkItemFetchBenchmarkResult() override;

 signals:
  void fullResult(qel::trestan::Device device, qel::trestan::BenchmarkResult result);

 protected:
  void doWork() override;

 private:
  PersistentStore* store;
};

}  // namespace qel::trestan
