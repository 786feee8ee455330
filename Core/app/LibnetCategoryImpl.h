#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// The update-server client's text for one of its result codes, or null when it has none.
using LibnetErrorText = const char* (*)(int code);

// Result codes of the update-server client, with the texts of its LibNet_strerror.
class LibnetCategoryImpl final : public ErrorCategory {
 public:
  constexpr LibnetCategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

// Replaces the text function (tests); null removes it. Safe to call from any thread.
void setLibnetErrorText(LibnetErrorText function);

}  // namespace qel::trestan
