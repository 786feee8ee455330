/*
 * Measures a drive in four phases and reports each by signals. doWork() hands the drive's
 * namespaces and volumes to runOn(), which picks the first attached namespace and the largest
 * volume, and measure() then creates the benchmark file and runs the phases in turn. Each phase
 * leaves its figures in one shared stats record, from which they are copied into the result before
 * the next phase starts. A failure or a stop ends the run early and nothing is stored; in each
 * case runOn() sends the final taskComplete.
 */
#include "benchmark/WorkItemBenchmark.h"

#include <QDateTime>
#include <string>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/ProcessPriority.h"
#include "app/WorkItemControl.h"
#include "benchmark/BenchmarkImpl.h"
#include "benchmark/BenchmarkRunStats.h"
#include "benchmark/PersistentStore.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "windows.h"

namespace qel::trestan {

namespace {

constexpr int kQueueDepth = 32;
// Request sizes in bytes. With the default sizes a random pass is 134217728 / 4096 = 32768
// requests, and a sequential pass on the file is 268435456 / 131072 = 2048.
constexpr int kSequentialRequest = 131072;
constexpr int kRandomRequest = 4096;
constexpr int kOperationCancelled = 35;

// Deletes the benchmark file when it leaves its scope, however the run ends once the file
// was made.
class TempFileRemover {
 public:
  explicit TempFileRemover(std::string path) : path(std::move(path)) {}
  ~TempFileRemover() {
    // A destructor has no caller to return an error to, so a failed deletion is only logged.
    const ErrorCondition e = BenchmarkImpl::DeleteTempFile(path.c_str());
    if (!e.succeeded()) LogStream(0) << "failed to delete temporary file: " << e.message() << "\n";
  }
  TempFileRemover(const TempFileRemover&) = delete;
  TempFileRemover& operator=(const TempFileRemover&) = delete;

