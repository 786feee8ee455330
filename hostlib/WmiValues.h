#pragma once
// What the queries make of the values WMI hands over. A value of another type than the one
// expected reads as empty text, 0 or "not a boolean"; nothing here trusts a value's shape
// beyond its VARIANT type.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HostRecords.h"
#include "oleauto.h"

namespace hostlib {

// UTF-16 up to its terminator as UTF-8; empty for null or empty text. Throws
// std::runtime_error("Failed in WcharToMultiByte") when the conversion fails half-way.
std::string WideToUtf8(const WCHAR* text);
// A VT_BSTR's text; "" for any other value.
std::string TextOf(const VARIANT& value);
// An integer value as 32 bits; 0 for null, absent and non-integer values.
int32_t IntegerOf(const VARIANT& value);
// A VT_BOOL: true only for VARIANT_TRUE; empty for a value that is not a boolean.
std::optional<bool> BooleanOf(const VARIANT& value);
// False when WMI delivered nothing at all (VT_EMPTY).
bool Delivered(const VARIANT& value);
// The non-empty texts of a one-dimensional array of strings (or of variants holding strings),
// in order; empty for anything else, also when the array's data cannot be accessed.
std::vector<std::string> StringListOf(const VARIANT& value);
// ipv4 and ipv6 from the adapter's addresses: one of each kind stays in its field; two of
// one kind, or more than two, give "multiple" in both.
void ClassifyAddresses(NetworkAdapterInfo& adapter);

}  // namespace hostlib
