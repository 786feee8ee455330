/*
 * Maps attribute category numbers to display labels and measures the widest attribute name in a
 * list, for lining up report columns.
 */
#include "smart/SmartAttributeRecord.h"

#include <algorithm>

namespace qel::zazorucore {

const char* SmartAttributeCategoryName(int category) {
  switch (category) {
    case SMART_CATEGORY_ENDURANCE: return "Endurance";
    case SMART_CATEGORY_FUNCTIONALITY: return "Functionality";
    case SMART_CATEGORY_INFORMATION: return "Information";
    default: return "";
  }
}

namespace {
// Names are UTF-8; reports align columns by characters, not bytes.
uint32_t CharacterCount(const std::string& text) {
  return static_cast<uint32_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes look like 10xxxxxx, so leaving them out counts each code point
    // once: C3 A9 is two bytes but counts as 1.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}
}  // namespace

uint32_t GetLongestAttributeNameLength(const std::vector<SmartAttributeRecord>& records) {
  uint32_t longest = 0;
  for (const auto& record : records) longest = std::max(longest, CharacterCount(record.name));
  return longest;
}

}  // namespace qel::zazorucore