 private:
  std::string path;
};

// The smaller minimum latency wins; on a tie the earlier phase keeps its figures.
void takeLatency(BenchmarkResult& result, const BenchmarkRunStats& run) {
  // The average travels with its minimum: a phase with 60 and 300 after one with 80 and 100 leaves
  // 60 and 300, although its average is higher.
  if (run.minLatency < result.latMin) {
    result.latMin = run.minLatency;
    result.latAvg = run.avgLatency;
  }
}

}  // namespace

WorkItemBenchmark::WorkItemBenchmark(MutableDevice device, PersistentStore* store, WorkItemControl* control,
                                     BenchmarkSizes sizes)
    : MutableDeviceWorkItem(std::move(device)), store(store), control(control ? keptControl(*control) : nullptr), sizes(sizes) {}
WorkItemBenchmark::~WorkItemBenchmark() = default;

// Without a control the run cannot be stopped.
bool WorkItemBenchmark::abortRequested() const { return control && control->isAbortRequested(); }

void WorkItemBenchmark::doWork() { runOn(mutableDevice()->namespaces(), mutableDevice()->volumes()); }

void WorkItemBenchmark::runOn(const QList<Namespace>& namespaces, const QList<Volume>& volumes) {
  // This status stands when no namespace is attached; the branches below replace it otherwise.
  ErrorCondition status(zazorucore::STATUS_NAMESPACE_NOT_VISIBLE, CorelibCategory());
  // The measurement runs at high priority; afterwards the program runs below normal again,
  // as it always does, whatever happened.
  struct PriorityForTheRun {
    PriorityForTheRun() { setProcessPriority(true); }
    ~PriorityForTheRun() { lower(); }
    void lower() {
      // The flag makes lowering happen once: runOn() calls lower() itself before reporting, and
      // the destructor then does nothing unless an exception skipped that call.
      if (raised) setProcessPriority(false);
      raised = false;
    }
    bool raised = true;
  } priority;
  const Namespace* ns = nullptr;
  for (const Namespace& n : namespaces) {
    if (n.attached) {
      ns = &n;
      break;
    }
  }
  if (ns && volumes.isEmpty()) status = ErrorCondition(zazorucore::STATUS_NO_FILESYSTEMS, CorelibCategory());
  if (ns && !volumes.isEmpty()) {
    // The strict comparison keeps the earlier of two volumes of equal size.
    const Volume* largest = &volumes.first();
    for (const Volume& v : volumes)
      if (v.totalBytes() > largest->totalBytes()) largest = &v;
    const QString file = largest->mountPath() + QLatin1Char('\\') + QLatin1String(kFileName);
    status = measure(*ns, *largest, file);
  }
  // Lowered before the signal, so that directly connected receivers do not run at high priority.
  priority.lower();
  if (status.succeeded()) {
    emit taskComplete(tr("Success"), noError(), QString());
  } else {
    emit taskComplete(status.message(), status, QString());
  }
}

ErrorCondition WorkItemBenchmark::measure(const Namespace& ns, const Volume& volume, const QString& file) {
  // A stop asked for while the item waited in the queue: nothing is created.
  if (abortRequested()) return ErrorCondition(kOperationCancelled, TrestanCategory());
  // The engine's progress has no control: a stop is seen between the phases, so every
  // phase that has begun ends with its figures.
  WorkItemProgress progress(this, tr("Benchmarking..."));
  // The engine takes its paths as UTF-8.
  const std::string filePath = file.toUtf8().toStdString();
  // A file that could not be made is not deleted here: CreateTempFile has undone its own.
  ErrorCondition status = BenchmarkImpl::CreateTempFile(filePath.c_str(), sizes.fileBytes);
  if (!status.succeeded()) return status;
  const TempFileRemover remover(filePath);

  const int blockSize = static_cast<int>(ns.blockSize);
  // With several block devices the first key in the container is read; with none the reads fall
  // back to the benchmark file.
  const QString diskPath = ns.blockDevices.isEmpty() ? QString() : ns.blockDevices.firstKey();
  const bool onFile = diskPath.isEmpty();
  const std::string readPath = onFile ? filePath : diskPath.toUtf8().toStdString();
  // Reads on the file stay inside it: random offsets are drawn over the target's blocks.
  const uint64_t readBlocks = onFile && blockSize > 0 ? sizes.fileBytes / uint64_t(blockSize) : ns.blockCount;
  const uint64_t sequentialReadBytes = onFile ? sizes.fileBytes : sizes.diskSequentialBytes;
  if (onFile) LogStream(1) << "Doing read benchmarks on file, not device\n";

  BenchmarkResult result;
  BenchmarkRunStats run;
  // Passing !read as prepare is what lets the write phases through, as allowRawWrite stays false.
  // All phases fill the same run, so its figures must be taken out before the next call.
  auto phase = [&](const std::string& path, uint64_t blocks, bool random, bool read, uint64_t bytes, int request,
                   int passes) {
    return BenchmarkImpl::RunBenchmark(path.c_str(), blockSize, blocks, !read, random, read, bytes, request, passes,
                                       kQueueDepth, run, &progress, false);
  };
  auto log = [&](const char* name) {
    LogStream(3) << name << " lat:" << QString::number(run.minLatency) << ", " << QString::number(run.avgLatency)
                 << "\n";
  };
  const ErrorCondition cancelled(kOperationCancelled, TrestanCategory());

  emit startedSequentialReads();
  status = phase(readPath, readBlocks, false, true, sequentialReadBytes, kSequentialRequest, sizes.sequentialPasses);
  if (!status.succeeded()) return status;
  result.seqRead = run.bytesPerSecond;
  // The first phase sets the latencies directly. They start at 0, and takeLatency() would never
  // find a smaller minimum.
  result.latMin = run.minLatency;
  result.latAvg = run.avgLatency;
  log("sr");
  emit sequentialReadResult(result.seqRead);
  // Checked after the signal, so a stop still leaves the finished phase's figures with the
  // receiver, while the result as a whole is neither sent nor stored.
  if (abortRequested()) return cancelled;

  emit startedSequentialWrites();
  status = phase(filePath, ns.blockCount, false, false, sizes.fileBytes, kSequentialRequest, sizes.sequentialPasses);
  if (!status.succeeded()) return status;
  result.seqWrite = run.bytesPerSecond;
  takeLatency(result, run);
  log("sw");
  emit sequentialWriteResult(result.seqWrite);
  if (abortRequested()) return cancelled;

  emit startedRandomReads();
  // Random phases also yield a request rate, which the sequential ones leave out of the result.
  status = phase(readPath, readBlocks, true, true, sizes.randomBytes, kRandomRequest, sizes.randomPasses);
  if (!status.succeeded()) return status;
  result.ranRead = run.bytesPerSecond;
  result.ranReadIops = run.iops;
  takeLatency(result, run);
  log("rr");
  emit randomReadResult(result.ranRead, result.ranReadIops);
  if (abortRequested()) return cancelled;

  emit startedRandomWrites();
  status = phase(filePath, ns.blockCount, true, false, sizes.randomBytes, kRandomRequest, sizes.randomPasses);
  if (!status.succeeded()) return status;
  result.ranWrite = run.bytesPerSecond;
  result.ranWriteIops = run.iops;
  takeLatency(result, run);
  log("rw");
  // No stop is looked for after the last phase: the run is complete by now and gets stored.
  emit randomWriteResult(result.ranWrite, result.ranWriteIops);

  emit fullResult(device(), result);
  StoredBenchmarkResult stored;
  // Assigns only the base part, the figures; the paths and the time are filled in below.
  static_cast<BenchmarkResult&>(stored) = result;
  stored.devicePath = QString::fromStdString(readPath);
  stored.volumePath = volume.mountPath();  // the volume the file was written to
  stored.timestamp = QDateTime::currentDateTime();
  // The save's outcome does not alter the run's: the figures were already sent, and the store
  // keeps the result in memory when writing fails.
  if (store) store->storeResult(DriveKey::of(device()), stored);
  return noError();
}

}  // namespace qel::trestan
