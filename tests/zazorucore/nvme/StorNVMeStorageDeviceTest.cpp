// The plain NVMe drive class on the in-box driver against the emulated drives on stornvme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "device/AddressableSpace.h"
#include "firmware/FirmwareImageGenerator.h"
#include "device/IdentityFields.h"
#include "device/NativeAccess.h"
#include "nvme/NVMeNativeAccessImpl.h"
#include "NvmeControllerEntry.h"
#include "nvme/NvmeHealthLog.h"
#include "common/Status.h"
#include "nvme/StorNVMeCommands.h"
#include "nvme/StorNVMeStorageDeviceImpl.h"
#include "nvme/StorNVMeTestSupport.h"
#include "TestMachine.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;
using namespace stornvme_test;
using sim::Json;

namespace {

// Runs the plain base class, not a model class, on drives that also have a model of their own.
// Results therefore differ from the model tests on the same drive: hs755 gives 19 health records
// here and 22 through the HS755 class.
class StorNVMeDevice : public testing::Test {
 protected:
  StorNVMeDevice() { LogCapture::Clear(); }

  // Builds a new object on each call. A test that depends on what an object keeps, such as its
  // namespace, must hold on to one.
  std::unique_ptr<StorNVMeStorageDeviceImpl> Drive(const std::string& code = "hs755") {
    return std::make_unique<StorNVMeStorageDeviceImpl>(PathOf(code), FactoryInfo(), SilentLog);
  }

