/*
 * Names, classifies and decodes the SMART attributes of SATA drives. SelectAtaSmartTable picks one
 * of the built-in tables from a drive's IDENTIFY data; the two Apply functions then walk the 30
 * slots of a SMART block and append a record or threshold for each slot in use that the table does
 * not hide. Lookups end in one linear search that falls back to an "Unknown" entry, so an id
 * without an entry is still shown. The tables are built on first use and live until the program
 * ends, which is why they are handed out by reference and pointer.
 */
#include "smart/AtaSmartTable.h"

#include <cstring>

namespace qel::zazorucore {

namespace {

// Layout of a SMART block: 30 slots of 12 bytes after a 2-byte header. The last slot starts at 2 +
// 12 * 29 = 350 and ends at byte 361, inside the 512-byte block.
constexpr int kEntryCount = 30;
constexpr int kEntrySize = 12;
constexpr int kFirstEntry = 2;

// Visible, printed as a 48-bit number, with category 0 and kind 0. Kind 0 lies outside the
// catalogue, which answers it with an empty template and explanation.
AtaSmartTableEntry Terminator() { return {0, "Unknown", FormatU48, false, 0, 0}; }

// Entry with the default formatter.
AtaSmartTableEntry E(uint8_t id, const char* name, int category, int kind, bool hidden = false) {
  return {id, name, FormatU48, hidden, category, kind};
}
// Variant for entries with their own formatter. It takes no hidden flag, so a hidden entry with a
// special formatter has to be written as a plain aggregate, as id 249 in DefaultSata is.
AtaSmartTableEntry E(uint8_t id, const char* name, AtaSmartFormatter f, int category, int kind) {
  return {id, name, f, false, category, kind};
}
constexpr bool kHidden = true;

// The kind for id 194 is the one difference between the two tables built from this list. Kinds 286
// and 131 share the same template, so the choice changes the explanation shown, not the value
// text.
std::vector<AtaSmartTableEntry> RwaeEntries(int temperatureKind) {
  return {
      E(9, "Power-On Hours Count", 3, 139),
      E(12, "Device Power Cycle Count", 3, 140),
      E(167, "SSD Protect Mode", FormatProtectMode, 1, 122),
      E(168, "SATA PHY Error Count", 2, 213),
      E(169, "Bad Block Count", 2, 124),
      E(173, "Erase Count", FormatU8, 1, 216),
      E(192, "Unexpected Power Loss Count", 2, 217),
      E(194, "Temperature", FormatMinMax, 3, temperatureKind),
      E(241, "Host Writes", 1, 221),
  };
}

// Shared list for WL4 and WL4D, which disagree just on the meaning of id 233. The entry is passed
// in so that it keeps its place in the list.
std::vector<AtaSmartTableEntry> Wl4Entries(const AtaSmartTableEntry& entry233) {
  return {
      E(1, "Raw Read Error Rate", 3, 225),
      E(5, "Reallocated Block Count", 2, 138),
      E(9, "Power-on Hours Count", 3, 139),
      E(12, "Power Cycle Count", 3, 140),
      E(13, "ECC Rate", 3, 225),
      E(173, "Normalized Media Wear Out", FormatHex32x16, 1, 226),
      E(175, "SSD Failure Mode Status", FormatHex16x3, 0, 227),
      E(179, "Used Reserved Block Count", FormatHex48, 2, 228),
      E(180, "Unused Reserved Block Count", FormatHex48, 2, 228),
      E(181, "Program Fail Count", FormatU32, 2, 12),
      E(182, "Erase Fail Count", FormatU32, 2, 13),
      E(183, "SATA Downshift Count", FormatU32, 2, 142),
      E(184, "End-to-End Error Detection Count", FormatU32, 2, 14),
      E(187, "Reported Uncorrectable", 2, 129),
      E(190, "Airflow Temperature", FormatMinMax, 3, 135),
      E(192, "Unexpected Power Loss Count", 2, 217),
      E(194, "Drive Temperature", FormatMinMax, 3, 131),
      E(195, "Uncorrectable Error Counr", FormatU16, 3, 229),
      E(196, "Reallocation Event Count", FormatU32, 2, 18),
      E(197, "Current Pending Sector", FormatU32, 2, 143),
      E(198, "Offline Scan Uncorrectable LBA Count", FormatU32, 3, 230),
      E(199, "CRC Error Count", FormatU56, 2, 144),
      E(201, "Volatile Memory Backup Source Failure", 2, 231),
      E(202, "Exception Mode Status", 2, 232),
      E(232, "Available Reserved Space", 1, 110),
      entry233,
      E(234, "Thermal Throttle Status", 3, 27),
      E(241, "Total Host Writes", 1, 146),
      E(242, "Total Host Reads", 1, 147),
      E(243, "Refresh Count", 3, 134),
      E(245, "Percent Drive Life Remaining", 3, 233),
      E(249, "NAND Writes", 1, 63),
  };
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// IDENTIFY strings hold the first character in the high byte of each word.
std::string IdentifyText(const uint8_t* identify, int byteOffset, int length) {
  // Swaps the bytes of each word: 'T' '0' 'G' 'T' in the data becomes "0TTG". The length must be
  // even, since characters are written in pairs. Padding is kept, which does no harm to the
  // substring tests made on the result.
  std::string text(length, '\0');
  for (int i = 0; i < length; i += 2) {
    text[i] = static_cast<char>(identify[byteOffset + i + 1]);
    text[i + 1] = static_cast<char>(identify[byteOffset + i]);
  }
  return text;
}

// Byte offsets into the IDENTIFY data, twice the word numbers: the revision starts at word 23 and
// the model at word 27. The buffer must hold at least 54 + 40 = 94 bytes.
constexpr int kRevisionOffset = 46, kRevisionLength = 8;
constexpr int kModelOffset = 54, kModelLength = 40;

}  // namespace

// The terminator is added here so that no list has to carry it. It must stay last: Find stops at
// the first id 0 and would not see entries behind it.
AtaSmartTable::AtaSmartTable(std::vector<AtaSmartTableEntry> list) : entries(std::move(list)) {
  entries.push_back(Terminator());
}

const AtaSmartTableEntry& AtaSmartTable::Find(const AtaSmartTable* table, uint8_t id) {
  // Static because the function returns a reference, which must outlive the call.
  static const AtaSmartTableEntry kUnknown = Terminator();
  if (table == nullptr) return kUnknown;
  // The first match wins if an id is listed twice. An id the table lacks runs on to the
  // terminator, so a single test covers both the hit and the miss.
  for (const auto& entry : table->entries)
    if (entry.id == id || entry.id == 0) return entry;
  return kUnknown;
}

bool AtaSmartTable::IsHidden(const AtaSmartTable* table, uint8_t id) { return Find(table, id).hidden; }
std::string AtaSmartTable::Name(const AtaSmartTable* table, uint8_t id) { return Find(table, id).name; }
int AtaSmartTable::Category(const AtaSmartTable* table, uint8_t id) { return Find(table, id).category; }
int AtaSmartTable::Kind(const AtaSmartTable* table, uint8_t id) { return Find(table, id).kind; }

// The text buffer needs ATA_SMART_VALUE_TEXT_SIZE bytes and the input 7 readable bytes, as the
// widest formatter uses that many. Parts are appended, so the caller passes an empty vector for
// each attribute.
void AtaSmartTable::Format(const AtaSmartTable* table, char* text, uint8_t id, const uint8_t* bytes, uint64_t* raw,
                           std::vector<uint64_t>* rawParts, LogCallback log) {
  Find(table, id).formatter(text, bytes, raw, rawParts);
}

// Fallback table for drives that no rule in SelectAtaSmartTable matches. Its hidden entries are
// there to suppress attributes: deleting one would not drop the attribute but make it appear as
// "Unknown".
const AtaSmartTable& AtaSmartTable::DefaultSata() {
  static const AtaSmartTable table({
      E(1, "Read Error Rate", 2, 223),
      E(2, "Throughput Performance", 3, 113, kHidden),
      E(3, "Spin Up Time", 3, 136, kHidden),
      E(4, "Start Stop Time", 3, 137),
      E(5, "Re-Allocated Sector Count", 2, 138, kHidden),
      E(7, "Seek Error Rate", 2, 116, kHidden),
      E(8, "Seek Time Performance", 2, 117, kHidden),
      E(9, "Power-On Hours Count", 3, 139),
      E(10, "Spin Retry Count", 3, 119, kHidden),
      E(12, "Device Power Cycle Count", 3, 140),
      E(167, "SSD Protect Mode", FormatProtectMode, 1, 122),
      E(168, "SATA PHY Error Count", 2, 213),
      E(169, "Bad Block Count", 2, 124),
      E(170, "Max Bad Block Count", 2, 125, kHidden),
      E(173, "Erase Count (User Data)", FormatU8, 1, 216),
      E(174, "Erase Count (System Data)", 1, 127),
      E(175, "Bad Cluster Count", 0, 0, kHidden),
      E(187, "Reported Uncorrectable", 2, 129),
      E(192, "Unexpected Power Loss Count", 2, 217),
      E(194, "Temperature", FormatMinMax, 3, 131),
      E(197, "Current Pending Sector Count", 3, 132, kHidden),
      E(232, "Power Loss Protection", 2, 145),
      E(240, "Write Head", 3, 133, kHidden),
      E(241, "Host Writes", 1, 221),
      E(242, "Host Reads", 1, 147),
      E(243, "Refresh Count", 3, 134),
      {249, "(Non-dislosure)", FormatU56, kHidden, 1, 63},
  });
  return table;
}

const AtaSmartTable& AtaSmartTable::RwaeFamily() {
  static const AtaSmartTable table(RwaeEntries(286));
  return table;
}

const AtaSmartTable& AtaSmartTable::GP855() {
  // The GP855's temperature is read from the normalised value (100 minus degrees Celsius).
  static const AtaSmartTable table(RwaeEntries(131));
  return table;
}

// A short table does not shorten the output: other ids the drive reports still become records,
// named "Unknown".
const AtaSmartTable& AtaSmartTable::ZeroTtgFamily() {
  static const AtaSmartTable table({
      E(167, "SSD Protect Mode", FormatProtectMode, 1, 122),
      E(232, "Power Loss Protection", 2, 145),
      E(241, "Total Host Writes", 1, 146),
      E(249, "NAND Writes", 1, 63),
  });
  return table;
}

// Here id 233 has kind 111, whose template shows the normalised value as life left in percent.
const AtaSmartTable& AtaSmartTable::WL4() {
  static const AtaSmartTable table(Wl4Entries(E(233, "Media Wearout Indicator", 1, 111)));
  return table;
}

// Here id 233 has kind 146, whose template shows the raw value as GiB written.
const AtaSmartTable& AtaSmartTable::WL4D() {
  static const AtaSmartTable table(Wl4Entries(E(233, "Number of Write Count", 1, 146)));
  return table;
}

// The first matching rule wins, so the order matters: a "0TTG" revision decides before the model
// is looked at. The result is not null.
const AtaSmartTable* SelectAtaSmartTable(const uint8_t* identify, LogCallback log) {
  std::string model = IdentifyText(identify, kModelOffset, kModelLength);
  std::string revision = IdentifyText(identify, kRevisionOffset, kRevisionLength);
  if (Contains(revision, "0TTG")) return &AtaSmartTable::ZeroTtgFamily();
  // Both parts must occur in the model. The fifth revision character then separates the two
  // variants; index 4 is valid because IdentifyText returns exactly the 8 characters asked for.
  if (Contains(model, "BRENMOR") && Contains(model, "WL4"))
    return revision[4] == 'D' ? &AtaSmartTable::WL4D() : &AtaSmartTable::WL4();
  if (Contains(model, "GP855")) return &AtaSmartTable::GP855();
  if (Contains(revision, "RWAE")) return &AtaSmartTable::RwaeFamily();
  return &AtaSmartTable::DefaultSata();
}

namespace {
// The entries of a SMART block that become records: a non-zero id the table does not hide.
template <typename Visit>
void ForEachShownEntry(const AtaSmartTable* table, const uint8_t* block, Visit visit) {
  // Visits slots in block order, which becomes the order of the output.
  for (int i = 0; i < kEntryCount; ++i) {
    const uint8_t* entry = block + kFirstEntry + kEntrySize * i;
    // An id of 0 marks an unused slot, and the scan goes on because used slots may follow it. The
    // lookup answers "not hidden" for unknown ids and for a null table.
    if (entry[0] == 0 || AtaSmartTable::IsHidden(table, entry[0])) continue;
    visit(entry);
  }
}
}  // namespace

void ApplyAtaSmartTable(const AtaSmartTable* table, const uint8_t* smartData, std::vector<SmartAttributeRecord>* out,
                        LogCallback log) {
  ForEachShownEntry(table, smartData, [&](const uint8_t* entry) {
    // A fresh record for each entry, since the formatter appends to rawParts.
    SmartAttributeRecord record;
    uint8_t id = entry[0];
    char text[ATA_SMART_VALUE_TEXT_SIZE] = {};
    // Bytes 5 to 11 of the entry: the 6-byte raw field and the byte after it.
    AtaSmartTable::Format(table, text, id, entry + 5, &record.raw, &record.rawParts, log);
    record.name = AtaSmartTable::Name(table, id);
    record.valueText = text;
    record.id = id;
    // Little-endian: bytes 32 00 give 0x0032.
    record.flags = static_cast<uint16_t>(entry[1] | (entry[2] << 8));
    record.normalized = entry[3];
    record.worst = entry[4];
    record.category = AtaSmartTable::Category(table, id);
    record.kind = AtaSmartTable::Kind(table, id);
    // Appends without clearing, so earlier contents of the vector stay.
    out->push_back(std::move(record));
  });
}

void ApplyAtaSmartThresholds(const AtaSmartTable* table, const uint8_t* thresholdData, std::vector<SmartThreshold>* out,
                             LogCallback log) {
  // Threshold slots have the same size and position but hold the threshold in byte 1. The same
  // filter is used, so an attribute hidden in the data is hidden here too.
  ForEachShownEntry(table, thresholdData, [&](const uint8_t* entry) { out->push_back({entry[0], entry[1]}); });
}

}  // namespace qel::zazorucore
