#pragma once
#include "app/ProgressListener.h"

namespace qel::trestan {

// A listener for an operation over all drives; the core treats one as a foreground
// listener.
class AllDrivesProgressListener : public ProgressListener {
  Q_OBJECT

 public:
  using ProgressListener::ProgressListener;
};

}  // namespace qel::trestan
