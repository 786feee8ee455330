// Cross-checks of our NVMe offsets against the structures that libnvme declares: a page
// filled through those structures must decode field by field to what was put in.
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstring>
#include <map>
#include <nvme/types.h>

#include "nvme/NvmeFormatter.h"
#include "nvme/NvmeHealthLog.h"
#include "nvme/NvmeIdentify.h"
#include "nvme/NvmeIdentifyNamespace.h"
#include "nvme/NvmeTestPages.h"

using namespace qel::zazorucore;
using nvme_test::ValueOf;

static_assert(std::endian::native == std::endian::little, "the structures are filled with native stores");
// Bytes() copies whole structures, so these sizes make sure that the pages have the length the
// decoders are given elsewhere.
static_assert(sizeof(nvme_id_ctrl) == 4096);
static_assert(sizeof(nvme_smart_log) == 512);

namespace {

// Copies the structure's memory as it stands, so the page is a snapshot: later changes to the
// structure need another call.
template <typename T>
std::vector<uint8_t> Bytes(const T& structure) {
  std::vector<uint8_t> page(sizeof structure);
  std::memcpy(page.data(), &structure, sizeof structure);
  return page;
}

// The field length comes from the array type. The rest is padded with spaces and no terminator is
// added, so the text must be no longer than N.
template <size_t N>
void Text(char (&field)[N], const char* text) {
  std::memset(field, ' ', N);
  std::memcpy(field, text, std::strlen(text));
}

// Takes the low half first, in the order of the bytes in memory; Uint128ToDecimal takes the high
// half first.
void Le128(uint8_t (&field)[16], uint64_t low, uint64_t high) {
  std::memcpy(field, &low, 8);
  std::memcpy(field + 8, &high, 8);
}

// Fills the controller page with values that mostly differ from field to field, so that reading a
// neighbour's offset gives a visibly wrong result. Several fields are stored as one less than
// their meaning: acl 9 prints as 10, aerl 11 as 12, elpe 14 as 15, npss 1 as 2 power states, and
// awun 7 as 8.
nvme_id_ctrl OracleController() {
  nvme_id_ctrl c{};
  c.vid = 0x1a2b;
  c.ssvid = 0x3c4d;
  Text(c.sn, "ORACLE-SN-0001");
  Text(c.mn, "QEL ORACLE MODEL");
  Text(c.fr, "OR1.0");
  c.rab = 7;
  c.ieee[0] = 0x11, c.ieee[1] = 0x22, c.ieee[2] = 0x33;
  // Bit 2 alone: SR-IOV reads "Yes" while the multi-controller bit below it reads "No".
  c.cmic = 0x04;
  // An exponent counted in 4096-byte pages: 4096 * 2^6 = 262144 bytes.
  c.mdts = 6;
  c.cntlid = 0x0102;
  // Version 1.4. The print gives it as a plain number: 0x10000 + 0x400 = 66560.
  c.ver = 0x00010400;
  c.rtd3r = 123456;
  c.rtd3e = 654321;
  c.oaes = 0x100;
  c.oacs = 0x0008;
  c.acl = 9;
  c.aerl = 11;
  // Binary 1 1011: bit 0 makes slot 1 read-only, bits 1 to 3 hold 101 = 5 slots, and bit 4 allows
  // activation without a reset.
  c.frmw = 0x1B;
  c.lpa = 0x06;  // command effects log and extended data (NVMe 1.3 bit 2)
  c.elpe = 14;
  c.npss = 1;
  c.avscc = 1;
  c.apsta = 1;
  c.wctemp = 343;
  c.cctemp = 353;
  c.mtfa = 50;
  c.hmpre = 25600;
  c.hmmin = 2560;
  // The high half is 3, yet the print is expected to show the low 64 bits alone. The accessor test
  // checks both halves.
  Le128(c.tnvmcap, 512110190592, 3);
  Le128(c.unvmcap, 1000, 4);
  // From the bottom: bits 0 to 2 of 0x13 give 3 units and bits 3 to 5 give method 2. The upper
  // bytes are total size 2 and access size 1, printed as stored.
  c.rpmbs = 0x01020013;
  // Each nibble is a power of two, maximum in the upper one: 2^7 = 128 and 2^6 = 64. The next
  // field gives 2^5 = 32 and 2^4 = 16 likewise.
  c.sqes = 0x76;
  c.cqes = 0x54;
  c.nn = 32;
  // Bits 2 and 5 are set, for dataset management and reservations; bit 0, compare, stays clear.
  c.oncs = 0x0024;
  c.fuses = 1;
  // Bits 0 and 2: format covers all namespaces and cryptographic erase is supported. Bit 1 is
  // clear, so erase is not tied to all namespaces.
  c.fna = 0x05;
  c.vwc = 1;
  c.awun = 7;
  c.awupf = 3;
  c.icsvscc = 1;
  c.acwu = 15;
  c.psd[0].mp = 1200;
  c.psd[0].enlat = 10;
  c.psd[0].exlat = 20;
  c.psd[0].rrl = 1;
  c.psd[0].rwt = 2;
  c.psd[0].rwl = 3;
  c.psd[1].mp = 300;
  // Bit 0 switches the power unit to 0.0001 W and bit 1 marks the state non-operational. So mp 300
  // is 0.03 W, printed as 3 centiwatts, whereas state 0 prints its 1200 unchanged.
  c.psd[1].flags = 0x03;
  c.psd[1].rrt = 4;
  // The vendor area starts with the three-letter tag; byte 3 stays zero and the configuration ID
  // follows at byte 4.
  std::memcpy(c.vs, "QEL", 3);
  std::memcpy(c.vs + 4, "CFG-ORACLE12", 12);
  return c;
}

}  // namespace

