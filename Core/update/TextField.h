#pragma once
#include <cstddef>
#include <cstring>

namespace qel::trestan {

// How many bytes of text fit into a field of at most limit bytes without cutting a UTF-8
// character in two: a cut that would fall inside a character moves back to its start.
inline size_t Utf8FieldLength(const char* text, size_t limit) {
  if (!text) return 0;
  size_t length = strnlen(text, limit);
  if (length < limit || text[length] == '\0') return length;
  // The cut falls before text[length]; if that byte continues a character, drop the part.
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return length;
}

}  // namespace qel::trestan
