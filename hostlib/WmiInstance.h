#pragma once
// Reads the properties of one WMI instance. A property WMI does not deliver reads as
// absent (empty text, 0, not a boolean); Get's result is not examined.
#include <cstdint>
#include <optional>
#include <string>

#include "oleauto.h"
#include "wbemidl.h"

namespace hostlib {

class WmiInstance {
 public:
  explicit WmiInstance(IWbemClassObject* object) : object_(object) {}

  std::string text(const OLECHAR* name) const;
  int32_t integer(const OLECHAR* name) const;
  // The decimal of the low 16 bits of an integer property.
  std::string low16Decimal(const OLECHAR* name) const;
  std::optional<bool> boolean(const OLECHAR* name) const;
  // The value itself, for the caller to clear; VT_EMPTY when nothing was delivered.
  void read(const OLECHAR* name, VARIANT& value) const;

 private:
  IWbemClassObject* object_;
};

// Clears a VARIANT when it goes out of scope.
class VariantGuard {
 public:
  VariantGuard() { VariantInit(&value_); }
  ~VariantGuard() { VariantClear(&value_); }
  VariantGuard(const VariantGuard&) = delete;
  VariantGuard& operator=(const VariantGuard&) = delete;
  VARIANT& value() { return value_; }

 private:
  VARIANT value_;
};

}  // namespace hostlib
