#include "app/SubProgress.h"

#include "app/ProgressPercent.h"

namespace qel::trestan {

bool SubProgress::SetProgress(float percent) {
  return parent->SetProgress(from + (to - from) * boundedPercent(percent) / 100.0f);
}

}  // namespace qel::trestan
