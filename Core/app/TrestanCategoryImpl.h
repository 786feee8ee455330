#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// The application's own codes, texts from ErrorHandler.
class TrestanCategoryImpl final : public ErrorCategory {
 public:
  constexpr TrestanCategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

}  // namespace qel::trestan
