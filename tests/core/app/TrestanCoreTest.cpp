// The application core: its start on a simulated machine, its shutdown with work still
// running or queued, the routing of every request that exists to its work item and of the
// result back to the caller, and the timer policy over a clock the test drives. The
// lifecycle cases also run under ThreadSanitizer (scripts/test-threads), but for the one
// that lets a stuck hotplug thread go.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include <unistd.h>

#include "HangGuard.h"
#include "ProfileSandbox.h"
#include "devices/DevicesTestSupport.h"
#include "TestMachine.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "alerts/AlertsStore.h"
#include "CatalogueServer.h"
#include "update/AbstractUpdate.h"
#include "update/NetQt.h"
#include "app/AllDrivesProgressListener.h"
#include "app/ApplicationProperties.h"
#include "app/CoreClock.h"
#include "app/DummyWorkItemControl.h"
#include "app/ErrorCategories.h"
#include "app/Logger.h"
#include "app/ProgressListener.h"
#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "hotplug/HotplugThread.h"
#include "os/RunAtStartupListener.h"

using namespace qel::trestan;
using namespace std::chrono_literals;

namespace {

// Timers that fire only when the test moves the clock on.
class FakeClock : public CoreClock {
 public:
  class Timer : public CoreTimer {
   public:
    Timer(FakeClock& clock, bool singleShot, std::function<void()> fire)
        : m_clock(clock), m_singleShot(singleShot), m_fire(std::move(fire)) {
      m_clock.m_timers.push_back(this);
    }
    ~Timer() override { std::erase(m_clock.m_timers, this); }
    void start(int ms) override {
      m_active = true;
      m_period = ms;
      m_due = m_clock.m_now + ms;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_period; }

   private:
    friend class FakeClock;
    FakeClock& m_clock;
    bool m_singleShot;
    std::function<void()> m_fire;
    bool m_active = false;
    int m_period = 0;
    long long m_due = 0;
  };

  std::unique_ptr<CoreTimer> makeTimer(bool singleShot, std::function<void()> onTimeout) override {
    return std::make_unique<Timer>(*this, singleShot, std::move(onTimeout));
  }

  // Fires every timer that falls due within the next `ms`, in time order.
  void advance(long long ms) {
    const long long end = m_now + ms;
    for (;;) {
      Timer* next = nullptr;
      for (Timer* t : m_timers) {
        if (t->m_active && t->m_due <= end && (!next || t->m_due < next->m_due)) next = t;
      }
      if (!next) break;
      m_now = next->m_due;
      if (next->m_singleShot) next->m_active = false;
      else next->m_due += next->m_period;
      next->m_fire();
    }
    m_now = end;
  }

 private:
  long long m_now = 0;
  std::vector<Timer*> m_timers;
};

// A work item that reports one result, as the feature items that plug into the core do.
class ReportingItem : public WorkItem {
 public:
  explicit ReportingItem(QString message) : m_message(std::move(message)) {}

 protected:
  void doWork() override { emit taskComplete(m_message, noError(), QString()); }

 private:
  QString m_message;
};

// How long a test waits for an event before it calls the run hung: only a guard, far beyond
// what the work takes even under ThreadSanitizer on a busy machine, so that a slow run waits
// for the event instead of failing at a time.
const std::chrono::milliseconds kHangGuard = testing_support::hangGuard();

// What the core and the listeners say on the GUI thread, as text, in order.
class Heard : public QObject {
 public:
  void watch(TrestanCore& core) {
    connect(&core, &TrestanCore::initialScanFinished, this, [this] { add("initialScanFinished"); });
    connect(&core, &TrestanCore::storageDeviceAdded, this,
            [this](Device d) { add("added " + d->serialNumber()); });
    connect(&core, &TrestanCore::volumesCapacitiesUpdated, this,
            [this](Device d, bool) { add("capacities " + d->serialNumber()); });
    connect(&core, &TrestanCore::taskComplete, this, [this](QString m, ErrorCondition e, QString) {
      add("core taskComplete '" + m + "' " + QString::number(e.code));
    });
    connect(&core, &TrestanCore::backgroundTaskStarted, this, [this] { add("background started"); });
    connect(&core, &TrestanCore::backgroundTaskFinished, this, [this] { add("background finished"); });
    connect(&core, &TrestanCore::setQappProperty, this,
            [this](QByteArray name, QVariant) { add("property " + QString::fromLatin1(name)); });
  }
  void watch(ProgressListener& listener, const QString& name) {
    connect(&listener, &ProgressListener::taskComplete, this, [this, name](QString m, ErrorCondition e, QString) {
      add(name + " taskComplete '" + m + "' " + QString::number(e.code));
    });
  }
  void add(const QString& line) {
    if (QThread::currentThread() != thread()) ++offThread;
    lines.append(line);
  }
  bool waitFor(const QString& line, std::chrono::milliseconds limit = kHangGuard) {
    return processEventsUntil([&] { return lines.contains(line); }, limit);
  }
  int count(const QString& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); }));
  }
  QStringList lines;
  int offThread = 0;
};

