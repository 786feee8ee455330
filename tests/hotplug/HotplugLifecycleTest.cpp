// Starting and stopping the hotplug thread, and registering listeners, at any moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "HangGuard.h"
#include "HotplugFakes.h"
#include "LogCapture.h"
#include "hotplug/HotplugThread.h"
#include "hotplug/PlatformHotplug.h"
#include "TestMachine.h"

using testing_support::hangGuard;
using testing_support::LogCapture;

namespace {
using namespace hotplug_test;
namespace zc = qel::zazorucore;
using Clock = std::chrono::steady_clock;

std::vector<DriveFacts> Drives(int count) {
  std::vector<DriveFacts> out;
  for (int i = 0; i < count; ++i)
    out.push_back({"ATA\x19" "drive" + std::to_string(i) + "\x19", "\\\\?\\disk#" + std::to_string(i), "", 0, {}});
  return out;
}

int ThreadsOfThisProcess() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

// The captured log lines that hold `part`.
long LinesWith(const std::string& part) {
  const auto lines = LogCapture::Lines();
  return std::count_if(lines.begin(), lines.end(),
                       [&](const testing_support::LogLine& l) { return l.text.find(part) != std::string::npos; });
}

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class HotplugLifecycleTest : public ::testing::Test {
 protected:
  // No drives and no volumes: the listeners hear only of the scripted drives (and the
  // platform's own thread, which builds drives with the factory, of none).
  testing_support::TestMachine tm{R"({"devices": [{"id": "root", "instanceId": "HTREE\\ROOT\\0", "parent": null}]})"};
  LogCapture log;
};

// A stop never waits for the message loop: not before the window exists, not during the
// start-up scan, not while the loop runs. The object is gone only after the thread is. A
// stop that waited would wait out its completion wait (kCompletionWaitMs, which the scan
// outlasts) and say so in the log.
TEST_F(HotplugLifecycleTest, StopIsPromptAndSafeAtAnyMoment) {
  enum Moment { NotStarted, JustStarted, Scanning, Pumping };
  constexpr int kScanned = 100;  // a 10 s scan, twice the completion wait
  for (Moment moment : {NotStarted, JustStarted, Scanning, Pumping}) {
    SCOPED_TRACE(moment);
    auto source = std::make_shared<ScriptedSource>(Drives(moment == Scanning ? kScanned : 2));
    source->delayPerDrive = std::chrono::milliseconds(moment == Scanning ? 100 : 0);
    RecordingListener listener;
    auto thread = std::make_unique<zc::HotplugThread>(LogCapture::Log, source);
    ASSERT_EQ(thread->AddListener(&listener), 0);
    if (moment != NotStarted) thread->Start();
    if (moment == Scanning)
      while (source->visited < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (moment == Pumping) {
      ASSERT_EQ(listener.WaitFor(3).size(), 3u);
    }
    const auto start = Clock::now();
    thread->Stop();
    EXPECT_LT(MsSince(start), zc::Thread::kCompletionWaitMs);
    EXPECT_FALSE(log.Logged("didn't receive completion notification")) << "the stop waited for the thread";
    const size_t heard = listener.Seen().size();
    thread.reset();
    EXPECT_EQ(listener.Seen().size(), heard);
    if (moment == Scanning) {
      EXPECT_LT(source->visited.load(), kScanned);
      EXPECT_EQ(listener.Seen().back(), "DeviceAdded " + source->drives[source->visited - 1].platformPath);
    }
  }
}

// A drive that does not answer: the start-up scan hangs in it until the test lets it go on.
class HungSource : public ScriptedSource {
 public:
  using ScriptedSource::ScriptedSource;
  void ForEachDevice(const Visit& visit, zc::LogCallback log) override {
    {
      std::unique_lock<std::mutex> lock(m);
      entered = true;
      cv.wait(lock, [&] { return answered; });
    }
    ScriptedSource::ForEachDevice(visit, log);
  }
  void Answer() {
    std::lock_guard<std::mutex> lock(m);
    answered = true;
    cv.notify_all();
  }
  std::atomic<bool> entered{false};

 private:
  std::mutex m;
  std::condition_variable cv;
  bool answered = false;
};

// A stop waits its bounded time for a thread stuck in a drive, says so, and lets the
// thread go: the thread keeps what it still uses, reports to no one, and takes the object
// with it when the drive finally answers.
TEST_F(HotplugLifecycleTest, StopLetsAThreadStuckInADriveGoAfterItsWait) {
  auto source = std::make_shared<HungSource>(Drives(1));
  RecordingListener listener;
  auto thread = std::make_shared<zc::HotplugThread>(LogCapture::Log, source);
  ASSERT_EQ(thread->AddListener(&listener), 0);
  thread->Start();
  while (!source->entered) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto start = Clock::now();
  thread->Stop();
  const long long waited = MsSince(start), limit = zc::Thread::kCompletionWaitMs;
  EXPECT_GE(waited, limit - 100);
  EXPECT_LT(waited, 3 * limit) << "the stop went on waiting past its bound";
  EXPECT_TRUE(log.Contains("0:didn't receive completion notification from thread\n"));
  EXPECT_THROW(thread->Start(), std::runtime_error);  // never a second Main beside the stuck one

  std::weak_ptr<zc::HotplugThread> alive = thread;
  thread.reset();
  EXPECT_FALSE(alive.expired());
  source->Answer();
  const auto letGo = Clock::now();
  while (!alive.expired() && Clock::now() - letGo < hangGuard())
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(alive.expired());
  EXPECT_EQ(source->visited.load(), 1);
  EXPECT_TRUE(listener.Seen().empty());
}

// A listener whose calls hang, as one does that opens a drive that does not answer, until
// the test lets it go on.
class StuckListener : public RecordingListener {
 public:
  void Answer() {
    std::lock_guard<std::mutex> lock(m);
    answered = true;
    cv.notify_all();
  }
  std::atomic<int> entered{0};

 protected:
  void Add(const std::string& line) override {
    ++entered;
    {
      std::unique_lock<std::mutex> lock(m);
      cv.wait(lock, [&] { return answered; });
    }
    RecordingListener::Add(line);
  }

 private:
  std::mutex m;
  std::condition_variable cv;
  bool answered = false;
};

// Removing a listener while the thread is stuck inside a call to it waits a bounded time,
// says so, and reports that the call still runs; the listener gets no call after the stuck
// one, and the other listeners carry on.
TEST_F(HotplugLifecycleTest, RemovingAListenerStuckInACallWaitsOnlyItsBound) {
  auto source = std::make_shared<ScriptedSource>(Drives(2));
  zc::HotplugThread thread(LogCapture::Log, source);
  StuckListener stuck;
  RecordingListener other;
  ASSERT_EQ(thread.AddListener(&stuck), 0);
  ASSERT_EQ(thread.AddListener(&other), 0);
  thread.Start();
  while (stuck.entered == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto start = Clock::now();
  auto removal = std::async(std::launch::async, [&] { return thread.RemoveListener(&stuck, 300); });
  const bool returned = removal.wait_for(hangGuard()) == std::future_status::ready;
  const long long waited = MsSince(start);
  stuck.Answer();  // never leave the thread hanging, whatever the removal did
  ASSERT_TRUE(returned) << "RemoveListener waited for the stuck call";
  EXPECT_EQ(removal.get(), zc::HotplugThread::kStillInACall);
  EXPECT_GE(waited, 250);
  EXPECT_TRUE(log.Logged(0, "a listener call still runs after 300 ms"));
  EXPECT_EQ(thread.ListenerCount(), 1);
  // A listener added meanwhile is taken at once: the roster does not wait for the call.
  RecordingListener late;
  EXPECT_EQ(thread.AddListener(&late), 0);
  EXPECT_EQ(other.WaitFor(3).size(), 3u);
  thread.Stop();
  EXPECT_EQ(stuck.Seen(), (std::vector<std::string>{"DeviceAdded " + source->drives[0].platformPath}));
  EXPECT_EQ(stuck.entered.load(), 1);
  // Once nothing is stuck, a removal is answered with the listeners left.
  EXPECT_EQ(thread.RemoveListener(&late, 300), 1);
  EXPECT_EQ(thread.RemoveListener(&late, 300), -1);
}

// The process's thread stuck in its last listener: the removal returns after its bounds and
// says the call still runs; a new listener gets a new thread that scans and reports at
// once, and the stuck thread, let go, hears nothing more once it is answered.
TEST_F(HotplugLifecycleTest, AStuckPlatformThreadDoesNotBlockItsReplacement) {
  const int threadsBefore = ThreadsOfThisProcess();
  StuckListener stuck;
  ASSERT_EQ(zc::Platform::AddHotplugListener(&stuck, LogCapture::Log), 0);
  ASSERT_EQ(zc::Platform::StartHotplugThread(LogCapture::Log), 0);
  while (stuck.entered == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));  // in InitialScanDone
  auto removal = std::async(std::launch::async, [&] { return zc::Platform::RemoveHotplugListener(&stuck); });
  const bool returned = removal.wait_for(hangGuard()) == std::future_status::ready;
  if (!returned) stuck.Answer();
  ASSERT_TRUE(returned) << "RemoveHotplugListener waited for the stuck call";
  EXPECT_EQ(removal.get(), -48);
  EXPECT_TRUE(log.Logged(0, "a listener call still runs"));
  EXPECT_TRUE(log.Contains("0:didn't receive completion notification from thread\n"));

  // The new thread reports at once: it never waits for the stuck one, which a wait would
  // tell in the log once it gave up.
  RecordingListener next;
  const auto start = Clock::now();
  ASSERT_EQ(zc::Platform::AddHotplugListener(&next, LogCapture::Log), 0);
  ASSERT_EQ(zc::Platform::StartHotplugThread(LogCapture::Log), 0);
  EXPECT_EQ(next.WaitFor(1), (std::vector<std::string>{"InitialScanDone"}));
  EXPECT_LT(MsSince(start), zc::Thread::kCompletionWaitMs);
  EXPECT_EQ(LinesWith("didn't receive completion notification"), 1) << "the new thread waited for the stuck one";
  stuck.Answer();
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&next), 0);
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&next), -7);
  EXPECT_EQ(stuck.WaitFor(1), (std::vector<std::string>{"InitialScanDone"}));
  // The let-go thread still returns through the listener: it must be gone before the
  // listener is.
  const auto guard = Clock::now();
  while (ThreadsOfThisProcess() > threadsBefore && Clock::now() - guard < hangGuard())
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_LE(ThreadsOfThisProcess(), threadsBefore);
}

