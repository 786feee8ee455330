#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qel::zazorucore {

// One reported health attribute, whatever the bus. `kind` says what the value means across
// buses and vendors; the health getters and display templates work on kinds only.
struct SmartAttributeRecord {
  std::string name;
  std::string valueText;
  int id = -1;                 // ATA attribute number; -1 for records built from NVMe logs
  uint16_t flags = 0;          // ATA attribute status flags
  uint8_t normalized = 255;
  uint64_t raw = ~uint64_t{0};
  uint64_t rawHigh = 0;        // bits 64-127 of a 128-bit counter
  uint8_t worst = 255;
  std::vector<uint64_t> rawParts;
  int category = 0;            // SmartAttributeCategory
  int kind = 0;                // 1..286, 0 = no kind
};

enum SmartAttributeCategory : int {
  SMART_CATEGORY_NONE = 0,
  SMART_CATEGORY_ENDURANCE = 1,
  SMART_CATEGORY_FUNCTIONALITY = 2,
  SMART_CATEGORY_INFORMATION = 3,
};

// "Endurance", "Functionality", "Information"; the empty text for any other number.
const char* SmartAttributeCategoryName(int category);

// Length in characters of the longest name in the list; 0 for an empty list.
uint32_t GetLongestAttributeNameLength(const std::vector<SmartAttributeRecord>& records);

}  // namespace qel::zazorucore
