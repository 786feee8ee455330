#pragma once

namespace qel::zazorucore {

// Progress sink of long drive operations. SetProgress takes 0..100 and answers true to
// continue, false when the caller asks to stop at the next step boundary.
class QELProgress {
 public:
  virtual bool SetProgress(float percent) = 0;
  virtual ~QELProgress() = default;
};

}  // namespace qel::zazorucore
