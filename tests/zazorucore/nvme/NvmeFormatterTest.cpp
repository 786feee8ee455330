/*
 * Checks the text that the formatter makes from a 4096-byte Identify Controller page. Most tests
 * start from a zeroed page, put a few little-endian values or text at fixed offsets, print it
 * through Print and look up one row by its description with ValueOf, which gives "<absent>" for a
 * row that was not printed. The table of rows follows the page's version field unless an override
 * selects it. One test compares a whole printout with a golden file, and the last runs a small
 * hand-made table to reach overruns and bad rows.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <fstream>
#include <string>
#include <vector>

#include "nvme/NvmeFormatter.h"
#include "nvme/NvmeTestPages.h"

using namespace qel::zazorucore;
using nvme_test::Page;
using nvme_test::PutLe;
using nvme_test::PutText;
using nvme_test::ValueOf;

namespace {

using Lines = std::list<std::string>;

// The log callback has no context argument, so its lines land in this global. A test must clear it
// before the call it wants to examine.
std::vector<std::string> g_logged;

void CapturingLog(int level, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  g_logged.push_back(std::to_string(level) + ":" + text);
}

// Defaults to the extended table because a blank page has version 0, which would otherwise select
// the base table without the 1.2 rows. It uses EXPECT, since GoogleTest's ASSERT macros need a
// function returning void.
Lines Print(const Page& page, int versionOverride = NVME_FORMAT_EXTENDED_1_2) {
  Lines out;
  EXPECT_EQ(FormatIdentifyController(page.data(), out, SilentLog, versionOverride), 0);
  return out;
}

// Counts lines that contain the text, not occurrences: a line with two matches adds one.
int CountOf(const Lines& lines, const std::string& text) {
  int count = 0;
  for (const auto& line : lines) count += line.find(text) != std::string::npos;
  return count;
}

Page Blank() { return Page(4096, 0); }

}  // namespace

TEST(NvmeFormatter, PrintsARealisticIdentifyControllerByItsVersion) {
  std::ifstream golden(TRESTAN_FIXTURES "/zazorucore/IdentifyControllerPrint.txt");
  ASSERT_TRUE(golden) << "golden file missing";
  std::vector<std::string> expected;
  for (std::string line; std::getline(golden, line);) expected.push_back(line);

  Lines out;
  // The override -1 leaves the choice of table to the version stored in the page.
  ASSERT_EQ(FormatIdentifyController(nvme_test::RealisticIdentifyController().data(), out, SilentLog, -1), 0);
  std::vector<std::string> printed(out.begin(), out.end());
  // Must stop the test on a mismatch, as the loop below indexes both vectors by the same number.
  ASSERT_EQ(printed.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(printed[i], expected[i]) << "line " << i + 1;
}

TEST(NvmeFormatter, PicksTheTableForTheDrivesVersion) {
  struct Case {
    uint32_t ver;
    int override;
    int status;
    bool extended;
  } cases[] = {
      {0x00010300, -1, 0, true},                     // 1.3
      {0x00010400, -1, 0, true},                     // 1.4
      {0x00020000, -1, 0, true},                     // 2.0
      {0x00010200, -1, 0, true},                     // 1.2
      {0x00010201, -1, 0, true},                     // 1.2.1
      {0x00010100, -1, 0, false},                    // 1.1
      {0x00010000, -1, 0, false},                    // 1.0
      {0, -1, 0, false},                             // drives that report no version
      {0x00000005, -1, -24, false},                  // not a version at all
      {0x00010300, NVME_FORMAT_EXTENDED_1_2, 0, true},
      {0x00010300, 0, 0, false},
      {0x00010300, NVME_FORMAT_BASE_1_0, 0, false},
      {0x00010300, 0x00010300, -24, false},          // an override is taken as the printer's selector
  };
  for (const auto& c : cases) {
    Page page = Blank();
    // The version sits at byte 80: major in the upper 16 bits, then a byte each for minor and
    // tertiary, so 0x00010201 is 1.2.1.
    PutLe(page, 80, c.ver, 4);
    Lines out;
    EXPECT_EQ(FormatIdentifyController(page.data(), out, SilentLog, c.override), c.status) << std::hex << c.ver;
    if (c.status != 0) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    // These two rows exist in the extended table and not in the base one, so their presence tells
    // which table was used.
    EXPECT_EQ(ValueOf(out, "Version") != "<absent>", c.extended) << std::hex << c.ver;
    EXPECT_EQ(ValueOf(out, "- Namespace Management") != "<absent>", c.extended) << std::hex << c.ver;
  }
}

TEST(NvmeFormatter, LogsTheVersionAndARefusal) {
  Page page = Blank();
  PutLe(page, 80, 0x00010300, 4);
  g_logged.clear();
  Lines out;
  EXPECT_EQ(FormatIdentifyController(page.data(), out, CapturingLog, -1), 0);
  // The version is logged in decimal: 0x00010300 is 65536 + 768 = 66304.
  EXPECT_EQ(g_logged, (std::vector<std::string>{"3:nvme_version = 66304\n", "3:override version = -1\n"}));

  g_logged.clear();
  EXPECT_EQ(FormatIdentifyController(page.data(), out, CapturingLog, 7), -24);
  // The refused call logs the same two lines first, then the failure at level 0. The inner
  // printer's 1 reaches the caller as -24.
  ASSERT_EQ(g_logged.size(), 3u);
  EXPECT_EQ(g_logged[2], "0:NPT_FmtIdController returned 1\n");
}

TEST(NvmeFormatter, UnknownSelectorPrintsNothing) {
  Page page = Blank();
  Lines out;
  // This inner function takes a table selector, not a drive version, so a valid 1.3 version number
  // is refused here.
  EXPECT_EQ(NPT_FmtIdController(out, page.data(), 4096, 0x00010300), 1);
  EXPECT_TRUE(out.empty());
}

TEST(NvmeFormatter, NumberForms) {
  // Each row plants one value and checks its printed form. Transfer size is 4096 shifted left by
  // the value: 5 gives 131072, and 60 would be 2^72, which prints as 0. Zero-based counts gain
  // one, so 0xFFFF becomes 65536. Capacity prints its low 8 bytes as a signed number, hence -1 for
  // all ones.
  struct Case {
    const char* what;
    size_t offset;
    uint64_t value;
    int bytes;
    const char* description;
    const char* expected;
  } cases[] = {
      {"mdts 5", 77, 5, 1, "Maximum Data Transfer Size", "131_072"},
      {"mdts 0", 77, 0, 1, "Maximum Data Transfer Size", "4_096"},
      {"mdts past 64 bits", 77, 60, 1, "Maximum Data Transfer Size", "0"},
      {"zero-based count", 258, 255, 1, "Abort Command Limit", "256"},
      {"awun", 526, 0xFFFF, 2, "Atomic Write Unit Normal", "65_536"},
      {"hex", 0, 0x00AB, 2, "PCIe Vendor ID", "0x00ab"},
      {"grouped decimal", 516, 1048576, 4, "Number of Namespaces", "1_048_576"},
      {"low 64 bits of a 128-bit field", 280, 0xFFFFFFFFFFFFFFFF, 8, "Total NVM Capacity", "-1"},
  };
  for (const auto& c : cases) {
    Page page = Blank();
    PutLe(page, c.offset, c.value, c.bytes);
    EXPECT_EQ(ValueOf(Print(page), c.description), c.expected) << c.what;
  }
}

TEST(NvmeFormatter, PowerStateDescriptors) {
  auto headings = [](uint8_t npss) {
    Page page = Blank();
    // Byte 263 is the highest power state number, counted from zero, so n yields n + 1 headings.
    // The page has room for 32 descriptors, and 40 is cut to that.
    page[263] = npss;
    return CountOf(Print(page), " Desc ");
  };
  EXPECT_EQ(headings(0), 1);
  EXPECT_EQ(headings(2), 3);
  EXPECT_EQ(headings(31), 32);
  EXPECT_EQ(headings(40), 32);

  Page page = Blank();
  page[263] = 2;
  Lines out = Print(page);
  EXPECT_EQ(ValueOf(out, "Power State 2 Desc"), "");
  for (const auto& line : out) {
    if (line.find("Entry Latency (usec)") == std::string::npos) continue;
    // Rows inside a power state are indented by one blank; rfind with position 0 tests for a
    // prefix.
    EXPECT_EQ(line.rfind(" Entry", 0), 0u) << line;
  }

  struct Case {
    uint16_t mp;
    uint8_t flags;
    const char* expected;
  } cases[] = {{2500, 0x01, "25"}, {2500, 0x00, "2500"}, {25, 0x01, "0.25"}, {65535, 0x00, "65535"}};
  // Flag bit 0 changes the unit from 0.01 W to 0.0001 W, so the value is divided by 100 to stay in
  // centiwatts: 2500 becomes 25 and 25 becomes 0.25.
  for (const auto& c : cases) {
    Page p = Blank();
    nvme_test::PutPowerState(p, 0, c.mp, c.flags, 0, 0, 0);
    EXPECT_EQ(ValueOf(Print(p), "Maximum Power (centiwatts)"), c.expected) << c.mp;
  }
}

TEST(NvmeFormatter, FlagsAndReservedBits) {
  Page page = Blank();
  // 0x0006 sets bits 1 and 2, Format and Firmware Update. With the reserved bits clear there is no
  // reserved row at all.
  PutLe(page, 256, 0x0006, 2);
  Lines out = Print(page);
  EXPECT_EQ(ValueOf(out, "- Namespace Management"), "No");
  EXPECT_EQ(ValueOf(out, "- Firmware Update"), "Yes");
  EXPECT_EQ(ValueOf(out, "- Format"), "Yes");
  EXPECT_EQ(ValueOf(out, "- Security Send/Recv"), "No");
  EXPECT_EQ(ValueOf(out, "- (reserved)"), "<absent>");

  // Adds bit 4, which the 1.2 table does not know, and the reserved row appears with "Fail".
  PutLe(page, 256, 0x0016, 2);
  EXPECT_EQ(ValueOf(Print(page), "- (reserved)"), "Fail");
  // Bit 3 is reserved before revision 1.2.
  PutLe(page, 256, 0x0008, 2);
  EXPECT_EQ(ValueOf(Print(page), "- (reserved)"), "<absent>");
  EXPECT_EQ(ValueOf(Print(page, NVME_FORMAT_BASE_1_0), "- (reserved)"), "Fail");
}

TEST(NvmeFormatter, Texts) {
  // Bytes are held in a std::string because some cases contain zeros, which would end a C string.
  // Zeros collapse to "(all zeroes)" when the whole field is zero; after text each prints as \000.
  // Trailing blanks are dropped, inner ones kept.
  struct Case {
    const char* what;
    std::string bytes;
    const char* expected;
  } cases[] = {
      {"all zero", std::string(20, '\0'), "(all zeroes)"},
      {"all blanks", std::string(20, ' '), "''"},
      {"trailing blanks", "SN123" + std::string(15, ' '), "'SN123'"},
      {"inner blanks kept", "A B" + std::string(17, ' '), "'A B'"},
      {"unprintable bytes", std::string("AB\x01\x7F\xC3", 5) + std::string(15, '\0'),
       "'AB\\001\\177\\303\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000'"},
  };
  for (const auto& c : cases) {
    Page page = Blank();
    // The serial number fills bytes 4 to 23 with no terminator, so each case must supply 20 bytes.
    std::memcpy(page.data() + 4, c.bytes.data(), 20);
    EXPECT_EQ(ValueOf(Print(page), "Serial Number"), c.expected) << c.what;
  }
}

TEST(NvmeFormatter, VendorAreaOnlyWithTheMakersTag) {
  Page page = Blank();
  PutText(page, 3076, 12, "CONFIG");
  EXPECT_EQ(ValueOf(Print(page), "Configuration ID"), "<absent>");
  // Differs from the accepted tag in its last letter, so all three bytes have to be compared.
  std::memcpy(page.data() + 3072, "QEX", 3);
  EXPECT_EQ(ValueOf(Print(page), "Configuration ID"), "<absent>");
  std::memcpy(page.data() + 3072, "QEL", 3);
  Lines out = Print(page);
  EXPECT_EQ(ValueOf(out, "Configuration ID"), "'CONFIG'");
  // Once the tag matches, fields left at zero are printed too instead of being skipped.
  EXPECT_EQ(ValueOf(out, "FW Slot 01 Part Number"), "(all zeroes)");
  EXPECT_EQ(ValueOf(out, "FW Slot 03 Version"), "(all zeroes)");
  EXPECT_EQ(ValueOf(out, "PCIe Device ID"), "0x0000");
}

// Rows run until NVME_FIELD_END. An overrun puts a warning before its row and a bad opcode prints
// an error in place of its row; neither stops the table, though the result is 1. Six rows plus two
// warnings make eight lines.
TEST(NvmeFormatter, FormatOneFIReportsOverrunsAndBadRows) {
  const NvmeFormatRow table[] = {
      {NVME_FIELD_NUMBER, "a", "Inside", 0, 2, 0, 0, 0},
      {NVME_FIELD_NUMBER, "b", "Half outside", 6, 4, 0, 0, 0},
      {NVME_FIELD_ASCII, "c", "Text outside", 7, 4, 0, 0, 0},
      {NVME_FIELD_HEX, "d", "Wide hex", 0, 4, 0, 0, 0},
      {42, "e", "Bad", 0, 1, 0, 0, 0},
      {NVME_FIELD_HEADING, nullptr, "Entry # here", 0, 0, 0, 0, 0},
      {NVME_FIELD_END, nullptr, nullptr, 0, 0, 0, 0, 0},
  };
  // Bytes 0-1 read little-endian are 0x1000 = 4096. The number at offset 6 wants 4 bytes but has
  // two left, 0x1234 = 4660.
  const uint8_t data[8] = {0x00, 0x10, 0, 0, 0, 0, 0x34, 0x12};
  Lines out;
  EXPECT_EQ(FormatOneFI(out, data, sizeof data, table, 0, 7), 1);
  std::vector<std::string> lines(out.begin(), out.end());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Inside                         4_096");
  EXPECT_EQ(lines[1], "WARN: Buffer overrun 6[4]");
  EXPECT_EQ(lines[2], "Half outside                   4_660");  // only the bytes inside are read
  EXPECT_EQ(lines[3], "WARN: Buffer overrun 7[4]");
  EXPECT_EQ(lines[4], "Text outside                   (Overrun)");
  // Unlike a number, text that runs past the end is not shown in part.
  EXPECT_EQ(lines[5], "Wide hex                       0x0000_1000");
  EXPECT_EQ(lines[6], "ERROR: in FmtFieldNameAndDescription bad opcode 42");
  // The last argument, 7, replaces the # in a heading.
  EXPECT_EQ(lines[7], "Entry 7 here                   ");
}
