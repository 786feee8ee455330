// The benchmark page: the stored figures of the drive's last run, a run under way (the
// sequential read done, the write at 40 %) and a run whose sequential read failed.
#include <QTimer>
#include <functional>

#include "ScreenRegistry.h"
#include "app/ErrorCategories.h"
#include "benchmark/BenchmarkPane.h"
#include "benchmark/BenchmarkProgressListener.h"
#include "support/DriveOnMachine.h"

using namespace qel::trestan;

namespace {

const char* const kDataNvme = "S5GXNF0R123456B";  // nvme0: D: "Data", 1 TB

BenchmarkResult stored() {
  BenchmarkResult r;
  r.seqRead = 3355443200;   // 3.13 GiB/s
  r.seqWrite = 2831155200;  // 2.64 GiB/s
  r.ranRead = 272629760;    // 260 MiB/s
  r.ranReadIops = 66560;
  r.ranWrite = 241172480;  // 230 MiB/s
  r.ranWriteIops = 58880;
  r.latMin = 21;
  r.latAvg = 87;
  return r;
}

// The page answering its own lookups with the stored figures, as the core would.
std::unique_ptr<BenchmarkPane> page(bool withStoredResult) {
  auto page = std::make_unique<BenchmarkPane>();
  BenchmarkPane* p = page.get();
  QObject::connect(p, &BenchmarkPane::fetchPreviousResult, p, [p, withStoredResult](Device device, BenchmarkProgressListener*) {
    if (withStoredResult) QTimer::singleShot(0, p, [p, device] { p->lookupResult(device, stored()); });
  });
  p->deviceSelected(testing_support::openDriveWithVolumes(kDataNvme), QString());
  return page;
}

// Phases reported once the page is on screen (showing it clears the page).
void afterShow(BenchmarkPane* p, std::function<void()> steps) {
  QTimer::singleShot(0, p, [p, steps] {
    p->on_pushButtonRun_clicked();
    steps();
  });
}

}  // namespace

TRESTAN_SCREEN("benchmark") { return page(true); }

TRESTAN_SCREEN("benchmark-running") {
  auto p = page(false);
  BenchmarkPane* raw = p.get();
  afterShow(raw, [raw] {
    raw->startedSequentialReads();
    raw->sequentialReadResult(stored().seqRead);
    raw->startedSequentialWrites();
    raw->updateProgress(40);
  });
  return p;
}

TRESTAN_SCREEN("benchmark-failed") {
  auto p = page(false);
  BenchmarkPane* raw = p.get();
  afterShow(raw, [raw] {
    raw->startedSequentialReads();
    raw->updateProgress(25);
    {
      const ErrorCondition failed(17, TrestanCategory());
      raw->taskComplete(failed.message(), failed);
    }
  });
  return p;
}