TEST(NvmeOracle, IdentifyControllerPrintAgreesWithLibnvmeLayout) {
  auto page = Bytes(OracleController());
  std::list<std::string> lines;
  ASSERT_EQ(FormatIdentifyController(page.data(), lines, SilentLog, -1), 0);
  // Descriptions are matched as printed, cut at 30 characters, which is why some end in mid-word.
  // Text values carry quotes and many numbers are grouped with underscores, but the power state
  // values are not.
  const std::pair<std::string, std::string> expected[] = {
      {"PCIe Vendor ID", "0x1a2b"},
      {"PCIe Subsys VID", "0x3c4d"},
      {"Serial Number", "'ORACLE-SN-0001'"},
      {"Model Number", "'QEL ORACLE MODEL'"},
      {"Firmware Rev", "'OR1.0'"},
      {"Recommend Arbitration Burst", "7"},
      {"IEEE", "11 22 33"},
      {"- SR-IOV", "Yes"},
      {"- Multi-Controller", "No"},
      {"Maximum Data Transfer Size", "262_144"},
      {"Controller ID", "258"},
      {"Version", "66_560"},
      {"Resume Latency", "123_456"},
      {"Entry Latency", "654_321"},
      {"- Namespace Attrib. Changed Ev", "Yes"},
      {"- Namespace Management", "Yes"},
      {"- Firmware Update", "No"},
      {"Abort Command Limit", "10"},
      {"Async Event Request Limit", "12"},
      {"- Firmware Activate w/o Reset", "Yes"},
      {"- Number of Slots", "5"},
      {"- Slot 1 is Read-only", "Yes"},
      {"- Telemetry Log Pages", "No"},
      {"- Extended Data for Get Log Pa", "Yes"},
      {"- Support Command Effects Log", "Yes"},
      {"- SMART is per-namespace", "No"},
      {"Error Log Page Entries", "15"},
      {"Number of Power States", "2"},
      {"- Standard VUC Format", "Yes"},
      {"- Autonomous Power Trans.", "Yes"},
      {"Warning Composite Temperature", "343"},
      {"Critical Composite Temperature", "353"},
      {"Maximum Time for Firmware Acti", "50"},
      {"Host Memory Buffer Preferred S", "25_600"},
      {"Host Memory Buffer Minimum Siz", "2_560"},
      {"Total NVM Capacity", "512_110_190_592"},
      {"Unallocated NVM Capacity", "1_000"},
      {"- Access Size", "1"},
      {"- Total Size", "2"},
      {"- Authentication Method", "2"},
      {"- Number of RPMB Units", "3"},
      {"- Maximum SQE size", "128"},
      {"- Minimum SQE size", "64"},
      {"- Maximum CQE size", "32"},
      {"- Minimum CQE size", "16"},
      {"Number of Namespaces", "32"},
      {"- Reservations", "Yes"},
      {"- Dataset Management", "Yes"},
      {"- Compare", "No"},
      {"- Compare & Write", "Yes"},
      {"- Cryptographic Erase", "Yes"},
      {"- Crypto Erase Always All NS", "No"},
      {"- Format Always All NS", "Yes"},
      {"- VWC Present", "Yes"},
      {"Atomic Write Unit Normal", "8"},
      {"Atomic Write Unit Power Fail", "4"},
      {"Atomic Compare-n-Write Unit", "16"},
      {"Maximum Power (centiwatts)", "1200"},
      {"Entry Latency (usec)", "10"},
      {"Exit Latency (usec)", "20"},
      {"Relative Read Latency", "1"},
      {"Relative Write Throughput", "2"},
      {"Relative Write Latency", "3"},
      {"Configuration ID", "'CFG-ORACLE12'"},
  };
  for (const auto& [description, value] : expected) EXPECT_EQ(ValueOf(lines, description), value) << description;
  // The second descriptor, and the second "Standard VUC Format" (nvscc).
  EXPECT_EQ(ValueOf(lines, "Maximum Power (centiwatts)", 1), "3");
  // The last argument picks the occurrence, counted from 0, so 1 means the second power state
  // here.
  EXPECT_EQ(ValueOf(lines, "- Non-Operational State", 1), "Yes");
  EXPECT_EQ(ValueOf(lines, "Relative Read Throughput", 1), "4");
  EXPECT_EQ(ValueOf(lines, "- Standard VUC Format", 1), "Yes");
  // Two power states are reported, so a second descriptor must be the last one printed.
  EXPECT_EQ(ValueOf(lines, "Power State 2 Desc"), "<absent>");
}

