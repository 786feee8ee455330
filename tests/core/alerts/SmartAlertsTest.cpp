// SMART values driven into an emulated drive with simctl, polled on the worker thread,
// turned into alerts by the generator, kept by the store across a restart and while the
// drive is away.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <set>

#include "../TestWorkItem.h"
#include "ChildProcess.h"
#include "../device/DeviceMachine.h"
#include "alerts/AlertWorkItems.h"
#include "alerts/AlertsStore.h"
#include "alerts/SmartAlertGenerator.h"
#include "app/WorkerThread.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"

using namespace qel::trestan;

namespace {

// The attributes of the emulated SATA drive that the checks read.
constexpr int kTemperature = 194;   // raw, degrees; the model warns at 65 and is critical at 75
constexpr int kUnsafeShutdowns = 192;
constexpr int kLifeLeft = 173;      // normalised value 100 + percent left

std::set<int> types(const QList<Alert>& alerts) {
  std::set<int> out;
  for (const Alert& a : alerts) out.insert(a.alertId());
  return out;
}

class SmartAlertsTest : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    // The drive's unsafe shutdowns and life left start from known values, whatever the
    // machine's drive carries of its own.
    modifyDrive(kSata, [](sim::Json& d) {
      sim::Json& attributes = d["smart"]["attributes"];
      for (auto it = attributes.begin(); it != attributes.end();) {
        const int id = it->value("id", 0);
        it = id == kUnsafeShutdowns || id == kLifeLeft ? attributes.erase(it) : it + 1;
      }
      attributes.push_back({{"id", kUnsafeShutdowns}, {"flags", 50}, {"value", 100}, {"worst", 100},
                            {"raw", 5}, {"threshold", 0}});
      attributes.push_back({{"id", kLifeLeft}, {"flags", 50}, {"value", 190}, {"worst", 190},
                            {"raw", 0}, {"threshold", 0}});
    });
    m_device = open(kSata);
    m_worker = std::make_unique<WorkerThread>();
    m_worker->start();
    restartStore();
  }
  void TearDown() override {
    m_worker->terminate();
    m_worker->wait(testing_support::hangGuardMs());
    m_worker.reset();
    m_generator.reset();
    m_store.reset();
    m_device = MutableDevice();
    DeviceMachine::TearDown();
  }

  // A store over the same folder, loaded as at start-up, with its generator.
  void restartStore(const QStringList& present = {QString()}) {
    m_generator.reset();
    m_store = std::make_unique<AlertsStore>();
    ASSERT_TRUE(m_store->folderError().succeeded()) << m_store->folderError().message().toStdString();
    auto* load = new WorkItemLoadAlerts(present == QStringList{QString()} ? QList<Device>{Device(m_device)} : QList<Device>{},
                                        *m_store);
    QueuedCounter loaded(load, &WorkItemLoadAlerts::alertsLoaded);
    m_worker->enqueue(load);
    ASSERT_TRUE(processEventsUntil([&] { return loaded.count() == 1; }));
    m_generator = std::make_unique<SmartAlertGenerator>(nullptr, *m_store, [this] { return m_suppress; });
    QObject::connect(m_generator.get(), &SmartAlertGenerator::alertGenerated, m_generator.get(),
                     [this](const Alert& a, const Device&) { m_announced.push_back(a.alertId()); });
    QObject::connect(m_generator.get(), &SmartAlertGenerator::alertDismissed, m_generator.get(),
                     [this] { ++m_dismissedSignals; });
  }

  static void smartSet(int attribute, uint64_t raw, int value = -1) {
    std::vector<std::string> args{"smart-set", kSata.id, std::to_string(attribute), std::to_string(raw)};
    if (value >= 0) args.push_back(std::to_string(value));
    testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"), args);
    ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  }

  // One poll of the given drives on the worker thread, then the generator's runs.
  void poll(const QList<Device>& devices) {
    auto* item = new WorkItemPollSmartAll(devices);
    QObject::connect(item, &WorkItemPollSmartAll::attributesUpdated, m_generator.get(),
                     &SmartAlertGenerator::smartAttributesUpdated);
    QueuedCounter done(item, &WorkItem::finished);
    m_worker->enqueue(item);
    ASSERT_TRUE(processEventsUntil([&] { return done.count() == 1; }));
    QCoreApplication::processEvents();
  }
  void poll() { poll({Device(m_device)}); }

  QList<Alert> active() const { return m_store->getActiveAlertsByDevice(Device(m_device)); }
  QList<Alert> history() const { return m_store->getHistoricalAlertsByDevice(Device(m_device)); }

  MutableDevice m_device;
  std::unique_ptr<WorkerThread> m_worker;
  std::unique_ptr<AlertsStore> m_store;
  std::unique_ptr<SmartAlertGenerator> m_generator;
  std::vector<int> m_announced;
  int m_dismissedSignals = 0;
  bool m_suppress = false;
};

}  // namespace

