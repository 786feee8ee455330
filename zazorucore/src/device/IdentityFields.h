#pragma once
// Identity texts taken from bytes a drive supplies.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qel::zazorucore::IdentityFields {

// The bytes of a fixed field up to its first zero byte.
std::string Text(const uint8_t* bytes, size_t length);
// Without white space at either end, as the IDENTIFY text routines drop it.
std::string Trimmed(std::string text);
// A text that may become part of a file name or a server path: every character outside
// A-Z, a-z, 0-9, '_', '.' and '-' becomes '_'.
std::string FileNameSafe(std::string text);

}  // namespace qel::zazorucore::IdentityFields
