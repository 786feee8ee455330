/*
 * Turns the 4096-byte Identify Controller data of an NVMe drive into readable text lines, appended
 * to the caller's list. The layout lives in constant row tables; FormatOneFI walks one table and
 * FormatRow decodes and prints a row by its kind. FormatIdentifyController picks the table
 * selector from the drive's VER field or an override, then NPT_FmtIdController prints the main
 * table, the power state descriptors and, when the maker's tag is present, the vendor area. Rows
 * depend on their order: a number row stores its value in FormatContext, and the bit rows after it
 * decode that stored value until the next number row replaces it.
 */
#include "nvme/NvmeFormatter.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/Status.h"

namespace qel::zazorucore {

namespace {

// Row builders, to keep the tables readable.
constexpr NvmeFormatRow Field(int32_t kind, const char* name, const char* description, uint16_t first, uint16_t last,
                              uint8_t add = 0) {
  // `first` and `last` are inclusive byte offsets, so the serial number at 4 to 23 becomes offset
  // 4, length 20. `add` is a bias applied to the value after it is read.
  return {kind, name, description, first, static_cast<uint16_t>(last - first + 1), 0, 0, add};
}
// The arguments take the high bit first, while the row stores the low bit first; keep the swap
// when editing. Both bits are inclusive and count from bit 0 of the container row above.
constexpr NvmeFormatRow Bits(int32_t kind, const char* name, const char* description, uint8_t high, uint8_t low) {
  return {kind, name, description, 0, 0, low, high, 0};
}
constexpr NvmeFormatRow Flag(const char* name, const char* description, uint8_t bit) {
  return {NVME_FIELD_FLAG, name, description, 0, 0, bit, bit, 0};
}
// Needs no text of its own, because Description supplies the label, and a line appears only when
// one of the bits is set.
constexpr NvmeFormatRow ReservedBits(uint8_t high, uint8_t low) {
  return {NVME_FIELD_RESERVED_BITS, nullptr, nullptr, 0, 0, low, high, 0};
}
// Carries a start offset and a length of 0, so ByteRangeText has no bytes to test and FormatRow
// leaves the row out of the printout.
constexpr NvmeFormatRow Reserved(const char* name, uint16_t offset) {
  return {NVME_FIELD_RESERVED, name, nullptr, offset, 0, 0, 0, 0};
}
// A row without data: the end of a table, a change of indentation, or a heading that prints its
// description with an empty value.
constexpr NvmeFormatRow Marker(int32_t kind, const char* description = nullptr) {
  return {kind, nullptr, description, 0, 0, 0, 0, 0};
}
// FormatOneFI has no other way to stop, so each table must finish with this row.
constexpr NvmeFormatRow kEnd = Marker(NVME_FIELD_END);

// K_NUM and K_COUNT share one branch in NumberText. K_COUNT marks zero-based fields, whose rows
// pass an `add` of 1: an abort command limit byte of 3 prints as 4.
constexpr int32_t K_ASCII = NVME_FIELD_ASCII, K_NUM = NVME_FIELD_NUMBER, K_HEX = NVME_FIELD_HEX,
                  K_BITS = NVME_FIELD_CONTAINER, K_COUNT = NVME_FIELD_COUNT, K_POW2 = NVME_FIELD_POWER_OF_TWO,
                  K_SUB = NVME_FIELD_SUBFIELD, K_SUB_POW2 = NVME_FIELD_POWER_OF_TWO_SUBFIELD;

// The rows shared by both Identify Controller tables, split where the tables differ.
#define ID_CTRL_HEAD                                                          \
  Field(K_HEX, "vid", "PCIe Vendor ID", 0, 1),                                \
      Field(K_HEX, "ssvid", "PCIe Subsys VID", 2, 3),                         \
      Field(K_ASCII, "sn", "Serial Number", 4, 23),                           \
      Field(K_ASCII, "mn", "Model Number", 24, 63),                           \
      Field(K_ASCII, "fr", "Firmware Rev", 64, 71),                           \
      Field(K_NUM, "rab", "Recommend Arbitration Burst", 72, 72),             \
      Field(NVME_FIELD_BYTES, "ieee", "IEEE", 73, 75),                        \
      Field(K_BITS, "cmic", "Multi-path Capabilities", 76, 76), ReservedBits(7, 3), \
      Flag("sriov", "SR-IOV", 2), Flag("mctlr", "Multi-Controller", 1), Flag("mport", "Multi-Port", 0), \
      Field(K_POW2, "mdts", "Maximum Data Transfer Size", 77, 77, 12),        \
      Field(K_NUM, "cntlid", "Controller ID", 78, 79)

// Starts in the middle of the OACS bits, so the table must place the "oacs" container and its own
// upper bits just before it. It ends by opening the "frmw" container, whose upper bits again come
// from the table, as the two revisions define them differently.
#define ID_CTRL_OACS_TAIL                                                                        \
  Flag("fwupd", "Firmware Update", 2), Flag("format", "Format", 1), Flag("security", "Security Send/Recv", 0), \
      Field(K_COUNT, "acl", "Abort Command Limit", 258, 258, 1),                                 \
      Field(K_COUNT, "aerl", "Async Event Request Limit", 259, 259, 1),                          \
      Field(K_BITS, "frmw", "Firmware Updates", 260, 260)

// Finishes the FRMW bits and opens "lpa"; the table must follow with its own rows for the upper
// LPA bits, or they go unprinted.
#define ID_CTRL_FRMW_TAIL                                                                                     \
  Bits(K_SUB, "nslots", "Number of Slots", 3, 1), Flag("s1ro", "Slot 1 is Read-only", 0),                     \
      Field(K_BITS, "lpa", "Log Page Attributes", 261, 261)

// The first flag still belongs to the "lpa" container opened by the previous macro, so no number
// row may come between them.
#define ID_CTRL_LPA_TAIL                                                                                      \
  Flag("spns", "SMART is per-namespace", 0), Field(K_COUNT, "elpe", "Error Log Page Entries", 262, 262, 1),   \
      Field(K_COUNT, "npss", "Number of Power States", 263, 263, 1),                                          \
      Field(K_BITS, "avscc", "Admin Vendor Specific Cmd Cfg", 264, 264), ReservedBits(7, 1),                  \
      Flag("stdvuc", "Standard VUC Format", 0), Field(K_BITS, "apsta", "Autonomous Power State Attr", 265, 265), \
      ReservedBits(7, 1), Flag("supapst", "Autonomous Power Trans.", 0)

// Ends with kEnd, so a table that uses this macro must have nothing after it that should print.
#define ID_CTRL_TAIL                                                                                        \
  Field(K_BITS, "sqes", "Submission Queue Entry Size", 512, 512),                                           \
      Bits(K_SUB_POW2, "max", "Maximum SQE size", 7, 4), Bits(K_SUB_POW2, "min", "Minimum SQE size", 3, 0), \
      Field(K_BITS, "cqes", "Completion Queue Entry Size", 513, 513),                                       \
      Bits(K_SUB_POW2, "max", "Maximum CQE size", 7, 4), Bits(K_SUB_POW2, "min", "Minimum CQE size", 3, 0), \
      Reserved("rsvd514", 514), Field(K_NUM, "nn", "Number of Namespaces", 516, 519),                       \
      Field(K_BITS, "oncs", "Optional NVM Cmd Support", 520, 521), ReservedBits(15, 6),                     \
      Flag("rese", "Reservations", 5), Flag("sfsave", "Save in SET_FEATURE", 4), Flag("wrzero", "Write Zero", 3), \
      Flag("dsm", "Dataset Management", 2), Flag("wrunc", "Write Uncorrectable", 1), Flag("cmp", "Compare", 0), \
      Field(K_BITS, "fuses", "Fused Operation Support", 522, 523), ReservedBits(15, 1),                     \
      Flag("supfcw", "Compare & Write", 0), Field(K_BITS, "fna", "Format NVM Attributes", 524, 524),        \
      ReservedBits(7, 3), Flag("fmtcrypto", "Cryptographic Erase", 2),                                       \
      Flag("fmtcrypall", "Crypto Erase Always All NS", 1), Flag("fmtall", "Format Always All NS", 0),       \
      Field(K_BITS, "vwc", "Volatile Write Cache", 525, 525), ReservedBits(7, 1), Flag("havevwc", "VWC Present", 0), \
      Field(K_COUNT, "awun", "Atomic Write Unit Normal", 526, 527, 1),                                      \
      Field(K_COUNT, "awupf", "Atomic Write Unit Power Fail", 528, 529, 1),                                 \
      Field(K_BITS, "nvscc", "NVM Vendor Spec Cmd Cfg", 530, 530), ReservedBits(7, 1),                      \
      Flag("stdvuc", "Standard VUC Format", 0), Reserved("rsvd531", 531),                                   \
      Field(K_COUNT, "acwu", "Atomic Compare-n-Write Unit", 532, 533, 1), Reserved("rsvd534", 534),         \
      Reserved("sgls", 536), Reserved("rsvd540", 540), Reserved("rsvd704", 704), kEnd

// Identify Controller as of revision 1.2.
constexpr NvmeFormatRow kIdControllerExtended[] = {
    ID_CTRL_HEAD,
    Field(K_NUM, "ver", "Version", 80, 83),
    Field(K_NUM, "rtd3r", "Resume Latency", 84, 87),
    Field(K_NUM, "rtd3e", "Entry Latency", 88, 91),
    Field(K_BITS, "oaes", "Optional Async. Events Support", 92, 95),
    ReservedBits(31, 9),
    Flag("nsace", "Namespace Attrib. Changed Event", 8),
    ReservedBits(7, 0),
    Reserved("rsvd96", 96),
    Field(K_BITS, "oacs", "Optional Admin Cmd Support", 256, 257),
    ReservedBits(15, 4),
    Flag("nsmgmt", "Namespace Management", 3),
    ID_CTRL_OACS_TAIL,
    ReservedBits(7, 5),
    Flag("fwawor", "Firmware Activate w/o Reset", 4),
    ID_CTRL_FRMW_TAIL,
    // Bits 2 and 3 as the NVMe standard defines them: a drive that offers telemetry or the
    // extended Get Log Page says so here, and a printout calling them reserved would hide it.
    ReservedBits(7, 4),
    Flag("telemetry", "Telemetry Log Pages", 3),
    Flag("extdata", "Extended Data for Get Log Page", 2),
    Flag("supcelp", "Support Command Effects Log Page", 1),
    ID_CTRL_LPA_TAIL,
    // The threshold above which the drive warns (the standard's name), not a lower limit.
    Field(K_NUM, "wctemp", "Warning Composite Temperature", 266, 267),
    Field(K_NUM, "cctemp", "Critical Composite Temperature", 268, 269),
    Field(K_NUM, "mtfa", "Maximum Time for Firmware Activation", 270, 271),
    Field(K_NUM, "hmpre", "Host Memory Buffer Preferred Size", 272, 275),
    Field(K_NUM, "hmmin", "Host Memory Buffer Minimum Size", 276, 279),
    Field(K_NUM, "tnvmcap", "Total NVM Capacity", 280, 295),
    Field(K_NUM, "unvmcap", "Unallocated NVM Capacity", 296, 311),
    Field(K_BITS, "rpmbs", "Replay Protected Memory Block Support", 312, 315),
    Bits(K_SUB, "asize", "Access Size", 31, 24),
    Bits(K_SUB, "tsize", "Total Size", 23, 16),
    ReservedBits(15, 6),
    Bits(K_SUB, "autmeth", "Authentication Method", 5, 3),
    Bits(K_SUB, "nrpmbu", "Number of RPMB Units", 2, 0),
    Reserved("rsvd316", 316),
    ID_CTRL_TAIL,
};

// Identify Controller before revision 1.2.
constexpr NvmeFormatRow kIdControllerBase[] = {
    ID_CTRL_HEAD,
    Reserved("rsvd80", 80),
    Field(K_BITS, "oacs", "Optional Admin Cmd Support", 256, 257),
    ReservedBits(15, 3),
    ID_CTRL_OACS_TAIL,
    ReservedBits(7, 4),
    ID_CTRL_FRMW_TAIL,
    ReservedBits(7, 1),
    ID_CTRL_LPA_TAIL,
    Reserved("rsvd266", 266),
    ID_CTRL_TAIL,
};

#undef ID_CTRL_HEAD
#undef ID_CTRL_OACS_TAIL
#undef ID_CTRL_FRMW_TAIL
#undef ID_CTRL_LPA_TAIL
#undef ID_CTRL_TAIL

// The counts include the end row. A row added to or lost from a shared macro changes both tables,
// and the build fails until both numbers are updated on purpose.
static_assert(std::size(kIdControllerExtended) == 102);
static_assert(std::size(kIdControllerBase) == 77);

// One power state descriptor; offsets relative to the descriptor.
constexpr NvmeFormatRow kPowerStateDescriptor[] = {
    Marker(NVME_FIELD_HEADING, "Power State # Desc"),
    Marker(NVME_FIELD_INDENT),
    Field(NVME_FIELD_POWER, "mp", "Maximum Power (centiwatts)", 0, 3),
    Reserved("rsvd2", 2),
    Field(K_NUM, "flags", "MPS & NOPS", 3, 3),
    Flag("mps", "MPS: divide MP by 100", 0),
    Flag("nops", "Non-Operational State", 1),
    ReservedBits(7, 2),
    Field(K_NUM, "enlat", "Entry Latency (usec)", 4, 7),
    Field(K_NUM, "exlat", "Exit Latency (usec)", 8, 11),
    Field(K_NUM, "rrt", "Relative Read Throughput", 12, 12),
    ReservedBits(7, 5),
    Field(K_NUM, "rrl", "Relative Read Latency", 13, 13),
    ReservedBits(7, 5),
    Field(K_NUM, "rwt", "Relative Write Throughput", 14, 14),
    ReservedBits(7, 5),
    Field(K_NUM, "rwl", "Relative Write Latency", 15, 15),
    ReservedBits(7, 5),
    Reserved("rsvd16", 16),
    Marker(NVME_FIELD_OUTDENT),
    kEnd,
};
static_assert(std::size(kPowerStateDescriptor) == 21);

// The descriptors beyond NPSS: reserved, printed from the first absent one.
constexpr NvmeFormatRow kAbsentDescriptors[] = {
    Reserved("psd[0]", 0),   Reserved("psd[1]", 0),   Reserved("psd[2]", 0),   Reserved("psd[3]", 0),
    Reserved("psd[4]", 0),   Reserved("psd[5]", 0),   Reserved("psd[6]", 0),   Reserved("psd[7]", 0),
    Reserved("psd[8]", 0),   Reserved("psd[9]", 0),   Reserved("psd[10]", 0),  Reserved("psd[11]", 0),
    Reserved("psd[12]", 0),  Reserved("psd[13]", 0),  Reserved("psd[14]", 0),  Reserved("psd[15]", 0),
    Reserved("psd[16]", 0),  Reserved("psd[17]", 0),  Reserved("psd[18]", 0),  Reserved("psd[19]", 0),
    Reserved("psd[20]", 0),  Reserved("psd[21]", 0),  Reserved("psd[22]", 0),  Reserved("psd[23]", 0),
    Reserved("psd[24]", 0),  Reserved("psd[25]", 0),  Reserved("psd[26]", 0),  Reserved("psd[27]", 0),
    Reserved("psd[28]", 0),  Reserved("psd[29]", 0),  Reserved("psd[30]", 0),  Reserved("psd[31]", 0),
    kEnd,
};

// The maker's vendor-specific area.
constexpr NvmeFormatRow kVendorArea[] = {
    Field(K_ASCII, "aConfigID", "Configuration ID|configid", 3076, 3087),
    Reserved("_aReserved_3135_3088", 3088),
    Field(K_ASCII, "FW1Ident.aPartNumberASCII", "FW Slot #1 Part Number|fw1pn", 3136, 3151),
    Field(K_ASCII, "FW1Ident.aVersion", "FW Slot #1 Version|fw1vers", 3152, 3159),
    Field(K_ASCII, "FW2Ident.aPartNumberASCII", "FW Slot #2 Part Number|fw2pn", 3168, 3183),
    Field(K_ASCII, "FW2Ident.aVersion", "FW Slot #2 Version|fw2vers", 3184, 3191),
    Field(K_ASCII, "FW3Ident.aPartNumberASCII", "FW Slot #3 Part Number|fw3pn", 3200, 3215),
    Field(K_ASCII, "FW3Ident.aVersion", "FW Slot #3 Version|fw3vers", 3216, 3223),
    Field(K_ASCII, "SBLIdent.aPartNumberASCII", "SBL Part Number|sblpn", 3232, 3247),
    Field(K_ASCII, "SBLIdent.aVersion", "SBL Version|sblvers", 3248, 3255),
    Field(K_ASCII, "OpROMIdent.aPartNumberASCII", "Option ROM Part Number|oprompn", 3264, 3279),
    Field(K_ASCII, "OpROMIdent.aVersion", "Option ROM Version|opvers", 3280, 3287),
    Field(K_ASCII, "BoardParamsIdent.aPartNumberASCII", "Board Params Part Number|bppn", 3296, 3311),
    Field(K_ASCII, "BoardParamsIdent.aVersion", "Board Params Version|bpvers", 3312, 3319),
    Field(K_ASCII, "ModelParamsIdent.aPartNumberASCII", "Model Params Part Number|mppn", 3328, 3343),
    Field(K_ASCII, "ModelParamsIdent.aVersion", "Model Params Version|mpvers", 3344, 3351),
    Field(K_HEX, "PCIeDeviceID", "PCIe Device ID", 3360, 3361),
    Reserved("aReserved_3362", 3362),
    Reserved("aReserved_4095_3364", 3364),
    kEnd,
};
static_assert(std::size(kVendorArea) == 20);

// 32 descriptors of 32 bytes starting at 2048 end at 3072, exactly where the vendor tag begins.
constexpr uint32_t kPowerStateBase = 2048;
constexpr uint32_t kPowerStateSize = 32;
constexpr uint32_t kMaxPowerStates = 32;
// The same byte that the tables print as "npss"; it is read again here to decide how many
// descriptors to print.
constexpr uint32_t kNpssOffset = 263;
constexpr uint32_t kVendorTagOffset = 3072;
constexpr uint32_t kVerOffset = 80;
constexpr int kDescriptionWidth = 30;
constexpr size_t kLineSize = 512;

// One printing pass over one table.
struct FormatContext {
  // A reference to the caller's list: lines are appended, and those already there are kept.
  std::list<std::string>& out;
  const uint8_t* data;
  uint32_t size;
  // Added to each row's offset, which lets one descriptor table serve all the power states.
  uint32_t base;
  // The number that takes the place of '#' in a description.
  int index;
  // Leading spaces for each line, changed only by the indent and outdent rows.
  int depth = 0;
  uint64_t current = 0;  // the last container read, for its sub-field rows
  int currentWidth = 0;
};

// Only the first '#' is replaced: with index 3, "Power State # Desc" becomes "Power State 3 Desc".
// Text without one comes back unchanged.
std::string ReplaceFirstHash(std::string text, int index) {
  size_t hash = text.find('#');
  if (hash != std::string::npos) text.replace(hash, 1, std::to_string(index));
  return text;
}

// Decimal with '_' between groups of three digits: 1_048_576.
std::string GroupedDecimal(int64_t value) {
  // Negates in unsigned arithmetic, because the most negative int64_t has no positive counterpart
  // and a signed negation would overflow.
  uint64_t magnitude = value < 0 ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude), grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come, so the groups line up from the right: 1048576 has 7 digits
    // and gets its separators before i = 1 (6 left) and i = 4 (3 left).
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '_';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

// "0x" and lower-case hex digits for `width` bits, '_' between groups of four digits.
std::string GroupedHex(uint64_t value, int width) {
  // Rounds up to whole digits, and the zero padding shows the field's full width: 0x10300 in 32
  // bits prints as 0x0001_0300.
  int digits = (width + 3) / 4;
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*llx", digits, static_cast<unsigned long long>(value));
  std::string hex = buffer, grouped = "0x";
  for (size_t i = 0; i < hex.size(); ++i) {
    if (i > 0 && (hex.size() - i) % 4 == 0) grouped += '_';
    grouped += hex[i];
  }
  return grouped;
}

// Keeps the bytes in stored order, unlike the number rows, which read little-endian. The
// four-character buffer holds a space, two digits and the terminator.
std::string ByteList(const uint8_t* bytes, uint32_t length) {
  std::string text;
  char pair[4];
  for (uint32_t i = 0; i < length; ++i) {
    std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : " %02X", bytes[i]);
    text += pair;
  }
  return text;
}

// Quotes the text so that leading spaces stay visible. A field of zero bytes gets its own wording
// instead of a row of escapes, while a zero inside other text shows as \000.
std::string AsciiText(const uint8_t* bytes, uint32_t length) {
  bool allZero = true;
  for (uint32_t i = 0; i < length; ++i) allZero = allZero && bytes[i] == 0;
  if (allZero) return "(all zeroes)";
  std::string text;
  for (uint32_t i = 0; i < length; ++i) {
    uint8_t c = bytes[i];
    if (c >= 32 && c <= 126) {
      text += static_cast<char>(c);
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      text += octal;
    }
  }
  // NVMe pads its ASCII fields with spaces on the right. For a field of spaces only,
  // find_last_not_of gives npos, npos + 1 wraps to 0 and the whole text is erased, leaving ''.
  text.erase(text.find_last_not_of(' ') + 1);
  return "'" + text + "'";
}

// Both ends are inclusive: an FRMW byte of 0x17 with bits 3 to 1 gives (0x17 >> 1) & 7 = 3 slots.
// The mask for a full 64-bit width is made separately, since shifting by 64 is undefined.
uint64_t BitsOf(uint64_t value, int high, int low) {
  int width = high - low + 1;
  uint64_t mask = width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
  return (value >> low) & mask;
}

// 2^exponent as a 64-bit number; exponents past the width give 0 rather than an undefined shift.
int64_t PowerOfTwo(uint64_t exponent) {
  return exponent >= 64 ? 0 : static_cast<int64_t>(uint64_t{1} << exponent);
}

// A range test, so it relies on the printable kinds being numbered without gaps. The end, ignored,
// indent and outdent rows are handled by FormatOneFI and do not reach it.
bool IsKnownKind(int32_t kind) { return kind >= NVME_FIELD_RESERVED && kind <= NVME_FIELD_HEADING; }

void AddLine(FormatContext& c, const std::string& description, const std::string& value) {
  char line[kLineSize];
  // The indent is taken out of the description's width, so values start in the same column at any
  // depth: depth 1 leaves 29 characters. The width also serves as the precision and cuts longer
  // text: "- Extended Data for Get Log Page" loses its last two letters.
  int width = kDescriptionWidth - c.depth;
  std::snprintf(line, sizeof line, "%*s%-*.*s %s", c.depth, "", width, width, description.c_str(), value.c_str());
  c.out.push_back(line);
}

// Reports a field that reaches past the data; answers how many of its bytes lie inside.
uint32_t CheckRange(FormatContext& c, const NvmeFormatRow& row) {
  // With 100 bytes of data, a field at 96 of length 8 ends at 104: the warning reads 96[8] and the
  // answer is 4. A field that starts at or past the end answers 0.
  uint32_t start = c.base + row.offset;
  if (start + row.length <= c.size) return row.length;
  char line[kLineSize];
  std::snprintf(line, sizeof line, "WARN: Buffer overrun %d[%d]", static_cast<int>(start), row.length);
  c.out.push_back(line);
  return start >= c.size ? 0 : c.size - start;
}

// Goes from the highest byte down, so 00 03 01 00 gives 0x00010300. At most the low 8 bytes count,
// which means the 16-byte capacity fields show their low 64 bits. A count of 0 gives 0.
uint64_t ReadLittleEndian(const uint8_t* bytes, uint32_t count) {
  uint64_t value = 0;
  for (uint32_t i = count < 8 ? count : 8; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

// Builds the label from the part before '|'. A leading "- " marks the rows that decode bits of the
// number row above them, and reserved rows get a fixed label whatever the table says.
std::string Description(const NvmeFormatRow& row, int index) {
  std::string description = row.description ? row.description : "";
  size_t bar = description.find('|');
  if (bar != std::string::npos) description.resize(bar);  // the short name is not printed
  switch (row.kind) {
    case NVME_FIELD_RESERVED: description = "(reserved)"; break;
    case NVME_FIELD_RESERVED_BITS: description = "- (reserved)"; break;
    case NVME_FIELD_SUBFIELD:
    case NVME_FIELD_SUBFIELD2:
    case NVME_FIELD_POWER_OF_TWO_SUBFIELD:
    case NVME_FIELD_FLAG:
    case NVME_FIELD_INVERTED_FLAG: description = "- " + description; break;
    default: break;
  }
  return ReplaceFirstHash(description, index);
}

// Byte-range rows (1-3): their value text, "" for a reserved range that reads 0.
std::string ByteRangeText(FormatContext& c, const NvmeFormatRow& row) {
  // A range that is only partly inside the data is not decoded at all, whereas NumberText still
  // uses the bytes it has.
  if (CheckRange(c, row) < row.length) return "(Overrun)";
  const uint8_t* bytes = c.data + c.base + row.offset;
  switch (row.kind) {
    case NVME_FIELD_BYTES: return ByteList(bytes, row.length);
    case NVME_FIELD_ASCII: return AsciiText(bytes, row.length);
    default:
      // One nonzero byte is enough for "Fail", and that non-empty text is what makes FormatRow
      // print a reserved row.
      for (uint32_t i = 0; i < row.length; ++i)
        if (bytes[i] != 0) return "Fail";
      return "";
  }
}

// The result is in centiwatts, as the row's label says, despite the variable's name. Bit 24 is bit
// 0 of the descriptor's byte 3, the scale flag: when set, the standard's unit is 0.0001 W, so the
// raw number is divided by 100. A raw 500 prints as 500 with the flag clear and as 5 with it set.
std::string PowerText(uint64_t field) {
  double watts = static_cast<double>(field & 0xFFFF);
  if ((field >> 24) & 1) watts /= 100;
  char text[32];
  std::snprintf(text, sizeof text, "%g", watts);
  return text;
}

// Number rows (4-9): read the field, make it the current container and answer its text.
std::string NumberText(FormatContext& c, const NvmeFormatRow& row) {
  // For a field cut off by the end of the data, the missing high bytes count as 0, and the warning
  // line comes before the value.
  uint32_t inside = CheckRange(c, row);
  // Done for each number kind, not just containers: the power state's "flags" row prints its
  // number and then serves the flag rows below it. A number row placed between a container and its
  // bit rows would make them decode the wrong value.
  c.current = ReadLittleEndian(c.data + c.base + row.offset, inside);
  c.currentWidth = row.length * 8;
  switch (row.kind) {
    case NVME_FIELD_POWER: return PowerText(c.current);
    case NVME_FIELD_HEX: return GroupedHex(c.current + row.add, c.currentWidth);
    // The container's line shows only its description; its content follows in the bit rows.
    case NVME_FIELD_CONTAINER: return "";
    // The maximum transfer size passes an `add` of 12, counting in pages of 4096 bytes: a byte of
    // 5 gives 2^17, printed as 131_072.
    case NVME_FIELD_POWER_OF_TWO: return GroupedDecimal(PowerOfTwo(c.current + row.add));
    // The bias is added in 64 bits, so a 16-bit zero-based field of 0xFFFF prints 65_536 instead
    // of wrapping to 0.
    default: return GroupedDecimal(static_cast<int64_t>(c.current + row.add));
  }
}

// Sub-field rows (10-15) of the current container; reserved bits that read 0 answer "".
std::string SubFieldText(const FormatContext& c, const NvmeFormatRow& row) {
  // Works on the value left by the last number row and leaves it unchanged, so several rows can
  // split up one container.
  uint64_t bits = BitsOf(c.current, row.highBit, row.lowBit);
  switch (row.kind) {
    case NVME_FIELD_RESERVED_BITS: return bits == 0 ? "" : "Fail";
    // A queue entry size byte of 0x66 holds 6 in bits 7 to 4 and 6 in bits 3 to 0, so both its
    // rows print 64.
    case NVME_FIELD_POWER_OF_TWO_SUBFIELD: return GroupedDecimal(PowerOfTwo(bits + row.add));
    case NVME_FIELD_FLAG: return (c.current >> row.lowBit) & 1 ? "Yes" : "No";
    case NVME_FIELD_INVERTED_FLAG: return (c.current >> row.lowBit) & 1 ? "No" : "Yes";
    default: return GroupedDecimal(static_cast<int64_t>(bits + row.add));
  }
}

bool IsReservedRow(int32_t kind) { return kind == NVME_FIELD_RESERVED || kind == NVME_FIELD_RESERVED_BITS; }

// Prints one row; false for a row of unknown kind.
bool FormatRow(FormatContext& c, const NvmeFormatRow& row) {
  if (!IsKnownKind(row.kind)) {
    char line[kLineSize];
    // The message goes into the printout itself, and the false result lets FormatOneFI count the
    // row as an error.
    std::snprintf(line, sizeof line, "ERROR: in %s bad opcode %d", "FmtFieldNameAndDescription", row.kind);
    c.out.push_back(line);
    return false;
  }
  std::string description = Description(row, c.index), value;
  // The comparisons rely on the numeric order of the kinds: byte ranges, then numbers, then bit
  // rows. A heading lies above them all and keeps an empty value.
  if (row.kind <= NVME_FIELD_ASCII)
    value = ByteRangeText(c, row);
  else if (row.kind <= NVME_FIELD_POWER_OF_TWO)
    value = NumberText(c, row);
  else if (row.kind <= NVME_FIELD_INVERTED_FLAG)
    value = SubFieldText(c, row);
  // Reserved space is worth a line only when it holds something unexpected or lies outside the
  // data; other kinds print even with an empty value.
  if (IsReservedRow(row.kind) && value.empty()) return true;
  AddLine(c, description, value);
  return true;
}

}  // namespace

// Returns the number of rows of unknown kind, 0 when there were none. Fields past the end of the
// data only add warning lines and do not count.
int FormatOneFI(std::list<std::string>& out, const uint8_t* data, uint32_t size, const NvmeFormatRow* table,
                uint32_t baseOffset, int index) {
  // Each call starts with a fresh context, so neither the indentation nor the container value
  // carries over from one table to the next.
  FormatContext context{out, data, size, baseOffset, index};
  int errors = 0;
  for (const NvmeFormatRow* row = table; row->kind != NVME_FIELD_END; ++row) {
    switch (row->kind) {
      case NVME_FIELD_IGNORED: break;
      case NVME_FIELD_INDENT: ++context.depth; break;
      case NVME_FIELD_OUTDENT: --context.depth; break;
      default:
        if (!FormatRow(context, *row)) ++errors;
        break;
    }
  }
  return errors;
}

// Reads the NPSS byte and the vendor tag directly, without comparing them to `size`, so `identify`
// must reach past byte 3074. An unknown selector returns 1 before anything is printed.
int NPT_FmtIdController(std::list<std::string>& out, const uint8_t* identify, uint32_t size, int selector) {
  const NvmeFormatRow* table = nullptr;
  if (selector == 0 || selector == NVME_FORMAT_BASE_1_0)
    table = kIdControllerBase;
  else if (selector == NVME_FORMAT_EXTENDED_1_2)
    table = kIdControllerExtended;
  else
    return 1;

  // A table with errors ends the printout here, but the lines it already added stay in the list.
  if (int result = FormatOneFI(out, identify, size, table, 0, 0)) return result;
  uint32_t npss = identify[kNpssOffset];
  // NPSS is zero-based: 4 means five descriptors. Values of 31 and above give 32, the number the
  // structure has room for.
  uint32_t count = npss < kMaxPowerStates ? npss + 1 : kMaxPowerStates;
  for (uint32_t i = 0; i < count; ++i) {
    int result = FormatOneFI(out, identify, size, kPowerStateDescriptor, kPowerStateBase + kPowerStateSize * i,
                             static_cast<int>(i));
    if (result) return result;
  }
  // Skips the entries of the descriptors already printed: a count of 5 starts at psd[5], and a
  // count of 32 lands on the end row, which makes an empty pass.
  int result = FormatOneFI(out, identify, size, kAbsentDescriptors + count, 0, 0);
  // Bytes from 3072 on are vendor specific in the NVMe standard, so their layout is applied only
  // when the maker's three-letter tag stands there.
  if (std::memcmp(identify + kVendorTagOffset, "QEL", 3) == 0)
    result = FormatOneFI(out, identify, size, kVendorArea, 0, 0);
  return result;
}

int NvmeFormatSelectorForVersion(uint32_t ver) {
  // VER holds the major number in bits 31 to 16 and the minor in bits 15 to 8: 0x00010100 is 1.1
  // and takes the base table, 0x00020000 is 2.0 and takes the extended one.
  uint32_t major = ver >> 16, minor = (ver >> 8) & 0xFF;
  // A value of 0 selects the base table. Other values below 0x10000 pass through unchanged, and
  // NPT_FmtIdController refuses those that match no selector.
  if (major == 0) return static_cast<int>(ver);  // 0: a drive from before VER was reported
  if (major == 1 && minor < 2) return NVME_FORMAT_BASE_1_0;
  return NVME_FORMAT_EXTENDED_1_2;  // 1.2 and later only add fields the extended table ignores
}

// `identify` must hold the full NVME_IDENTIFY_SIZE bytes and `log` must be callable. A negative
// `versionOverride` means the drive's own VER decides; from 0 up it is a table selector, not a VER
// value.
int FormatIdentifyController(const uint8_t* identify, std::list<std::string>& out, LogCallback log,
                             int versionOverride) {
  int ver = static_cast<int>(ReadLittleEndian(identify + kVerOffset, 4));
  // Logged in decimal, so version 1.3 (0x00010300) appears as 66304.
  log(LOG_LEVEL_DEBUG, "nvme_version = %d\n", ver);
  log(LOG_LEVEL_DEBUG, "override version = %d\n", versionOverride);
  // VER encodes major.minor.tertiary (0x00010300 is 1.3); the printer wants its own selector.
  int selector = versionOverride >= 0 ? versionOverride : NvmeFormatSelectorForVersion(static_cast<uint32_t>(ver));
  int result = NPT_FmtIdController(out, identify, NVME_IDENTIFY_SIZE, selector);
  if (result != 0) {
    // The detailed result goes only to the log; the caller gets a general status, and `out` may
    // already hold part of the printout.
    log(LOG_LEVEL_ERROR, "NPT_FmtIdController returned %d\n", result);
    return STATUS_UNSPECIFIED;
  }
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
