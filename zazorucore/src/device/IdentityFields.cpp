/*
 * Builds strings from raw drive bytes in independent steps: cut at the zero byte, trim, then
 * replace unsuitable characters.
 */
#include "device/IdentityFields.h"

#include <cstring>
#include <vector>

#include "device/IdentifyText.h"

namespace qel::zazorucore::IdentityFields {
namespace {

bool IsFileNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '-';
}

}  // namespace

std::string Text(const uint8_t* bytes, size_t length) {
  const char* chars = reinterpret_cast<const char*>(bytes);
  // strnlen stops at length, so a completely filled field without a zero byte is not read past its
  // end.
  return std::string(chars, strnlen(chars, length));
}

std::string Trimmed(std::string text) {
  // Trim needs a writable, terminated array.
  std::vector<char> chars(text.begin(), text.end());
  chars.push_back('\0');
  Trim(chars.data());
  return std::string(chars.data());
}

std::string FileNameSafe(std::string text) {
  for (char& c : text) {
    if (!IsFileNameCharacter(c)) c = '_';
  }
  return text;
}

}  // namespace qel::zazorucore::IdentityFields
