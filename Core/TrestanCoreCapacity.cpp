// The core's routing of the over-provisioning and benchmark pages' requests. Neither page
// is in the main window; whoever shows one connects it to these slots.
#include "TrestanCore.h"

#include "app/LogStream.h"
#include "app/ProgressListener.h"
#include "benchmark/BenchmarkProgressListener.h"
#include "benchmark/PersistentStore.h"
#include "benchmark/WorkItemBenchmark.h"
#include "benchmark/WorkItemFetchBenchmarkResult.h"
#include "erase/WorkItemVolumeDesize.h"

namespace qel::trestan {

namespace {
// The items hold the store by pointer: keep it alive for as long as the item lives, even
// should the core go first.
void keepUntilDone(QObject* item, std::shared_ptr<PersistentStore> store) {
  QObject::connect(item, &QObject::destroyed, [store = std::move(store)] {});
}
}  // namespace

void TrestanCore::VolumeDesize(Device device, QString VolumePath, QString ReducedBy, ProvCommand command,
                               bool disableGUI, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("VolumeDesize", progressListener);
  registerProvCommand();
  auto* item = new WorkItemVolumeDesize(MutableDevice(device), std::move(VolumePath), std::move(ReducedBy), command);
  if (progressListener) connectProgressListener(item, progressListener, disableGUI);
  else connectToCore(item, disableGUI);
  connect(item, &WorkItemVolumeDesize::queryMaxResponse, this, &TrestanCore::queryMaxResponse);
  connect(item, &WorkItemVolumeDesize::volumesCapacitiesUpdated, this, &TrestanCore::volumesCapacitiesUpdated);
  runWorkItem(item);
}

void TrestanCore::runBenchmark(Device device, BenchmarkProgressListener* progressListener,
                               WorkItemControl& workItemControl) {
  if (m_shuttingDown) return refuse("runBenchmark", progressListener);
  std::shared_ptr<PersistentStore> store = sharedPersistentStore();
  auto* item = new WorkItemBenchmark(MutableDevice(device), store.get(), &workItemControl, m_benchmarkSizes);
  if (!connectProgressListener(item, progressListener, false)) {
    delete item;
    return;
  }
  keepUntilDone(item, std::move(store));
  using W = WorkItemBenchmark;
  using L = BenchmarkProgressListener;
  connect(item, &W::startedSequentialReads, progressListener, &L::startedSequentialReads);
  connect(item, &W::startedSequentialWrites, progressListener, &L::startedSequentialWrites);
  connect(item, &W::startedRandomReads, progressListener, &L::startedRandomReads);
  connect(item, &W::startedRandomWrites, progressListener, &L::startedRandomWrites);
  connect(item, &W::sequentialReadResult, progressListener, &L::sequentialReadResult);
  connect(item, &W::sequentialWriteResult, progressListener, &L::sequentialWriteResult);
  connect(item, &W::randomReadResult, progressListener, &L::randomReadResult);
  connect(item, &W::randomWriteResult, progressListener, &L::randomWriteResult);
  connect(item, &W::fullResult, progressListener, &L::fullResult);
  // On the queue: a run does not measure the drive while a SMART poll talks to it.
  enqueue(item);
}

void TrestanCore::fetchBenchmarkResults(Device device, BenchmarkProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("fetchBenchmarkResults", progressListener);
  std::shared_ptr<PersistentStore> store = sharedPersistentStore();
  auto* item = new WorkItemFetchBenchmarkResult(MutableDevice(device), store.get());
  if (!connectProgressListener(item, progressListener, false)) {
    delete item;
    return;
  }
  keepUntilDone(item, std::move(store));
  connect(item, &WorkItemFetchBenchmarkResult::fullResult, progressListener, &BenchmarkProgressListener::fullResult);
  runWorkItem(item);
}

}  // namespace qel::trestan
