#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <cstring>

#include "ChildProcess.h"
#include "HangGuard.h"
#include "MyPowerEventFilter.h"
#include "PowerEvents.h"
#include "TestMachine.h"
#include "windows.h"
#include "winuser.h"

using namespace qel::trestan;
using testing_support::BuiltProgram;
using testing_support::ChildProcess;
using testing_support::TestMachine;

namespace {

class FakeMainWindow : public QObject {
  Q_OBJECT
 public:
  int resumes = 0;
 public slots:
  void onResumeFromSleep() { ++resumes; }
};

// Processes events until `done` holds or a hang (HangGuard.h).
template <class Done>
bool processEventsUntil(Done done) {
  const auto end = std::chrono::steady_clock::now() + testing_support::hangGuard();
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// For something that must not happen.
void processEventsFor(std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  processEventsUntil([&] { return std::chrono::steady_clock::now() >= end; });
}

class PowerEvents : public testing::Test {
 protected:
  void SetUp() override { QAbstractEventDispatcher::instance()->installNativeEventFilter(&filter); }
  void TearDown() override { QAbstractEventDispatcher::instance()->removeNativeEventFilter(&filter); }

  TestMachine tm{R"({"devices": []})"};
  FakeMainWindow window;
  MyPowerEventFilter filter{&window};
};

// The events reach the window in the order they were posted: once a later resume is heard,
// every event before it has been.
TEST_F(PowerEvents, OnlyAResumeMakesTheWindowRescan) {
  for (uint32_t event : {PBT_APMSUSPEND, PBT_APMPOWERSTATUSCHANGE, PBT_APMRESUMESUSPEND, PBT_APMRESUMEAUTOMATIC})
    sim::PostPowerEvent(tm.machine(), event);
  ASSERT_TRUE(processEventsUntil([&] { return window.resumes >= 2; })) << window.resumes << " resumes";
  processEventsFor(std::chrono::milliseconds(300));
  EXPECT_EQ(window.resumes, 2);

  // From another process, as the suspend tool or a person with simctl would.
  ChildProcess simctl(BuiltProgram("sim/tools/simctl"), {"power-event", "resume"},
                      {{"SIMULATED_MACHINE", tm.folder().string()}});
  ASSERT_EQ(simctl.Wait(), 0);
  ASSERT_TRUE(processEventsUntil([&] { return window.resumes >= 3; })) << window.resumes << " resumes";
  processEventsFor(std::chrono::milliseconds(300));
  EXPECT_EQ(window.resumes, 3);
}

TEST_F(PowerEvents, TheFilterLetsEveryMessageGoOnAndReadsOnlyWindowsMessages) {
  MSG msg{};
  msg.message = WM_POWERBROADCAST;
  msg.wParam = PBT_APMRESUMESUSPEND;
  qintptr result = 0;
  EXPECT_FALSE(filter.nativeEventFilter("windows_generic_MSG", &msg, &result));
  EXPECT_FALSE(filter.nativeEventFilter("windows_dispatcher_MSG", &msg, &result));
  EXPECT_EQ(window.resumes, 2);
  // Another platform's event that happens to look like the broadcast is not one.
  alignas(8) unsigned char foreign[32] = {};
  const uint32_t message = WM_POWERBROADCAST;
  const uint64_t wparam = PBT_APMRESUMESUSPEND;
  std::memcpy(foreign + offsetof(MSG, message), &message, sizeof message);
  std::memcpy(foreign + offsetof(MSG, wParam), &wparam, sizeof wparam);
  EXPECT_FALSE(filter.nativeEventFilter("xcb_generic_event_t", foreign, &result));
  EXPECT_EQ(window.resumes, 2);
}

}  // namespace

#include "PowerEventFilterTest.moc"
