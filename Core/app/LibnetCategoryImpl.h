#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// The update-server client's text for one of its result codes, or null when it has none.
using LibnetErrorText = const char* (*)(int code);

// Result codes of the update-server client. The client library hands its text function
// in when it is set up (LibNet_strerror), so the application core does not depend on it.
class LibnetCategoryImpl final : public ErrorCategory {
 public:
  constexpr LibnetCategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

// Installs the client's text function; null removes it. Safe to call from any thread.
void setLibnetErrorText(LibnetErrorText function);

}  // namespace qel::trestan
