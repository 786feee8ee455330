/*
 * Turns raw NVMe log pages into lists of SmartAttributeRecord entries. A constant table per page
 * view gives each field's byte offset, width, category and kind, and one shared routine reads a
 * row's bytes, builds the number and prints it as decimal or yes/no. Three of the public decoders
 * walk their table through a filter that drops rows of category SMART_CATEGORY_NONE; the standard
 * health view walks its own table unfiltered, because it also rewrites the temperature. No state
 * is kept between calls, and records are appended in table order.
 */
#include "nvme/NvmeHealthLog.h"

#include <cstdlib>
#include <string>

namespace qel::zazorucore {

namespace {

enum class FieldType { Flag, U8, U16, U32, U48, U64, U128 };

// The offset counts bytes from the start of the page. Rows that are not flags leave the mask at 0,
// since it is read for flag rows alone.
struct DecodeRow {
  const char* name;
  uint16_t offset;
  FieldType type;
  int category;
  int kind;
  uint8_t mask = 0;  // the bit a flag row tests
};

// Starts at the last byte so that the first ends up lowest: bytes 2C 01 give 0x01, then 0x012C =
// 300. Reading byte by byte works at odd offsets and on any host byte order. A count above 8 would
// shift the upper bytes out, which is why 128-bit fields are read in two halves.
uint64_t LittleEndian(const uint8_t* bytes, int count) {
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

int ByteCount(FieldType type) {
  switch (type) {
    case FieldType::Flag:
    case FieldType::U8: return 1;
    case FieldType::U16: return 2;
    case FieldType::U32: return 4;
    case FieldType::U48: return 6;
    case FieldType::U64: return 8;
    case FieldType::U128: return 8;  // the low half; the high half is read separately
  }
  // Reached only by a value outside the enumeration; the field then reads as 0.
  return 0;
}

// Does no bounds check: the page must reach past the row's offset plus its width. A flag is stored
// as 1 or 0, not as the masked bit, so mask 0x08 on byte 0x09 gives raw 1 and "yes".
SmartAttributeRecord Decode(const DecodeRow& row, const uint8_t* data) {
  SmartAttributeRecord record;
  const uint8_t* field = data + row.offset;
  record.name = row.name;
  if (row.type == FieldType::Flag) {
    bool set = (field[0] & row.mask) != 0;
    record.raw = set ? 1 : 0;
    record.valueText = set ? "yes" : "no";
  } else {
    record.raw = LittleEndian(field, ByteCount(row.type));
    // Narrower fields leave rawHigh as the record was constructed, and the text below uses it as
    // the upper half, so that initial value has to be 0.
    if (row.type == FieldType::U128) record.rawHigh = LittleEndian(field + 8, 8);
    record.valueText = Uint128ToDecimal(record.rawHigh, record.raw);
  }
  // Holds the low 64 bits only, even for a 128-bit field.
  record.rawParts = {record.raw};
  record.category = row.category;
  record.kind = row.kind;
  return record;
}

// The table size is deduced from the array, so adding a row needs no change here.
template <size_t N>
void DecodeShown(std::vector<SmartAttributeRecord>& out, const uint8_t* data, const DecodeRow (&table)[N]) {
  for (const auto& row : table)
    if (row.category != SMART_CATEGORY_NONE) out.push_back(Decode(row, data));
}

using T = FieldType;

// The first five rows test separate bits of the same byte 0: a value of 0x09 gives "yes" for the
// first and fourth rows and "no" for the other three.
const DecodeRow kStandard[] = {
    {"Available spare space below threshold", 0, T::Flag, 1, 148, 0x01},
    {"Temperature critical", 0, T::Flag, 1, 149, 0x02},
    {"Reliability degraded", 0, T::Flag, 1, 150, 0x04},
    {"Media placed in read-only mode", 0, T::Flag, 1, 151, 0x08},
    {"Volatile memory backup device failed", 0, T::Flag, 1, 152, 0x10},
    {"Temperature (Celsius)", 1, T::U16, 3, 153},
    {"Remaining spare capacity (%)", 3, T::U8, 1, 154},
    {"Remaining spare capacity threshold (%)", 4, T::U8, 1, 155},
    {"Life used (%)", 5, T::U8, 1, 156},
    {"Units read (x1000 512 blocks)", 32, T::U128, 1, 157},
    {"Units written (x1000 512 blocks)", 48, T::U128, 1, 158},
    {"Number of host reads", 64, T::U128, 1, 159},
    {"Number of host writes", 80, T::U128, 1, 160},
    {"Controller busy time (minutes)", 96, T::U128, 3, 161},
    {"Power cycles", 112, T::U128, 3, 162},
    {"Power on hours", 128, T::U128, 3, 163},
    {"Unsafe shutdowns", 144, T::U128, 2, 164},
    {"Media errors", 160, T::U128, 2, 165},
    {"Number of error log entries", 176, T::U128, 2, 166},
};

// Reads the same page as the standard table but keeps byte 0 as one number, so 0x09 prints as "9".
// The temperature stays in Kelvin here.
const DecodeRow kExtended[] = {
    {"Critical Warnings", 0, T::U8, 3, 167},
    {"Composite Temperature", 1, T::U16, 3, 153},
    {"Available Spare", 3, T::U8, 3, 154},
    {"Available Spare Threshold", 4, T::U8, 3, 155},
    {"Percentage Used", 5, T::U8, 1, 156},
    {"Reserved", 6, T::U8, 0, 0},
    {"Data Units Read", 32, T::U128, 1, 157},
    {"Data Units Written", 48, T::U128, 1, 158},
    {"Host Read Commands", 64, T::U128, 1, 159},
    {"Host Write Commands", 80, T::U128, 1, 160},
    {"Controller Busy Time", 96, T::U128, 3, 161},
    {"Power Cycles", 112, T::U128, 1, 162},
    {"Power On Hours", 128, T::U128, 1, 163},
    {"Unsafe Shutdowns", 144, T::U128, 2, 164},
    {"Media and Data Integrity Errors", 160, T::U128, 2, 165},
    {"Number of Error Information Log Entries", 176, T::U128, 2, 166},
    {"Warning Composite Temperature Time", 192, T::U32, 2, 149},
    {"Critical Composite Temperature Time", 196, T::U32, 2, 149},
    {"Temperature Sensor 1", 200, T::U16, 3, 153},
    {"Temperature Sensor 2", 202, T::U16, 0, 153},
    {"Temperature Sensor 3", 204, T::U16, 0, 153},
    {"Temperature Sensor 4", 206, T::U16, 0, 153},
    {"Temperature Sensor 5", 208, T::U16, 0, 153},
    {"Temperature Sensor 6", 210, T::U16, 0, 153},
    {"Temperature Sensor 7", 212, T::U16, 0, 153},
    {"Temperature Sensor 8", 214, T::U16, 0, 153},
    {"Thermal Management Temperature 1 Transition Count", 216, T::U32, 3, 168},
    {"Thermal Management Temperature 2 Transition Count", 220, T::U32, 3, 168},
    {"Total Time for Thermal Management Temperature 1", 224, T::U32, 3, 169},
    {"Total Time for Thermal Management Temperature 2", 228, T::U32, 3, 169},
    {"Reserved", 232, T::U8, 0, 0},
};
static_assert(std::size(kExtended) == 31);

// Fields are packed without padding: the 4-byte value at 65 ends at 68 and the next begins at 69.
// The last row reads byte 123, hence the 124 bytes the caller must supply.
const DecodeRow kVendorCA[] = {
    {"Total data written to NAND (bytes)", 0, T::U128, 3, 238},
    {"Total data read from NAND (bytes)", 16, T::U128, 3, 239},
    {"Bad NAND Block Count (Normalised)", 32, T::U16, 3, 240},
    {"Bad NAND Block Count (Raw)", 34, T::U48, 3, 241},
    {"Uncorrectable Read Error Count", 40, T::U64, 3, 242},
    {"Soft ECC Error Count", 48, T::U64, 3, 243},
    {"End-to-end Error Count (Detected)", 56, T::U32, 3, 244},
    {"End-to-end Error Count (Corrected)", 60, T::U32, 3, 245},
    {"System Data Used (%)", 64, T::U8, 0, 246},
    {"User Data Erase Count (Max)", 65, T::U32, 3, 247},
    {"User Data Erase Count (Min)", 69, T::U32, 3, 248},
    {"Refresh Count", 73, T::U64, 3, 249},
    {"Program Fail Count (Normalised)", 81, T::U16, 3, 250},
    {"Program Fail Count (Raw)", 83, T::U48, 3, 251},
    {"User Data Erase Fail Count (Normalised)", 89, T::U16, 3, 252},
    {"User Data Erase Fail Count (Raw)", 91, T::U48, 3, 253},
    {"System Area Erase Fail Count (Normalised)", 97, T::U16, 3, 254},
    {"System Area Erase Fail Count (Raw)", 99, T::U48, 3, 255},
    {"Thermal Throttling Status", 105, T::Flag, 3, 256, 0x01},
    {"Thermal Throttling Count", 106, T::U8, 3, 257},
    {"PCIe Correctable Error Count", 107, T::U64, 3, 258},
    {"Incomplete Shutdowns", 115, T::U32, 3, 259},
    {"Detected Brownouts", 119, T::U32, 0, 260},
    {"Free Blocks (%)", 123, T::U8, 3, 261},
};
// Stops the build when a row is added or lost without updating the count.
static_assert(std::size(kVendorCA) == 24);

const DecodeRow kVendorC0[] = {
    {"Total data written to NAND (bytes)", 0, T::U128, 3, 262},
};

}  // namespace

// Takes the lowest digit first and inserts each further one in front. The loop body runs before
// the test, so zero yields "0" rather than an empty text. High 1 with low 0 gives
// 18446744073709551616.
std::string Uint128ToDecimal(uint64_t high, uint64_t low) {
  unsigned __int128 value = (static_cast<unsigned __int128>(high) << 64) | low;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

int DecodeSmartHealthStandard(std::vector<SmartAttributeRecord>& out, const uint8_t* data) {
  for (const auto& row : kStandard) {
    // The temperature row is recognised by "Celsius" in its name, so renaming it in the table
    // would leave Kelvin in the text. A raw 300 becomes "27".
    SmartAttributeRecord record = Decode(row, data);
    // The drive reports Kelvin; the standard view shows Celsius and keeps Kelvin in raw.
    if (record.name.find("Celsius") != std::string::npos)
      record.valueText = std::to_string(std::atoi(record.valueText.c_str()) - 273);
    out.push_back(std::move(record));
  }
  return 0;
}

int DecodeSmartHealthExtended(std::vector<SmartAttributeRecord>& out, const uint8_t* data) {
  DecodeShown(out, data, kExtended);
  return 0;
}

int DecodeVendorLogCA(std::vector<SmartAttributeRecord>& out, const uint8_t* data) {
  DecodeShown(out, data, kVendorCA);
  return 0;
}

int DecodeVendorLogC0(std::vector<SmartAttributeRecord>& out, const uint8_t* data) {
  DecodeShown(out, data, kVendorC0);
  return 0;
}

}  // namespace qel::zazorucore
