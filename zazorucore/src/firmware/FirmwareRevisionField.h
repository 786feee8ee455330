#pragma once
// The 8-byte revision field that some NVMe families carry at a fixed place of the image.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qel::zazorucore::FirmwareRevisionField {

inline constexpr size_t kLength = 8;

// The field's exact bytes when the image is longer than its end, else false.
bool Read(const uint8_t* image, int size, size_t offset, std::string* field);
bool StartsWithAny(const std::string& field, const std::vector<std::string>& prefixes);
bool ContainsAny(const std::string& field, const std::vector<std::string>& prefixes);

}  // namespace qel::zazorucore::FirmwareRevisionField
