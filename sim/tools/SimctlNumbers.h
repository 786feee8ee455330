#pragma once
// Numbers on simctl's command line: decimal, or hexadecimal after "0x"; nothing else (no sign,
// no exponent, no trailing text, nothing past the field's largest value).
#include <cstdint>
#include <optional>
#include <string>

namespace simctl {

std::optional<uint64_t> ParseNumber(const std::string& text, uint64_t max);
// The number, or a MachineError naming `what` and the allowed range.
uint64_t Number(const std::string& text, uint64_t max, const char* what);

}  // namespace simctl