TEST_F(HotplugLifecycleTest, StartingAndStoppingRightAwayRepeatedlyNeitherHangsNorLeaks) {
  auto source = std::make_shared<ScriptedSource>(Drives(3));
  zc::HotplugThread thread(LogCapture::Log, source);
  for (int i = 0; i < 25; ++i) {
    thread.Start();
    if (i % 2) std::this_thread::yield();
    thread.Stop();
  }
  EXPECT_THROW({ thread.Start(); thread.Start(); }, std::runtime_error);
}

// One listener takes itself off inside its first call, another takes a third off: each
// hears exactly what came before its removal, the rest carry on.
TEST_F(HotplugLifecycleTest, ListenersMayRemoveListenersFromInsideACall) {
  auto source = std::make_shared<ScriptedSource>(Drives(2));
  zc::HotplugThread thread(LogCapture::Log, source);
  struct Remover : RecordingListener {
    zc::HotplugThread* thread = nullptr;
    zc::HotplugListener* victim = nullptr;
    void Add(const std::string& line) override {
      RecordingListener::Add(line);
      if (victim) thread->RemoveListener(std::exchange(victim, nullptr));
    }
  };
  Remover self, other;
  RecordingListener last;
  self.thread = other.thread = &thread;
  self.victim = &self;
  other.victim = &last;
  ASSERT_EQ(thread.AddListener(&self), 0);
  ASSERT_EQ(thread.AddListener(&other), 0);
  ASSERT_EQ(thread.AddListener(&last), 0);
  EXPECT_EQ(thread.AddListener(&last), -1);
  thread.Start();
  EXPECT_EQ(other.WaitFor(3).size(), 3u);
  thread.Stop();
  EXPECT_EQ(self.Seen(), (std::vector<std::string>{"DeviceAdded " + source->drives[0].platformPath}));
  EXPECT_EQ(other.Seen().back(), "InitialScanDone");
  EXPECT_TRUE(last.Seen().empty());
  EXPECT_EQ(thread.RemoveListener(&last), -1);
  EXPECT_EQ(thread.RemoveListener(&other), 0);
}

