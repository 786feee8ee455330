/*
 * Drives an NVMe disk behind a USB bridge through the storage device class and checks both the
 * returned results and the NVMe commands that arrived at the emulated drive. The fixture sets up
 * the machine, then the path and device, and empties the drive's journal. A test may then change
 * the drive's JSON or add a fault, calls the device, and reads the journal back in order. Faults
 * and revision changes act on the machine, so they take effect on a device that already exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImageGenerator.h"
#include "HexText.h"
#include "usb/JMicronStorageDeviceImpl.h"
#include "Journal.h"
#include "LogCapture.h"
#include "scsi/ScsiCommand.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "discovery/UsbBusSpeed.h"
#include "paths/WindowsScsiDevicePathImpl.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

const char* const kPortable =
    "\\\\?\\usbstor#disk&ven_vedrix&prod_portable_ssd#0000000001&0#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
constexpr int kPortableDevInst = 11;  // the disk's node index + 1

// One journal entry, reduced to the fields the tests compare. dataOut is hex text and stays empty
// when the entry has none.
struct Command {
  int opcode;
  uint32_t nsid;
  uint32_t cdw10;
  uint32_t cdw11;
  std::string dataOut;
};

// The NVMe commands that reached the drive behind the bridge.
std::vector<Command> Commands() {
  std::vector<Command> out;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), "portable")) {
    // The journal also holds entries without an opcode, which are not NVMe commands and would
    // upset the counts.
    if (!e.contains("opcode")) continue;
    out.push_back({e["opcode"].get<int>(), e["nsid"].get<uint32_t>(), e["cdw"][10].get<uint32_t>(),
                   e["cdw"][11].get<uint32_t>(), e.value("dataOut", std::string())});
  }
  return out;
}

// Appends to the drive's fault list, creating it when absent, so faults added earlier in the same
// test are kept.
void AddFault(const sim::Json& fault) {
  sim::Machine::Current().Modify([&](sim::Json& m) {
    sim::Json& d = m["drives"]["portable"];
    if (!d.contains("faults")) d["faults"] = sim::Json::array();
    d["faults"].push_back(fault);
  });
}

class Recorder : public QELProgress {
 public:
  bool SetProgress(float percent) override {
    // Rounding to one decimal lets a third of the way compare equal to the literal 33.3f.
    seen.push_back(std::round(percent * 10) / 10);
    return true;
  }
  std::vector<float> seen;
};

// The member order matters: tm comes first, so the machine exists before the path and the drive
// are built and outlives them both.
class PortableDrive : public ::testing::Test {
 protected:
  PortableDrive()
      : path(std::make_shared<WindowsScsiDevicePathImpl>(kPortableDevInst, kPortable, "\\\\.\\PhysicalDrive5")),
        drive(path, DeviceInfo{}, SilentLog) {
    // Drops whatever was journaled during construction, so the tests can count commands from zero.
    sim::Journal::Clear(tm.machine(), "portable");
  }

  void SetRevision(const std::string& revision) {
    tm.machine().Modify([&](sim::Json& m) { m["drives"]["portable"]["firmware"] = revision; });
  }

  testing_support::TestMachine tm{"spaces"};
  std::shared_ptr<DevicePath> path;
  JMicronStorageDeviceImpl drive;
};

}  // namespace

// What the factory looks for: the bridge's vendor identification, then an Identify
// Controller through the bridge.
TEST_F(PortableDrive, IsRecognisedByTheBridgeAndIdentifiesThroughIt) {
  std::vector<uint8_t> inquiry;
  ASSERT_EQ(ScsiCommand::Inquiry(path.get(), inquiry, SilentLog, false, 0), 0);
  // Bytes 8 to 15 of the inquiry data are the vendor identification, so at least 16 must be there
  // before the first four are compared.
  ASSERT_GE(inquiry.size(), 16u);
  EXPECT_EQ(std::string(inquiry.begin() + 8, inquiry.begin() + 12), "VEDR");
  std::vector<uint8_t> identify(4096);
  ASSERT_EQ(drive.IdentifyController(identify.data(), SilentLog), 0);
  const std::vector<Command> commands = Commands();
  // The inquiry is a SCSI command and does not count here. The list is taken before GetProperties
  // runs, so what that sends does not count either.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].opcode, 0x06);
  // A cdw10 of 1 asks for the controller's data rather than a namespace's.
  EXPECT_EQ(commands[0].cdw10, 1u);

  PropertyMap map;
  ASSERT_EQ(drive.GetProperties(&map, SilentLog), 0);
  EXPECT_EQ(map["SERIAL_NUMBER"], "FB8000000004");
  EXPECT_EQ(map["MODEL_NUMBER"], "VEDRIX Portable");
  EXPECT_EQ(map["FW_REVISION"], "TSAE8400");
  EXPECT_EQ(map["CONFIG_ID"], "FB8_TSAE");
  EXPECT_EQ(map["FIRMWARE_FILENAME"], "FB8_TSAE");
  EXPECT_EQ(drive.GetProtocol(), 1);
  // Compares addresses: the device must return the one shared parser, not a new one of the same
  // type.
  EXPECT_EQ(drive.GetFirmwareFileParser(), GetUsbBridgeFirmwareFileParser());
}

// The tag names the drive's firmware files and server paths, so only file-name characters
// of the drive's revision go into it.
TEST_F(PortableDrive, FamilyTagFromTheRevision) {
  // The tag is a family prefix, an underscore and the first four characters of the revision. After
  // TSAE, the digits 84, 80 and 81 give FB8, FB6 and FB9, and the unrecognised revisions here get
  // FB8q. Replacement works character by character: the first four of A%20Z are A%20, which become
  // A_20, and a dot is kept.
  const struct {
    const char* revision;
    const char* tag;
  } cases[] = {
      {"TSAE8400", "FB8_TSAE"}, {"TSAE8012", "FB6_TSAE"}, {"TSAE8101", "FB9_TSAE"},
      {"XTSAE80", "FB6_XTSA"},  {"ABCD1234", "FB8q_ABCD"}, {"../x/y..", "FB8q_.._x"},
      {"A\\:B*", "FB8q_A__B"},  {"A%20Z", "FB8q_A_20"},
  };
  for (const auto& c : cases) {
    // The device object is reused, so GetProperties has to read the revision anew and not serve a
    // stored one.
    SetRevision(c.revision);
    PropertyMap map;
    ASSERT_EQ(drive.GetProperties(&map, SilentLog), 0) << c.revision;
    EXPECT_EQ(map["CONFIG_ID"], c.tag) << c.revision;
    EXPECT_EQ(map["FIRMWARE_FILENAME"], c.tag) << c.revision;
  }
}

// An image of the bridged drive's family, padded by its parser, goes down in 4096-byte
// pieces and is committed to slot 1; the drive then runs it after a power cycle.
TEST_F(PortableDrive, FirmwareDownloadAsTheBridgeJournalsIt) {
  using namespace firmware_images;
  std::vector<uint8_t> image = MakeImage(Family::HS755, 10000);
  Put(image, 64, "TSAE8401");  // where this drive keeps the revision an image installs
  FirmwareFileParser* parser = drive.GetFirmwareFileParser();
  std::string version;
  // The parser takes only whole images of the family; the download below is of a shorter
  // one, which this emulated drive takes.
  const std::vector<uint8_t> whole = MakeImage(Family::HS755, LongestValidSize(Family::HS755));
  ASSERT_EQ(parser->GetVersion(whole.data(), static_cast<int>(whole.size()), &version, SilentLog), 0);
  EXPECT_EQ(version, SampleVersion(Family::HS755));
  // The short image gets -9 from the version check, while PreProcess below still accepts it.
  EXPECT_EQ(parser->GetVersion(image.data(), static_cast<int>(image.size()), &version, SilentLog), -9);
  ASSERT_EQ(parser->PreProcess(image, nullptr, SilentLog), 0);
  // The piece sizes further down rest on this length: 10000 = 4096 + 4096 + 1808.
  ASSERT_EQ(image.size(), 10000u);

  LogCapture log;
  Recorder progress;
  int reset = -1;
  ASSERT_EQ(drive.DownloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, &progress,
                                   LogCapture::Log),
            0);
  EXPECT_EQ(reset, 3);
  // The values fit a step count of 10000 / 4096 rounded down, plus one, which is 3. The second 100
  // comes after the pieces are done.
  EXPECT_EQ(progress.seen, (std::vector<float>{0.0f, 33.3f, 66.7f, 100.0f, 100.0f}));
  const std::vector<Command> commands = Commands();
  ASSERT_EQ(commands.size(), 6u);
  EXPECT_EQ(commands[0].opcode, 0x02);  // firmware slot log
  // The low byte is the log page, 3, and the upper half is the zero-based length: 0x7F means 128
  // dwords, or 512 bytes.
  EXPECT_EQ(commands[0].cdw10, 0x007F0003u);
  // Lengths are zero-based dword counts and offsets are in dwords: 4096 / 4 - 1 = 1023, 1808 / 4 -
  // 1 = 451, and the second piece starts at 4096 / 4 = 1024.
  const uint32_t offsets[] = {0, 1024, 2048}, dwords[] = {1023, 1023, 451}, bytes[] = {4096, 4096, 1808};
  for (int i = 0; i < 3; ++i) {
    const Command& piece = commands[1 + i];
    EXPECT_EQ(piece.opcode, 0x11) << i;
    EXPECT_EQ(piece.cdw10, dwords[i]) << i;
    EXPECT_EQ(piece.cdw11, offsets[i]) << i;
    EXPECT_EQ(piece.dataOut, sim::ToHex(image.data() + offsets[i] * 4, bytes[i])) << i;
  }
  EXPECT_EQ(commands[4].opcode, 0x10);
  // The slot is in bits 0 to 2 and the action in bits 3 to 5, so slot 1 with action 1 is 1 + 8 =
  // 9.
  EXPECT_EQ(commands[4].cdw10, 9u);  // slot 1, replace and activate at the next reset
  EXPECT_EQ(commands[5].opcode, 0x02);
  EXPECT_TRUE(log.Contains("2:conventional reset required\n"));
  EXPECT_TRUE(log.Contains("3:FRS1 = TSAE8400 \n\n"));
  // Index 0 is slot 1. It must hold the revision that was put into the image, which shows that the
  // pieces were joined in the right order and committed.
  const sim::Json slots = tm.machine().Read([](const sim::Json& m) { return m["drives"]["portable"]["firmwareSlots"]; });
  EXPECT_EQ(slots[0], "TSAE8401");
}

TEST_F(PortableDrive, OnePieceImageAndImagesThatCannotGo) {
  Recorder progress;
  int reset = -1;
  std::vector<uint8_t> image(4096, 0x5A);
  EXPECT_EQ(drive.DownloadFirmwareImpl(image.data(), 4096, 4096, &progress, SilentLog), 0);
  // By the same step count, 4096 / 4096 + 1 = 2, one piece is half the way. The final 100 does not
  // come from this inner call.
  EXPECT_EQ(progress.seen, (std::vector<float>{0.0f, 50.0f}));
  // The one-piece download above did send opcode 0x11, so the journal must be emptied before
  // checking that none is sent.
  sim::Journal::Clear(tm.machine(), "portable");

  LogCapture log;
  // Lengths go to the drive in dwords, and 4098 is not a multiple of 4. It is refused before any
  // piece is sent, and so is a length of 0.
  image.resize(4098);
  EXPECT_EQ(drive.DownloadFirmware(image.data(), 4098, &reset, nullptr, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(drive.DownloadFirmwareImpl(image.data(), 0, 4096, nullptr, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(log.Contains("0:NVMeStorageDeviceImpl::DownloadFirmwareImpl - Failed to download firmware to device.\n"));
  for (const Command& c : Commands()) EXPECT_NE(c.opcode, 0x11);
  EXPECT_EQ(reset, -1);  // nothing was committed
}

TEST_F(PortableDrive, FailedPieceStopsTheDownloadBeforeTheCommit) {
  AddFault({{"on", "nvme:0x11"}, {"action", "status"}, {"status", 0x0114}});
  LogCapture log;
  std::vector<uint8_t> image(8192, 1);
  int reset = -1;
  // The drive's status is handed back unchanged. The image would need two pieces, but the log
  // names address 0, so the first failure ends the loop.
  EXPECT_EQ(drive.DownloadFirmware(image.data(), 8192, &reset, nullptr, LogCapture::Log), 0x0114);
  EXPECT_TRUE(log.Contains(
      "0:NVMeStorageDeviceImpl::DownloadFirmwareImpl - Firmware Download failed at address 0x0\n"));
  for (const Command& c : Commands()) EXPECT_NE(c.opcode, 0x10);
  EXPECT_EQ(reset, -1);
}

TEST_F(PortableDrive, CommitStatusDecidesTheResult) {
  // 0x010B and 0x0110 are non-zero yet count as success, because the drive took the image and just
  // needs a reset to run it. For 0x4200 the logged field is 0x0 and the call still fails, so the
  // log text alone does not tell success.
  const struct {
    int status;  // -1: no fault, the drive's own answer
    int result;
    const char* log;
  } cases[] = {
      {0x0000, 0, "2:no reset required\n"},
      {0x0107, STATUS_FIRMWARE_INVALID, "0:FirmwareCommit returned 0x107 (INVALID FIRMWARE IMAGE)\n"},
      {0x010B, 0, "2:conventional reset required\n"},
      {0x0110, 0, "2:NVM subsystem reset required\n"},
      {0x0002, STATUS_UNSPECIFIED, "0:FirmwareCommit returned unexpected status field 0x2\n"},
      {0x4200, STATUS_UNSPECIFIED, "0:FirmwareCommit returned unexpected status field 0x0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // The machine is shared by all passes and old faults are not removed, so this relies on each
    // fault being used up by a single commit.
    AddFault({{"on", "nvme:0x10"}, {"action", "status"}, {"status", c.status}});
    LogCapture log;
    int reset = -1;
    EXPECT_EQ(drive.ActivateFirmwareImpl(&reset, LogCapture::Log), c.result);
    // The reset value is 3 on failure too, so callers must look at the result first.
    EXPECT_EQ(reset, 3);
    EXPECT_TRUE(log.Contains(c.log));
  }
}

TEST_F(PortableDrive, FormatThroughTheBridge) {
  // Protection information on a format without metadata: the drive refuses the format.
  LogCapture log;
  // The arguments pack into cdw10 as format 2, metadata bit 0x10, protection type 1 as 0x20 and
  // its location bit 0x100, which add up to 0x132.
  EXPECT_EQ(drive.FormatNVM(1, 2, true, 1, true, 0, LogCapture::Log), STATUS_INVALID_LBA_FORMAT);
  EXPECT_TRUE(log.Contains("0:Format NVM (JMicron) command failed (cdw10=00000132), NVMe status 0x10a\n"));
  // The fault has to be spent on the next format, because the erase after it sends the same opcode
  // and must succeed.
  AddFault({{"on", "nvme:0x80"}, {"action", "status"}, {"status", 0x0002}});
  EXPECT_EQ(drive.FormatNVM(1, 0, false, 0, false, 1, SilentLog), STATUS_COMMAND_REJECTED);
  ASSERT_EQ(drive.SecureErase("unused", nullptr, SilentLog), 0);
  const std::vector<Command> commands = Commands();
  // Refused formats are journaled as well, so the erase is the third entry.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].cdw10, 0x132u);
  EXPECT_EQ(commands[2].opcode, 0x80);
  EXPECT_EQ(commands[2].nsid, 0xFFFFFFFFu);
  // The erase setting starts at bit 9, and 1 << 9 is 0x200. The namespace of all ones addresses
  // every namespace on the drive.
  EXPECT_EQ(commands[2].cdw10, 0x200u);  // format 0, user data erase
}

TEST_F(PortableDrive, SmartAttributesFromTheHealthLog) {
  std::vector<SmartAttributeRecord> records;
  ASSERT_EQ(drive.GetSmartAttributes(&records, SilentLog), 0);
  EXPECT_FALSE(records.empty());
  const std::vector<Command> commands = Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].nsid, 0xFFFFFFFFu);
  // Log page 2 with the same 512-byte length as the slot log. The all-ones namespace asks for the
  // health of the whole controller.
  EXPECT_EQ(commands[0].cdw10, 0x007F0002u);
}

TEST_F(PortableDrive, IdentifyPrintedWithTheExtendedTable) {
  std::list<std::string> lines;
  // With a null buffer and length 0 the device fetches the identify data itself.
  ASSERT_EQ(drive.ParseIdentifyControllerData(nullptr, 0, &lines, SilentLog), 0);
  bool model = false, nsmgmt = false;
  for (const std::string& line : lines) {
    model |= line.find("Model Number") == 0 && line.find("'VEDRIX Portable'") != std::string::npos;
    nsmgmt |= line.find("- Namespace Management") != std::string::npos;
  }
  EXPECT_TRUE(model);
  EXPECT_TRUE(nsmgmt);  // only the extended table has the row
}

TEST_F(PortableDrive, IdentifyThatNeverAnswersPrintsNothing) {
  // The fault covers two Identify commands, since the device tries again after the first one
  // fails.
  AddFault({{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", 1117}, {"count", 2}});
  LogCapture log;
  std::list<std::string> lines;
  EXPECT_NE(drive.ParseIdentifyControllerData(nullptr, 0, &lines, LogCapture::Log), 0);
  EXPECT_TRUE(lines.empty());
  int attempts = 0;
  // The comparison is evaluated before the addition, so this adds 1 per matching log line, and
  // that line is written once per attempt.
  for (const std::string& line : log.Entries()) attempts += line == "3:FormatIdentifyData This is a VEDRIX portable\n";
  EXPECT_EQ(attempts, 2);
}

namespace {

// The default machine's portable drive hangs on a USB 3 root hub port.
std::string DefaultMachine() {
  std::ifstream in(std::string(TRESTAN_SOURCE_ROOT) + "/sim/machines/default.json");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PortableDriveLink, SpeedOfTheUsbConnection) {
  testing_support::TestMachine tm(DefaultMachine());
  // Finds the disk by its id and returns its index plus one as the device instance. An instance of
  // 0 therefore means not found, which the assertion below turns into a clear failure.
  const auto [devInst, interfacePath] = tm.machine().Read([](const sim::Json& m) {
    const sim::Json& devices = m["devices"];
    for (size_t i = 0; i < devices.size(); ++i)
      if (devices[i]["id"] == "usb-p3-disk")
        return std::make_pair(static_cast<int>(i + 1), devices[i]["interfaces"][0]["path"].get<std::string>());
    return std::make_pair(0, std::string());
  });
  ASSERT_NE(devInst, 0);
  auto path = std::make_shared<WindowsScsiDevicePathImpl>(devInst, interfacePath, "\\\\.\\PhysicalDrive10");
  UsbSpeed speed;
  ASSERT_EQ(Platform::GetUSBBusSpeed(path.get(), speed, SilentLog), 0);
  // Makes sure that the emulated link is faster than USB 2, so the expected number comes from a
  // real USB 3 reading.
  ASSERT_GT(speed.maxSpeed, USB_SPEED_HIGH);
  JMicronStorageDeviceImpl drive(path, DeviceInfo{}, SilentLog);
  // Both speeds share one number, the maximum in the upper byte and the current one in the lower:
  // 3 and 2 would give 3 * 256 + 2 = 770.
  EXPECT_EQ(drive.GetLinkSpeed(SilentLog), speed.maxSpeed * 256 + speed.currentSpeed);
  EXPECT_EQ(drive.GetInterfaceType(SilentLog), 4);  // USB
}

// The error comes back through the same int as a speed, so callers have to check for it before
// splitting the number into bytes.
TEST_F(PortableDrive, NoLinkSpeedWithoutAUsbConnection) {
  // This machine's bridge hangs on no hub.
  EXPECT_EQ(drive.GetLinkSpeed(SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}