// Lines of the log equal to `line`; taken under the log's lock, so what the item's thread
// wrote before is seen.
long logged(const EventLog& log, const std::string& line) {
  const auto l = log.lines();
  return std::count(l.begin(), l.end(), line);
}

int threadsOfThisProcess() { return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

std::string machineAt(const std::string& imagePath, bool withDrives) {
  // Three of the maker's drives of the default machine (the whole machine takes too long
  // to scan for a unit test; the program's own test starts on all of it).
  sim::Json m = withDrives ? sim::Json::parse(devices_test::threeDriveMachine())
                           : sim::Json{{"devices", sim::Json::array()}};
  m["process"]["imagePath"] = imagePath;
  m["process"]["user"] = "anna";
  m["process"]["computerName"] = "DESK";
  return m.dump();
}
const std::string kInstalled = R"(C:\Program Files\VEDRIX\Drive Steward\DriveSteward.exe)";
const std::string kElsewhere = R"(C:\Users\anna\Downloads\DriveSteward.exe)";

class CoreLifecycle : public ProfileSandbox {
 protected:
  void TearDown() override {
    core.reset();
    machine.reset();
    ProfileSandbox::TearDown();
  }
  TrestanCore& make(const std::string& description, bool fakeClock = false) {
    machine = std::make_unique<testing_support::TestMachine>(description);
    std::unique_ptr<CoreClock> c;
    if (fakeClock) {
      auto fake = std::make_unique<FakeClock>();
      clock = fake.get();
      c = std::move(fake);
    }
    core = std::make_unique<TrestanCore>(nullptr, std::move(c));
    heard.watch(*core);
    return *core;
  }

  std::unique_ptr<testing_support::TestMachine> machine;
  std::unique_ptr<TrestanCore> core;
  FakeClock* clock = nullptr;
  Heard heard;
};

// The program's whole life on the default machine: the initial scan announces the drives,
// and a shutdown while one item runs and others wait ends every thread: the waiting items
// are deleted unrun, nothing leaks, and no thread of the core is left.
TEST_F(CoreLifecycle, StartsScansAndShutsDownCleanlyWithWorkStillQueued) {
  // A sanitizer may start a thread of its own with the first thread of the process.
  std::thread([] {}).join();
  // The initial scan asks the update server for its addresses: a local one here. The update
  // client's network threads live as long as the process, so they start before counting.
  testing_support::CatalogueServer server("{}");
  ASSERT_TRUE(server.started());
  QString ignored;
  (void)NetQt::instance().getWebsiteAddress("support", ignored);
  const int threadsBefore = threadsOfThisProcess();
  TrestanCore& c = make(machineAt(kElsewhere, true));
  c.startup();
  ASSERT_TRUE(heard.waitFor("initialScanFinished")) << heard.lines.join('\n').toStdString();
  EXPECT_GE(heard.count("added "), 3) << heard.lines.join('\n').toStdString();
  EXPECT_EQ(c.snapshot().size(), heard.count("added "));

  EventLog log;
  std::atomic<bool> release{false};
  auto* blocker = new TestWorkItem("blocker", log, [&] {
    while (!release) QThread::msleep(1);
  });
  ASSERT_TRUE(c.enqueue(blocker));
  for (const char* name : {"queued1", "queued2", "queued3"}) ASSERT_TRUE(c.enqueue(new TestWorkItem(name, log)));
  ASSERT_TRUE(c.runWorkItem(new TestWorkItem("own", log, [] { QThread::msleep(50); })));
  ASSERT_TRUE(processEventsUntil([&] {
    const auto l = log.lines();
    return std::find(l.begin(), l.end(), "blocker runs") != l.end();
  }));
  std::thread releaser([&] {
    std::this_thread::sleep_for(100ms);
    release = true;
  });
  EXPECT_TRUE(c.onShutDown());
  releaser.join();
  EXPECT_TRUE(c.shutdownComplete());
  EXPECT_EQ(c.runningThreadCount(), 0);
  const auto lines = log.lines();
  for (const char* name : {"queued1", "queued2", "queued3"}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(name) + " runs"), 0) << name;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(name) + " destroyed"), 1) << name;
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "own finished"), 1);
  // The own-thread item is deleted on its thread right after it finished.
  EXPECT_TRUE(processEventsUntil([&] { return logged(log, "own destroyed") == 1; }));
  EXPECT_EQ(heard.lines.count("background started"), 1);
  EXPECT_EQ(heard.lines.last(), "background finished");

  // New work after shutdown has begun is refused, and deleted.
  EXPECT_FALSE(c.enqueue(new TestWorkItem("late", log)));
  EXPECT_FALSE(c.runWorkItem(new TestWorkItem("late-own", log)));
  const auto after = log.lines();
  EXPECT_EQ(std::count(after.begin(), after.end(), "late destroyed"), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), "late-own runs"), 0);
  EXPECT_TRUE(c.onShutDown());  // a second call only logs

  core.reset();
  EXPECT_TRUE(processEventsUntil([&] { return threadsOfThisProcess() <= threadsBefore; }))
      << threadsOfThisProcess() << " threads, " << threadsBefore << " before";
  EXPECT_EQ(heard.offThread, 0);
}

