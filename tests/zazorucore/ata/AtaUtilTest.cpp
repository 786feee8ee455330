// The ATA command helpers: the command each routine sends (as the emulated drive's
// journal records it) through ATA pass-through and both SAT forms, and the IDENTIFY
// accessors and text routines.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ata/AtaIdentify.h"
#include "ata/AtaUtil.h"
#include "LogCapture.h"
#include "device/IdentifyText.h"
#include "Journal.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "TransportDevicePath.h"

namespace {

using namespace qel::zazorucore;
using testing_support::LogCapture;
using testing_support::Transport;
using testing_support::TransportDevicePath;

// Ties a transport to the disk number it opens, the journal name of the drive behind that disk and
// the "via" tag expected in the entry. Disk and drive must name the same device, or the test reads
// the wrong journal.
struct Route {
  Transport transport;
  int disk;
  const char* drive;
  const char* via;
  const char* name;
};
const Route kRoutes[] = {{Transport::AtaPassThrough, 0, "sata-ahci", "ata-pt", "AtaPassThrough"},
                         {Transport::Sat16, 1, "sata-sat16", "sat16", "Sat16"},
                         {Transport::Sat12, 2, "sata-sat12", "sat12", "Sat12"}};

// One helper call and what the drive should record for it. The status array is indexed by the
// Transport value, not by the position in kRoutes, so its order is pass-through, Sat16, Sat12.
struct CommandRow {
  const char* name;
  std::function<int(DevicePath*)> routine;
  const char* in;    // registers the drive saw through ATA pass-through and ATA PASS-THROUGH(16)
  const char* in12;  // ... through ATA PASS-THROUGH(12), which has no room for the high bytes
  const char* dir;
  bool dma;
  uint32_t length;
  int status[3];  // per route
};

// The routines in the table capture nothing, so they share this vector for their data. A routine
// that passes a raw pointer sizes the vector first, because the previous case may have left it at
// another length.
std::vector<uint8_t>& Buffer() {
  static std::vector<uint8_t> b;
  return b;
}

// The register text starts with command, feature, count and the three low LBA bytes. SmartReadLog
// of log 0x80 with 1024 bytes gives b0, d5, 02, 80, 4f, c2, where 02 is 1024 / 512. ReadLogExt of
// page 0x0102 puts 02 in the fifth byte and 01 in the eleventh; the 12-byte form loses that 01, so
// the call succeeds there with a different page.
const CommandRow kCommandRows[] = {
    {"Identify", [](DevicePath* p) { Buffer().assign(512, 0); return AtaUtil::Identify(p, Buffer().data(), SilentLog); },
     "ec0001000000000000000000", "ec0001000000000000000000", "in", false, 512, {0, 0, 0}},
    {"SmartReadData", [](DevicePath* p) { return AtaUtil::SmartReadData(p, Buffer(), SilentLog); },
     "b0d001004fc2000000000000", "b0d001004fc2000000000000", "in", false, 512, {0, 0, 0}},
    {"SmartReadThresholds", [](DevicePath* p) { return AtaUtil::SmartReadThresholds(p, Buffer(), SilentLog); },
     "b0d101004fc2000000000000", "b0d101004fc2000000000000", "in", false, 512, {0, 0, 0}},
    {"SmartReadLog", [](DevicePath* p) { Buffer().assign(1024, 0); return AtaUtil::SmartReadLog(p, 0x80, Buffer().data(), 1024, SilentLog); },
     "b0d502804fc2000000000000", "b0d502804fc2000000000000", "in", false, 1024, {0, 0, 0}},
    // A length inside a block: COUNT 2 and a padded transfer of 1024 bytes.
    {"SmartReadLogPartialBlock", [](DevicePath* p) { Buffer().assign(513, 0); return AtaUtil::SmartReadLog(p, 0x80, Buffer().data(), 513, SilentLog); },
     "b0d502804fc2000000000000", "b0d502804fc2000000000000", "in", false, 1024, {0, 0, 0}},
    {"SmartWriteLog", [](DevicePath* p) { Buffer().assign(512, 7); return AtaUtil::SmartWriteLog(p, 0x81, Buffer().data(), 512, SilentLog); },
     "b0d601814fc2000000000000", "b0d601814fc2000000000000", "out", false, 512, {0, 0, 0}},
    {"SctReadStatus", [](DevicePath* p) { Buffer().assign(512, 0); return AtaUtil::SctReadStatus(p, Buffer().data(), 512, SilentLog); },
     "b0d501e04fc2000000000000", "b0d501e04fc2000000000000", "in", false, 512, {0, 0, 0}},
    // Page 0102h of log 80h does not exist; without the high byte the drive reads page 02h.
    {"ReadLogExt", [](DevicePath* p) { Buffer().assign(1024, 0); return AtaUtil::ReadLogExt(p, 0x80, 0x0102, 0x0001, Buffer().data(), 1024, SilentLog); },
     "2f0102800200000000000100", "2f0102800200000000000000", "in", false, 1024, {-19, -5, 0}},
    {"ReadLogExtDma", [](DevicePath* p) { Buffer().assign(512, 0); return AtaUtil::ReadLogExtDma(p, 0x24, 0, 0x0001, Buffer().data(), 512, SilentLog); },
     "470101240000000000000000", "470101240000000000000000", "in", true, 512, {0, 0, 0}},
    {"WriteLogExt", [](DevicePath* p) { Buffer().assign(512, 9); return AtaUtil::WriteLogExt(p, 0x82, 3, Buffer().data(), 512, SilentLog); },
     "3f0001820300000000000000", "3f0001820300000000000000", "out", false, 512, {0, 0, 0}},
    {"StandbyImmediate", [](DevicePath* p) { return AtaUtil::StandbyImmediate(p, SilentLog); },
     "e00000000000000000000000", "e00000000000000000000000", "none", false, 0, {0, 0, 0}},
    {"ReadNativeMaxAddressExt", [](DevicePath* p) { uint64_t max = 0; return AtaUtil::ReadNativeMaxAddressExt(p, max, SilentLog); },
     "270000000000000000000000", "270000000000000000000000", "none", false, 0, {0, 0, 0}},
    {"SetMaxAddressExt",
     [](DevicePath* p) {
       uint64_t max = 0;
       // ATA requires SET MAX ADDRESS EXT to follow directly after READ NATIVE MAX ADDRESS EXT, so
       // the drive would refuse the next command without this one.
       AtaUtil::ReadNativeMaxAddressExt(p, max, SilentLog);
       // 0x1DC000 is 1949696. Its bytes appear low first in the expected registers, as 00, c0, 1d.
       return AtaUtil::SetMaxAddressExt(p, 0x1DC000, SilentLog);  // below the 1953792 sectors of the drive
     },
     "37000100c01d400000000000", "37000100c01d400000000000", "none", false, 0, {0, 0, 0}},
};

class AtaUtilCommandTest : public testing::TestWithParam<std::tuple<CommandRow, Route>> {};

// Runs a row on a route with a machine of its own, then compares the drive's journal with the row.
// The routine's status is checked with EXPECT, so the journal is still examined when the status is
// wrong.
TEST_P(AtaUtilCommandTest, DriveSeesTheCommand) {
  const auto& [row, route] = GetParam();
  testing_support::TestMachine tm("sata-stacks");
  TransportDevicePath path("\\\\.\\PhysicalDrive" + std::to_string(route.disk), route.transport);
  const int index = static_cast<int>(route.transport);
  EXPECT_EQ(row.routine(&path), row.status[index]);
  // Keeps the last ATA entry, because a row may send more than one command: SetMaxAddressExt is
  // preceded by its read. Entries of other kinds are passed over.
  sim::Json last;
  for (const auto& e : sim::Journal::Read(tm.machine(), route.drive))
    if (e["kind"] == "ata") last = e;
  // Stops here if no ATA command reached the drive, as the field checks below need an entry.
  ASSERT_FALSE(last.is_null());
  EXPECT_EQ(last["in"], route.transport == Transport::Sat12 ? row.in12 : row.in);
  EXPECT_EQ(last["via"], route.via);
  EXPECT_EQ(last["dir"], row.dir);
  EXPECT_EQ(last["dma"], row.dma);
  EXPECT_EQ(last["length"], row.length);
}

// Crosses the 13 rows with the 3 routes, 39 cases in all. GoogleTest wants unique names made of
// letters, digits and underscores, so each row needs its own name; a case reads like
// Identify_Sat16.
INSTANTIATE_TEST_SUITE_P(Table, AtaUtilCommandTest, testing::Combine(testing::ValuesIn(kCommandRows), testing::ValuesIn(kRoutes)),
                         [](const testing::TestParamInfo<std::tuple<CommandRow, Route>>& i) {
                           return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

// Log transfers move whole 512-byte blocks, so a length of 513 takes two. On reading, the last 511
// bytes must not reach the caller; on writing, the gap must be filled without reading past the
// caller's buffer.
TEST(AtaUtilTest, PartialBlockReadFillsOnlyTheCallersBytes) {
  testing_support::TestMachine tm("sata-stacks");
  TransportDevicePath path("\\\\.\\PhysicalDrive0", Transport::AtaPassThrough);
  std::vector<uint8_t> page(1024);
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i * 3);
  ASSERT_EQ(AtaUtil::WriteLogExt(&path, 0x83, 0, page.data(), 1024, SilentLog), 0);
  std::unique_ptr<uint8_t[]> exact(new uint8_t[513]);  // on the heap: a write past it is caught
  // Count 0 is passed for the feature argument, and the 513 bytes must equal the start of the page
  // written above.
  ASSERT_EQ(AtaUtil::ReadLogExt(&path, 0x83, 0, 0, exact.get(), 513, SilentLog), 0);
  EXPECT_EQ(std::vector<uint8_t>(exact.get(), exact.get() + 513), std::vector<uint8_t>(page.begin(), page.begin() + 513));
  std::unique_ptr<uint8_t[]> out(new uint8_t[600]);
  std::memset(out.get(), 0x5A, 600);
  ASSERT_EQ(AtaUtil::WriteLogExt(&path, 0x84, 0, out.get(), 600, SilentLog), 0);
  // page still holds the earlier pattern, where index 600 has 1800 mod 256 = 8. The zero expected
  // there must therefore come from the drive, which shows that bytes 600 to 1023 were sent as
  // padding.
  ASSERT_EQ(AtaUtil::ReadLogExt(&path, 0x84, 0, 0, page.data(), 1024, SilentLog), 0);
  EXPECT_EQ(page[599], 0x5A);
  EXPECT_EQ(page[600], 0x00) << "the padding is zeros, not bytes past the caller's buffer";
}

// The address returns in the task's registers, so it depends on the transport and not just on the
// command. The drive has 1953792 sectors, so its last address is 1953791. On the 12-byte form the
// call still reports success with max at 0, so a status of 0 alone does not prove that an address
// came back.
TEST(AtaUtilTest, NativeMaxAddressComesBackWhereTheTransportReturnsRegisters) {
  struct {
    Transport transport;
    int disk;
    uint64_t expected;
  } rows[] = {{Transport::AtaPassThrough, 0, 1953791}, {Transport::Sat16, 1, 1953791},
              // ATA PASS-THROUGH(12) is sent without CK_COND: no registers return.
              {Transport::Sat12, 2, 0}};
  for (auto r : rows) {
    testing_support::TestMachine tm("sata-stacks");
    TransportDevicePath path("\\\\.\\PhysicalDrive" + std::to_string(r.disk), r.transport);
    uint64_t max = 0;
    ASSERT_EQ(AtaUtil::ReadNativeMaxAddressExt(&path, max, SilentLog), 0);
    EXPECT_EQ(max, r.expected) << r.disk;
  }
}

// A size other than 512 is refused. Device state 5 with extended status 65535 means a background
// command is still running and gives -20, while the same state with status 0 passes. Otherwise a
// nonzero extended status is a failure, except when the function code is 3 or the action code is
// 65535.
TEST(AtaUtilTest, SctCheckStatusFollowsTheDrivesStatusBlock) {
  struct {
    const char* name;
    const char* sct;  // the drive's SCT state
    uint32_t size;
    int result;
  } rows[] = {
      {"Idle", "{}", 512, 0},
      {"WrongSize", "{}", 1024, STATUS_TOO_MUCH_DATA},
      {"BackgroundRunning", R"({"deviceState": 5, "extendedStatus": 65535})", 512, -20},
      {"BackgroundOtherStatus", R"({"deviceState": 5, "extendedStatus": 0})", 512, 0},
      {"LastCommandFailed", R"({"extendedStatus": 4, "actionCode": 3, "functionCode": 1})", 512, STATUS_SCT_PARSE},
      {"FailedButFunctionThree", R"({"extendedStatus": 1, "actionCode": 4, "functionCode": 3})", 512, 0},
      {"FailedActionFFFF", R"({"extendedStatus": 1, "actionCode": 65535, "functionCode": 1})", 512, 0},
  };
  for (auto r : rows) {
    sim::Json m = sim::Json::parse(testing_support::FixtureText("machines/sata-stacks.json"));
    // The state is replaced in the parsed fixture before the machine is built from it, so the
    // drive starts with the row's SCT block.
    m["drives"]["sata-ahci"]["sct"] = sim::Json::parse(r.sct);
    testing_support::TestMachine tm(m.dump());
    TransportDevicePath path("\\\\.\\PhysicalDrive0", Transport::AtaPassThrough);
    std::vector<uint8_t> buffer(r.size);
    EXPECT_EQ(AtaUtil::SctCheckStatus(&path, buffer.data(), r.size, SilentLog), r.result) << r.name;
  }
}

// The failed write must be followed by a look at the drive's extended status, because the ATA
// error alone does not say why the action was refused. The caller still gets the ATA error.
TEST(AtaUtilTest, FailedSmartWriteLogLogsTheExtendedStatus) {
  testing_support::TestMachine tm("sata-stacks");
  TransportDevicePath path("\\\\.\\PhysicalDrive0", Transport::AtaPassThrough);
  std::vector<uint8_t> key(512, 0);
  // The action code is a little-endian word, so byte 0 alone makes it 0x0099.
  key[0] = 0x99;  // no such SCT action
  LogCapture::Clear();
  EXPECT_EQ(AtaUtil::SctWriteCommand(&path, key.data(), 512, LogCapture::Log), STATUS_ATA_ERROR);
  EXPECT_TRUE(LogCapture::Logged("3:Extended status: = 0x1\n"));
}

// ---- secure erase time

struct EraseTimeRow {
  uint16_t word82, word89;
  int result;
  uint32_t minutes;
  const char* log;
};

// Bit 15 of word 89 selects the wide form, where the low 15 bits count in units of 2 minutes;
// without it the low 8 bits do. 0x80FF gives 255 * 2 = 510 and 0x00FE gives 254 * 2 = 508. A field
// with every time bit set, 0x00FF or 0xFFFF, is open-ended and gives 32767 * 2 = 65534. A time of
// zero or a missing support bit leaves the output as it was.
const EraseTimeRow kEraseTimes[] = {
    {0x0002, 0x80FF, 0, 510, nullptr},
    {0x0002, 0x00FE, 0, 508, nullptr},
    {0x0002, 0x0001, 0, 2, nullptr},
    // The drive says only "longer than the field holds": wait as long as any IDENTIFY can
    // say, so the time-out never cuts an erase short.
    {0x0002, 0x00FF, 0, 65534, "0:AtaUtil::getSecureEraseTime: Erase time > 508 min, using default max.\n"},
    {0x0002, 0xFFFF, 0, 65534, "0:AtaUtil::getSecureEraseTime: Erase time > 65532 min, using default max.\n"},
    {0x0002, 0x0000, STATUS_OPERATION_NOT_SUPPORTED, 77, nullptr},
    {0x0000, 0x0010, STATUS_OPERATION_NOT_SUPPORTED, 77, nullptr},
};

TEST(AtaUtilTest, SecureEraseTime) {
  for (const auto& r : kEraseTimes) {
    uint8_t id[512] = {};
    // IDENTIFY words are little-endian, so word 82 sits at bytes 164 and 165 and word 89 at 178
    // and 179.
    id[164] = static_cast<uint8_t>(r.word82);
    id[165] = static_cast<uint8_t>(r.word82 >> 8);
    id[178] = static_cast<uint8_t>(r.word89);
    id[179] = static_cast<uint8_t>(r.word89 >> 8);
    // A marker value: the rows that fail expect 77 back, which shows that the output is not
    // written on failure.
    uint32_t minutes = 77;
    LogCapture::Clear();
    EXPECT_EQ(AtaUtil::getSecureEraseTime(id, minutes, LogCapture::Log), r.result) << std::hex << r.word89;
    EXPECT_EQ(minutes, r.minutes) << std::hex << r.word89;
    // Compares the whole log and not just one line, so an unexpected extra message fails the row
    // too.
    EXPECT_EQ(LogCapture::Entries(), r.log ? std::vector<std::string>{r.log} : std::vector<std::string>{});
  }
}

// ---- IDENTIFY accessors

std::array<uint8_t, 512> IdentifyWith(std::initializer_list<std::pair<int, uint16_t>> words, const char* rawRevision = nullptr) {
  std::array<uint8_t, 512> b{};
  // Word w goes to bytes 2w and 2w + 1, low byte first; words not listed stay zero.
  for (auto [w, v] : words) {
    b[2 * w] = static_cast<uint8_t>(v);
    b[2 * w + 1] = static_cast<uint8_t>(v >> 8);
  }
  // Puts the revision in bytes 46 to 49 as given, without the pair swap that IDENTIFY text
  // normally has. It must supply at least four characters, and it overwrites words 23 and 24 if
  // the list set them.
  if (rawRevision) std::memcpy(b.data() + 46, rawRevision, 4);
  return b;
}

// One block sets every word the accessors read, so the expectations below can be traced to its
// list.
TEST(AtaIdentifyTest, Accessors) {
  auto b = IdentifyWith({{217, 1}, {82, 0x0003}, {128, 0xF13F}, {169, 1}, {59, 0xB000}, {83, 1}, {119, 0x0010},
                         {234, 128}, {235, 0}, {85, 0x0000}, {76, 0x000E}, {100, 0x5678}, {101, 0x1234}, {102, 0x0001},
                         {106, 0x5000}, {117, 2048}});
  const uint8_t* id = b.data();
  EXPECT_TRUE(AtaIdentify::IsNonRotating(id));
  EXPECT_TRUE(AtaIdentify::IsSecuritySupported(id));
  AtaSecurityWord w = AtaIdentify::GetSecurityWord(id);
  // Six one-bit flags that are all set add up to 6. They come from the low six bits of word 128,
  // 0x3F, and the level from bit 8.
  EXPECT_EQ(w.SecuritySupported + w.SecurityEnabled + w.SecurityLocked + w.SecurityFrozen + w.SecurityCountExpired +
                w.EnhancedSecurityEraseSupported,
            6);
  EXPECT_EQ(w.SecurityLevel, 1);
  uint16_t raw;
  std::memcpy(&raw, &w, 2);
  // 0xF13F without its top four bits is 0x013F.
  EXPECT_EQ(raw, 0x013F) << "bits 12-15 read as 0";
  EXPECT_TRUE(AtaIdentify::IsTrimSupported(id));
  EXPECT_TRUE(AtaIdentify::IsSanitizeSupported(id));
  EXPECT_TRUE(AtaIdentify::IsCryptoScrambleSupported(id));
  EXPECT_TRUE(AtaIdentify::IsBlockEraseSupported(id));
  EXPECT_TRUE(AtaIdentify::IsDownloadMicrocodeSupported(id));
  EXPECT_TRUE(AtaIdentify::IsSegmentedDownloadSupported(id));
  EXPECT_EQ(AtaIdentify::GetMinDownloadBlocks(id), 128);
  // Word 82 reports SMART as supported, but word 85 is 0 and the revision is not the one that gets
  // the fallback tested below.
  EXPECT_FALSE(AtaIdentify::IsSmartEnabled(id));
  // The highest speed bit wins: 0x000E has bits 1 to 3 set and gives 3, and 0x0004 further down
  // has bit 2 and gives 2.
  EXPECT_EQ(AtaIdentify::GetMaxSataGeneration(id), 3);
  // The lowest word comes first: 0x5678, 0x1234 and 0x0001 combine to 0x112345678.
  EXPECT_EQ(AtaIdentify::GetUserCapacity48(id), 0x000000112345678ULL);
  // Word 117 counts 16-bit words, so 2048 makes 4096 bytes.
  EXPECT_EQ(AtaIdentify::GetLogicalSectorSize(id), 4096u);
  // The same 2048 in word 117 is ignored here because word 106 lacks bit 12, which marks the size
  // field as valid. Word 59 keeps bit 12 but loses bit 13, the crypto scramble bit.
  auto b512 = IdentifyWith({{106, 0x4000}, {117, 2048}, {59, 0x1000}});
  EXPECT_EQ(AtaIdentify::GetLogicalSectorSize(b512.data()), 512u);
  EXPECT_FALSE(AtaIdentify::IsCryptoScrambleSupported(b512.data()));
  EXPECT_EQ(AtaIdentify::GetMaxSataGeneration(IdentifyWith({{76, 0x0004}}).data()), 2);
}

// Word 85 is zero in the three cases. With revision "WREA" the support bit in word 82 decides
// instead, while "CUQS" gets no such fallback. The last case shows that the revision alone is not
// enough.
TEST(AtaIdentifyTest, SmartEnabledFallsBackToSupportedForOneFamily) {
  EXPECT_TRUE(AtaIdentify::IsSmartEnabled(IdentifyWith({{82, 1}}, "WREA").data()));
  EXPECT_FALSE(AtaIdentify::IsSmartEnabled(IdentifyWith({{82, 1}}, "CUQS").data()));
  EXPECT_FALSE(AtaIdentify::IsSmartEnabled(IdentifyWith({{82, 0}}, "WREA").data()));
}

// Words 0x50AE and 0x0C50 join to 50AE0C50: the leading 5 is the NAA, and the next six digits are
// the company 0AE0C5. "CUQS" and "YJMA" count with a matching company, while the last row passes
// on its revision despite another company. HasMakerCompanyId looks at the name alone, so "ABCD" is
// primary without being a vendor drive.
TEST(AtaIdentifyTest, VendorDriveByWorldWideNameAndRevision) {
  // NAA 5, company 0AE0C5h (the maker's primary) / 0AE0C6h / another one.
  struct {
    uint16_t w108, w109;
    const char* raw;
    bool vendor, primary;
  } rows[] = {
      {0x50AE, 0x0C50, "CUQS", true, true},  {0x50AE, 0x0C60, "YJMA", true, false},
      {0x50AE, 0x0C50, "ABCD", false, true}, {0x5001, 0x2340, "CUQS", false, false},
      {0x60AE, 0x0C50, "CUQS", false, false}, {0x5001, 0x2340, "WREA", true, false},
  };
  for (auto r : rows) {
    auto b = IdentifyWith({{108, r.w108}, {109, r.w109}}, r.raw);
    EXPECT_EQ(AtaIdentify::IsVendorDrive(b.data()), r.vendor) << std::hex << r.w108 << r.w109 << r.raw;
    EXPECT_EQ(AtaIdentify::HasMakerCompanyId(b.data()), r.primary) << std::hex << r.w108 << r.w109;
  }
}

// The name is built with word 108 at the top and word 111 at the bottom, the reverse of the
// capacity words. Word 84 bit 8 says whether it is valid.
TEST(AtaIdentifyTest, WorldWideName) {
  auto b = IdentifyWith({{84, 0x0100}, {108, 0x50AE}, {109, 0x0C50}, {110, 0x0000}, {111, 0x0ABC}});
  uint64_t wwn = 0;
  EXPECT_EQ(AtaIdentify::GetWWN(b.data(), wwn), 0);
  EXPECT_EQ(wwn, 0x50AE0C5000000ABCULL);
  std::string text;
  EXPECT_EQ(AtaUtil::GetWWNStr(b.data(), text, SilentLog), 0);
  EXPECT_EQ(text, "50ae0c5000000abc");
  // Byte 169 is the high half of word 84, so its bit 0 is the word's bit 8.
  b[169] = 0;  // word 84 bit 8 cleared
  wwn = 7;
  EXPECT_EQ(AtaIdentify::GetWWN(b.data(), wwn), STATUS_NOT_AVAILABLE);
  // The earlier 7 survives, so a caller sees its own value when no name is available.
  EXPECT_EQ(wwn, 7u);
  EXPECT_EQ(AtaUtil::GetWWNStr(b.data(), text, SilentLog), 0) << "the text does not look at word 84";
}

TEST(IdentifyTextTest, StringsComeOutPairSwapped) {
  testing_support::TestMachine tm("sata-stacks");
  TransportDevicePath path("\\\\.\\PhysicalDrive0", Transport::AtaPassThrough);
  uint8_t id[512];
  ASSERT_EQ(AtaUtil::Identify(&path, id, SilentLog), 0);
  // The fields are 20, 40 and 8 characters long; the extra byte is for the terminator.
  char serial[21], model[41], firmware[9];
  AtaIdentify::GetSerialNumber(id, serial, SilentLog);
  AtaIdentify::GetModelNumber(id, model, SilentLog);
  AtaIdentify::GetFirmwareRevision(id, firmware, SilentLog);
  EXPECT_EQ(std::string(serial), "SIM0000A            ") << "not trimmed";
  EXPECT_EQ(std::string(firmware), "QS1R0100");
  Trim(model);
  EXPECT_EQ(std::string(model), "QEL SATA SSD 1GB");
}

// A refused call must log, raise the assertion and leave the destination alone. The lengths 0 and
// 42 are outside the accepted range, and the other two rows reach past the block: 500 + 21 = 521
// and 511 + 2 = 513, both above 512.
TEST(IdentifyTextTest, BadArgumentsCopyNothing) {
  uint8_t id[512] = {};
  struct {
    uint32_t offset, length;
  } rows[] = {{0, 0}, {0, 42}, {500, 21}, {511, 2}};
  for (auto r : rows) {
    char dst[64];
    // The filler makes any write visible, even that of a terminator.
    std::memset(dst, 'x', sizeof dst);
    LogCapture::Clear();
    testing::internal::CaptureStderr();
    getIdentifyStr(id, r.offset, dst, r.length, LogCapture::Log);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ASSERT FAIL zazorucore/src/AtaUtil/596\n");
    EXPECT_EQ(LogCapture::Entries(), std::vector<std::string>{"0:getIdentifyStr: Incorrect args."});
    EXPECT_EQ(dst[0], 'x') << r.offset << "/" << r.length;
  }
  char one[1] = {'x'};
  // The length counts the terminator, so 1 leaves no room for text and still ends the string
  // properly.
  getIdentifyStr(id, 510, one, 1, SilentLog);
  EXPECT_EQ(one[0], '\0') << "a length of 1 gives the empty text";
}

TEST(IdentifyTextTest, TrimSwapAndCopy) {
  struct {
    const char* in;
    const char* right;
    const char* both;
  } trims[] = {{"  ab c \t\n", "  ab c", "ab c"}, {"", "", ""}, {"   ", "", ""}, {"x", "x", "x"}};
  // Two copies are needed because the trims work in place; the empty and all-blank rows must end
  // as empty strings.
  for (auto t : trims) {
    char a[32], b[32];
    std::strcpy(a, t.in);
    std::strcpy(b, t.in);
    TrimRight(a);
    Trim(b);
    EXPECT_STREQ(a, t.right);
    EXPECT_STREQ(b, t.both);
  }
  char left[16] = "  lead";
  TrimLeft(left);
  EXPECT_STREQ(left, "lead");
  const uint8_t src[5] = {'B', 'A', 'D', 'C', 'E'};
  uint8_t dst[5] = {0, 0, 0, 0, 'z'};
  // Five bytes make two swapped pairs, and the fifth has no partner, so the destination keeps its
  // 'z' and the source's 'E' is not copied.
  SwapBytePairs(dst, src, 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(dst), 5), "ABCDz") << "the odd byte is left alone";
  // Words (little-endian): "  " skipped, " X" starts the text at its low byte, then pairs.
  const uint8_t words[] = {' ', ' ', 'X', ' ', 'Z', 'Y', 0, 'W', ' ', ' '};
  char text[16] = {};
  // The 5 counts words, not bytes. After X the pairs give Y, Z and W; the zero byte beside W is
  // dropped without ending the text, and the trailing blanks are kept.
  CopyIdentifyText(text, words, 5);
  EXPECT_STREQ(text, "XYZW  ");
}

}  // namespace