// A start-up scan that stops in its third drive until the test lets it go on.
class HeldScanSource : public ScriptedSource {
 public:
  using ScriptedSource::ScriptedSource;
  void ForEachDevice(const Visit& visit, zc::LogCallback) override {
    for (const DriveFacts& facts : Drives()) {
      if (visited == 2) {
        std::unique_lock<std::mutex> lock(m);
        held = true;
        cv.notify_all();
        cv.wait(lock, [&] { return released; });
      }
      ++visited;
      if (!visit(0, std::make_shared<FakeDrive>(facts))) return;
    }
  }
  void WaitHeld() {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return held; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m);
    released = true;
    cv.notify_all();
  }

 private:
  std::mutex m;
  std::condition_variable cv;
  bool held = false, released = false;
};

// Registering during the start-up scan does not wait for it; the newcomer hears none of
// the scan's drives (its owner scans for itself), only the end of the scan. The scan is held
// in a drive meanwhile: a registration that waited for it would not return until the test
// lets the scan go on.
TEST_F(HotplugLifecycleTest, ListenerAddedDuringTheScanIsNotKeptWaitingAndHearsOnlyItsEnd) {
  auto source = std::make_shared<HeldScanSource>(Drives(10));
  zc::HotplugThread thread(LogCapture::Log, source);
  RecordingListener early, late;
  ASSERT_EQ(thread.AddListener(&early), 0);
  thread.Start();
  source->WaitHeld();
  auto adding = std::async(std::launch::async, [&] { return thread.AddListener(&late); });
  const bool returned = adding.wait_for(hangGuard()) == std::future_status::ready;
  source->Release();
  ASSERT_TRUE(returned) << "the registration waited for the scan";
  EXPECT_EQ(adding.get(), 0);
  EXPECT_EQ(early.WaitFor(11).size(), 11u);
  EXPECT_EQ(late.WaitFor(1), (std::vector<std::string>{"InitialScanDone"}));
  thread.Stop();
}