// A work item that never ends no longer keeps the program from closing: the wait gives up
// after its limit and says so. The run's last SMART values are saved all the same.
TEST_F(CoreLifecycle, ShutdownGivesUpOnAnItemThatDoesNotEnd) {
  sim::Json m = sim::Json::parse(machineAt(kElsewhere, false));
  m["volumes"] = sim::Json::array();
  m["driveLetters"] = {{"D", "d"}};
  m["folders"] = {{"CommonAppData", "D:\\Shared"}};  // the alert folder
  TrestanCore& c = make(m.dump(), /*fakeClock=*/true);
  c.setShutdownTimeLimit(300ms);
  c.startup();
  ASSERT_TRUE(c.alertsStore().loadAlerts({}));
  LastSmartValues values;
  values.temperature = 41;
  c.alertsStore().updateLastSmartValues(QStringLiteral("drive-key"), values);
  QFile::remove(c.alertsStore().lastSmartValuesFile());
  EventLog log;
  std::atomic<bool> release{false};
  ASSERT_TRUE(c.runWorkItem(new TestWorkItem("stuck", log, [&] {
    while (!release) QThread::msleep(1);
  })));
  // The limit runs on the core's clock, which the test moves on from inside the shutdown's
  // wait, once the queue has ended (it needs no limit) and only the item runs: to just short
  // of the limit, and in a later turn of that wait past it. A shutdown that ignored its
  // limit would wait on; the item is let go after kHangGuard, and the shutdown then ends
  // complete.
  QObject scope;  // takes the timers below with it
  bool returned = false;
  bool waitingJustShortOfTheLimit = false;
  QTimer::singleShot(0, &scope, [&] {
    EXPECT_TRUE(processEventsUntil([&] { return c.runningThreadCount() == 1; })) << "the queue did not end";
    clock->advance(299);
    QTimer::singleShot(0, &scope, [&] {
      waitingJustShortOfTheLimit = !returned;
      clock->advance(1);
    });
  });
  QTimer::singleShot(kHangGuard, &scope, [&] { release = true; });
  EXPECT_FALSE(c.onShutDown());
  returned = true;
  EXPECT_TRUE(waitingJustShortOfTheLimit) << "gave up before its limit";
  EXPECT_FALSE(c.shutdownComplete());
  EXPECT_EQ(c.runningThreadCount(), 1);
  QFile saved(c.alertsStore().lastSmartValuesFile());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
  EXPECT_TRUE(saved.readAll().contains("drive-key,41,"));
  release = true;
  EXPECT_TRUE(processEventsUntil([&] { return c.runningThreadCount() == 0; }));
  EXPECT_TRUE(processEventsUntil([&] { return logged(log, "stuck destroyed") == 1; }));
}


