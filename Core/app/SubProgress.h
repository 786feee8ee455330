#pragma once
#include "device/QELProgress.h"

namespace qel::trestan {

// Maps a device-library operation's 0..100 onto the range from..to of a parent progress,
// and passes the parent's answer back, so that a stop request reaches the operation: a long
// operation run as one step of a longer one can be stopped like any other.
class SubProgress : public zazorucore::QELProgress {
 public:
  SubProgress(zazorucore::QELProgress* parent, float from, float to) : parent(parent), from(from), to(to) {}

  bool SetProgress(float percent) override;

 private:
  zazorucore::QELProgress* parent;  // not owned
  float from;
  float to;
};

}  // namespace qel::trestan
