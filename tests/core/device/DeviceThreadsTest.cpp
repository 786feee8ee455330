// One drive object shared by the GUI thread and a worker: reads on the GUI thread while
// the worker refreshes, and the SMART table kept on the GUI thread. Also run under
// ThreadSanitizer (scripts/test-threads).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <atomic>
#include <list>
#include <thread>

#include "DeviceMachine.h"
#include "common/LogCallback.h"
#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "device/SmartAttributes.h"
#include "os/OSUtils.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

// Runs refreshes on a worker thread while the test's main thread plays the GUI thread, reading the
// same drive objects and pumping events. SMART values read by the worker reach the table only when
// the GUI thread processes its events, so each test calls processEvents before it judges the table
// or finishes. The second test is mainly a race: its few final checks only confirm that the
// worker's last round is what remains.
class DeviceObjectThreads : public DeviceMachine {};

QList<Volume> machineVolumes() {
  std::list<VolumeInfo> infos;
  OSUtils::GetAllVolumes(infos, SilentLog);
  QList<Volume> volumes;
  for (const VolumeInfo& info : infos) volumes.append(Volume::fromRecord(info));
  return volumes;
}

TEST_F(DeviceObjectThreads, TheSmartTableStaysOnTheGuiThread) {
  const MutableDevice device = open(kSata);
  SmartAttributes& table = device->smartAttributes();
  EXPECT_EQ(table.thread(), QCoreApplication::instance()->thread());
  // Delivers updates still waiting from opening the drive, so that the row count is final and they
  // are not taken for the worker's change.
  QCoreApplication::processEvents();
  const int rows = table.rowCount();
  ASSERT_GT(rows, 0);

  std::atomic<QThread*> changedOn{nullptr};
  // A direct connection runs the lambda on whichever thread emits the signal, so a change made by
  // the worker would be recorded as such.
  QObject::connect(&table, &QAbstractItemModel::dataChanged, &table,
                   [&] { changedOn = QThread::currentThread(); }, Qt::DirectConnection);
  modifyDrive(kSata, [](sim::Json& d) {
    for (sim::Json& a : d["smart"]["attributes"]) {
      if (a["id"] == 177) a["value"] = 40;
    }
  });
  std::thread worker([&] { device->refreshSmart(); });
  // After the join the refresh is complete, so an untouched table means that the update is queued,
  // not merely late.
  worker.join();
  // Nothing has touched the table yet: the update waits for the GUI thread.
  EXPECT_EQ(changedOn.load(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(changedOn.load(), QThread::currentThread());
  EXPECT_EQ(table.rowCount(), rows);
}

TEST_F(DeviceObjectThreads, GuiReadsRaceAWorkerRefresh) {
  const MutableDevice nvme = open(kInboxNvme);
  const MutableDevice sata = open(kSata);
  const QList<Volume> volumes = machineVolumes();
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int round = 0; round < 2; ++round) {
      for (const MutableDevice& device : {nvme, sata}) {
        device->refreshSmart();
        device->refreshNamespaces();
        device->readPowerStates();
        // Round 0 empties the volume list and round 1 fills it, so the reader meets both changes
        // and the last round leaves the volumes in place.
        device->refreshVolumes(round % 2 ? volumes : QList<Volume>());
        device->refreshVolumeCapacities();
        device->setLinkSpeedText(QStringLiteral("USB %1").arg(round));
        device->setAtaSecurityStatus(static_cast<uint16_t>(round));
      }
    }
    done = true;
  });
  qsizetype seen = 0;
  while (!done) {
    for (const MutableDevice& device : {nvme, sata}) {
      const Device view(device);
      // Summing the results makes the loop use every value it reads.
      seen += view->model().size() + view->serialNumber().size() + view->diskNumbers().size() +
              view->namespaces().size() + view->volumes().size() + view->powerStates().size() +
              view->linkSpeedText().size() + view->lifeLeft() + view->temperature() + view->ataSecurityStatus();
      for (const Volume& volume : view->volumes()) seen += static_cast<qsizetype>(volume.freeBytes() % 7);
      seen += view->smartAttributes().rowCount();
    }
    // Lets queued table updates run between reads, as they would in a live GUI.
    QCoreApplication::processEvents();
  }
  worker.join();
  QCoreApplication::processEvents();
  EXPECT_GT(seen, 0);
  EXPECT_EQ(nvme->linkSpeedText(), QStringLiteral("USB 1"));
  // F: and G:, on the drive's first two namespaces (disks 3 and 4).
  EXPECT_EQ(nvme->volumes().size(), 2);
}

}  // namespace
