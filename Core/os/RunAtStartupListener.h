#pragma once
#include "app/ProgressListener.h"

namespace qel::trestan {

// The settings page's receiver of the run-at-logon query.
class RunAtStartupListener : public ProgressListener {
  Q_OBJECT

 public:
  using ProgressListener::ProgressListener;

 signals:
  void queryResult(bool isEnabled);
};

}  // namespace qel::trestan
