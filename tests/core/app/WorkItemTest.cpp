/*
 * Tests how a work item runs on its own thread and how its progress travels to the page and
 * through the adapters around it. Reports go down a chain as percentages, and each call's return
 * value carries the stop request back up. Two conventions meet here: `update` returns true to
 * stop, `SetProgress` returns true to continue, so whatever joins them has to invert the answer.
 * Tests with a running item process events until its signals have arrived.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/CompoundProgress.h"
#include "app/CorelibProgressAdapter.h"
#include "app/DummyWorkItemControl.h"
#include "app/MyWorkItemControl.h"
#include "app/NullProgress.h"
#include "app/SubProgress.h"
#include "TestWorkItem.h"

using namespace qel::trestan;

namespace {

TEST(WorkItemStart, RunsOnAThreadOfItsOwnAndDeletesItself) {
  EventLog log;
  auto* item = new TestWorkItem("own", log);
  QueuedCounter finished(item, &WorkItem::finished);
  // The item deletes itself at the end of its run, so the test must neither touch nor delete it
  // after this call.
  item->start();
  ASSERT_TRUE(processEventsUntil([&] { return log.lines().size() == 4 && finished.count() == 1; }));
  const std::vector<std::string> expected = {"own started", "own runs", "own finished", "own destroyed"};
  EXPECT_EQ(log.lines(), expected);
  EXPECT_EQ(finished.count(), 1);
}

// Progress reports of a work item as the page sees them.
class ItemProgress : public testing::Test {
 protected:
  EventLog log;
  TestWorkItem item{"item", log};
  // The spies are declared after the item because they connect to it while the fixture is being
  // built.
  QSignalSpy starts{&item, &WorkItem::startProgress};
  QSignalSpy updates{&item, &WorkItem::updateProgress};
  QSignalSpy stops{&item, &WorkItem::stopProgress};

  std::vector<int> shown() const {
    std::vector<int> out;
    for (const auto& args : updates) out.push_back(args.at(0).toInt());
    return out;
  }
};

TEST_F(ItemProgress, BeginsAtZeroAndEndsAtOneHundredWhicheverWayTheWorkEnds) {
  {
    // The inner scope matters: leaving it destroys the progress object, and that sends the closing
    // 100 and the stop signal.
    WorkItem::WorkItemProgress progress(&item, QStringLiteral("Erasing"));
    progress.update(42.0f);
    EXPECT_EQ(stops.count(), 0);
  }
  ASSERT_EQ(starts.count(), 1);
  EXPECT_EQ(starts.at(0).at(0).toString(), QStringLiteral("Erasing"));
  EXPECT_EQ(shown(), (std::vector<int>{0, 42, 100}));
  EXPECT_EQ(stops.count(), 1);
}

TEST_F(ItemProgress, RoundsHalfUpAndKeepsWithinTheBar) {
  const struct {
    float percent;
    int shown;
  } cases[] = {{99.6f, 100}, {0.4f, 0},    {49.5f, 50},  {49.4f, 49},
               {150.0f, 100}, {-3.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  WorkItem::WorkItemProgress progress(&item, QStringLiteral("op"));
  for (const auto& c : cases) {
    // Construction already reported a 0, which must be dropped before one call can be matched with
    // one report.
    updates.clear();
    progress.update(c.percent);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toInt(), c.shown) << c.percent;
  }
}

TEST_F(ItemProgress, AnswersWithTheUsersAbortRequestOnBothSides) {
  MyWorkItemControl control;
  DummyWorkItemControl never;
  WorkItem::WorkItemProgress withControl(&item, QStringLiteral("op"), &control);
  WorkItem::WorkItemProgress withDummy(&item, QStringLiteral("op"), &never);
  WorkItem::WorkItemProgress withNone(&item, QStringLiteral("op"));
  EXPECT_FALSE(withControl.update(10));
  EXPECT_TRUE(withControl.SetProgress(10));
  // The request is set after the progress object was built, so the control has to be asked at each
  // call and not just once at construction.
  control.abortRequested = true;
  EXPECT_TRUE(withControl.update(20));
  EXPECT_FALSE(withControl.SetProgress(20));
  for (WorkItem::WorkItemProgress* p : {&withDummy, &withNone}) {
    EXPECT_FALSE(p->update(30));
    EXPECT_TRUE(p->SetProgress(30));
  }
}

// Records what it is told and answers as told.
class RecordingProgress : public Progress {
 public:
  bool update(float percent) override {
    seen.push_back(percent);
    return stop;
  }
  std::vector<float> seen;
  bool stop = false;
};

class RecordingCorelibProgress : public qel::zazorucore::QELProgress {
 public:
  bool SetProgress(float percent) override {
    seen.push_back(percent);
    // Inverted on purpose: this interface takes true as leave to continue.
    return !stop;
  }
  std::vector<float> seen;
  bool stop = false;
};

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
  // The sizes must match before the loop indexes both lists. A failure here leaves only this
  // helper, not the calling test.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.05f) << "report " << i;
}

// A value lower than the one before it begins the next step. With two steps, 0, 50, 100 fills 0 to
// 50; the following 0 moves on, so the next 50 becomes 50 + 25 = 75. Values outside 0 to 100 are
// clamped, and zero steps act as one.
TEST(CompoundProgressOverSteps, SpreadsSubOperationsOverOneRange) {
  const struct {
    int steps;
    std::vector<float> fed;
    std::vector<float> forwarded;
  } cases[] = {
      {2, {0, 50, 100, 0, 50, 100}, {0, 25, 50, 50, 75, 100}},
      {3, {0, 50, 100, 0, 50, 100}, {0, 16.67f, 33.33f, 33.33f, 50, 66.67f}},
      // More sub-operations than announced stay on the last step: never past 100.
      {2, {0, 100, 0, 100, 0, 100}, {0, 50, 50, 100, 50, 100}},
      {1, {50, 180, -20}, {50, 100, 0}},
      {0, {40}, {40}},
  };
  for (const auto& c : cases) {
    RecordingProgress parent;
    CompoundProgress compound(&parent, c.steps);
    for (float p : c.fed) compound.update(p);
    expectNear(parent.seen, c.forwarded);
    for (float p : parent.seen) EXPECT_LE(p, 100.0f);
  }
}

TEST(CompoundProgressOverSteps, PassesTheParentsStopRequestBack) {
  RecordingProgress parent;
  CompoundProgress compound(&parent, 2);
  EXPECT_FALSE(compound.update(10));
  parent.stop = true;
  EXPECT_TRUE(compound.update(20));
}

TEST(ProgressAdapters, SubProgressMapsIntoItsRangeAndPassesAStopBack) {
  RecordingCorelibProgress parent;
  // The last two arguments are the start and the end of the range: 50 percent gives 10 + 0.5 * 20
  // = 20.
  SubProgress sub(&parent, 10, 30);
  EXPECT_TRUE(sub.SetProgress(50));
  expectNear(parent.seen, {20});
  parent.stop = true;
  EXPECT_FALSE(sub.SetProgress(100));  // the user's cancel reaches the drive operation
}

TEST(ProgressAdapters, CorelibAdapterTurnsAStopRequestIntoDoNotContinue) {
  RecordingProgress target;
  CorelibProgressAdapter adapter(&target);
  EXPECT_TRUE(adapter.SetProgress(33));
  target.stop = true;
  EXPECT_FALSE(adapter.SetProgress(66));
  expectNear(target.seen, {33, 66});
  NullProgress none;
  CorelibProgressAdapter quiet(&none);
  EXPECT_TRUE(quiet.SetProgress(99));
}

// An item that asks for an application property from its own thread, with a name built
// in a buffer that is gone before the GUI thread sees the request.
class PropertyItem : public WorkItem {
 protected:
  void doWork() override {
    char name[32];
    std::strcpy(name, "UPDATE_RESET_ACTION");
    emit setQappProperty(QByteArray(name), 2);
    // Overwrites the buffer after the signal was emitted, so a request that only pointed at it
    // would arrive with the wrong name.
    std::memset(name, 'x', sizeof name - 1);
  }
};

TEST(WorkItemSignals, APropertyRequestCarriesItsOwnCopyOfTheName) {
  auto* item = new PropertyItem;
  QObject receiver;  // on this thread: the request arrives queued, as at the main window
  QList<std::pair<QByteArray, QVariant>> requests;
  // With the receiver as context the lambda runs in this thread's event loop, so the list needs no
  // lock.
  QObject::connect(item, &WorkItem::setQappProperty, &receiver,
                   [&](const QByteArray& name, const QVariant& value) { requests.append({name, value}); });
  item->start();
  ASSERT_TRUE(processEventsUntil([&] { return requests.size() == 1; }));
  EXPECT_EQ(requests.at(0).first, QByteArray("UPDATE_RESET_ACTION"));
  EXPECT_EQ(requests.at(0).second.toInt(), 2);
}

}  // namespace
