#include "benchmark/WorkItemFetchBenchmarkResult.h"

#include "app/ErrorCategories.h"
#include "benchmark/PersistentStore.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"

namespace qel::trestan {

namespace {
constexpr int kNoSuchItem = 37;
}

WorkItemFetchBenchmarkResult::WorkItemFetchBenchmarkResult(MutableDevice device, PersistentStore* store)
    : MutableDeviceWorkItem(std::move(device)), store(store) {}
WorkItemFetchBenchmarkResult::~WorkItemFetchBenchmarkResult() = default;

void WorkItemFetchBenchmarkResult::doWork() {
  StoredBenchmarkResult record;
  ErrorCondition status(kNoSuchItem, TrestanCategory());
  if (store) {
    const DeviceImpl& drive = *mutableDevice();
    status = store->fetchResult(DriveKey::of(drive.model(), drive.serialNumber()), record);
    // Results stored before drive keys had a separator are still found under their old key.
    if (status == ErrorCondition(kNoSuchItem, TrestanCategory()))
      status = store->fetchResult(DriveKey::legacy(drive.model(), drive.serialNumber()), record);
  }
  // Nothing stored, or a store that cannot be read (it logs its own error): the lookup ends
  // without a word and the page keeps what it shows.
  if (status.succeeded()) emit fullResult(device(), record.figures());
}

}  // namespace qel::trestan
