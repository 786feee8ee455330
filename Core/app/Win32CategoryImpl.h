#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// Windows error codes: the system's message text, kept whole (with its line end).
class Win32CategoryImpl final : public ErrorCategory {
 public:
  constexpr Win32CategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

}  // namespace qel::trestan
