#pragma once
#include "app/Progress.h"

namespace qel::trestan {

// Progress nobody watches: never asks to stop.
class NullProgress : public Progress {
 public:
  bool update(float) override { return false; }
};

}  // namespace qel::trestan
