// The SATA drive's identity per controller family, its sanitize erases, the internal
// status log and the download segment size.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "device/AddressableSpace.h"
#include "ata/DefaultControllerSpecific.h"
#include "ata/AtaIdentify.h"
#include "ata/CreateControllerSpecific.h"
#include "Journal.h"
#include "device/NativeAccess.h"
#include "MachinePaths.h"
#include "ata/SataFamilies.h"
#include "firmware/StandardFirmwareDownloadControl.h"
#include "common/Status.h"
#include "TestMachine.h"

namespace {

using namespace qel::zazorucore;
using sata_families::Family;
using testing_support::TestMachine;

// Returns a reference into the family table; a test that needs a variant copies it first. An
// unknown name throws, so a typing error ends the test instead of picking some other drive.
const Family& FamilyOf(const std::string& drive) {
  for (const Family& f : sata_families::kFamilies)
    if (drive == f.drive) return f;
  throw std::runtime_error("no family " + drive);
}

// The ATA commands the drive saw, as "command:feature" in hexadecimal.
std::vector<std::string> Commands(const std::string& drive) {
  // Keeps the journal's order and skips entries that are not ATA. The first four digits are the
  // command and its low feature byte: "b411" is SANITIZE DEVICE with crypto scramble, "b400" the
  // same command asking for status.
  std::vector<std::string> out;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive))
    if (e.value("kind", "") == "ata") out.push_back(e.value("in", "").substr(0, 4));
  return out;
}

long CountOf(const std::vector<std::string>& commands, const std::string& command) {
  return std::count(commands.begin(), commands.end(), command);
}

class SataProperties : public ::testing::TestWithParam<Family> {};

