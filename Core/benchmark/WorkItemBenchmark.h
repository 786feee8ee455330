#pragma once
// The benchmark of one drive: sequential read, sequential write, random read and random
// write, each one run of the I/O engine. Reads go to the drive's raw disk when it has one,
// else to the benchmark file; writes always go to the benchmark file on the drive's
// largest volume. The result of a complete run is stored for the drive.
#include <memory>
#include <QList>
#include <QString>
#include <cstdint>

#include "app/MutableDeviceWorkItem.h"
#include "benchmark/BenchmarkResult.h"
#include "device/Namespace.h"
#include "device/Volume.h"

namespace qel::trestan {

class PersistentStore;
class WorkItemControl;
struct BenchmarkRunStats;

// How much each phase moves. The defaults are the program's; tests pass smaller ones.
struct BenchmarkSizes {
  uint64_t fileBytes = 268435456;           // the benchmark file; sequential passes on it cover it whole
  uint64_t diskSequentialBytes = 1073741824;  // a sequential read pass on the raw disk
  uint64_t randomBytes = 134217728;         // a random pass
  int sequentialPasses = 8;
  int randomPasses = 2;
};

class WorkItemBenchmark : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  static constexpr const char* kFileName = "tmp_bmark_file";

  // The store is not owned and outlives the item; the item keeps what it needs of the
  // page's control (the page may close first).
  WorkItemBenchmark(MutableDevice device, PersistentStore* store, WorkItemControl* control,
                    BenchmarkSizes sizes = BenchmarkSizes());
  ~WorkItemBenchmark() override;

 signals:
  void startedSequentialReads();
  void startedSequentialWrites();
  void startedRandomReads();
  void startedRandomWrites();
  // Throughputs in bytes per second, rates in requests per second.
  void sequentialReadResult(uint64_t bytesPerSecond);
  void sequentialWriteResult(uint64_t bytesPerSecond);
  void randomReadResult(uint64_t bytesPerSecond, uint64_t iops);
  void randomWriteResult(uint64_t bytesPerSecond, uint64_t iops);
  void fullResult(qel::trestan::Device device, qel::trestan::BenchmarkResult result);

 protected:
  void doWork() override;
  // The run on these namespaces and volumes of the drive (doWork passes the drive's own).
  void runOn(const QList<Namespace>& namespaces, const QList<Volume>& volumes);

 private:
  ErrorCondition measure(const Namespace& ns, const Volume& volume, const QString& file);
  bool abortRequested() const;

  PersistentStore* store;
  std::shared_ptr<WorkItemControl> control;
  BenchmarkSizes sizes;
};

}  // namespace qel::trestan