TEST_F(HotplugLifecycleTest, PlatformMakesOneThreadAndDestroysItWithTheLastListener) {
  RecordingListener a, b, stranger;
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&a), -7);
  EXPECT_EQ(zc::Platform::AddHotplugListener(&a, LogCapture::Log), 0);
  EXPECT_EQ(zc::Platform::AddHotplugListener(&a, LogCapture::Log), -1);
  EXPECT_EQ(zc::Platform::AddHotplugListener(&b, LogCapture::Log), 0);
  EXPECT_EQ(zc::Platform::StartHotplugThread(LogCapture::Log), 0);
  EXPECT_THROW(zc::Platform::StartHotplugThread(LogCapture::Log), std::runtime_error);
  EXPECT_EQ(b.WaitFor(1), (std::vector<std::string>{"InitialScanDone"}));
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&stranger), 0);
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&a), 0);
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&b), 0);  // the last: stopped and destroyed
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&b), -7);
  // A new thread starts from scratch and scans again.
  RecordingListener c;
  EXPECT_EQ(zc::Platform::AddHotplugListener(&c, LogCapture::Log), 0);
  EXPECT_EQ(zc::Platform::StartHotplugThread(LogCapture::Log), 0);
  EXPECT_EQ(c.WaitFor(1), (std::vector<std::string>{"InitialScanDone"}));
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&c), 0);
}

// The last listener leaves from inside its own call: nothing waits for itself, and the
// thread serves the next listener.
TEST_F(HotplugLifecycleTest, LastListenerLeavingFromInsideItsCallDoesNotDeadlock) {
  struct Leaver : RecordingListener {
    std::atomic<int> result{1};
    void InitialScanDone() override {
      result = zc::Platform::RemoveHotplugListener(this);
      RecordingListener::InitialScanDone();
    }
  } leaver;
  ASSERT_EQ(zc::Platform::AddHotplugListener(&leaver, LogCapture::Log), 0);
  ASSERT_EQ(zc::Platform::StartHotplugThread(LogCapture::Log), 0);
  ASSERT_EQ(leaver.WaitFor(1).size(), 1u);
  EXPECT_EQ(leaver.result.load(), 0);
  RecordingListener next;
  EXPECT_EQ(zc::Platform::AddHotplugListener(&next, LogCapture::Log), 0);
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&next), 0);
  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&next), -7);
}

}  // namespace