TEST(NvmeOracle, IdentifyAccessorsAgreeWithLibnvmeLayout) {
  nvme_id_ctrl c = OracleController();
  auto page = Bytes(c);
  EXPECT_EQ(NvmeIdentify::GetNamespaceCount(page.data()), c.nn);
  EXPECT_TRUE(NvmeIdentify::IsNamespaceManagementSupported(page.data()));
  EXPECT_TRUE(NvmeIdentify::IsCryptoEraseSupported(page.data()));
  uint64_t high = 0;
  // The low half is returned and the high half goes through the pointer, so a capacity beyond 64
  // bits is not lost.
  EXPECT_EQ(NvmeIdentify::GetTotalNvmCapacity(page.data(), &high), 512110190592u);
  EXPECT_EQ(high, 3u);
  EXPECT_EQ(NvmeIdentify::GetUnallocatedNvmCapacity(page.data(), &high), 1000u);
  EXPECT_EQ(high, 4u);
  EXPECT_EQ(NvmeIdentify::GetPowerStateCount(page.data()), c.npss + 1u);
  // The result points into the page itself and is not a copy, so it lives no longer than the page.
  // Valid indexes run from 0 to the count less one; with two states, index 2 gives null.
  EXPECT_EQ(NvmeIdentify::GetPowerStateDescriptor(page.data(), 1), page.data() + offsetof(nvme_id_ctrl, psd[1]));
  EXPECT_EQ(NvmeIdentify::GetPowerStateDescriptor(page.data(), 2), nullptr);
  // One byte more than the field widths of 20, 40 and 8, for the terminator.
  char sn[21], mn[41], fr[9];
  NvmeIdentify::GetSerialNumber(page.data(), sn);
  NvmeIdentify::GetModelNumber(page.data(), mn);
  NvmeIdentify::GetFirmwareRevision(page.data(), fr);
  // Compared over the full width: the accessors keep the trailing padding spaces.
  EXPECT_EQ(std::string(sn), std::string(c.sn, 20));
  EXPECT_EQ(std::string(mn), std::string(c.mn, 40));
  EXPECT_EQ(std::string(fr), std::string(c.fr, 8));

  // Every bit below the wanted bit 3 is set but not that bit itself, and fna likewise has bits 0
  // and 1 without bit 2. An accessor that tests for nonzero or uses the wrong bit fails here.
  c.oacs = 0x0007;
  c.fna = 0x03;
  page = Bytes(c);
  EXPECT_FALSE(NvmeIdentify::IsNamespaceManagementSupported(page.data()));
  EXPECT_FALSE(NvmeIdentify::IsCryptoEraseSupported(page.data()));
}

