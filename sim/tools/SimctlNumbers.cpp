#include "SimctlNumbers.h"

#include "Machine.h"

namespace simctl {

std::optional<uint64_t> ParseNumber(const std::string& text, uint64_t max) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const size_t from = hex ? 2 : 0;
  if (text.size() <= from || text.size() - from > 20) return std::nullopt;
  const uint64_t base = hex ? 16 : 10;
  uint64_t value = 0;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    uint64_t digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<uint64_t>(c - '0');
    else if (hex && c >= 'a' && c <= 'f')
      digit = static_cast<uint64_t>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F')
      digit = static_cast<uint64_t>(c - 'A' + 10);
    else
      return std::nullopt;
    if (digit > max || value > (max - digit) / base) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

uint64_t Number(const std::string& text, uint64_t max, const char* what) {
  if (auto n = ParseNumber(text, max)) return *n;
  throw sim::MachineError(std::string(what) + " \"" + text + "\" is not a number from 0 to " + std::to_string(max));
}

}  // namespace simctl
