/*
 * Checks how CompoundProgress folds the percentages of several steps into one overall figure for a
 * parent. With n steps, percent p in step s (counted from 0) is passed on as (100 * s + p) / n. A
 * report lower than the last, or a second 100, starts the next step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "device/CompoundProgress.h"

using namespace qel::zazorucore;

namespace {

class RecordingProgress : public QELProgress {
 public:
  bool SetProgress(float percent) override {
    seen.push_back(percent);
    return answer;
  }
  std::vector<float> seen;
  bool answer = true;
};

void Feed(CompoundProgress& progress, std::initializer_list<float> percents) {
  for (float p : percents) progress.SetProgress(p);
}

void ExpectSeen(const RecordingProgress& parent, std::vector<float> expected) {
  // Stops this helper before the loop could index past the shorter vector.
  ASSERT_EQ(parent.seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(parent.seen[i], expected[i], 0.05) << "report " << i;
}

}  // namespace

TEST(CompoundProgress, SpreadsStepsThatRestartFromZero) {
  RecordingProgress parent;
  CompoundProgress progress(&parent, 3);
  Feed(progress, {0, 50, 100, 0, 50, 100});
  ExpectSeen(parent, {0, 16.7f, 33.3f, 33.3f, 50, 66.7f});
}

TEST(CompoundProgress, StepsThatReportOnlyTheirEndStillAdvance) {
  // One volume trimmed in one go reports 100 once; the next does the same.
  RecordingProgress parent;
  CompoundProgress progress(&parent, 3);
  Feed(progress, {100, 100, 100});
  ExpectSeen(parent, {33.3f, 66.7f, 100});
}

TEST(CompoundProgress, NextStepMarksABoundaryTheReportsDoNotShow) {
  RecordingProgress parent;
  CompoundProgress progress(&parent, 2);
  Feed(progress, {40, 80});
  // 90 is above 80, so it would otherwise count as the same step and give 45; after the call it
  // gives (100 + 90) / 2 = 95.
  progress.NextStep();
  Feed(progress, {90});
  ExpectSeen(parent, {20, 40, 95});
}

TEST(CompoundProgress, NeverReportsBeyondTheLastStep) {
  RecordingProgress parent;
  CompoundProgress progress(&parent, 2);
  // The third 100 stays in the last step, so the 50 gives (100 + 50) / 2 = 75.
  Feed(progress, {100, 100, 100, 50});
  ExpectSeen(parent, {50, 100, 100, 75});
}

TEST(CompoundProgress, PassesTheParentsStopRequestBack) {
  RecordingProgress parent;
  CompoundProgress progress(&parent, 2);
  EXPECT_TRUE(progress.SetProgress(10));
  parent.answer = false;
  EXPECT_FALSE(progress.SetProgress(20));
}