TEST(NvmeOracle, IdentifyNamespaceAccessorsAgreeWithLibnvmeLayout) {
  nvme_id_ns ns{};
  ns.nsze = 1953525168;
  ns.nuse = 123456789;
  // Stored as one less than the count, so 1 means two formats.
  ns.nlbaf = 1;
  ns.flbas = 0x11;  // format 1, metadata bit set
  // The order is metadata size, data size exponent, relative performance: 2^9 = 512 bytes here,
  // and 2^12 = 4096 bytes with 8 of metadata in the next.
  ns.lbaf[0] = {0, 9, 2};
  ns.lbaf[1] = {8, 12, 0};
  // Stored from 0xA0 upwards with the first byte most significant, unlike the little-endian
  // counters, so the bytes read in order as 0xA0A1...A7.
  for (int i = 0; i < 8; ++i) ns.eui64[i] = static_cast<uint8_t>(0xA0 + i);
  for (int i = 0; i < 16; ++i) ns.nguid[i] = static_cast<uint8_t>(i + 1);
  auto page = Bytes(ns);
  // Brings the page to the full 4096 bytes of an identify transfer, whatever the size of the
  // structure.
  page.resize(4096);
  EXPECT_EQ(NvmeIdentifyNamespace::GetSize(page.data()), ns.nsze);
  EXPECT_EQ(NvmeIdentifyNamespace::GetUtilization(page.data()), ns.nuse);
  EXPECT_EQ(NvmeIdentifyNamespace::GetLbaFormatCount(page.data()), 2u);
  EXPECT_EQ(NvmeIdentifyNamespace::GetCurrentLbaFormat(page.data()), 1u);
  LbaFormat format;
  ASSERT_EQ(NvmeIdentifyNamespace::GetLbaFormat(page.data(), 0, &format), 0);
  EXPECT_EQ(format.dataSize, 512u);
  EXPECT_EQ(format.relativePerformance, 2u);
  ASSERT_EQ(NvmeIdentifyNamespace::GetLbaFormat(page.data(), 1, &format), 0);
  EXPECT_EQ(format.index, 1);
  EXPECT_EQ(format.dataSize, 4096u);
  EXPECT_EQ(format.metadataSize, 8u);
  EXPECT_EQ(NvmeIdentifyNamespace::GetEui64(page.data()), 0xA0A1A2A3A4A5A6A7u);
  // The NGUID reads as the identifier is written, most significant byte first.
  EXPECT_EQ(NvmeIdentifyNamespace::GetNguidHigh(page.data()), 0x0102030405060708u);
  EXPECT_EQ(NvmeIdentifyNamespace::GetNguidLow(page.data()), 0x090A0B0C0D0E0F10u);
}

