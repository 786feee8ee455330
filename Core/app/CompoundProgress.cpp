/*
 * Maps each step's own percentage onto its equal share of the parent's range, moving on when a
 * report falls below the previous one.
 */
#include "app/CompoundProgress.h"

#include "app/ProgressPercent.h"

namespace qel::trestan {

CompoundProgress::CompoundProgress(Progress* parent, int stepCount)
    : parent(parent), stepCount(stepCount < 1 ? 1 : stepCount) {}

bool CompoundProgress::update(float percent) {
  percent = boundedPercent(percent);
  if (lastPercent > percent && currentStep < stepCount - 1) ++currentStep;
  lastPercent = percent;
  // With 4 steps, 50 in the second gives 25 + 12.5 = 37.5.
  return parent->update(currentStep * 100.0f / stepCount + percent / stepCount);
}

}  // namespace qel::trestan