// A hotplug call stuck in a drive inside the device list when the core ends: the core
// waits its bounded time for the call and lets the hotplug thread go, then keeps the list
// for the rest of the process, so that the call returns through a list that is still there
// and reads none of the settings that went with the core. The drive answers only after
// both waits have given up.
TEST_F(CoreLifecycle, AHotplugCallStuckInADriveReturnsThroughTheListItWasIn) {
  TrestanCore& c = make(machineAt(kElsewhere, true), /*fakeClock=*/true);
  QObject scope;
  std::atomic<long> hotplugThread{0};
  QObject::connect(&c.activeDeviceList()->listener(), &MyHotplugListener::initialScanFinished, &scope,
                   [&] { hotplugThread = static_cast<long>(gettid()); }, Qt::DirectConnection);
  c.startup();
  ASSERT_TRUE(heard.waitFor("initialScanFinished")) << heard.lines.join('\n').toStdString();
  ASSERT_NE(hotplugThread.load(), 0);
  bool volumesTold = false;
  QObject::connect(c.activeDeviceList(), &ActiveDeviceList::deviceVolumesUpdated, &scope, [&] { volumesTold = true; });
  const int givenUp = static_cast<int>(qel::zazorucore::HotplugThread::kRemoveWaitMs +
                                       qel::zazorucore::Thread::kCompletionWaitMs);
  sim::Machine::Current().Modify([&](sim::Json& m) {
    m["drives"]["sata-maker"]["faults"].push_back({{"on", "ata:0xEC"}, {"action", "delay"}, {"ms", givenUp + 3000}});
  });
  // A second mount path of S:, which sends the hotplug thread through every shown drive.
  const std::string mount = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                            machine->folder().string() + " volume-mount S: T:\\\\ >/dev/null";
  ASSERT_EQ(std::system(mount.c_str()), 0);
  const auto delayTaken = [] {
    return sim::Machine::Current().Read([](const sim::Json& m) { return m["drives"]["sata-maker"]["faults"].empty(); });
  };
  ASSERT_TRUE(processEventsUntil(delayTaken)) << "the drive was not asked";
  ASSERT_FALSE(volumesTold);
  core.reset();
  // The call comes back through the list, and what it found still arrives.
  EXPECT_TRUE(processEventsUntil([&] { return volumesTold; }));
  // The thread ends before the machine goes.
  const QString task = QStringLiteral("/proc/self/task/%1").arg(hotplugThread.load());
  EXPECT_TRUE(processEventsUntil([&] { return !QDir(task).exists(); }));
}

