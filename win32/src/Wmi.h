#pragma once
// WMI over the machine's "host" "wmi" data (sim/machine/HostData.h).
#include <nlohmann/json.hpp>

#include "wbemidl.h"

namespace win32impl {

// A new locator with one reference.
IWbemLocator* NewWbemLocator();
// A property's machine value as WMI hands it over: strings as VT_BSTR, numbers as VT_I4,
// booleans as VT_BOOL, null as VT_NULL, lists as arrays of VT_BSTR or VT_I4 (VT_VARIANT when
// mixed). `out` is overwritten; false when a string could not be allocated.
bool VariantFromJson(const nlohmann::ordered_json& value, VARIANT* out);

}  // namespace win32impl
