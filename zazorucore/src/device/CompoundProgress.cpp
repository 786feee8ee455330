#include "device/CompoundProgress.h"

namespace qel::zazorucore {

CompoundProgress::CompoundProgress(QELProgress* parent, int stepCount)
    : parent(parent), stepCount(stepCount < 1 ? 1 : stepCount) {}

void CompoundProgress::Advance() {
  // Never run past the last step: a sub-operation that reports once too often must not
  // push the overall figure beyond 100.
  if (currentStep < stepCount - 1) ++currentStep;
}

void CompoundProgress::NextStep() {
  Advance();
  lastPercent = 0.0f;
}

bool CompoundProgress::SetProgress(float percent) {
  // A sub-operation that finished at 100 is followed by the next one even when that one's
  // first report is 100 as well (a volume trimmed in one go).
  if (percent < lastPercent || lastPercent >= 100.0f) Advance();
  lastPercent = percent;
  float overall = currentStep * 100.0f / stepCount + percent / stepCount;
  return parent->SetProgress(overall);
}

}  // namespace qel::zazorucore
