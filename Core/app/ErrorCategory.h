#pragma once
#include <QString>

namespace qel::trestan {

// The domain that gives an error code its meaning. Each category exists exactly once
// (see ErrorCategories.h) and is compared by address, never by name.
class ErrorCategory {
 public:
  constexpr ErrorCategory() = default;
  ErrorCategory(const ErrorCategory&) = delete;
  ErrorCategory& operator=(const ErrorCategory&) = delete;

  virtual const char* name() const = 0;
  // Looked up at every call, so the language installed at that moment applies. Never
  // fails: every code gets some text (possibly empty for some categories).
  virtual QString message(int code) const = 0;
  virtual ~ErrorCategory() = default;
};

}  // namespace qel::trestan