// The core does not go while an item on a thread of its own still runs: its end waits for
// the item (which may be in the middle of a drive command) up to the shutdown limit, and a
// shutdown that already gave up on the item does not wait a second time.
TEST_F(CoreLifecycle, TheCoreEndsOnlyAfterItsOwnThreadItemsWithinItsLimit) {
  // Whether the core waited is told by the item: gone with the core when the core waited for
  // it, still there when the core left it. The times only guard against a hang: an item the
  // core must leave behind is released at kHangGuard, long after any limit below, so a core
  // that waited for it anyway ends with the item gone and fails on that, not on a clock.
  struct Case {
    const char* what;
    std::chrono::milliseconds releaseAfter;  // when the item's work may end
    std::chrono::milliseconds limit;         // the core's limit when it ends
    bool shutDownFirst;                      // a shutdown with a short limit gave up on the item first
    bool itemGoneWithTheCore;
  };
  const Case cases[] = {
      {"ends while the core waits", 200ms, kHangGuard, false, true},
      {"runs past the limit", kHangGuard, 300ms, false, false},
      {"shutdown gave up already", kHangGuard, kHangGuard, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TrestanCore& c = make(machineAt(kElsewhere, false));
    c.setShutdownTimeLimit(300ms);
    c.startup();
    EventLog log;
    auto release = std::make_shared<std::atomic<bool>>(false);
    ASSERT_TRUE(c.runWorkItem(new TestWorkItem("own", log, [release] {
      while (!*release) QThread::msleep(1);
    })));
    ASSERT_TRUE(processEventsUntil([&] { return logged(log, "own runs") == 1; }));
    if (k.shutDownFirst) { EXPECT_FALSE(c.onShutDown()); }
    // The limit the core's end is given; one that gave up already must not wait again.
    c.setShutdownTimeLimit(k.limit);
    std::thread releaser([release, after = k.releaseAfter] {
      const auto until = std::chrono::steady_clock::now() + after;
      while (!*release && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
      *release = true;
    });
    const auto start = std::chrono::steady_clock::now();
    core.reset();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(logged(log, "own destroyed"), k.itemGoneWithTheCore ? 1 : 0);
    // A core that leaves an item behind first waits out its limit (a wait ends no sooner).
    if (!k.itemGoneWithTheCore && !k.shutDownFirst) { EXPECT_GE(took, k.limit); }
    EXPECT_LT(took, kHangGuard);
    *release = true;
    releaser.join();
    EXPECT_TRUE(processEventsUntil([&] { return logged(log, "own destroyed") == 1; }));
  }
}

// A security state is kept on every listed drive with the drive's serial number, as a
// drive listed twice shares one state; the other drives keep theirs.
TEST_F(CoreLifecycle, ASecurityStateReachesEveryListedDriveWithTheSameSerial) {
  sim::Json m = sim::Json::parse(machineAt(kElsewhere, true));
  m["drives"]["m-hs855"]["serial"] = "SIMF0101";  // the SATA drive's serial number
  TrestanCore& c = make(m.dump());
  c.startup();
  ASSERT_TRUE(heard.waitFor("initialScanFinished")) << heard.lines.join('\n').toStdString();
  QList<MutableDevice> twins, others;
  for (const MutableDevice& d : c.snapshot()) (d->serialNumber() == QLatin1String("SIMF0101") ? twins : others) << d;
  ASSERT_EQ(twins.size(), 2);
  ASSERT_FALSE(others.isEmpty());
  const ushort otherAta = others[0]->ataSecurityStatus();
  c.updateSecurityStatus(Device(twins[0]), 0x0107);
  c.updateTCGSecurityStatus(Device(twins[1]), 2);
  c.updateNVMeSecurityStatus(Device(twins[0]), 1);
  for (const MutableDevice& twin : twins) {
    EXPECT_EQ(twin->ataSecurityStatus(), 0x0107);
    EXPECT_EQ(twin->tcgSecurityState(), 2);
    EXPECT_EQ(twin->nvmeSecurityState(), 1);
  }
  EXPECT_EQ(others[0]->ataSecurityStatus(), otherAta);
  EXPECT_TRUE(c.onShutDown());
}

// A first run in Program Files registers the logon task; FirstRun is cleared only once that
// has succeeded, so a failed registration is tried again at the next start. Outside
// Program Files nothing is registered.
TEST_F(CoreLifecycle, FirstRunIsClearedOnlyAfterTheLogonTaskWasRegistered) {
  struct Case {
    const char* what;
    std::string imagePath;
    bool schtasksFails;
    bool firstRunAfter;
    bool taskMade;
  } cases[] = {
      {"installed", kInstalled, false, false, true},
      {"registration fails", kInstalled, true, true, false},
      {"not in Program Files", kElsewhere, false, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    core.reset();
    machine.reset();
    heard.lines.clear();
    QSettings().clear();
    QSettings().setValue(SettingsKeys::kFirstRun, true);
    QSettings().setValue(SettingsKeys::kRunInBackground, false);
    QSettings().sync();
    TrestanCore& c = make(machineAt(k.imagePath, false));
    if (k.schtasksFails) {
      machine->machine().Modify([](sim::Json& j) {
        j["programs"]["schtasks"]["failures"].push_back({{"exitCode", 1}, {"output", "ERROR: made to fail.\n"}});
      });
    }
    c.startup();
    ASSERT_TRUE(heard.waitFor("initialScanFinished"));
    // The logon task went before the scan on the same queue, so its result reached the
    // core before the queue's end, which the shutdown waits for.
    ASSERT_TRUE(c.onShutDown());
    QSettings store;
    store.sync();
    EXPECT_EQ(store.value(SettingsKeys::kFirstRun).toBool(), k.firstRunAfter);
    EXPECT_EQ(store.value(SettingsKeys::kRunInBackground).toBool(), k.taskMade);
    const bool made = machine->machine().Read([](const sim::Json& j) {
      return j.contains("tasks") && j["tasks"].contains("DriveStewardAutorun");
    });
    EXPECT_EQ(made, k.taskMade);
  }
}

// Every request that exists reaches its work item, and the item's result reaches the
// caller: the page's listener when it names one, else the core's own signals. The core's
// timers run on a clock of the test's own: on the real one the first update check and the
// first SMART poll fall due a minute after the start, which a slow run (ThreadSanitizer on
// a busy machine) reaches, and their extra items would be counted here.
TEST_F(CoreLifecycle, EveryRoutedRequestReachesItsItemAndItsResultTheCaller) {
  TrestanCore& c = make(machineAt(kInstalled, true), true);
  int updateChecks = 0, smartPolls = 0;
  TrestanCore::Services services;
  services.makeUpdateCheck = [&](TrestanCore& core) -> WorkItem* {
    ++updateChecks;
    auto* item = new ReportingItem("update check ran");
    core.connectToCore(item, false);
    return item;
  };
  services.makeSmartPoll = [&](TrestanCore& core) -> WorkItem* {
    ++smartPolls;
    auto* item = new ReportingItem("smart poll ran");
    core.connectToCore(item, false);
    return item;
  };
  c.setServices(services);
  c.startup();
  ASSERT_TRUE(heard.waitFor("initialScanFinished", kHangGuard));
  const int drives = c.snapshot().size();
  ASSERT_GT(drives, 0);

  ProgressListener setListener;
  RunAtStartupListener queryListener;
  heard.watch(setListener, "set");
  heard.watch(queryListener, "query");
  std::vector<bool> queryAnswers;
  QObject::connect(&queryListener, &RunAtStartupListener::queryResult, &heard,
                   [&](bool enabled) { queryAnswers.push_back(enabled); });

  struct Row {
    const char* request;
    std::function<void()> send;
    QString expected;  // what the caller hears
    int times;
  };
  const std::vector<Row> rows = {
      {"runAtStartup", [&] { c.runAtStartup(true, setListener); }, "set taskComplete 'OK' 0", 1},
      {"queryRunAtStartup", [&] { c.queryRunAtStartup(queryListener); }, "query taskComplete", 0},
      {"volumeCapacityPoll", [&] { c.volumeCapacityPoll(); }, "capacities ", drives},
      {"checkForUpdates", [&] { c.checkForUpdates(); }, "core taskComplete 'update check ran' 0", 1},
      {"doSmartPoll", [&] { c.doSmartPoll(); }, "core taskComplete 'smart poll ran' 0", 1},
      {"immediateSmartPoll", [&] { c.immediateSmartPoll(c.snapshot().first()); },
       "core taskComplete 'smart poll ran' 0", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    heard.lines.clear();
    row.send();
    if (row.times > 0) {
      EXPECT_TRUE(processEventsUntil([&] { return heard.count(row.expected) >= row.times; }, kHangGuard))
          << heard.lines.join('\n').toStdString();
    }
  }
  EXPECT_TRUE(processEventsUntil([&] { return queryAnswers.size() == 1; }, kHangGuard));
  ASSERT_EQ(queryAnswers.size(), 1u);
  EXPECT_TRUE(queryAnswers[0]) << "the task made by runAtStartup is found";
  EXPECT_EQ(updateChecks, 1);
  EXPECT_EQ(smartPolls, 2);

  // The settings requests are saved at once.
  c.logVerbose(true);
  c.runAlways(false);
  c.setLocaleName("de_DE");
  c.setNotifications(false, true, false, true, false, true);
  c.enableLogFile(true);
  EXPECT_TRUE(Logger::isLogToFileEnabled());
  GlobalSettings reread;
  reread.load();
  EXPECT_TRUE(reread.logVerbose());
  EXPECT_FALSE(reread.runInBackground());
  EXPECT_EQ(reread.localeName, "de_DE");
  const auto n = reread.notificationSettings();
  EXPECT_EQ((std::vector<bool>{n->systemEvents, n->availableUpdates, n->health, n->reliability,
                               n->suppressUnsafePowerLoss, n->temperature}),
            (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_FALSE(c.isSSDPellMonitoringEnabled());

  // A null listener is refused: nothing starts whose result would reach no one.
  EventLog log;
  auto* orphan = new TestWorkItem("orphan", log);
  EXPECT_FALSE(c.connectProgressListener(orphan, nullptr, false));
  delete orphan;

  // Once shutdown has begun, a request with a listener hears that it was not started.
  ASSERT_TRUE(c.onShutDown());
  heard.lines.clear();
  c.runAtStartup(false, setListener);
  c.queryRunAtStartup(queryListener);
  const QString refused = "taskComplete '" + TrestanCore::shuttingDownMessage() + "' 35";
  EXPECT_EQ(heard.lines, (QStringList{"set " + refused, "query " + refused}));
  c.volumeCapacityPoll();
  c.checkForUpdates();
  EXPECT_EQ(updateChecks, 1);
  EXPECT_EQ(heard.offThread, 0);
}

// A secure erase runs in the background whether it reports to a listener or to the core, so
// the window stays disabled until it has ended and no second erase can be asked for meanwhile.
TEST_F(CoreLifecycle, SecureEraseRunsInTheBackgroundWithOrWithoutAListener) {
  TrestanCore& c = make(machineAt(kElsewhere, true));
  c.startup();
  ASSERT_TRUE(heard.waitFor("initialScanFinished"));
  Device drive;
  for (const MutableDevice& d : c.snapshot())
    if (!d->isSystemDisk()) drive = Device(d);
  ASSERT_TRUE(drive.data());

  ProgressListener listener;
  heard.watch(listener, "page");
  heard.lines.clear();
  c.secureErase(drive, &listener);
  ASSERT_TRUE(heard.waitFor("background finished")) << heard.lines.join('\n').toStdString();
  EXPECT_EQ(heard.lines.first(), "background started");
  EXPECT_EQ(heard.count("page taskComplete"), 1) << heard.lines.join('\n').toStdString();
  EXPECT_EQ(heard.count("core taskComplete"), 0);

  heard.lines.clear();
  c.secureErase(drive, nullptr);
  ASSERT_TRUE(heard.waitFor("background finished")) << heard.lines.join('\n').toStdString();
  EXPECT_EQ(heard.lines.first(), "background started");
  EXPECT_EQ(heard.count("core taskComplete"), 1) << heard.lines.join('\n').toStdString();
  EXPECT_EQ(heard.count("page taskComplete"), 0);
  c.onShutDown();
}

// Installing an update is background work, so the window is held while it runs, except
// where one listener follows the update of every drive. Where the result goes is the
// listener's or, without one, the core's.
TEST_F(CoreLifecycle, UpdatesRunInTheBackgroundUnlessTheirListenerFollowsEveryDrive) {
  TrestanCore& c = make(machineAt(kElsewhere, false));
  ProgressListener page;
  AllDrivesProgressListener everyDrive;
  heard.watch(page, "page");
  heard.watch(everyDrive, "every drive");
  DummyWorkItemControl control;
  const QSharedPointer<BinaryUpdate> none;  // ends at once with 36: the routing is looked at
  struct Row {
    const char* request;
    std::function<void()> send;
    const char* hearer;
    bool background;
  };
  const std::vector<Row> rows = {
      {"updateFirmware to a page", [&] { c.updateFirmware(Device(), none, &page); }, "page", true},
      {"updateFirmware to every drive's listener", [&] { c.updateFirmware(Device(), none, &everyDrive); },
       "every drive", false},
      {"updateFirmware without a listener", [&] { c.updateFirmware(Device(), none, nullptr); }, "core", true},
      {"updateTools to a page", [&] { c.updateTools(Device(), none, &page, control); }, "page", true},
      {"updateTools without a listener", [&] { c.updateTools(Device(), none, nullptr, control); }, "core", true},
      {"saveTools to a page", [&] { c.saveTools(Device(), none, &page, control, QStringLiteral("setup.exe")); },
       "page", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    heard.lines.clear();
    row.send();
    const QString result = QString::fromLatin1(row.hearer) + " taskComplete 'Update failed' 36";
    ASSERT_TRUE(processEventsUntil(
        [&] {
          return heard.lines.contains(result) && c.runningThreadCount() == 0 &&
                 (!row.background || heard.lines.contains("background finished"));
        },
        kHangGuard))
        << heard.lines.join('\n').toStdString();
    EXPECT_EQ(heard.count("background started"), row.background ? 1 : 0) << heard.lines.join('\n').toStdString();
    if (row.background) {
      EXPECT_EQ(heard.lines.first(), "background started");
    }
    EXPECT_EQ(heard.count("page taskComplete") + heard.count("every drive taskComplete") +
                  heard.count("core taskComplete"),
              1);
  }
}

// The core's store of benchmark results is made with the core: it names its folder in the
// log before any page asks for a result.
TEST_F(CoreLifecycle, TheBenchmarkResultsStoreIsThereFromTheStart) {
  setUpLogging();
  make(machineAt(kElsewhere, false));
  flushLogs();
  const QStringList trace = readLines(Logger::traceLogPath());
  const QString expected = "PersistentStore using " + QDir(appDataFolder()).absolutePath();
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [&](const QString& l) { return l.endsWith(expected); }))
      << trace.join('\n').toStdString();
}

// Start-up hands the user's language to the update client, so the server answers in it; an
// empty language leaves the client's as it was.
TEST_F(CoreLifecycle, StartupHandsTheUserLanguageToTheUpdateClient) {
  NetQt::instance().setLanguage(QStringLiteral("en_US"));
  {
    TrestanCore& c = make(machineAt(kElsewhere, false));
    c.startup();
    EXPECT_EQ(NetQt::instance().language(), QStringLiteral("en_US")) << "no language given";
    c.onShutDown();
  }
  core.reset();
  machine.reset();
  qApp->setProperty(AppProperty::CURRENT_LOCALE_NAME, QStringLiteral("ja_JP"));
  TrestanCore& c = make(machineAt(kElsewhere, false));
  c.startup();
  EXPECT_EQ(NetQt::instance().language(), QStringLiteral("ja_JP"));
  c.onShutDown();
  NetQt::instance().setLanguage(QStringLiteral("en_US"));
}

// The polling policy: volumes every 30 s and updates hourly while the window is shown;
// while hidden no volume poll, updates daily and the SMART poll every 5 minutes; the SMART
// poll only once alerts are loaded, first at the minute; a server status brings the update
// check back to hourly; nothing at all once shutdown has begun.
TEST_F(CoreLifecycle, TimersFollowTheWindowAndStopForGoodAtShutdown) {
  TrestanCore& c = make(machineAt(kElsewhere, false), true);
  int updateChecks = 0, smartPolls = 0;
  TrestanCore::Services services;
  services.makeUpdateCheck = [&](TrestanCore&) -> WorkItem* { ++updateChecks; return nullptr; };
  services.makeSmartPoll = [&](TrestanCore&) -> WorkItem* { ++smartPolls; return nullptr; };
  c.setServices(services);
  auto periods = [&] { return std::vector<int>{c.volumePollPeriod(), c.smartPollPeriod(), c.updateCheckPeriod()}; };
  using P = std::vector<int>;

  EXPECT_EQ(periods(), (P{0, 0, 0}));
  c.startup();
  EXPECT_TRUE(c.firstUpdateCheckArmed());
  clock->advance(59999);
  EXPECT_EQ(updateChecks, 0);
  clock->advance(1);
  EXPECT_EQ(updateChecks, 1);
  EXPECT_FALSE(c.firstUpdateCheckArmed());
  clock->advance(10LL * 3600000);
  EXPECT_EQ(updateChecks, 1) << "one first check only, nothing periodic before the window";
  // A server status before the window was first shown or hidden starts the hourly check.
  c.updateServerStatus(true);
  EXPECT_EQ(periods(), (P{0, 0, TrestanCore::kUpdateCheckShownMs}));
  updateChecks = 0;
  clock->advance(3600000);
  EXPECT_EQ(updateChecks, 1);

  // Hidden before alerts are loaded: no SMART poll yet.
  c.onMainWindowHide();
  EXPECT_EQ(periods(), (P{0, 0, TrestanCore::kUpdateCheckHiddenMs}));
  // Alerts loaded while hidden: the first SMART timer runs at the minute, hidden or not.
  c.initialiseSmartTimer();
  EXPECT_EQ(periods(), (P{0, TrestanCore::kSmartPollShownMs, TrestanCore::kUpdateCheckHiddenMs}));
  // Hiding again sets the hidden SMART period.
  c.onMainWindowHide();
  EXPECT_EQ(periods(), (P{0, TrestanCore::kSmartPollHiddenMs, TrestanCore::kUpdateCheckHiddenMs}));
  smartPolls = updateChecks = 0;
  clock->advance(86400000);
  EXPECT_EQ(smartPolls, 288);
  EXPECT_EQ(updateChecks, 1);
  // A server status, even while hidden, restarts the check hourly.
  c.updateServerStatus(false);
  EXPECT_EQ(c.updateCheckPeriod(), TrestanCore::kUpdateCheckShownMs);
  updateChecks = 0;
  clock->advance(3600000);
  EXPECT_EQ(updateChecks, 1);

  c.onMainWindowShow();
  EXPECT_EQ(periods(), (P{TrestanCore::kVolumePollShownMs, TrestanCore::kSmartPollShownMs,
                          TrestanCore::kUpdateCheckShownMs}));
  smartPolls = updateChecks = 0;
  clock->advance(3600000);
  EXPECT_EQ(smartPolls, 60);
  EXPECT_EQ(updateChecks, 1);
  c.updateServerStatus(true);
  EXPECT_EQ(c.updateCheckPeriod(), TrestanCore::kUpdateCheckShownMs);

  // The first check armed at start is stopped with the others.
  ASSERT_TRUE(c.onShutDown());
  EXPECT_EQ(periods(), (P{0, 0, 0}));
  EXPECT_FALSE(c.firstUpdateCheckArmed());
  c.onMainWindowShow();
  c.onMainWindowHide();
  c.updateServerStatus(true);
  c.initialiseSmartTimer();
  EXPECT_EQ(periods(), (P{0, 0, 0}));
  smartPolls = updateChecks = 0;
  clock->advance(86400000);
  EXPECT_EQ(smartPolls + updateChecks, 0);
}

// A shutdown that begins before the first update check is due stops that check too.
TEST_F(CoreLifecycle, TheFirstUpdateCheckDoesNotOutliveShutdown) {
  TrestanCore& c = make(machineAt(kElsewhere, false), true);
  int updateChecks = 0;
  TrestanCore::Services services;
  services.makeUpdateCheck = [&](TrestanCore&) -> WorkItem* { ++updateChecks; return nullptr; };
  c.setServices(services);
  c.startup();
  ASSERT_TRUE(c.onShutDown());
  clock->advance(120000);
  EXPECT_EQ(updateChecks, 0);
}

}  // namespace