namespace {

struct Step {
  int attribute;
  uint64_t raw;
  int value;                   // normalised value, -1 to leave it
  std::set<int> active;        // alert types active after the poll
  std::vector<int> announced;  // alerts announced by this poll
  size_t history;              // alerts in the history after the poll
};
struct Case {
  const char* what;
  std::vector<Step> steps;
};

}  // namespace

class SmartAlertSteps : public SmartAlertsTest {
 protected:
  void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      TearDown();
      SetUp();
      poll();  // the first poll records the drive's values
      ASSERT_TRUE(active().isEmpty());
      int n = 0;
      for (const Step& s : c.steps) {
        SCOPED_TRACE(n++);
        smartSet(s.attribute, s.raw, s.value);
        m_announced.clear();
        poll();
        EXPECT_EQ(types(active()), s.active);
        EXPECT_EQ(m_announced, s.announced);
        EXPECT_EQ(static_cast<size_t>(history().size()), s.history);
      }
    }
  }
};

TEST_F(SmartAlertSteps, TemperatureRaisesAndClears) {
  run({{"up and down",
        {{kTemperature, 42, -1, {}, {}, 0},
         {kTemperature, 66, -1, {0}, {0}, 0},
         {kTemperature, 67, -1, {0}, {}, 0},
         {kTemperature, 76, -1, {1}, {1}, 1},
         {kTemperature, 66, -1, {0}, {}, 2},  // cooling to high announces nothing
         {kTemperature, 40, -1, {}, {}, 3}}}});
}

TEST_F(SmartAlertSteps, TemperatureStraightToCriticalAndBack) {
  run({{"critical, unreadable, cool",
        {{kTemperature, 80, -1, {1}, {1}, 0}, {kTemperature, 101, -1, {1}, {}, 0}, {kTemperature, 30, -1, {}, {}, 1}}}});
}

TEST_F(SmartAlertSteps, CountsAndLifeLeftRaise) {
  run({{"unsafe power loss",
        {{kUnsafeShutdowns, 5, -1, {}, {}, 0},
         {kUnsafeShutdowns, 6, -1, {}, {}, 0},
         {kUnsafeShutdowns, 9, -1, {3}, {3}, 0},
         {kUnsafeShutdowns, 20, -1, {3}, {}, 0}}},
       {"life left",
        {{kLifeLeft, 0, 115, {6}, {6}, 0},
         {kLifeLeft, 0, 109, {7}, {7}, 0},  // the approaching alert goes without history
         {kLifeLeft, 0, 115, {7}, {}, 0},   // back above 10: nothing stored, nothing announced
         {kLifeLeft, 0, 125, {7}, {}, 0}}}});
}

TEST_F(SmartAlertsTest, AlertsOutliveARestartAndTheDriveBeingAway) {
  poll();
  smartSet(kTemperature, 66);
  smartSet(kUnsafeShutdowns, 9);
  poll();
  ASSERT_EQ(types(active()), (std::set<int>{0, 3}));

  // The program starts again: the store reads what the last one wrote.
  restartStore();
  EXPECT_EQ(types(active()), (std::set<int>{0, 3}));
  m_announced.clear();
  poll();  // same temperature, same count: nothing new
  EXPECT_TRUE(m_announced.empty());

  // The drive leaves and returns.
  m_store->onStorageDeviceRemoved(Device(m_device));
  EXPECT_TRUE(active().isEmpty());
  EXPECT_EQ(m_store->getNumberOfActiveAlerts(), 2);
  m_store->onStorageDeviceAdded(Device(m_device));
  EXPECT_EQ(types(active()), (std::set<int>{0, 3}));

  // A restart while the drive is away keeps its alerts aside until it comes back.
  restartStore({});
  EXPECT_TRUE(active().isEmpty());
  QList<Alert> all;
  m_store->getActiveAlertsForAllDevices(all);
  EXPECT_EQ(types(all), (std::set<int>{0, 3}));
  m_store->onStorageDeviceAdded(Device(m_device));
  EXPECT_EQ(types(active()), (std::set<int>{0, 3}));

  // Dismissing the power loss alert on a thread of its own, twice: it goes to the history once.
  const Alert crc = active().at(0).alertId() == Alert::UnsafePowerLoss ? active().at(0) : active().at(1);
  for (int i = 0; i < 2; ++i) {
    auto* dismiss = new WorkItemDismissAlert(*m_store, crc);
    QueuedCounter dismissed(dismiss, &WorkItemDismissAlert::alertDismissed);
    dismiss->start();
    ASSERT_TRUE(processEventsUntil([&] { return dismissed.count() == 1; }));
  }
  EXPECT_EQ(types(active()), (std::set<int>{0}));
  EXPECT_EQ(history().size(), 1);
  restartStore();
  EXPECT_EQ(history().size(), 1);
  EXPECT_EQ(types(active()), (std::set<int>{0}));
}