  testing_support::TestMachine tm{"stornvme-models"};
};

TEST_F(StorNVMeDevice, IdentityComesFromIdentifyControllerThroughTheProtocolQuery) {
  auto drive = Drive();
  PropertyMap map;
  ASSERT_EQ(drive->GetProperties(&map, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(map[PROPERTY_SERIAL_NUMBER], "HS755000000000000004");
  EXPECT_EQ(map[PROPERTY_MODEL_NUMBER], "QEL HS755 1TB");
  EXPECT_EQ(map[PROPERTY_FW_REVISION], "TSAE8612");
  EXPECT_EQ(map[PROPERTY_VENDOR_ID_ABSTRACTED], "NVMe");
  EXPECT_EQ(map[PROPERTY_PRODUCT_ID_ABSTRACTED], "QEL HS755 1TB");
  EXPECT_EQ(map[PROPERTY_DRIVER_NAME], "stornvme.sys");
  EXPECT_EQ(map[PROPERTY_DRIVER_VERSION], "10.0.19041.3636");
  const auto identify = Commands("hs755", 0x06);
  // Exactly one Identify may be sent: all of the properties above have to come out of a single
  // answer.
  ASSERT_EQ(identify.size(), 1u);
  // Dword 10 set to 1 selects the controller structure and not a namespace.
  EXPECT_EQ(identify[0]["cdw"][10], 1);
  EXPECT_EQ(identify[0]["via"]["request"], "query");
  // What the factory reads before any drive object exists is the same block.
  std::vector<uint8_t> before(4096, 0), native;
  // This function writes into a raw buffer without being told its size, so the caller has to
  // provide the full 4096 bytes of the structure.
  ASSERT_EQ(IdentifyStorNVMeController(PathOf("hs755").get(), before.data(), SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(drive->GetNativeAccess()->GetIdentifyData(&native, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(before, native);
  // The model number starts at byte 24 of the structure, and 13 is the length of "QEL HS755 1TB".
  EXPECT_EQ(IdentityFields::Text(&before[24], 13), "QEL HS755 1TB");
}

// What the driver's refusal of the NVMe query makes of the identity.
TEST_F(StorNVMeDevice, ARefusedIdentifyGivesTheDriversAnswerOrAFailure) {
  // The Windows error decides the outcome: 1 (invalid function) and 31 (general failure) fall back
  // to SCSI, 55 (device does not exist) gives a fixed identity, and 1117 (I/O device error) is
  // passed on as a failure.
  const struct {
    uint32_t windowsError;
    int status;
    // Errors 1 and 55 are expected answers and stay out of the log, while 1117 and 31 are logged,
    // although 31 still ends in success.
    bool logged;
    const char* model;  // null: no identity
    const char* revision;
  } cases[] = {
      {1, STATUS_SUCCESS, false, "QEL HS755 1TB", "TSAE8612"},  // the SCSI identity instead
      {55, STATUS_SUCCESS, false, "QEL Q-Vault 4qqq", "Unavailable"},  // gone: the fixed identity
      {1117, STATUS_COMMAND_REJECTED, true, nullptr, nullptr},
      {31, STATUS_SUCCESS, true, "QEL HS755 1TB", "TSAE8612"},  // any other refusal: the SCSI identity too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windowsError);
    // Cleared for each row, because a row that expects no log line must not find one from the row
    // before.
    LogCapture::Clear();
    wrapper_test::AddFault("hs755",
                           {{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", c.windowsError}, {"count", 1}});
    PropertyMap map;
    EXPECT_EQ(Drive()->GetProperties(&map, LogCapture::Log), c.status);
    EXPECT_EQ(LogCapture::Logged("IOCTL_STORAGE_QUERY_PROPERTY (NVMe 1:1:0 len:4096) failed, nterr:" +
                                   std::to_string(c.windowsError)),
              c.logged);
    if (!c.model) {
      // A failed call leaves the map empty, not partly filled.
      EXPECT_TRUE(map.empty());
      continue;
    }
    EXPECT_EQ(map[PROPERTY_SERIAL_NUMBER], "Unavailable");
    // The SCSI product field is 16 characters wide, and the fixed name "QEL Q-Vault 4qqq" fills it
    // exactly.
    EXPECT_LE(map[PROPERTY_MODEL_NUMBER].size(), 16u);
    EXPECT_EQ(map[PROPERTY_MODEL_NUMBER], c.model);
    EXPECT_EQ(map[PROPERTY_FW_REVISION], c.revision);  // SCSI: from the active firmware slot
    if (c.windowsError == 55) {
      // The three are the serial number, the model and the revision checked above. Vendor and
      // driver keys are absent, which is why the row ends here.
      EXPECT_EQ(map.size(), 3u);  // nothing else is asked of a drive the driver lost
      continue;
    }
    EXPECT_EQ(map[PROPERTY_VENDOR_ID_ABSTRACTED], "NVMe");
  }
}

TEST_F(StorNVMeDevice, TheDriveShowsOneNamespaceSizedByItsDisk) {
  auto drive = Drive();
  EXPECT_EQ(drive->GetAddressableSpaceCount(), 1);
  // Asked for by index first, and that gives the namespace id 1. The next test asks by id first
  // and gets another id.
  AddressableSpace* ns = drive->GetAddressableSpace(0, SilentLog);
  ASSERT_NE(ns, nullptr);
  EXPECT_EQ(ns->GetId(), 1u);
  EXPECT_EQ(drive->GetAddressableSpaceById(1, SilentLog), ns);  // built once, kept
  EXPECT_EQ(drive->GetAddressableSpaceById(5, SilentLog), ns);  // the one namespace, whatever id is asked
  // The index is checked against the count of one, unlike the id, which is not checked.
  EXPECT_EQ(drive->GetAddressableSpace(1, SilentLog), nullptr);
  const std::string disk = machine_paths::InterfacePathOf("hs755-ns1");
  EXPECT_EQ(ns->GetUniqueId(), disk);
  EXPECT_EQ(ns->GetOSPath(), disk);
  EXPECT_EQ(ns->GetDisplayName(), disk);
  EXPECT_EQ(ns->GetOSDeviceName(), "\\\\.\\PhysicalDrive3");
  EXPECT_EQ(ns->GetDiskNumber(), 3);
  uint64_t blocks = 0;
  uint32_t blockSize = 0;
  ASSERT_EQ(ns->GetBlockCount(&blocks, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(ns->GetBlockSize(&blockSize, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(blockSize, 512u);
  // 1953525168 blocks of 512 bytes.
  EXPECT_EQ(blocks * blockSize, 1000204886016u);  // "QEL HS755 1TB"
  EXPECT_EQ(ns->SecureErase(nullptr, nullptr, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  std::vector<SmartAttributeRecord> health;
  EXPECT_EQ(ns->GetSmartAttributes(&health, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(health.size(), 19u);
  uint64_t total = 0;
  EXPECT_EQ(drive->GetTotalCapacity(&total, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(total, 1000204886016u);
}

// The driver does not tell a disk's namespace id: the drive's one disk is the namespace
// first asked for.
TEST_F(StorNVMeDevice, ALoneDiskIsTheNamespaceOfTheFirstIdAskedFor) {
  auto drive = Drive();
  // The first call fixes the id for the life of the object: 7 here, although the same disk has id
  // 1 when it is first reached by index.
  AddressableSpace* ns = drive->GetAddressableSpaceById(7, SilentLog);
  ASSERT_NE(ns, nullptr);
  EXPECT_EQ(ns->GetId(), 7u);
  EXPECT_EQ(ns->GetDiskNumber(), 3);
  EXPECT_EQ(ns->GetOSDeviceName(), "\\\\.\\PhysicalDrive3");
  // Access by index returns the object already built and does not make a second one with id 1.
  EXPECT_EQ(drive->GetAddressableSpace(0, SilentLog), ns);
}

TEST_F(StorNVMeDevice, ADriveWithoutNamespacesCountsNone) {
  // The second argument false gives a path to the adapter without its disk, so there is no
  // namespace to count.
  StorNVMeStorageDeviceImpl drive(PathOf("blank", false), FactoryInfo(), SilentLog);
  EXPECT_EQ(drive.GetAddressableSpaceCount(), 0);
}

TEST_F(StorNVMeDevice, ANamespaceOfAnUnknownIdFailsItsGeometry) {
  // The adapter path alone lists no disk: the object exists but has no disk to ask.
  StorNVMeStorageDeviceImpl drive(PathOf("blank", false), FactoryInfo(), SilentLog);
  AddressableSpace* ns = drive.GetAddressableSpaceById(7, SilentLog);
  // Getting an object does not mean there is a disk behind it; the failure shows only when the
  // geometry is read, so callers have to check that status.
  ASSERT_NE(ns, nullptr);
  EXPECT_EQ(ns->GetId(), 7u);
  uint64_t blocks = 0;
  EXPECT_EQ(ns->GetBlockCount(&blocks, SilentLog), STATUS_UNSPECIFIED);
}

TEST_F(StorNVMeDevice, PowerStateIsWhatTheDriveRuns) {
  auto drive = Drive();
  int state = -1;
  ASSERT_EQ(drive->GetPowerState(&state, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(state, 0);
  ASSERT_EQ(drive->SetPowerState(1, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(drive->GetPowerState(&state, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(state, 1);
  const auto setFeatures = Commands("hs755", 0x09);
  ASSERT_EQ(setFeatures.size(), 1u);
  // The driver is not given the number of a state but its maximum power: state 1 is sent as 6000,
  // and state 0 further down as 8250. The class has to look the value up in its list of power
  // states.
  EXPECT_EQ(setFeatures[0]["via"]["maxPower"], 6000);
  EXPECT_EQ(setFeatures[0]["via"]["units"], 1);
  // The factory record holds three states, so 0 to 2 are valid and 3 is the first index past the
  // end.
  EXPECT_EQ(drive->SetPowerState(3, SilentLog), STATUS_BAD_ARGUMENT);
  EXPECT_EQ(drive->SetPowerState(-1, SilentLog), STATUS_BAD_ARGUMENT);
  ASSERT_EQ(drive->SetPowerState(0, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Commands("hs755", 0x09).back()["via"]["maxPower"], 8250);
  wrapper_test::AddFault("hs755", {{"on", "nvme:0x0A"}, {"action", "windows-error"}, {"error", 1117}});
  // A value no state has, to show that a failed read leaves the caller's variable alone.
  state = 42;
  EXPECT_EQ(drive->GetPowerState(&state, SilentLog), STATUS_COMMAND_REJECTED);
  EXPECT_EQ(state, 42);
}

TEST_F(StorNVMeDevice, HealthComesFromTheSmartLogOrTheScsiTemperature) {
  auto drive = Drive();
  std::vector<SmartAttributeRecord> records;
  ASSERT_EQ(drive->GetSmartAttributes(&records, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(records.size(), 19u);
  EXPECT_EQ(records[5].name, "Temperature (Celsius)");
  // The log holds kelvin: 313 - 273 gives 40 degrees Celsius.
  EXPECT_EQ(records[5].valueText, std::to_string(313 - 273));
  EXPECT_EQ(records[15].name, "Power on hours");
  EXPECT_EQ(records[15].raw, 400u);

  wrapper_test::AddFault("hs755", {{"on", "nvme:0x02"}, {"action", "windows-error"}, {"error", 1}, {"count", 1}});
  records.clear();
  ASSERT_EQ(drive->GetSmartAttributes(&records, SilentLog), STATUS_SUCCESS);
  // With error 1 the 19 records shrink to one, read through SCSI. Its name differs from the one in
  // the full list, so code that looks up "Temperature (Celsius)" does not find it.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Temperature");
  EXPECT_EQ(records[0].valueText, "40");
  // In this record kind carries the temperature as a number, beside the text in valueText.
  EXPECT_EQ(records[0].kind, 40);

  wrapper_test::AddFault("hs755", {{"on", "nvme:0x02"}, {"action", "windows-error"}, {"error", 1117}});
  records.clear();
  // Error 1117 has no fallback: the drive did not carry out the command, and the caller gets that
  // answer with no records.
  EXPECT_EQ(drive->GetSmartAttributes(&records, SilentLog), STATUS_COMMAND_REJECTED);
  EXPECT_TRUE(records.empty());
}

TEST_F(StorNVMeDevice, WithoutNamespaceManagementTheNamespaceIsTheCapacity) {
  // Bit 3 of this field announces namespace management. 0x06 is binary 0110, so the bit is clear
  // and the capacity has to be taken from the namespace instead.
  SetDriveField("hs755", "oacs", 0x06);
  auto drive = Drive();
  uint64_t total = 0, unallocated = 7;
  ASSERT_EQ(drive->GetTotalCapacity(&total, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(total, 1000204886016u);
  EXPECT_EQ(drive->GetUnallocatedCapacity(&unallocated, SilentLog), STATUS_SUCCESS);
  // Started at 7, so the zero must have been written by the call.
  EXPECT_EQ(unallocated, 0u);
  // A drive that shows no namespace has none to add up.
  StorNVMeStorageDeviceImpl adapterOnly(PathOf("blank", false), FactoryInfo(), SilentLog);
  SetDriveField("blank", "oacs", 0x06);
  EXPECT_EQ(adapterOnly.GetTotalCapacity(&total, SilentLog), STATUS_SUCCESS);
  // The variable still held the size from the first drive, so this zero too is a written result.
  EXPECT_EQ(total, 0u);
}

TEST_F(StorNVMeDevice, CapacityAboveSixtyFourBitsIsTooMuch) {
  // The capacity is a 128-bit number and this sets its upper half to 1, which is at least 2 to the
  // power of 64 bytes. The 64-bit result cannot hold it, and the call must fail instead of
  // returning the lower half.
  SetDriveField("hs755", "tnvmcapHigh", 1);
  uint64_t total = 0;
  EXPECT_EQ(Drive()->GetTotalCapacity(&total, SilentLog), STATUS_TOO_MUCH_DATA);
}

TEST_F(StorNVMeDevice, LogPagesOfMoreThanOneQueryAreRefusedUnsent) {
  auto drive = Drive();
  std::vector<uint8_t> page;
  // One byte above the 4096 that fit into a single query.
  EXPECT_EQ(drive->GetLogPage(0x02, 4097, &page, nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  // Neither building the drive object nor the refused call may have sent a command. This has to be
  // checked before the successful read below, which adds an entry.
  EXPECT_TRUE(wrapper_test::Entries("hs755").empty());
  ASSERT_EQ(drive->GetLogPage(0x02, 512, &page, nullptr, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(page.size(), 512u);
  std::vector<uint8_t> native;
  // The cast is unchecked and relies on this device class handing out an NVMeNativeAccessImpl; the
  // base type does not serve for the calls below.
  auto* access = static_cast<NVMeNativeAccessImpl*>(drive->GetNativeAccess());
  ASSERT_EQ(access->GetSmartData(&native, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(native, page);
  uint32_t nsid = 0;
  EXPECT_EQ(access->CreateNamespace(1, 1, 0, 0, 0, &nsid, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(access->FormatNVM(1, 0, false, 0, false, 1, SilentLog), STATUS_UNSUPPORTED_DRIVER);
}

TEST_F(StorNVMeDevice, TelemetryIsTheHeaderOrTheWholeLog) {
  auto drive = Drive();
  std::vector<uint8_t> log;
  ASSERT_EQ(drive->ReadDeviceLog(0, &log, nullptr, SilentLog), STATUS_SUCCESS);
  // Only the header block, since the drive offers no telemetry data yet.
  EXPECT_EQ(log.size(), 512u);  // nothing available

  // Bit 3 of this field announces telemetry support.
  SetDriveField("hs755", "lpa", 0x0F);
  sim::Machine::Current().Modify([](Json& m) {
    m["drives"]["hs755"]["telemetry"] = {{"controller", {{"available", 1}, {"dataArea3LastBlock", 12}}}};
  });
  ProgressLog progress;
  ASSERT_EQ(drive->ReadDeviceLog(0, &log, &progress, SilentLog), STATUS_SUCCESS);
  // Block 0 is the header, so a last block of 12 means 13 blocks, the last one included.
  ASSERT_EQ(log.size(), 13u * 512);
  EXPECT_EQ(log[0], 8);  // the controller-initiated log
  // Byte 5 of block 12, offset 6149. The emulated drive fills the log with block * 7 + offset +
  // log id, cut to a byte: 84 + 6149 + 8 = 6241, which leaves 97. A log that is one block short or
  // shifted would not match.
  const size_t last = 12 * 512 + 5;
  EXPECT_EQ(log[last], static_cast<uint8_t>(12 * 7 + last + 8));
  ASSERT_EQ(progress.values.size(), 2u);
  // The header is reported first: 512 of 6656 bytes, about 7.7 percent.
  EXPECT_FLOAT_EQ(progress.values[0], 512.0f / (13 * 512) * 100);
  EXPECT_FLOAT_EQ(progress.values[1], 100.0f);
  EXPECT_EQ(drive->ReadDeviceLog(2, &log, nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}

// Vendor dumps come up in 16384-byte chunks of 32 blocks: as many as hold the dump.
TEST_F(StorNVMeDevice, AVendorDumpReadsTheChunksThatHoldIt) {
  // The rows sit on both sides of a chunk boundary: 32 blocks still fit into one chunk and 64 into
  // two, while 65 need a third for a single block.
  const struct {
    uint32_t blocks;
    size_t chunks;
    // The first chunk brings no report either: 65 blocks take three chunks but give one value,
    // after the second, which is 32768 of 33280 bytes or about 98.5 percent.
    std::vector<float> progress;  // after each chunk but the last
  } cases[] = {{31, 1, {}}, {32, 1, {}}, {64, 2, {}}, {65, 3, {32768.0f / (65 * 512) * 100}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocks);
    SetDriveField("qn7", "vendor", {{"dumps", {{"1", c.blocks}, {"2", 8}}}});
    // All rows read the same drive, so its log already holds the chunks of earlier rows.
    const size_t before = Commands("qn7", 0xE7).size();
    std::vector<uint8_t> dump;
    ProgressLog progress;
    ASSERT_EQ(Drive("qn7")->ReadDeviceLog(8, &dump, &progress, SilentLog), STATUS_SUCCESS);
    // The dump is not cut to its length but keeps whole chunks: 65 blocks are 33280 bytes and come
    // back as 49152. The length field checked below tells how much of it counts.
    EXPECT_EQ(dump.size(), c.chunks * 16384);
    const auto reads = Commands("qn7", 0xE7);
    ASSERT_EQ(reads.size() - before, c.chunks);
    for (size_t i = 0; i < c.chunks; ++i) {
      // The upper half holds the first block and the lower half the number of blocks less one: the
      // third chunk is 64 << 16 | 0x1F, or 0x0040001F.
      EXPECT_EQ(reads[before + i]["cdw"][10], (32u * i) << 16 | 0x1F);
      EXPECT_EQ(reads[before + i]["via"]["timeout"], 30);
    }
    uint32_t reported = 0;
    // The block count lies at byte 8 of the dump, so the total length is known only once the first
    // chunk has been read.
    std::memcpy(&reported, dump.data() + 8, 4);
    EXPECT_EQ(reported, c.blocks);
    EXPECT_EQ(progress.values, c.progress);
  }
  // The second kind is selected by its number.
  std::vector<uint8_t> dump;
  ASSERT_EQ(Drive("qn7")->ReadDeviceLog(9, &dump, nullptr, SilentLog), STATUS_SUCCESS);
  const auto selects = Commands("qn7", 0xE3);
  ASSERT_GE(selects.size(), 2u);
  EXPECT_EQ(selects.back()["cdw"][10], 1);
  EXPECT_EQ(selects.back()["dataOut"].get<std::string>().substr(0, 8), "fbff0200");
}

TEST_F(StorNVMeDevice, AVendorDumpThatCannotBeReadIsAFailure) {
  SetDriveField("qn7", "vendor", {{"dumps", {{"1", 8}}}});
  // Content from before the call, to show that a failed read leaves the caller's buffer as it was
  // and does not clear it or leave half a dump in it.
  const std::vector<uint8_t> earlier = {1, 2, 3};
  const struct {
    const char* on;
    uint32_t windowsError;
    int status;
  } cases[] = {
      {"nvme:0xE3", 1117, STATUS_IOCTL_FAILED},  // prepare
      {"nvme:0xE7", 1117, STATUS_IOCTL_FAILED},  // first chunk
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.on);
    LogCapture::Clear();
    wrapper_test::AddFault("qn7", {{"on", c.on}, {"action", "windows-error"}, {"error", c.windowsError}});
    std::vector<uint8_t> dump = earlier;
    EXPECT_EQ(Drive("qn7")->ReadDeviceLog(8, &dump, nullptr, LogCapture::Log), c.status);
    EXPECT_EQ(dump, earlier);
    EXPECT_TRUE(LogCapture::Logged("DeviceIoControl returned an error: status = 1117"));
  }
  // The first row failed at the preparing command, so no chunk may have been asked for in it.
  EXPECT_EQ(Commands("qn7", 0xE7).size(), 1u);  // the failed first chunk only
  // A dump kind the drive does not keep is refused at the selection.
  std::vector<uint8_t> dump = earlier;
  // Failure statuses are negative; only the sign is checked here, not which failure it is.
  EXPECT_LT(Drive("qn7")->ReadDeviceLog(9, &dump, nullptr, SilentLog), 0);
  EXPECT_EQ(dump, earlier);
  // A drive the driver cannot pass vendor commands to.
  EXPECT_LT(Drive("hs755")->ReadDeviceLog(8, &dump, nullptr, SilentLog), 0);
  EXPECT_EQ(dump, earlier);
}

TEST_F(StorNVMeDevice, AVendorDumpLongerThanAnyDriveKeepsIsRefused) {
  SetDriveField("qn7", "vendor", {{"dumps", {{"1", 0xFFFFFFFFu}}}});
  std::vector<uint8_t> dump;
  // 0xFFFFFFFF blocks of 512 bytes are about 2.2 terabytes. In 32 bits, adding 31 to round up to
  // chunks would wrap to 30 and make the dump look tiny, so the count has to be refused before any
  // such sum is relied on.
  EXPECT_EQ(Drive("qn7")->ReadDeviceLog(8, &dump, nullptr, SilentLog), STATUS_TOO_MUCH_DATA);
  // One read is unavoidable, because the length comes with the first chunk; no further one may
  // follow.
  EXPECT_EQ(Commands("qn7", 0xE7).size(), 1u);
  EXPECT_TRUE(dump.empty());
}

// The plain class: 4096-byte chunks, the drive picks the slot.
TEST_F(StorNVMeDevice, FirmwareGoesDownInChunksAndIsActivated) {
  auto drive = Drive();
  // The drive finds the new revision in the footer the plain class sends along.
  const std::vector<uint8_t> image = firmware_images::WithFooter(firmware_images::Filler(10000 - 16), "TSAE8700");
  ProgressLog progress;
  int reset = -1;
  ASSERT_EQ(drive->DownloadFirmware(image.data(), 10000, &reset, &progress, SilentLog), STATUS_SUCCESS);
  // 1 tells the caller that the image runs only after a controller reset, which the test carries
  // out further down.
  EXPECT_EQ(reset, 1);
  const auto chunks = Commands("hs755", 0x11);
  ASSERT_EQ(chunks.size(), 3u);
  const uint32_t sizes[] = {4096, 4096, 1808};
  for (size_t i = 0; i < 3; ++i) {
    // The length is given in dwords less one: 4096 bytes are 1023 and the last 1808 bytes are 451.
    EXPECT_EQ(chunks[i]["cdw"][10], sizes[i] / 4 - 1);
    // The offset also counts in dwords, so each full chunk moves it by 1024. A wrong offset would
    // put the chunk in the wrong place in the image.
    EXPECT_EQ(chunks[i]["cdw"][11], 1024 * i);
  }
  const auto commit = Commands("hs755", 0x10);
  ASSERT_EQ(commit.size(), 1u);
  EXPECT_EQ(commit[0]["cdw"][10].get<uint32_t>() & 7, 0u);
  // One value before the first chunk and one after each of the three: 4096 of 10000 bytes is
  // 40.96.
  ASSERT_EQ(progress.values.size(), 4u);
  EXPECT_FLOAT_EQ(progress.values[0], 0.0f);
  EXPECT_FLOAT_EQ(progress.values[1], 40.96f);
  EXPECT_FLOAT_EQ(progress.values[2], 81.92f);
  EXPECT_FLOAT_EQ(progress.values[3], 100.0f);
  // Until this reset the drive keeps running the old revision. The drive object outlives the reset
  // and must then read the new one.
  sim::ResetNvmeController(sim::Machine::Current(), "hs755", false);
  PropertyMap map;
  ASSERT_EQ(drive->GetProperties(&map, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(map[PROPERTY_FW_REVISION], "TSAE8700");
}

TEST_F(StorNVMeDevice, AFirmwareUpdateTheDriveRefusesIsAFailure) {
  // No footer or revision is needed in this image, since none of the rows gets as far as running
  // it.
  std::vector<uint8_t> image(8192, 0x5A);
  const struct {
    const char* name;
    Json fault;
    int status;
    // Commit commands the drive sees. Where a chunk or the whole request fails, there must be
    // none: activating a partly loaded image is what the order of steps prevents.
    size_t commits;
  } cases[] = {
      {"image invalid at activation",
       {{"on", "nvme:0x10"}, {"action", "status"}, {"status", 0x107}},
       STATUS_FIRMWARE_INVALID,
       1},
      {"activation fails", {{"on", "nvme:0x10"}, {"action", "status"}, {"status", 0x106}}, STATUS_UNSPECIFIED, 1},
      {"chunk refused", {{"on", "nvme:0x11"}, {"action", "status"}, {"status", 0x114}}, STATUS_UNSPECIFIED, 0},
      {"request fails", {{"on", "miniport:FIRMWARE"}, {"error", 1117}}, STATUS_UNSPECIFIED, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wrapper_test::AddFault("hs755", c.fault);
    const size_t before = Commands("hs755", 0x10).size();
    ProgressLog progress;
    int reset = -1;
    EXPECT_EQ(Drive()->DownloadFirmware(image.data(), 8192, &reset, &progress, SilentLog), c.status);
    // The reset value is written only on success, so a caller has to look at the status first.
    EXPECT_EQ(reset, -1);
    EXPECT_EQ(Commands("hs755", 0x10).size() - before, c.commits);
    // back() on an empty vector is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(progress.values.empty());
    EXPECT_FLOAT_EQ(progress.values.back(), 100.0f);
  }
  // Nothing to send is no update: nothing is activated.
  int reset = -1;
  ProgressLog progress;
  EXPECT_EQ(Drive()->DownloadFirmware(image.data(), 0, &reset, &progress, SilentLog), STATUS_UNSPECIFIED);
  // The two commits are those of the first two rows; the empty image has added none.
  EXPECT_EQ(Commands("hs755", 0x10).size(), 2u);
  EXPECT_FLOAT_EQ(progress.values.back(), 100.0f);
}

TEST_F(StorNVMeDevice, HostMemoryBufferSizesComeFromFeatureAndIdentify) {
  sim::Machine::Current().Modify([](Json& m) { m["drives"]["hs855"]["features"] = {{"hmbSize", 1024}}; });
  HmbInfo hmb;
  ASSERT_EQ(Drive("hs855")->GetHMBState(&hmb, SilentLog), STATUS_SUCCESS);
  // The number stored in the drive's feature comes back unchanged, while the preferred and minimum
  // sizes are taken from the identify data.
  EXPECT_EQ(hmb.featureValue, 1024u);
  EXPECT_EQ(hmb.preferredSize, 8192u);
  EXPECT_EQ(hmb.minimumSize, 2048u);
  EXPECT_LT(Drive("hs755")->GetHMBState(&hmb, SilentLog), 0);  // no host memory buffer
}

TEST_F(StorNVMeDevice, WhatTheDriverCannotCarryIsRefused) {
  auto drive = Drive();
  bool flag = true;
  EXPECT_EQ(drive->CanUseSecurity(&flag, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(drive->SecureErase(nullptr, nullptr, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(drive->FormatNVM(1, 0, false, 0, false, 0, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(drive->GetDiagnosticObj(SilentLog), nullptr);
  // The calls above are refused before any command goes out. The check stands after them so that
  // it covers them all.
  EXPECT_TRUE(wrapper_test::Entries("hs755").empty());
  EXPECT_EQ(drive->GetInterfaceType(SilentLog), 3);
  EXPECT_EQ(drive->GetProtocol(), 2);
  const DeviceInfo info = drive->GetDeviceInfo();
  EXPECT_EQ(info.maxInterfaceGeneration, 3);
  // The limits of the plain class; the HS755 class reports 72 and 78 for the same drive.
  EXPECT_EQ(info.warningTemperature, 73);
  EXPECT_EQ(info.criticalTemperature, 83);
  EXPECT_EQ(info.powerStates.size(), 3u);
}

TEST_F(StorNVMeDevice, LbaFormatsAndApstComeFromIdentify) {
  auto drive = Drive();
  std::vector<LbaFormat> formats;
  ASSERT_EQ(drive->GetLBAFormats(&formats, SilentLog), STATUS_SUCCESS);
  ASSERT_FALSE(formats.empty());
  EXPECT_EQ(formats[0].dataSize, 512u);
  bool apst = false;
  EXPECT_EQ(drive->IsAPSTSupported(&apst, SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(apst);
  std::vector<uint8_t> identify;
  ASSERT_EQ(drive->GetNativeAccess()->GetIdentifyData(&identify, SilentLog), STATUS_SUCCESS);
  std::list<std::string> lines;
  EXPECT_EQ(drive->ParseIdentifyControllerData(identify.data(), 4096, &lines, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(lines.empty());
  // A block shorter than the full structure is refused, since the parser would otherwise read past
  // the end of what the caller holds.
  EXPECT_EQ(drive->ParseIdentifyControllerData(identify.data(), 100, &lines, SilentLog), STATUS_BAD_ARGUMENT);
}

}  // namespace
