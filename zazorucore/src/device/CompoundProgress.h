#pragma once

#include "device/QELProgress.h"

namespace qel::zazorucore {

// Spreads a run of consecutive sub-operations, each reporting 0..100, over one 0..100
// scale of the parent. A report lower than the previous one, or any report after a
// sub-operation reached 100, starts the next sub-operation; callers that know their
// boundaries may also call NextStep. The parent's answer is passed back, so a stop
// request reaches the sub-operation.
class CompoundProgress : public QELProgress {
 public:
  CompoundProgress(QELProgress* parent, int stepCount);

  bool SetProgress(float percent) override;
  // Starts the next sub-operation explicitly; its reports then count from 0 again.
  void NextStep();

 private:
  void Advance();

  QELProgress* parent;  // not owned
  int stepCount;
  int currentStep = 0;
  float lastPercent = 0.0f;
};

}  // namespace qel::zazorucore