TEST_F(SmartAlertsTest, UnsafePowerLossNeedsAKnownCountAndTheSwitchOff) {
  // The count was not available in the last run: no comparison, no alert.
  LastSmartValues unknown;
  unknown.temperature = m_device->temperature();
  m_store->updateLastSmartValues(DriveKey::of(Device(m_device)), unknown);
  smartSet(kUnsafeShutdowns, 40);
  poll();
  EXPECT_TRUE(active().isEmpty());

  m_suppress = true;
  smartSet(kUnsafeShutdowns, 45);
  poll();
  EXPECT_TRUE(active().isEmpty());
  EXPECT_TRUE(m_announced.empty());
  m_suppress = false;
  smartSet(kUnsafeShutdowns, 48);
  poll();  // compared with 45, the count of the suppressed run
  EXPECT_EQ(types(active()), (std::set<int>{3}));
}

TEST_F(SmartAlertsTest, OnlyTheMakersDrivesArePolledAndLoaded) {
  const MutableDevice other = open(kSecuritySata);
  ASSERT_FALSE(other->isSupported());
  ASSERT_TRUE(m_device->isSupported());
  EXPECT_EQ(WorkItemLoadAlerts::presentKeys({Device(other), Device(m_device)}),
            QStringList{DriveKey::of(Device(m_device))});

  auto* item = new WorkItemPollSmartAll({Device(other), Device(m_device)});
  std::vector<const DeviceImpl*> updated;
  QObject::connect(item, &WorkItemPollSmartAll::attributesUpdated, m_generator.get(),
                   [&](const Device& d) { updated.push_back(d.data()); });
  QueuedCounter done(item, &WorkItem::finished);
  m_worker->enqueue(item);
  ASSERT_TRUE(processEventsUntil([&] { return done.count() == 1; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(updated, std::vector<const DeviceImpl*>{m_device.data()});
}

TEST_F(SmartAlertsTest, PollRunsOnTheWorkerThreadAtTheCallersInterval) {
  // Where the worker thread's items run.
  EventLog log;
  std::atomic<QThread*> workerThread{nullptr};
  m_worker->enqueue(new TestWorkItem("probe", log, [&] { workerThread = QThread::currentThread(); }));
  ASSERT_TRUE(processEventsUntil([&] { return workerThread.load() != nullptr; }));
  QThread* const worker = workerThread.load();
  ASSERT_NE(worker, QThread::currentThread());

  // The caller's timer queues one poll per tick; here at a test interval.
  std::vector<QThread*> ranOn;
  std::vector<qint64> at, ticks;
  QElapsedTimer clock;
  clock.start();
  QTimer timer;
  timer.setInterval(150);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ticks.push_back(clock.elapsed());
    auto* item = new WorkItemPollSmartAll({Device(m_device)});
    QObject::connect(item, &WorkItemPollSmartAll::attributesUpdated, item,
                     [&] { ranOn.push_back(QThread::currentThread()); }, Qt::DirectConnection);
    QObject::connect(item, &WorkItemPollSmartAll::attributesUpdated, m_generator.get(), [&] { at.push_back(clock.elapsed()); });
    m_worker->enqueue(item);
  });
  timer.start();
  ASSERT_TRUE(processEventsUntil([&] { return at.size() >= 3; }));
  timer.stop();
  for (QThread* t : ranOn) EXPECT_EQ(t, worker);
  // One poll per tick of the caller's timer, each after its tick: the poll keeps no pace of
  // its own. (When its results arrive also depends on how long the drive took.)
  ASSERT_GE(ticks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_GE(at[i], ticks[i]) << "poll " << i;
  EXPECT_GE(ticks[2] - ticks[0], 2 * 150 - 50);
  EXPECT_LE(at.size(), ticks.size());
  EXPECT_EQ(SmartPollPolicy::intervalMs(true), 60000);
  EXPECT_EQ(SmartPollPolicy::intervalMs(false), 300000);
}
