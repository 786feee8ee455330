// The whole road of drives, namespaces and volumes through the device model: another
// process changes the machine with simctl while the hotplug thread reports it, and the
// GUI thread sees what the device model tells it, in order. Also run under
// ThreadSanitizer (scripts/test-threads).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "DevicesTestSupport.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "app/GlobalSettings.h"
#include "app/WorkerThread.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "devices/WorkItemInitialScan.h"
#include "devices/WorkItemVolumeCapacityPoll.h"

using namespace qel::trestan;
using devices_test::Recorder;

namespace {

class DeviceRoad : public ProfileSandbox {
 protected:
  void SetUp() override {
    ProfileSandbox::SetUp();
    machine = std::make_unique<testing_support::TestMachine>(description());
    worker = std::make_unique<WorkerThread>();
    worker->start();
    list = std::make_unique<ActiveDeviceList>(&settings);
    recorder.watch(list.get());
  }
  void TearDown() override {
    worker.reset();
    list.reset();
    machine.reset();
    ProfileSandbox::TearDown();
  }
  virtual std::string description() { return devices_test::threeDriveMachine(); }

  void simctl(const std::string& args) {
    const std::string cmd = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                            machine->folder().string() + " " + args + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  void startInitialScan() {
    auto* scan = new WorkItemInitialScan(list.get());
    recorder.watch(scan);
    worker->enqueue(scan);
  }
  void poll() {
    auto* item = new WorkItemVolumeCapacityPoll(list->devices());
    recorder.watch(item);
    worker->enqueue(item);
  }

  void show() {
    for (const QString& r : recorder.settle(std::chrono::milliseconds(1500))) printf("%s\n", qPrintable(r));
    for (const QString& r : log.lines().mid(shown)) if (r.startsWith("info") || r.contains("olume")) printf("   LOG %s\n", qPrintable(r));
    shown = log.lines().size();
    for (const QString& r : libLog.lines().mid(libShown)) if (r.contains("olume")) printf("   LIB %s\n", qPrintable(r));
    libShown = libLog.lines().size();
  }
  int shown = 0, libShown = 0;
  devices_test::CoreLogCapture libLog{"corelib_log"};
  devices_test::CoreLogCapture log;
  std::unique_ptr<testing_support::TestMachine> machine;
  GlobalSettings settings;
  Recorder recorder;
  std::unique_ptr<WorkerThread> worker;
  std::unique_ptr<ActiveDeviceList> list;
};

TEST_F(DeviceRoad, Explore) {
  startInitialScan();
  QElapsedTimer t; t.start();
  for (const QString& r : recorder.takeUntil("InitialScanFinished")) printf("%s\n", qPrintable(r));
  printf("scan took %lld ms\n", t.elapsed());
  for (const MutableDevice& d : list->devices()) printf("DEV %s sup %d model '%s' driver '%s' serial '%s' announced %d\n", qPrintable(d->uniqueId()), d->isSupported(), qPrintable(d->model()), qPrintable(d->driverName()), qPrintable(d->serialNumber()), DeviceList::isAnnounced(*d, false));
  show();
  printf("--- unplug sata\n");
  simctl("unplug sata-families-maker");
  show();
  printf("--- plug sata\n");
  simctl("plug sata-families-maker");
  show();
  printf("--- unplug usb\n");
  simctl("unplug usb-p3-disk");
  show();
  printf("--- plug usb\n");
  simctl("plug usb-p3-disk");
  show();
  printf("--- unplug ns\n");
  simctl("unplug m-hs855-ns1");
  show();
  printf("--- plug ns\n");
  simctl("plug m-hs855-ns1");
  show();
  printf("--- ns create\n");
  simctl("nvme-ns-create m-hs855 8192");
  show();
  printf("--- ns delete\n");
  simctl("nvme-ns-delete m-hs855 2");
  show();
  printf("--- mount T\n");
  simctl("volume-mount S: T:\\\\");
  show();
  printf("--- unmount T\n");
  simctl("volume-unmount S: T:\\\\");
  show();
  printf("--- capacity\n");
  simctl("volume-set S: usedBytes 1048576");
  poll();
  show();
  printf("offthread ok %d scans %d\n", recorder.allOnGuiThread(), recorder.initialScansFinished());
}

}  // namespace
