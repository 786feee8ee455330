#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "smart/AtaSmartFormatters.h"
#include "common/LogCallback.h"
#include "smart/SmartAttributeRecord.h"
#include "smart/SmartThreshold.h"

namespace qel::zazorucore {

struct AtaSmartTableEntry {
  uint8_t id;  // ATA attribute number
  std::string name;
  AtaSmartFormatter formatter;
  bool hidden;
  int category;
  int kind;
};

// The named, categorised attributes of one family of the maker's SATA drives. The last
// entry is the terminator (id 0, "Unknown"), which also answers for ids the table lacks.
// Lookups take a table pointer; a null table (drives without a table) answers as an empty one.
class AtaSmartTable {
 public:
  explicit AtaSmartTable(std::vector<AtaSmartTableEntry> entries);

  const std::vector<AtaSmartTableEntry>& Entries() const { return entries; }

  static bool IsHidden(const AtaSmartTable* table, uint8_t id);
  static std::string Name(const AtaSmartTable* table, uint8_t id);
  static int Category(const AtaSmartTable* table, uint8_t id);
  static int Kind(const AtaSmartTable* table, uint8_t id);
  // Prints the raw bytes (from byte 5 of the entry) with the entry's formatter.
  static void Format(const AtaSmartTable* table, char* text, uint8_t id, const uint8_t* bytes, uint64_t* raw,
                     std::vector<uint64_t>* rawParts, LogCallback log);

  static const AtaSmartTable& DefaultSata();
  static const AtaSmartTable& RwaeFamily();
  static const AtaSmartTable& GP855();
  static const AtaSmartTable& ZeroTtgFamily();
  static const AtaSmartTable& WL4();
  static const AtaSmartTable& WL4D();

 private:
  static const AtaSmartTableEntry& Find(const AtaSmartTable* table, uint8_t id);

  std::vector<AtaSmartTableEntry> entries;
};

inline constexpr size_t ATA_SMART_BLOCK_SIZE = 512;

// The table for a drive, chosen by the model and firmware revision of its IDENTIFY data.
const AtaSmartTable* SelectAtaSmartTable(const uint8_t* identify, LogCallback log);

// Turns a 512-byte SMART READ DATA block into records (skipping empty and hidden entries).
void ApplyAtaSmartTable(const AtaSmartTable* table, const uint8_t* smartData,
                        std::vector<SmartAttributeRecord>* out, LogCallback log);
// The same for a SMART READ THRESHOLDS block.
void ApplyAtaSmartThresholds(const AtaSmartTable* table, const uint8_t* thresholdData,
                             std::vector<SmartThreshold>* out, LogCallback log);

}  // namespace qel::zazorucore