namespace {

// Builds the health page that both decoders are checked against, so their tests differ in the rows
// and texts they expect and not in the input.
nvme_smart_log OracleHealthLog() {
  nvme_smart_log log{};
  // Bits 0, 2 and 4: 1 + 4 + 16 = 21, the number shown by the extended view. The standard view
  // splits it into flags.
  log.critical_warning = 0x15;
  // The field is a pair of bytes, low byte first: 0x013E = 318.
  log.temperature[0] = 0x3E;  // 318 K
  log.temperature[1] = 0x01;
  log.avail_spare = 97;
  log.spare_thresh = 10;
  log.percent_used = 4;
  Le128(log.data_units_read, 0x1111, 0);
  Le128(log.data_units_written, 5, 1);  // 2^64 + 5
  Le128(log.host_reads, 0x3333, 0);
  // Both halves full: the largest 128-bit value, 2^128 - 1, which must print without being cut.
  Le128(log.host_writes, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF);
  Le128(log.ctrl_busy_time, 0x5555, 0);
  Le128(log.power_cycles, 0x6666, 0);
  Le128(log.power_on_hours, 0x7777, 0);
  Le128(log.unsafe_shutdowns, 0x8888, 0);
  Le128(log.media_errors, 0x9999, 0);
  Le128(log.num_err_log_entries, 0xAAAA, 0);
  log.warning_temp_time = 0x01020304;
  log.critical_comp_time = 0x05060708;
  log.temp_sensor[0] = 320;
  // Sensors 2 to 8 get 301 to 307, so a missing row for them shows that the decoder leaves them
  // out whatever they hold.
  for (int i = 1; i < 8; ++i) log.temp_sensor[i] = static_cast<uint16_t>(300 + i);
  log.thm_temp1_trans_count = 11;
  log.thm_temp2_trans_count = 12;
  log.thm_temp1_total_time = 13;
  log.thm_temp2_total_time = 14;
  return log;
}

struct Expected {
  uint64_t raw;
  uint64_t rawHigh;
  std::string text;
};

// The map holds pointers into the vector, which must outlive it and stay unchanged. If a name
// occurs twice, the last record wins.
std::map<std::string, const SmartAttributeRecord*> ByName(const std::vector<SmartAttributeRecord>& records) {
  std::map<std::string, const SmartAttributeRecord*> byName;
  for (const auto& r : records) byName[r.name] = &r;
  return byName;
}

// Checks only the listed names; an extra row is caught by the size check in the calling test. A
// missing name ends this helper at once, leaving the later rows unchecked, but the calling test
// carries on.
void CheckRecords(const std::vector<SmartAttributeRecord>& records,
                  const std::vector<std::pair<std::string, Expected>>& expected) {
  auto byName = ByName(records);
  for (const auto& [name, e] : expected) {
    ASSERT_TRUE(byName.count(name)) << name;
    const SmartAttributeRecord& r = *byName[name];
    EXPECT_EQ(r.raw, e.raw) << name;
    EXPECT_EQ(r.rawHigh, e.rawHigh) << name;
    EXPECT_EQ(r.valueText, e.text) << name;
    // rawParts holds one element, the low half, even for the 128-bit counters: 2^64 + 5 gives {5},
    // and the 1 appears only in rawHigh.
    EXPECT_EQ(r.rawParts, std::vector<uint64_t>{e.raw}) << name;
  }
}

const char* const kMaxU128 = "340282366920938463463374607431768211455";

}  // namespace

