#pragma once
#include "app/Progress.h"

namespace qel::trestan {

// Spreads a run of consecutive sub-operations, each reporting 0..100, over one 0..100
// range of the parent. A report lower than the previous one starts the next
// sub-operation. The overall figure never passes 100: reports are taken within 0..100
// and a run of more sub-operations than announced stays on the last step.
class CompoundProgress : public Progress {
 public:
  CompoundProgress(Progress* parent, int stepCount);

  // Forwards the overall figure and returns the parent's answer (true: stop).
  bool update(float percent) override;

 private:
  Progress* parent;  // not owned
  int stepCount;
  int currentStep = 0;
  float lastPercent = 0.0f;
};

}  // namespace qel::trestan
