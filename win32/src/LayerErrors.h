#pragma once
// The layer's own error codes, for what only the simulated machine can fail at. They carry
// the customer bit that Windows leaves to applications, so no system code reads as one of
// them; FormatMessageW knows their texts.
#include "windows.h"

namespace win32impl {

// The simulated machine could not be opened: its folder or description is missing, cannot
// be read or does not parse (what is wrong with which file goes to standard error).
inline constexpr DWORD kErrorMachineUnavailable = APPLICATION_ERROR_MASK | 0x1;

}  // namespace win32impl