TEST(NvmeOracle, ExtendedHealthDecodeAgreesWithLibnvmeLayout) {
  nvme_smart_log log = OracleHealthLog();
  auto page = Bytes(log);
  std::vector<SmartAttributeRecord> records;
  ASSERT_EQ(DecodeSmartHealthExtended(records, page.data()), 0);
  // Equal to the number of rows in the table below, so together the two checks leave no room for
  // an unlisted row.
  EXPECT_EQ(records.size(), 22u);
  CheckRecords(records, {
                            {"Critical Warnings", {log.critical_warning, 0, "21"}},
                            {"Composite Temperature", {318, 0, "318"}},
                            {"Available Spare", {log.avail_spare, 0, "97"}},
                            {"Available Spare Threshold", {log.spare_thresh, 0, "10"}},
                            {"Percentage Used", {log.percent_used, 0, "4"}},
                            {"Data Units Read", {0x1111, 0, "4369"}},
                            {"Data Units Written", {5, 1, "18446744073709551621"}},
                            {"Host Read Commands", {0x3333, 0, "13107"}},
                            {"Host Write Commands", {~uint64_t{0}, ~uint64_t{0}, kMaxU128}},
                            {"Controller Busy Time", {0x5555, 0, "21845"}},
                            {"Power Cycles", {0x6666, 0, "26214"}},
                            {"Power On Hours", {0x7777, 0, "30583"}},
                            {"Unsafe Shutdowns", {0x8888, 0, "34952"}},
                            {"Media and Data Integrity Errors", {0x9999, 0, "39321"}},
                            {"Number of Error Information Log Entries", {0xAAAA, 0, "43690"}},
                            {"Warning Composite Temperature Time", {log.warning_temp_time, 0, "16909060"}},
                            {"Critical Composite Temperature Time", {log.critical_comp_time, 0, "84281096"}},
                            {"Temperature Sensor 1", {log.temp_sensor[0], 0, "320"}},
                            {"Thermal Management Temperature 1 Transition Count", {11, 0, "11"}},
                            {"Thermal Management Temperature 2 Transition Count", {12, 0, "12"}},
                            {"Total Time for Thermal Management Temperature 1", {13, 0, "13"}},
                            {"Total Time for Thermal Management Temperature 2", {14, 0, "14"}},
                        });
  for (const auto& r : records) EXPECT_EQ(r.name.find("Temperature Sensor 2"), std::string::npos);
}

TEST(NvmeOracle, StandardHealthDecodeAgreesWithLibnvmeLayout) {
  nvme_smart_log log = OracleHealthLog();
  auto page = Bytes(log);
  std::vector<SmartAttributeRecord> records;
  ASSERT_EQ(DecodeSmartHealthStandard(records, page.data()), 0);
  // Five flags split from the warning byte plus 14 values. The thermal management and temperature
  // time rows of the extended view do not appear here.
  EXPECT_EQ(records.size(), 19u);
  // 0x15: spare, reliability and volatile backup set.
  CheckRecords(records, {
                            {"Available spare space below threshold", {1, 0, "yes"}},
                            {"Temperature critical", {0, 0, "no"}},
                            {"Reliability degraded", {1, 0, "yes"}},
                            {"Media placed in read-only mode", {0, 0, "no"}},
                            {"Volatile memory backup device failed", {1, 0, "yes"}},
                            {"Temperature (Celsius)", {318, 0, "45"}},
                            {"Remaining spare capacity (%)", {97, 0, "97"}},
                            {"Remaining spare capacity threshold (%)", {10, 0, "10"}},
                            {"Life used (%)", {4, 0, "4"}},
                            {"Units read (x1000 512 blocks)", {0x1111, 0, "4369"}},
                            {"Units written (x1000 512 blocks)", {5, 1, "18446744073709551621"}},
                            {"Number of host reads", {0x3333, 0, "13107"}},
                            {"Number of host writes", {~uint64_t{0}, ~uint64_t{0}, kMaxU128}},
                            {"Controller busy time (minutes)", {0x5555, 0, "21845"}},
                            {"Power cycles", {0x6666, 0, "26214"}},
                            {"Power on hours", {0x7777, 0, "30583"}},
                            {"Unsafe shutdowns", {0x8888, 0, "34952"}},
                            {"Media errors", {0x9999, 0, "39321"}},
                            {"Number of error log entries", {0xAAAA, 0, "43690"}},
                        });
}
