#pragma once
// Owns one BSTR made by SysAllocString: the names handed to WMI.
#include "oleauto.h"

namespace hostlib {

class ScopedBstr {
 public:
  // Throws std::bad_alloc when the string cannot be made.
  explicit ScopedBstr(const OLECHAR* text);
  ~ScopedBstr();
  ScopedBstr(const ScopedBstr&) = delete;
  ScopedBstr& operator=(const ScopedBstr&) = delete;

  // Frees the string held before; throws std::bad_alloc when the new one cannot be made.
  void reset(const OLECHAR* text);
  BSTR get() const { return bstr_; }

 private:
  BSTR bstr_ = nullptr;
};

}  // namespace hostlib
