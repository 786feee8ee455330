#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "common/LogCallback.h"

namespace qel::zazorucore {

// How one row of a printer table is printed.
enum NvmeFieldKind : int32_t {
  NVME_FIELD_IGNORED = 0,
  NVME_FIELD_RESERVED = 1,        // reserved byte range: nothing when all 0, else "Fail"
  NVME_FIELD_BYTES = 2,           // bytes as hex pairs
  NVME_FIELD_ASCII = 3,           // text between apostrophes
  NVME_FIELD_NUMBER = 4,          // decimal
  NVME_FIELD_POWER = 5,           // power state maximum power
  NVME_FIELD_HEX = 6,             // hexadecimal
  NVME_FIELD_CONTAINER = 7,       // bit-field container, its sub-fields follow
  NVME_FIELD_COUNT = 8,           // zero-based count: value + add
  NVME_FIELD_POWER_OF_TWO = 9,    // 2 ^ (value + add)
  NVME_FIELD_RESERVED_BITS = 10,  // reserved bits of the container
  NVME_FIELD_SUBFIELD = 11,       // bits high:low of the container + add
  NVME_FIELD_SUBFIELD2 = 12,      // as 11
  NVME_FIELD_POWER_OF_TWO_SUBFIELD = 13,
  NVME_FIELD_FLAG = 14,           // "Yes" when the bit is 1
  NVME_FIELD_INVERTED_FLAG = 15,  // "No" when the bit is 1
  NVME_FIELD_HEADING = 16,        // description alone, '#' replaced by the index
  NVME_FIELD_INDENT = 17,
  NVME_FIELD_OUTDENT = 18,
  NVME_FIELD_END = 19,
};

// One row of a printer table. A description may carry a short name after a vertical bar.
// Flag rows name their bit in lowBit (and highBit).
struct NvmeFormatRow {
  int32_t kind;
  const char* name;
  const char* description;
  uint16_t offset;
  uint16_t length;
  uint8_t lowBit;
  uint8_t highBit;
  uint8_t add;
};

inline constexpr uint32_t NVME_IDENTIFY_SIZE = 4096;
// Table selectors of the Identify Controller printer: major version in the upper and minor
// in the lower 16 bits.
inline constexpr int NVME_FORMAT_BASE_1_0 = 0x00010000;
inline constexpr int NVME_FORMAT_EXTENDED_1_2 = 0x00010002;

// Prints one table from `data` into `out`; answers the number of rows of unknown kind.
int FormatOneFI(std::list<std::string>& out, const uint8_t* data, uint32_t size, const NvmeFormatRow* table,
                uint32_t baseOffset, int index);

// Prints Identify Controller with the table that `selector` picks (0 or 0x00010000 base,
// 0x00010002 extended): 0, the number of bad rows, or 1 for an unknown selector.
int NPT_FmtIdController(std::list<std::string>& out, const uint8_t* identify, uint32_t size, int selector);

// The printer's selector for an Identify VER value (major 31:16, minor 15:8).
int NvmeFormatSelectorForVersion(uint32_t ver);

// One line per Identify Controller field. A negative versionOverride prints by the drive's
// own VER. 0, or -24 when the printer refuses.
int FormatIdentifyController(const uint8_t* identify, std::list<std::string>& out, LogCallback log,
                             int versionOverride);

}  // namespace qel::zazorucore
