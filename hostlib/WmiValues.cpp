#include "WmiValues.h"

#include <stdexcept>

#include "windows.h"

namespace hostlib {

std::string WideToUtf8(const WCHAR* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<size_t>(size), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr) != size)
    throw std::runtime_error("Failed in WcharToMultiByte");
  out.resize(static_cast<size_t>(size) - 1);
  return out;
}

std::string TextOf(const VARIANT& value) { return value.vt == VT_BSTR ? WideToUtf8(value.bstrVal) : std::string(); }

int32_t IntegerOf(const VARIANT& value) {
  switch (value.vt) {
    case VT_I4:
      return value.lVal;
    case VT_UI4:
      return static_cast<int32_t>(value.ulVal);
    case VT_INT:
      return value.intVal;
    case VT_UINT:
      return static_cast<int32_t>(value.uintVal);
    case VT_I2:
      return value.iVal;
    case VT_UI2:
      return value.uiVal;
    case VT_I1:
      return value.cVal;
    case VT_UI1:
      return value.bVal;
    default:
      return 0;
  }
}

std::optional<bool> BooleanOf(const VARIANT& value) {
  if (value.vt != VT_BOOL) return std::nullopt;
  return value.boolVal == VARIANT_TRUE;
}

bool Delivered(const VARIANT& value) { return value.vt != VT_EMPTY; }

std::vector<std::string> StringListOf(const VARIANT& value) {
  std::vector<std::string> texts;
  const VARTYPE element = value.vt & ~VT_ARRAY;
  if (!(value.vt & VT_ARRAY) || (element != VT_BSTR && element != VT_VARIANT) || !value.parray ||
      SafeArrayGetDim(value.parray) != 1)
    return texts;
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(value.parray, &data)) || !data) return texts;
  const ULONG count = value.parray->rgsabound[0].cElements;
  try {
    for (ULONG i = 0; i < count; ++i) {
      texts.push_back(element == VT_BSTR ? WideToUtf8(static_cast<BSTR*>(data)[i])
                                         : TextOf(static_cast<VARIANT*>(data)[i]));
    }
  } catch (...) {
    SafeArrayUnaccessData(value.parray);
    throw;
  }
  SafeArrayUnaccessData(value.parray);
  return texts;
}

void ClassifyAddresses(NetworkAdapterInfo& adapter) {
  auto isIpv6 = [](const std::string& a) { return a.find(':') != std::string::npos; };
  for (const std::string& a : adapter.addresses) (isIpv6(a) ? adapter.ipv6 : adapter.ipv4) = a;
  const auto& all = adapter.addresses;
  if (all.size() > 2 || (all.size() == 2 && isIpv6(all[0]) == isIpv6(all[1]))) {
    adapter.ipv4 = "multiple";
    adapter.ipv6 = "multiple";
  }
}

}  // namespace hostlib
