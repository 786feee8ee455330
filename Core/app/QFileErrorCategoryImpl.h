#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// Values of QFileDevice::FileError.
class QFileErrorCategoryImpl final : public ErrorCategory {
 public:
  constexpr QFileErrorCategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

}  // namespace qel::trestan
