#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// C library error numbers; the texts are not translated.
class GenericCategoryImpl final : public ErrorCategory {
 public:
  constexpr GenericCategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

}  // namespace qel::trestan
