#pragma once
#include "app/ErrorCategory.h"

namespace qel::trestan {

// Packed OpenSSL error codes; the texts are OpenSSL's own reason texts, not translated.
class OpenSslCategoryImpl final : public ErrorCategory {
 public:
  constexpr OpenSslCategoryImpl() = default;
  const char* name() const override;
  QString message(int code) const override;
};

}  // namespace qel::trestan
