#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// Device core library statuses: status texts for 0 and below, NVMe completion-status texts above.
class CorelibCategoryImpl final : public ErrorCategory {
 public:
  constexpr CorelibCategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

}  // namespace qel::trestan
