#include "WmiInstance.h"

#include "ScopedBstr.h"
#include "WmiValues.h"

namespace hostlib {

void WmiInstance::read(const OLECHAR* name, VARIANT& value) const {
  ScopedBstr property(name);
  VariantInit(&value);
  object_->Get(property.get(), 0, &value, nullptr, nullptr);
}

std::string WmiInstance::text(const OLECHAR* name) const {
  VariantGuard v;
  read(name, v.value());
  return TextOf(v.value());
}

int32_t WmiInstance::integer(const OLECHAR* name) const {
  VariantGuard v;
  read(name, v.value());
  return IntegerOf(v.value());
}

std::string WmiInstance::low16Decimal(const OLECHAR* name) const {
  return std::to_string(static_cast<uint16_t>(integer(name)));
}

std::optional<bool> WmiInstance::boolean(const OLECHAR* name) const {
  VariantGuard v;
  read(name, v.value());
  return BooleanOf(v.value());
}

}  // namespace hostlib