// Runs once for each entry of the family table. The expected identity is read from the drive's
// entry in the machine, so a changed fixture needs no change here; only the configuration id is
// stated in the table.
TEST_P(SataProperties, FamilyTagNamesTheFirmwareFiles) {
  TestMachine tm("sata-families");
  const Family& f = GetParam();
  auto device = sata_families::MakeDevice(f);
  PropertyMap map;
  const int status = device->GetProperties(&map, SilentLog);
  if (f.vendorDrive && f.controllerType == 0) {
    // A drive of the maker's whose family is unknown cannot name its update files.
    EXPECT_EQ(status, STATUS_DEVICE_NOT_SUPPORTED);
    return;
  }
  ASSERT_EQ(status, STATUS_SUCCESS);
  const sim::Json drive = sata_families::DriveEntry(f.drive);
  EXPECT_EQ(map[PROPERTY_MODEL_NUMBER], drive["model"].get<std::string>());
  EXPECT_EQ(map[PROPERTY_SERIAL_NUMBER], drive["serial"].get<std::string>());
  EXPECT_EQ(map[PROPERTY_FW_REVISION], drive["firmware"].get<std::string>());
  EXPECT_EQ(map[PROPERTY_WWN], drive["wwn"].get<std::string>());
  // True when the table gives at least one character. A family without an id must leave the
  // property out altogether, not store an empty one.
  if (*f.configId) {
    EXPECT_EQ(map[PROPERTY_CONFIG_ID], f.configId);
    EXPECT_EQ(map[PROPERTY_FIRMWARE_FILENAME], f.configId);
  } else {
    // Uses count because operator[] would insert the very key whose absence is checked.
    EXPECT_EQ(map.count(PROPERTY_CONFIG_ID), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Families, SataProperties, ::testing::ValuesIn(sata_families::kFamilies),
                         [](const auto& info) { return std::string(info.param.drive); });

TEST(SataPropertiesText, ADriveWithoutAWorldWideNameHasNone) {
  TestMachine tm("sata-families");
  // Without a name the drive clears word 84 bit 8 and leaves words 108-111 zero.
  sata_families::ModifyDrive("uq6j", [](sim::Json& d) { d.erase("wwn"); });
  auto device = sata_families::MakeDevice(FamilyOf("uq6j"));
  PropertyMap map;
  ASSERT_EQ(device->GetProperties(&map, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(map.count(PROPERTY_WWN), 0u);
  // A missing world wide name drops only its own property; the rest of the identity is still
  // reported.
  EXPECT_FALSE(map[PROPERTY_MODEL_NUMBER].empty());
}

TEST(SataPropertiesText, FamilyTagFromTheDriveIsMadeFileNameSafe) {
  TestMachine tm("sata-families");
  // Slashes, the backslash and the space turn into underscores while dots stay. Without separators
  // the ".." is plain text in a file name and cannot lead to another directory.
  sata_families::ModifyDrive("uq6j", [](sim::Json& d) { d["vendorText"] = "UQ6J/../a b\\c"; });
  auto device = sata_families::MakeDevice(FamilyOf("uq6j"));
  PropertyMap map;
  ASSERT_EQ(device->GetProperties(&map, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(map[PROPERTY_CONFIG_ID], "UQ6J_.._a_b_c");
  EXPECT_EQ(map[PROPERTY_FIRMWARE_FILENAME], "UQ6J_.._a_b_c");
}

// The ATA text of a serial as the drive keeps it in its log (byte pairs swapped).
std::string SwappedHex(const std::string& text) {
  std::string hex;
  char byte[3];
  // Walks the text in pairs and writes the second character first: "SHORT1" is stored as "HSRO1T".
  // An odd length gets a space as the partner of its last character.
  for (size_t i = 0; i < text.size(); i += 2) {
    for (size_t j : {i + 1, i}) {
      // The cast keeps a character above 7Fh from being sign-extended, which would print more than
      // two digits and be cut off by the three-byte buffer.
      std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(j < text.size() ? text[j] : ' '));
      hex += byte;
    }
  }
  // Fills up with zero bytes to 512 bytes, one log page. The text must not exceed 512 characters,
  // because the subtraction is unsigned and would wrap to a huge length.
  return hex + std::string(1024 - hex.size(), '0');
}

// Writes three texts to log 0xDF and checks which serial wins. An accepted text replaces the
// serial and also fills the maker's own property; a rejected one leaves the IDENTIFY serial and no
// such property.
TEST(SataPropertiesText, MakersSerialFromItsLog) {
  struct Row {
    const char* logText;
    const char* serial;  // what SERIAL_NUMBER shows
    bool makersSerial;
  };
  const Row rows[] = {
      {"MKR0123456789ABCDEFG", "MKR0123456789ABCD", true},  // cut at 17 characters
      {"  MKR01", "SIMF0001", false},                        // a leading space: no serial of the maker's
      {"SHORT1", "SHORT1", true},
  };
  for (const Row& row : rows) {
    TestMachine tm("sata-families");
    sata_families::ModifyDrive("maker", [&](sim::Json& d) { d["vendorLogs"]["0xDF"] = SwappedHex(row.logText); });
    Family family = FamilyOf("maker");
    // Changes a copy, since the table entry is const and shared by the other tests.
    family.controllerType = 2;
    auto device = sata_families::MakeDevice(family);
    PropertyMap map;
    ASSERT_EQ(device->GetProperties(&map, SilentLog), STATUS_SUCCESS) << row.logText;
    EXPECT_EQ(map[PROPERTY_SERIAL_NUMBER], row.serial) << row.logText;
    EXPECT_EQ(map.count(PROPERTY_BRENMOR_SERIAL_NUMBER), row.makersSerial ? 1u : 0u) << row.logText;
    // The same tag in every row: the log text affects the serial only.
    EXPECT_EQ(map[PROPERTY_CONFIG_ID], "GJW_RWAE");
  }
}

// Only the first family reads its serial from log 0xDF: on the later ones the log may hold
// any text, and the serial (the key of drive lookup and update identity) stays IDENTIFY's.
TEST(SataPropertiesText, LaterFamiliesIgnoreTheSerialLog) {
  for (const Family& f : sata_families::kFamilies) {
    // Only types from 4 up are covered by this check; the lower ones are passed over.
    if (f.controllerType < 4) continue;
    TestMachine tm("sata-families");
    sata_families::ModifyDrive(f.drive, [](sim::Json& d) { d["vendorLogs"]["0xDF"] = SwappedHex("LOGTEXT0123"); });
    auto device = sata_families::MakeDevice(f);
    PropertyMap map;
    ASSERT_EQ(device->GetProperties(&map, SilentLog), STATUS_SUCCESS) << f.drive;
    EXPECT_EQ(map[PROPERTY_SERIAL_NUMBER], sata_families::DriveEntry(f.drive)["serial"].get<std::string>()) << f.drive;
    EXPECT_EQ(map.count(PROPERTY_BRENMOR_SERIAL_NUMBER), 0u) << f.drive;
  }
}

// A progress receiver that records each percentage and can ask to stop. It answers false on
// exactly one call, the one numbered stopAt.
struct StopAt : QELProgress {
  int calls = 0;
  int stopAt;  // the call that answers "stop"
  std::vector<float> values;
  explicit StopAt(int stop) : stopAt(stop) {}
  bool SetProgress(float percent) override {
    values.push_back(percent);
    // Calls are counted from 1 because of the pre-increment, so stopAt 2 answers false on the
    // second call and 0 matches no call.
    return ++calls != stopAt;
  }
};

TEST(SataSanitize, CryptoScrambleWaitsForTheDrive) {
  TestMachine tm("sata-families");
  // The drive reports the end on its third status request, so the device has to ask three times
  // and must not take the accepted command for a finished erase.
  sata_families::ModifyDrive("zq755", [](sim::Json& d) { d["sanitize"]["statusPolls"] = 3; });
  auto device = sata_families::MakeDevice(FamilyOf("zq755"));
  StopAt progress(0);
  EXPECT_EQ(device->SanitizeCryptoScramble(&progress, SilentLog), STATUS_SUCCESS);
  const auto commands = Commands("zq755");
  EXPECT_EQ(CountOf(commands, "b411"), 1);
  EXPECT_EQ(CountOf(commands, "b400"), 3);
  // Each poll reports the drive's own indication (LBA 15:0 of 65536), FFFFh once it is done.
  const std::vector<float> expected = {21845 / 65536.0f * 100.0f, 43690 / 65536.0f * 100.0f,
                                       65535 / 65536.0f * 100.0f};
  // An exact comparison of floats. The last value is 65535 / 65536, just under 100, so a receiver
  // should not wait for a full 100 as the sign of completion; the returned status is that sign.
  EXPECT_EQ(progress.values, expected);
}

// Accepted is not finished: block erase reports only what the drive's status says.
TEST(SataSanitize, BlockEraseWaitsForTheOutcome) {
  TestMachine tm("sata-families");
  sata_families::ModifyDrive("gh655", [](sim::Json& d) { d["sanitize"]["statusPolls"] = 3; });
  auto device = sata_families::MakeDevice(FamilyOf("gh655"));
  AddressableSpace* space = device->GetAddressableSpace(0, SilentLog);
  ASSERT_NE(space, nullptr);
  // A null progress receiver is accepted and does not shorten the wait: three status requests are
  // still expected.
  EXPECT_EQ(space->BlockErase(nullptr, SilentLog), STATUS_SUCCESS);
  const auto commands = Commands("gh655");
  EXPECT_EQ(CountOf(commands, "b412"), 1);
  EXPECT_EQ(CountOf(commands, "b400"), 3);
  const sim::Json state = sata_families::DriveEntry("gh655")["sanitize"]["state"];
  // The defaults are the opposite of what is expected, so a missing key fails the test in both
  // checks.
  EXPECT_TRUE(state.value("completed", false));
  EXPECT_FALSE(state.value("inProgress", true));
}

// Both ways of giving up return STATUS_DRIVE_IN_USE. With stopAt 2, the second report is answered
// with false and the device ends after 2 requests, though the drive needs 10; with no stop it ends
// after 20 requests of the 100 needed.
TEST(SataSanitize, StoppedOrTooLongIsNotSuccess) {
  struct Row {
    const char* name;
    int statusPolls;  // the drive's work, in status requests
    int stopAt;       // the progress call that asks to stop, 0 never
    long polls;       // status requests sent
  };
  // The test device waits at most 20 polls.
  const Row rows[] = {{"Stopped", 10, 2, 2}, {"PollLimit", 100, 0, 20}};
  for (const Row& row : rows) {
    TestMachine tm("sata-families");
    sata_families::ModifyDrive("qj355", [&](sim::Json& d) { d["sanitize"]["statusPolls"] = row.statusPolls; });
    auto device = sata_families::MakeDevice(FamilyOf("qj355"));
    StopAt progress(row.stopAt);
    EXPECT_EQ(device->SanitizeCryptoScramble(&progress, SilentLog), STATUS_DRIVE_IN_USE) << row.name;
    // The request count tells the two endings apart, as the returned status is the same for both.
    EXPECT_EQ(CountOf(Commands("qj355"), "b400"), row.polls) << row.name;
    // The drive goes on with it.
    EXPECT_TRUE(sata_families::DriveEntry("qj355")["sanitize"]["state"].value("inProgress", false)) << row.name;
  }
}

TEST(SataSanitize, UnsupportedMethodSendsNothing) {
  TestMachine tm("sata-families");
  Family family = FamilyOf("zq755");
  auto path = sata_families::PathOf(family);
  // An all-zero IDENTIFY block announces no sanitize support. The device is built by hand to get
  // this block instead of the drive's real one.
  std::vector<uint8_t> identify(512, 0);
  auto device = std::make_shared<SataStorageDeviceImpl>(
      path, identify.data(), DeviceInfo{}, std::make_shared<DefaultControllerSpecific>(),
      std::make_shared<StandardFirmwareDownloadControl>(), std::make_shared<AtaFirmwareFileParser>(), nullptr, 5,
      SilentLog);
  // Cleared after construction, so that whatever building the device sent does not count and the
  // journal shows the two erase calls alone.
  sim::Journal::Clear(sim::Machine::Current(), "zq755");
  EXPECT_EQ(device->SanitizeCryptoScramble(nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(device->SanitizeBlockErase(nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_TRUE(Commands("zq755").empty());
}

TEST(SataInternalStatusLog, ReadInPiecesOfEightPages) {
  TestMachine tm("sata-families");
  auto device = sata_families::MakeDevice(FamilyOf("zq755"));
  sim::Journal::Clear(sim::Machine::Current(), "zq755");
  StopAt progress(0);
  std::vector<uint8_t> log;
  ASSERT_EQ(device->ReadDeviceLog(1, &log, &progress, SilentLog), STATUS_SUCCESS);
  // 20 pages of 512 bytes, read as 8 + 8 + 4.
  EXPECT_EQ(log.size(), 20u * 512);
  std::vector<std::string> reads;
  // Entries are taken whatever their kind, so any additional command would show up as a surplus
  // element.
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), "zq755")) {
    const std::string in = e.value("in", "");
    // command, feature, count, log, page, ... feature high
    reads.push_back(in.substr(0, 12));
  }
  // The first read is of log 00h, the log directory. The pieces of log 24h then start at pages
  // 00h, 08h and 10h. Feature 01h asks the drive to capture new data, so only the first piece
  // carries it; repeated later, it would change the log halfway through the transfer.
  const std::vector<std::string> expected = {"2f0001000000", "2f0108240000", "2f0008240800", "2f0004241000"};
  EXPECT_EQ(reads, expected);
  // A report at the start and one after each piece: 8 of 20 pages is 40, 16 of 20 is 80.
  EXPECT_EQ(progress.values, (std::vector<float>{0, 40, 80, 100}));
}

TEST(SataDownloadSegments, FromTheDrivesWords) {
  struct Row {
    uint16_t minimum, maximum;
    uint32_t blocks;
  };
  // The results fit a start of 64 blocks, raised to the minimum and then cut to the maximum:
  // 200/100 goes from 64 to 200 and ends at 100. Words of 0 and FFFFh set no limit, so both leave
  // 64. 65 stays 65, so there is no rounding to a power of two.
  const Row rows[] = {{0, 0, 64}, {128, 0, 128}, {0, 32, 32}, {0xFFFF, 0xFFFF, 64}, {200, 100, 100}, {65, 0, 65}};
  StandardFirmwareDownloadControl control;
  for (const Row& row : rows) {
    uint8_t identify[512] = {};
    // Words 234 and 235 with the low byte first, as IDENTIFY words are laid out in memory.
    identify[468] = static_cast<uint8_t>(row.minimum);
    identify[469] = static_cast<uint8_t>(row.minimum >> 8);
    identify[470] = static_cast<uint8_t>(row.maximum);
    identify[471] = static_cast<uint8_t>(row.maximum >> 8);
    EXPECT_EQ(control.GetSegmentBlocks(identify), row.blocks) << row.minimum << "/" << row.maximum;
  }
}

}  // namespace

namespace {

// Runs the same calls over a direct SATA path and over a USB bridge. Capacity has to agree with
// IDENTIFY on both, while the link speed is encoded differently.
TEST(SataLink, CapacityAndLinkSpeedFollowTheTransport) {
  TestMachine tm("transports");
  struct Row {
    const char* node;
    const char* tag;
    bool usb;
  };
  const Row rows[] = {{"sata-ahci", "ATA", false}, {"usb-p2-disk", "ATA_SCSI", true}};
  for (const Row& row : rows) {
    // The family names no drive, so the path is passed to MakeDevice explicitly.
    Family family = {"", 0, false, true, false, ""};
    auto device = sata_families::MakeDevice(family, machine_paths::DiskPath(row.tag, row.node));
    uint64_t bytes = 0;
    ASSERT_EQ(device->GetTotalCapacity(&bytes, SilentLog), STATUS_SUCCESS) << row.node;
    // What the disk shows is what the drive's IDENTIFY says it holds.
    std::vector<uint8_t> identify;
    ASSERT_EQ(device->GetNativeAccess()->GetIdentifyData(&identify, SilentLog), STATUS_SUCCESS);
    // IDENTIFY counts in logical sectors, so the product with the sector size gives the bytes that
    // GetTotalCapacity reports.
    EXPECT_EQ(bytes, AtaIdentify::GetUserCapacity48(identify.data()) * AtaIdentify::GetLogicalSectorSize(identify.data()))
        << row.node;
    const int speed = device->GetLinkSpeed(SilentLog);
    // Callers have to know the transport before they read the value: a SATA speed is the bare
    // generation, a USB speed has a second number above the low byte.
    if (row.usb) {
      EXPECT_GT(speed >> 8, 0) << "USB speeds carry their maximum in the high byte";
    } else {
      EXPECT_EQ(speed, 3) << "the SATA generation the drive runs at";
    }
  }
}

}  // namespace

namespace {

// The family tag from the revision, without a drive: IDENTIFY blocks with just the
// firmware revision and the world wide name.
TEST(SataFamilyTag, ByRevisionAndCompany) {
  struct Row {
    int type;
    const char* revision;
    bool makersCompany;
    const char* tag;
  };
  // For types 7 and 8 the sixth character of the revision picks the tag: with type 8, F gives QJ3,
  // 6 gives ZB0je and 2 gives ZB3. With type 7 the company counts too, as the same revision gives
  // ZB0j or ZB3. Types 4 and 5 append five characters of the revision, the other types here four.
  const Row rows[] = {
      {8, "ABCDEFGH", true, "QJ3_ABCD"},   {8, "ABCDE6GH", true, "ZB0je_ABCD"}, {8, "ABCDE2GH", true, "ZB3_ABCD"},
      {7, "ABCDE7GH", true, "ZB0j_ABCD"},  {7, "ABCDEaGH", true, "ZBE_ABCD"},  {7, "ABCDE2GH", true, "ZB0q_ABCD"},
      {7, "ABCDE7GH", false, "ZB3_ABCD"},  {9, "ABCD20GH", true, "FB8N_ABCD"}, {9, "ABCD21GH", true, "QN6S_ABCD"},
      {4, "ABCDEFGH", true, "WL2_ABCDE"},  {5, "ABCDEFGH", true, "WB4_ABCDE"}, {6, "ABCDEFGH", true, "ZB7_ABCD"},
      {2, "ABCDEFGH", true, "GJW_ABCD"},
  };
  for (const Row& row : rows) {
    uint8_t identify[512] = {};
    // ATA text keeps its characters swapped within each word, so i ^ 1 sends character 0 to byte
    // 47 and character 1 to byte 46.
    for (int i = 0; i < 8; ++i) identify[46 + (i ^ 1)] = static_cast<uint8_t>(row.revision[i]);
    // NAA 5 and a company id in words 108-111.
    const uint16_t words[4] = {static_cast<uint16_t>(row.makersCompany ? 0x50AE : 0x5001),
                               static_cast<uint16_t>(row.makersCompany ? 0x0C50 : 0xB440), 0, 1};
    // Word 108 starts at byte 216, with the low byte first, so 50AEh is stored as AEh, 50h.
    for (int i = 0; i < 4; ++i) {
      identify[2 * (108 + i)] = static_cast<uint8_t>(words[i]);
      identify[2 * (108 + i) + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    // The access pointer is null, so the choice of controller and the tag must come from the
    // IDENTIFY block and the type alone.
    auto controller = CreateControllerSpecific(nullptr, identify, row.type, SilentLog);
    std::string tag;
    ASSERT_EQ(controller->GetConfigId(nullptr, identify, &tag, SilentLog), STATUS_SUCCESS) << row.revision;
    EXPECT_EQ(tag, row.tag) << row.type << " " << row.revision;
  }
  // The output string is filled beforehand to show that a refused request leaves the caller's
  // value alone.
  std::string untouched = "kept";
  EXPECT_EQ(CreateControllerSpecific(nullptr, nullptr, 0, SilentLog)->GetConfigId(nullptr, nullptr, &untouched, SilentLog),
            STATUS_DEVICE_NOT_SUPPORTED);
  EXPECT_EQ(untouched, "kept");
}

}  // namespace

namespace {

// Reads the machine file unchanged, whitespace included. If the file cannot be opened the result
// is an empty string and no error is raised here.
std::string DefaultMachine() {
  std::ifstream in(std::string(TRESTAN_SOURCE_ROOT) + "/sim/machines/default.json");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The default machine carries one drive of every family, so that the program shows them.
TEST(SataDefaultMachine, EveryFamilyIsThere) {
  TestMachine tm(DefaultMachine());
  for (const Family& f : sata_families::kFamilies) {
    const std::string node = std::string("sata-families-") + f.drive;
    // The portable families (types 8 and 9) sit behind their USB bridges.
    const bool portable = f.controllerType == 8 || f.controllerType == 9;
    auto path = machine_paths::DiskPath(portable ? "ATA_SCSI" : "ATA", node);
    ASSERT_TRUE(path) << node;
    auto device = sata_families::MakeDevice(f, path);
    PropertyMap map;
    const int status = device->GetProperties(&map, SilentLog);
    // The drive of unknown family is skipped with continue, not return as in the parameterised
    // test, because one loop covers all families here.
    if (f.vendorDrive && f.controllerType == 0) {
      EXPECT_EQ(status, STATUS_DEVICE_NOT_SUPPORTED) << node;
      continue;
    }
    ASSERT_EQ(status, STATUS_SUCCESS) << node;
    // Asks count first, so a missing id compares as an empty string and is not inserted into the
    // map by the lookup.
    EXPECT_EQ(map.count(PROPERTY_CONFIG_ID) ? map[PROPERTY_CONFIG_ID] : std::string(), f.configId) << node;
  }
}

}  // namespace

namespace {

// The families with a vendor diagnostic hand it out through the drive; the rest have none.
TEST(SataDiagnostics, ObjectPerFamily) {
  TestMachine tm("sata-families");
  for (const Family& f : sata_families::kFamilies) {
    auto device = sata_families::MakeDevice(f);
    DiagnosticInterface* diagnostic = device->GetDiagnosticObj(SilentLog);
    // Both parts are needed: a drive of type 3 or 4 that is not marked as a vendor drive is
    // expected to return null.
    const bool expected = f.vendorDrive && (f.controllerType == 3 || f.controllerType == 4);
    EXPECT_EQ(diagnostic != nullptr, expected) << f.drive;
    if (diagnostic) {
      // Compares pointers: the device hands on the object its controller already holds instead of
      // making another.
      EXPECT_EQ(diagnostic, device->GetControllerSpecific()->GetDiagnosticInterface());
    }
  }
  // The UQ6J family's system test control goes to its diagnostic as one SCT command.
  const Family& uq6j = FamilyOf("uq6j");
  auto device = sata_families::MakeDevice(uq6j);
  // Cleared after MakeDevice, so only the commands of the system test control are counted.
  sim::Journal::Clear(sim::Machine::Current(), uq6j.drive);
  device->SystemTestControl(1, 2, 3, 4, SilentLog);
  const auto commands = Commands(uq6j.drive);
  EXPECT_GE(CountOf(commands, "b0d6"), 1) << "an SCT command written to the SMART log";
  // Without a diagnostic the operation is refused without a command.
  auto other = sata_families::MakeDevice(FamilyOf("zq755"));
  sim::Journal::Clear(sim::Machine::Current(), "zq755");
  EXPECT_EQ(other->SystemTestControl(1, 2, 3, 4, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_TRUE(Commands("zq755").empty());
}

}  // namespace

namespace {

TEST(SataFormatUnit, FormatsThroughTheTranslationAndPollsReadiness) {
  TestMachine tm("sata-families");
  const Family& f = FamilyOf("zq755");
  auto device = sata_families::MakeDevice(f);
  StopAt progress(0);
  EXPECT_EQ(device->FormatUnit(&progress, SilentLog), STATUS_SUCCESS);
  // Exactly two reports are expected, and neither is 100: success is known from the return value
  // alone.
  EXPECT_EQ(progress.values, (std::vector<float>{2.5f, 7.5f}));
}

TEST(SataRaidMember, SecurityAndErasesRefusedBehindTheRaidController) {
  TestMachine tm("transports");
  // 0x30000 is 196608, the number that also ends the last field, so the two are to be changed
  // together.
  auto path = machine_paths::PathOf({"CSMI", std::to_string(machine_paths::DevInstOf("csmi")), "\\\\.\\Scsi6:",
                                     "\\\\.\\PhysicalDrive11", "none", std::to_string(0x30000), "11,Volume0,196608,"});
  ASSERT_TRUE(path);
  Family family = {"", 5, true, false, false, ""};
  auto device = sata_families::MakeDevice(family, path);
  bool usable = true;
  // All four calls give the same status, which differs from STATUS_OPERATION_NOT_SUPPORTED, so a
  // caller can tell a RAID member from a drive lacking the feature. An erase sent to one member
  // would destroy its part of the volume.
  EXPECT_EQ(device->CanUseSecurity(&usable, SilentLog), STATUS_RAID_MEMBER);
  EXPECT_EQ(device->SecureErase(nullptr, nullptr, SilentLog), STATUS_RAID_MEMBER);
  EXPECT_EQ(device->SanitizeCryptoScramble(nullptr, SilentLog), STATUS_RAID_MEMBER);
  EXPECT_EQ(device->SanitizeBlockErase(nullptr, SilentLog), STATUS_RAID_MEMBER);
}

}  // namespace
