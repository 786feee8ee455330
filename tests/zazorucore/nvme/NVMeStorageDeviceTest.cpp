// The NVMe drive class of the maker's driver and Intel RST against the emulated
// controllers: every command as the controller received it, and the controller's state
// after namespace management, format and firmware update as the drive reports it back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "device/AddressableSpace.h"
#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImageGenerator.h"
#include "HexText.h"
#include "LogCapture.h"
#include "MachinePaths.h"
#include "nvme/NVMeStorageDeviceImpl.h"
#include "nvme/NvmeModelDrives.h"
#include "discovery/PciInfo.h"
#include "scsi/ScsiCommand.h"
#include "TestMachine.h"

using namespace qel::zazorucore;
using namespace nvme_models;
using testing_support::LogCapture;

namespace {

// The namespace id with all bits set addresses every namespace, or the controller as a whole.
constexpr uint32_t kAll = 0xFFFFFFFF;
// The values the emulated controller records for the direction of a transfer.
constexpr uint32_t kToDrive = 1, kFromDrive = 2;

// Keeps each progress value, rounded to one decimal, so that thirds such as 33.3333 can be
// compared exactly with literals like 33.3f.
class Recorder : public QELProgress {
 public:
  bool SetProgress(float percent) override {
    seen.push_back(std::round(percent * 10) / 10);
    return true;
  }
  std::vector<float> seen;
};

std::vector<uint8_t> Bytes(const std::string& hex) { return sim::FromHex(hex); }

// Reads a little-endian number of up to eight bytes: 00 40 gives 0x4000, or 16384. Each byte is
// widened before the shift, since shifting an int by 32 or more is undefined. The caller must keep
// at + width within the vector, as nothing is checked here.
uint64_t Le(const std::vector<uint8_t>& b, size_t at, size_t width) {
  uint64_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= uint64_t(b[at + i]) << (8 * i);
  return v;
}

// The drive of another maker: the class as the factory builds it for any NVMe drive.
class OtherDrive : public ::testing::Test {
 protected:
  // Runs after the members are initialised, so the machine is already up when the drive is opened.
  // Tests that need other drive settings at construction build a second object.
  OtherDrive() { drive = Make<NVMeStorageDeviceImpl>("other"); }

  // Reads the emulated controller's own state at each call, so a test sees what a command really
  // changed and not what the drive class believes.
  sim::Json Namespaces() { return DriveEntry("other")["namespaces"]; }

  // Declared before the drive on purpose: members are destroyed in reverse order, so the machine
  // outlives the object that uses it.
  testing_support::TestMachine tm{"nvme-models"};
  std::unique_ptr<NVMeStorageDeviceImpl> drive;
};

}  // namespace

TEST_F(OtherDrive, ConstructionAndIdentity) {
  LogCapture log;
  DeviceInfo info;
  // Values passed in by the caller must come back from GetDeviceInfo unchanged, which shows that
  // the constructor keeps them instead of asking the drive.
  info.warningTemperature = 61;
  info.namespaceManagementSupported = 1;
  auto made = Make<NVMeStorageDeviceImpl>("other", info, LogCapture::Log);
  EXPECT_TRUE(log.Contains("3:NVMeStorageDeviceImpl CTOR, ns = 8 "));
  EXPECT_EQ(made->GetAddressableSpaceCount(), 8);
  EXPECT_EQ(made->GetDeviceInfo().warningTemperature, 61);
  EXPECT_EQ(made->GetDeviceInfo().namespaceManagementSupported, 1);
  EXPECT_EQ(made->GetInterfaceType(SilentLog), 3);
  EXPECT_EQ(made->GetProtocol(), 2);
  EXPECT_EQ(made->GetPlatformPath(), MakersPath("other")->GetPlatformPath());
  EXPECT_EQ(made->GetFirmwareFileParser(), GetNVMeFirmwareFileParser());
  bool security = false;
  EXPECT_EQ(made->CanUseSecurity(&security, SilentLog), 0);
  EXPECT_TRUE(security);
  // There is no diagnostic object for this class; the call returns null and leaves only a log
  // line.
  EXPECT_EQ(made->GetDiagnosticObj(LogCapture::Log), nullptr);
  EXPECT_TRUE(log.Contains("1:DiagnosticInterface *NVMeStorageDeviceImpl::GetDiagnosticObj\n"));
  EXPECT_TRUE(Commands("other").empty());  // construction reads nothing itself
}

TEST_F(OtherDrive, PropertiesFromIdentifyInquiryAndDriver) {
  // Padded on both sides to show that the model number is trimmed at the front as well as at the
  // end.
  SetDrive("other", "model", "  Other Maker NVMe 256GB   ");
  PropertyMap map;
  ASSERT_EQ(drive->GetProperties(&map, SilentLog), 0);
  EXPECT_EQ(map["SERIAL_NUMBER"], "OTHER000000000000000");
  EXPECT_EQ(map["MODEL_NUMBER"], "Other Maker NVMe 256GB");
  EXPECT_EQ(map["FW_REVISION"], "OM100A01");
  EXPECT_EQ(map["DRIVER_VERSION"], "3.2.1.0");
  EXPECT_FALSE(map["DRIVER_NAME"].empty());
  // The abstracted identity is the INQUIRY data of the drive's disk, as the disk gives it.
  std::vector<uint8_t> inquiry;
  // The expected text is cut from a direct INQUIRY, where bytes 8 to 15 are the vendor and 16 to
  // 31 the product. It is compared with its padding, so these two properties are not trimmed as
  // the model number is.
  ASSERT_EQ(ScsiCommand::Inquiry(MakersPath("other").get(), inquiry, SilentLog, false, 0), 0);
  EXPECT_EQ(map["VENDOR_ID_ABSTRACTED"], std::string(inquiry.begin() + 8, inquiry.begin() + 16));
  EXPECT_EQ(map["PRODUCT_ID_ABSTRACTED"], std::string(inquiry.begin() + 16, inquiry.begin() + 32));

  // Without a disk to answer INQUIRY the drive names itself.
  machine_paths::SetNodeField("other-ns1", "present", false);
  PropertyMap bare;
  // The disk node is gone but the controller still answers, so the call succeeds and only the two
  // abstracted names fall back.
  ASSERT_EQ(drive->GetProperties(&bare, SilentLog), 0);
  EXPECT_EQ(bare["VENDOR_ID_ABSTRACTED"], "NVMe");
  EXPECT_EQ(bare["PRODUCT_ID_ABSTRACTED"], "Other Maker NVMe 256GB");

  AddFault("other", {{"on", "nvme:0x06"}, {"action", "status"}, {"status", 0x0006}});
  // Starts with an entry of its own, so the comparison shows both that nothing was added on
  // failure and that nothing was removed.
  PropertyMap untouched{{"KEEP", "1"}};
  EXPECT_EQ(drive->GetProperties(&untouched, SilentLog), 0x0006);
  EXPECT_EQ(untouched, (PropertyMap{{"KEEP", "1"}}));
}

// Each command's fields as the controller received them (the standard's numbering).
TEST_F(OtherDrive, CommandFieldsAsTheControllerReceivesThem) {
  // One call and the exact command it must produce. The dword fields come in the order 10 to 13,
  // followed by the transfer length, the direction and the timeout.
  struct Case {
    const char* name;
    std::function<int(NVMeStorageDeviceImpl&)> run;
    int opcode;
    uint32_t nsid, cdw10, cdw11, cdw12, cdw13, length, direction, timeout;
  };
  // Only receives data; no case looks at its content, because this test is about what is sent.
  std::vector<uint8_t> buffer(4096);
  std::vector<uint8_t> log;
  // Log reads pack the dword count less one above the log id: 1024 bytes of log 5 is 0xFF in the
  // upper half, and the last argument, 1, lands in bit 8, giving 0x00FF0105. Setting power state
  // 0x101 sends just 1, so the higher bit does not reach the drive. Deleting namespace 1 comes
  // last because earlier cases read it.
  const Case cases[] = {
      {"identify controller", [&](auto& d) { return d.IdentifyController(buffer.data(), SilentLog); }, 0x06, 0, 1, 0, 0,
       0, 4096, kFromDrive, 20},
      {"identify namespace", [&](auto& d) { return d.IdentifyNamespace(1, buffer.data(), SilentLog); }, 0x06, 1, 0, 0,
       0, 0, 4096, kFromDrive, 20},
      {"smart log", [&](auto& d) { return d.ReadSmartHealthLog(&log, 1, SilentLog); }, 0x02, 1, 0x007F0002, 0, 0, 0,
       512, kFromDrive, 20},
      {"log page", [&](auto& d) { return d.ReadLogPage(kAll, 3, 512, &log, SilentLog); }, 0x02, kAll, 0x007F0003, 0, 0,
       0, 512, kFromDrive, 20},
      {"log page at", [&](auto& d) { return d.ReadLogPageAt(kAll, 5, 1024, &log, 512, 0, 1, SilentLog); }, 0x02, kAll,
       0x00FF0105, 0, 512, 0, 1024, kFromDrive, 20},
      {"get power",
       [&](auto& d) {
         int s = 0;
         return d.GetPowerState(&s, SilentLog);
       },
       0x0A, 0, 2, 0, 0, 0, 0, 0, 20},
      {"set power", [&](auto& d) { return d.SetPowerState(0x101, SilentLog); }, 0x09, 0, 2, 1, 0, 0, 0, 0, 20},
      {"delete namespace", [&](auto& d) { return d.DeleteNamespace(1, SilentLog); }, 0x0D, 1, 1, 0, 0, 0, 0, 0, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCommands("other");
    EXPECT_EQ(c.run(*drive), 0);
    const std::vector<Sent> sent = Commands("other");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].opcode, c.opcode);
    EXPECT_EQ(sent[0].nsid, c.nsid);
    EXPECT_EQ(sent[0].cdw[10], c.cdw10);
    EXPECT_EQ(sent[0].cdw[11], c.cdw11);
    EXPECT_EQ(sent[0].cdw[12], c.cdw12);
    EXPECT_EQ(sent[0].cdw[13], c.cdw13);
    EXPECT_EQ(sent[0].length, c.length);
    // A zero in the table means the command carries no data, and then the recorded direction is
    // not compared.
    if (c.direction) {
      EXPECT_EQ(sent[0].direction, c.direction);
    }
    EXPECT_EQ(sent[0].timeout, c.timeout);
    // Dwords 0 and 1 carry the opcode and namespace id checked above; all the others outside the
    // table must be zero, so a stray value in an unused field is caught.
    for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 14, 15}) EXPECT_EQ(sent[0].cdw[i], 0u) << "dword " << i;
  }
}

// A log length the dword count cannot carry never becomes another transfer.
TEST_F(OtherDrive, LogLengthsOutsideOneCommandAreRefused) {
  std::vector<uint8_t> log{9};
  // 0, 2 and 510 are not a positive number of whole dwords. 262148 bytes are 65537 dwords, one
  // more than the 16-bit count can express: its count less one is 0x10000, which would wrap to 0
  // and read a single dword.
  for (uint32_t length : {0u, 2u, 510u, 262148u}) {
    SCOPED_TRACE(length);
    EXPECT_EQ(drive->ReadLogPage(kAll, 2, length, &log, SilentLog), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(drive->ReadLogPageAt(kAll, 7, length, &log, 0, 0, 0, SilentLog), STATUS_BAD_ARGUMENT);
  }
  EXPECT_TRUE(Commands("other").empty());
  ASSERT_EQ(drive->ReadLogPage(kAll, 1, 4, &log, SilentLog), 0);
  // The buffer held one byte before and is now exactly the four read, so it is replaced and not
  // appended to. One dword is encoded as 0, which leaves only the log id in the command.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(Commands("other").at(0).cdw[10], 0x00000001u);
}

TEST_F(OtherDrive, NamespaceLifecycleChangesTheController) {
  // An id other than the usual 1, so that an attachment using a fixed controller id instead of the
  // drive's own would fail.
  SetDrive("other", "controllerId", 0x21);
  SetDrive("other", "namespaces",
           sim::Json::array({{{"nsid", 1},
                              {"blocks", 32768},
                              {"format", 0},
                              {"controllers", {0x21}},
                              {"extents", sim::Json::array({sim::Json::array({0, 16777216})})}}}));
  // Built again so that the object starts from the settings just made.
  drive = Make<NVMeStorageDeviceImpl>("other");
  uint64_t total = 0, unallocated = 0;
  ASSERT_EQ(drive->GetTotalCapacity(&total, SilentLog), 0);
  ASSERT_EQ(drive->GetUnallocatedCapacity(&unallocated, SilentLog), 0);
  const uint64_t capacity = 256060514304u;  // "Other Maker NVMe 256GB"
  EXPECT_EQ(total, capacity);
  // The existing namespace takes 32768 blocks of 512 bytes, which is the 16777216 in its extent.
  EXPECT_EQ(unallocated, capacity - 16777216u);

  // Create: the data block carries size, capacity, format, protection and sharing.
  ClearCommands("other");
  uint32_t nsid = 0;
  // The arguments are size, capacity, format, protection and sharing, followed by where to put the
  // new id. The drive chooses the id, so the caller has to take it from there.
  ASSERT_EQ(drive->CreateNamespace(16384, 16384, 0, 0, 1, &nsid, SilentLog), 0);
  EXPECT_EQ(nsid, 2u);
  std::vector<Sent> sent = Commands("other");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opcode, 0x0D);
  EXPECT_EQ(sent[0].nsid, 0u);
  EXPECT_EQ(sent[0].cdw[10], 0u);
  EXPECT_EQ(sent[0].length, 4096u);
  EXPECT_EQ(sent[0].direction, kToDrive);
  EXPECT_EQ(sent[0].timeout, 600u);
  const std::vector<uint8_t> block = Bytes(sent[0].dataOut);
  ASSERT_EQ(block.size(), 4096u);
  // By the standard's layout the size is in bytes 0 to 7, the capacity in 8 to 15, the format in
  // byte 26 and the sharing flag in byte 30.
  EXPECT_EQ(Le(block, 0, 8), 16384u);
  EXPECT_EQ(Le(block, 8, 8), 16384u);
  EXPECT_EQ(block[26], 0);
  EXPECT_EQ(block[30], 1);
  EXPECT_EQ(Namespaces().size(), 2u);
  EXPECT_EQ(Namespaces()[1]["blocks"], 16384);
  ASSERT_EQ(drive->GetUnallocatedCapacity(&unallocated, SilentLog), 0);
  // Creating takes the space at once, before any attachment: 16384 blocks of 512 bytes are 8388608
  // bytes.
  EXPECT_EQ(unallocated, capacity - 16777216u - 16384u * 512u);

  // Not attached yet: the space exists but has no data.
  AddressableSpace* space = drive->GetAddressableSpaceById(2, SilentLog);
  // This pointer is kept and used through the attach and detach below, to show that one object
  // follows the namespace's state.
  ASSERT_NE(space, nullptr);
  uint64_t blocks = 0;
  EXPECT_EQ(space->GetBlockCount(&blocks, SilentLog), STATUS_NAMESPACE_DETACHED);

  // Attach by the controller's own id, read from Identify Controller.
  ClearCommands("other");
  // Without a controller id the call has to ask the drive for it first, hence two commands where
  // the overload with an id sends one.
  ASSERT_EQ(drive->AttachNamespace(2, SilentLog), 0);
  sent = Commands("other");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].opcode, 0x06);
  EXPECT_EQ(sent[1].opcode, 0x15);
  EXPECT_EQ(sent[1].nsid, 2u);
  EXPECT_EQ(sent[1].cdw[10], 0u);
  EXPECT_EQ(sent[1].direction, kToDrive);
  EXPECT_EQ(sent[1].timeout, 20u);
  // The controller list is a 16-bit count followed by 16-bit ids, both little-endian: one entry,
  // 0x0021. Zeros fill it up to 4096 bytes, which is 8192 hex digits.
  EXPECT_EQ(sent[1].dataOut, "01002100" + std::string(8184, '0'));
  EXPECT_EQ(Namespaces()[1]["controllers"], sim::Json::array({0x21}));
  ASSERT_EQ(space->GetBlockCount(&blocks, SilentLog), 0);
  EXPECT_EQ(blocks, 16384u);
  EXPECT_EQ(drive->GetAddressableSpaceById(2, SilentLog), space);  // the cached object reads afresh

  LogCapture log;
  // Attaching twice is reported with a status of its own, so a caller can tell it from a real
  // refusal.
  EXPECT_EQ(drive->AttachNamespace(2, 0x21, LogCapture::Log), STATUS_NAMESPACE_ATTACHED);
  EXPECT_TRUE(log.Contains("0:NSAttach returned NVMe status 0x118\n"));
  EXPECT_EQ(drive->AttachNamespace(2, 0x99, SilentLog), STATUS_COMMAND_REJECTED);  // no such controller

  ClearCommands("other");
  // The id is given, so no Identify goes out. The data block is the same as for attaching; the 1
  // in dword 10 is what makes it a detach.
  ASSERT_EQ(drive->DetachNamespace(2, 0x21, SilentLog), 0);
  sent = Commands("other");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cdw[10], 1u);
  EXPECT_EQ(sent[0].dataOut, "01002100" + std::string(8184, '0'));
  EXPECT_EQ(Namespaces()[1]["controllers"], sim::Json::array());
  EXPECT_EQ(space->GetBlockCount(&blocks, SilentLog), STATUS_NAMESPACE_DETACHED);
  // The namespace is already detached here. The overload that looks up the id itself must map the
  // drive's answer in the same way.
  EXPECT_EQ(drive->DetachNamespace(2, LogCapture::Log), STATUS_NAMESPACE_DETACHED);
  EXPECT_TRUE(log.Contains("0:NSDetach returned NVMe status 0x11a\n"));

  ASSERT_EQ(drive->DeleteNamespace(2, SilentLog), 0);
  EXPECT_EQ(Namespaces().size(), 1u);
  ASSERT_EQ(drive->GetUnallocatedCapacity(&unallocated, SilentLog), 0);
  EXPECT_EQ(unallocated, capacity - 16777216u);
  // Deleting again finds no such namespace; the drive's status 0xb is logged, and the caller gets
  // the general rejection.
  EXPECT_EQ(drive->DeleteNamespace(2, LogCapture::Log), STATUS_COMMAND_REJECTED);
  EXPECT_TRUE(log.Contains("0:NSDelete returned NVMe status 0xb\n"));
  nsid = 77;
  // 2^30 blocks of 512 bytes are 549755813888 bytes, more than the whole drive, so the drive
  // refuses with 0x115. The id the caller passed in must survive the failure.
  EXPECT_EQ(drive->CreateNamespace(1ull << 30, 1ull << 30, 0, 0, 0, &nsid, LogCapture::Log), STATUS_COMMAND_REJECTED);
  EXPECT_TRUE(log.Contains("0:NSCreate returned NVMe status 0x115\n"));
  EXPECT_EQ(nsid, 77u);
}

// The match is exact and depends on the operation. 0x118 means already attached only when
// attaching, and 0x11A not attached only when detaching. With the standard's do-not-retry bit,
// 0x4000, set, the same codes count as plain rejections. The firmware commit treats that bit
// differently.
TEST_F(OtherDrive, AttachmentStatusMapping) {
  const struct {
    int status;
    bool attach;
    int expected;
  } cases[] = {
      {0x118, true, STATUS_NAMESPACE_ATTACHED}, {0x4118, true, STATUS_COMMAND_REJECTED},
      {0x11A, true, STATUS_COMMAND_REJECTED},   {0x11A, false, STATUS_NAMESPACE_DETACHED},
      {0x411A, false, STATUS_COMMAND_REJECTED}, {0x0002, false, STATUS_COMMAND_REJECTED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    AddFault("other", {{"on", "nvme:0x15"}, {"action", "status"}, {"status", c.status}});
    EXPECT_EQ(c.attach ? drive->AttachNamespace(1, 1, SilentLog) : drive->DetachNamespace(1, 1, SilentLog), c.expected);
  }
  // A transport failure passes through; a failed Identify sends no attachment.
  AddFault("other", {{"on", "nvme:0x15"}, {"action", "windows-error"}, {"error", 31}});
  // Errors of the transport are negative, while statuses from the drive are positive, so a caller
  // can tell a lost command from a refused one.
  EXPECT_LT(drive->AttachNamespace(1, 1, SilentLog), 0);
  AddFault("other", {{"on", "nvme:0x06"}, {"action", "status"}, {"status", 0x0006}});
  ClearCommands("other");
  // The overload without an id needs Identify first. When that fails its status is returned
  // unmapped, and no attachment is sent with an unknown controller id.
  EXPECT_EQ(drive->DetachNamespace(1, SilentLog), 0x0006);
  ASSERT_EQ(Commands("other").size(), 1u);
  EXPECT_EQ(Commands("other")[0].opcode, 0x06);
}

TEST_F(OtherDrive, FormatChangesTheNamespaceFormat) {
  std::vector<LbaFormat> formats;
  ASSERT_EQ(drive->GetLBAFormats(&formats, SilentLog), 0);
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[1].dataSize, 4096u);
  EXPECT_EQ(Commands("other").at(0).nsid, kAll);  // the drive manages namespaces

  ClearCommands("other");
  // Format 1 is the second entry of the list just read, with 4096-byte blocks. Formatting by index
  // means the index has to come from this drive's own list.
  ASSERT_EQ(drive->FormatNVM(1, 1, false, 0, false, 0, SilentLog), 0);
  std::vector<Sent> sent = Commands("other");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opcode, 0x80);
  EXPECT_EQ(sent[0].nsid, 1u);
  EXPECT_EQ(sent[0].cdw[10], 1u);
  EXPECT_EQ(sent[0].timeout, 600u);
  EXPECT_EQ(Namespaces()[0]["format"], 1);
  uint32_t blockSize = 0;
  // Index 0 is namespace id 1. The new block size must show here without building the drive again.
  ASSERT_EQ(drive->GetAddressableSpace(0, SilentLog)->GetBlockSize(&blockSize, SilentLog), 0);
  EXPECT_EQ(blockSize, 4096u);

  LogCapture log;
  // Shows how the arguments are packed: format 9 in the low four bits, the two flags as 0x10 and
  // 0x100, protection 5 shifted by five as 0xA0, and erase 2 shifted by nine as 0x400, together
  // 0x5b9. The drive has two formats, so index 9 is refused, and that refusal has its own status.
  EXPECT_EQ(drive->FormatNVM(1, 9, true, 5, true, 2, LogCapture::Log), STATUS_INVALID_LBA_FORMAT);
  EXPECT_TRUE(log.Contains("0:Format NVM command failed (cdw10=000005b9), NVMe status 0x10a\n"));
  AddFault("other", {{"on", "nvme:0x80"}, {"action", "status"}, {"status", 0x0002}});
  EXPECT_EQ(drive->FormatNVM(1, 0, false, 0, false, 0, SilentLog), STATUS_COMMAND_REJECTED);
  AddFault("other", {{"on", "nvme:0x80"}, {"action", "windows-error"}, {"error", 31}});
  EXPECT_LT(drive->FormatNVM(1, 0, false, 0, false, 0, SilentLog), 0);
  // None of the three failed formats changed the drive: it still has the format set at the start.
  EXPECT_EQ(Namespaces()[0]["format"], 1);

  // Secure erase is a user-data erase of every namespace.
  ClearCommands("other");
  // The password argument does not appear in what is sent. 0x200 is erase setting 1 shifted by
  // nine, with format index 0.
  ASSERT_EQ(drive->SecureErase("unused", nullptr, SilentLog), 0);
  sent = Commands("other");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nsid, kAll);
  EXPECT_EQ(sent[0].cdw[10], 0x200u);
}

// Spaces are indexed from 0 and namespace ids from 1, so index i stands for id i + 1. With a count
// of 8 the valid indexes are 0 to 7.
TEST_F(OtherDrive, SpacesAreTheNamespaceIdsUpToTheCount) {
  LogCapture log;
  AddressableSpace* first = drive->GetAddressableSpace(0, LogCapture::Log);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetId(), 1u);
  EXPECT_EQ(first->GetUniqueId(), machine_paths::InterfacePathOf("other-ns1"));
  EXPECT_TRUE(log.Contains("3:GetAddressableSpaceById id: 1 got namespace match, uniqueId " + first->GetUniqueId()));
  ClearCommands("other");
  // The same pointer comes back, so the drive keeps ownership and callers must not delete it.
  EXPECT_EQ(drive->GetAddressableSpace(0, SilentLog), first);
  EXPECT_TRUE(Commands("other").empty());  // cached

  // An id within the count that holds no namespace is a detached space.
  AddressableSpace* inactive = drive->GetAddressableSpace(7, LogCapture::Log);
  // A non-null space therefore does not prove that a namespace is there; callers learn that from
  // the status of its reads.
  ASSERT_NE(inactive, nullptr);
  EXPECT_EQ(inactive->GetId(), 8u);
  EXPECT_TRUE(log.Contains("3:GetAddressableSpaceById id: 8 namespace detached"));

  // Past the count, and for ids no namespace can have, there is none, and nothing is asked.
  ClearCommands("other");
  // Index 8 would be id 9, just past the count. These bounds are checked before anything is sent,
  // so the command log stays empty.
  EXPECT_EQ(drive->GetAddressableSpace(8, SilentLog), nullptr);
  EXPECT_EQ(drive->GetAddressableSpace(-1, SilentLog), nullptr);
  EXPECT_EQ(drive->GetAddressableSpaceById(0, SilentLog), nullptr);
  EXPECT_EQ(drive->GetAddressableSpaceById(9, SilentLog), nullptr);
  EXPECT_EQ(drive->GetAddressableSpaceById(kAll, SilentLog), nullptr);
  EXPECT_TRUE(Commands("other").empty());

  // A failed read caches nothing.
  AddFault("other", {{"on", "nvme:0x06"}, {"action", "status"}, {"status", 0x0006}});
  // The fault answers a single command, so the second call reaches the drive normally. Had the
  // null result been remembered, that call would fail as well.
  EXPECT_EQ(drive->GetAddressableSpaceById(3, SilentLog), nullptr);
  EXPECT_NE(drive->GetAddressableSpaceById(3, SilentLog), nullptr);
}

TEST_F(OtherDrive, CapacityWithAndWithoutNamespaceManagement) {
  SetDrive("other", "tnvmcapHigh", 1);
  uint64_t bytes = 0;
  // The capacity is at least 2^64 bytes and does not fit the result. The value left in bytes is
  // only the low 64 bits, so the status has to be checked before it is used.
  EXPECT_EQ(drive->GetTotalCapacity(&bytes, SilentLog), STATUS_TOO_MUCH_DATA);
  EXPECT_EQ(bytes, 256060514304u);  // the low part stays

  // Bit 3, the namespace management bit, is clear in 0x06, which sends the class down its other
  // path for capacity and formats.
  SetDrive("other", "oacs", 0x06);
  SetDrive("other", "maxNamespaces", 2);
  SetDrive("other", "namespaces",
           sim::Json::array({{{"nsid", 1}, {"blocks", 4096}, {"controllers", {1}}},
                             {{"nsid", 2}, {"blocks", 1024}, {"format", 1}, {"controllers", {1}}}}));
  auto plain = Make<NVMeStorageDeviceImpl>("other");
  ASSERT_EQ(plain->GetTotalCapacity(&bytes, SilentLog), 0);
  // Without namespace management the total is the sum of the namespaces, each with its own block
  // size: 2097152 + 4194304 bytes. The oversized total set above is still on the drive, so success
  // here shows it is not used.
  EXPECT_EQ(bytes, 4096u * 512 + 1024u * 4096);
  // A value that is not the answer, so that the zero below must have been written by the call.
  bytes = 5;
  ASSERT_EQ(plain->GetUnallocatedCapacity(&bytes, SilentLog), 0);
  EXPECT_EQ(bytes, 0u);
  std::vector<LbaFormat> formats;
  ClearCommands("other");
  ASSERT_EQ(plain->GetLBAFormats(&formats, SilentLog), 0);
  // The formats are read from namespace 1. The broadcast id, used in the format test, is for
  // drives that manage namespaces.
  EXPECT_EQ(Commands("other").at(0).nsid, 1u);
}

TEST_F(OtherDrive, PowerStatesApstAndHostMemoryBuffer) {
  SetDrive(
      "other", "powerStates",
      sim::Json::array(
          {{{"maxPowerWatts", 8.0}}, {{"maxPowerWatts", 4.0}}, {{"maxPowerWatts", 0.1}, {"nonOperational", true}}}));
  // The drive now has three states, 0 to 2. The last is non-operational, yet it can be set and
  // read back like the others.
  ASSERT_EQ(drive->SetPowerState(2, SilentLog), 0);
  int state = -1;
  ASSERT_EQ(drive->GetPowerState(&state, SilentLog), 0);
  EXPECT_EQ(state, 2);
  // The range is left to the drive: state 3 is refused by it, and the class turns that into the
  // general rejection.
  EXPECT_EQ(drive->SetPowerState(3, SilentLog), STATUS_COMMAND_REJECTED);  // no such state
  AddFault("other", {{"on", "nvme:0x0A"}, {"action", "status"}, {"status", 0x0002}});
  state = -1;
  EXPECT_EQ(drive->GetPowerState(&state, SilentLog), 0x0002);
  EXPECT_EQ(state, -1);

  bool apst = false;
  ASSERT_EQ(drive->IsAPSTSupported(&apst, SilentLog), 0);
  EXPECT_TRUE(apst);
  SetDrive("other", "apsta", 0);
  // Asked of the same object after the setting changed, so support is read at each call and not
  // kept from the first.
  ASSERT_EQ(drive->IsAPSTSupported(&apst, SilentLog), 0);
  EXPECT_FALSE(apst);

  // Without a host memory buffer the feature is refused and the sizes stay as they were.
  HmbInfo hmb{7, 7, 7};
  LogCapture log;
  EXPECT_EQ(drive->GetHMBState(&hmb, LogCapture::Log), 0x0002);
  EXPECT_TRUE(log.Contains("0:GetHMBState get features failed 2"));
  // Only this field is reset when the feature cannot be read, so a failed call never leaves an old
  // buffer size looking current.
  EXPECT_EQ(hmb.featureValue, 0u);
  EXPECT_EQ(hmb.preferredSize, 7u);
  SetDrive("other", "hmpre", 8192);
  SetDrive("other", "hmmin", 2048);
  SetDrive("other", "features", {{"hmbEnabled", 1}, {"hmbSize", 4096}});
  ClearCommands("other");
  // The current size comes from Get Features and the preferred and minimum sizes from Identify,
  // hence two commands in that order. The sizes are passed on in the drive's own units, without
  // scaling.
  ASSERT_EQ(drive->GetHMBState(&hmb, SilentLog), 0);
  EXPECT_EQ(hmb.featureValue, 4096u);
  EXPECT_EQ(hmb.preferredSize, 8192u);
  EXPECT_EQ(hmb.minimumSize, 2048u);
  const std::vector<Sent> sent = Commands("other");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].opcode, 0x0A);
  EXPECT_EQ(sent[0].cdw[10], 0x0Du);
  EXPECT_EQ(sent[0].length, 4096u);
  EXPECT_EQ(sent[1].opcode, 0x06);
}

TEST_F(OtherDrive, LinkAndPciIdentity) {
  PciInfo info;
  // The PCI ids belong to the controller's device, while the link speed below is the return value
  // itself rather than an output argument.
  ASSERT_EQ(drive->GetPCIInfo(&info, SilentLog), 0);
  EXPECT_EQ(info.vendorId, 0x1FA7);
  EXPECT_EQ(info.deviceId, 0x5012);
  EXPECT_EQ(drive->GetLinkSpeed(SilentLog), 4);
}

TEST_F(OtherDrive, SmartAndIdentifyPrinting) {
  SetDrive("other", "smart", {{"temperature", 318}, {"powerOnHours", 1234}});
  // Starts with one record to show that the call appends. A caller who wants only this drive's
  // records must pass an empty vector.
  std::vector<SmartAttributeRecord> records(1);
  ASSERT_EQ(drive->GetSmartAttributes(&records, SilentLog), 0);
  EXPECT_EQ(records.size(), 1u + 19u);  // appended to what the caller had
  EXPECT_EQ(Commands("other").at(0).nsid, kAll);
  AddFault("other", {{"on", "nvme:0x02"}, {"action", "status"}, {"status", 0x0002}});
  EXPECT_EQ(drive->GetSmartAttributes(&records, SilentLog), 0x0002);
  // A failed read adds nothing, so the 20 records of the first call remain.
  EXPECT_EQ(records.size(), 20u);

  const std::vector<uint8_t> identify = IdentifyThrough(MakersPath("other").get());
  std::list<std::string> lines;
  LogCapture log;
  ASSERT_EQ(drive->ParseIdentifyControllerData(identify.data(), 4096, &lines, LogCapture::Log), 0);
  EXPECT_TRUE(log.Contains("3:ParseIdentifyControllerData for NVMe storage device\n"));
  EXPECT_FALSE(lines.empty());
  std::list<std::string> none;
  // The controller data is 4096 bytes long. A shorter buffer is refused before any line is
  // produced, so the parser never reads past its end.
  EXPECT_EQ(drive->ParseIdentifyControllerData(identify.data(), 512, &none, SilentLog), STATUS_BAD_ARGUMENT);
  EXPECT_TRUE(none.empty());
}

TEST_F(OtherDrive, UnsupportedOperationsTouchNothing) {
  // A marker value: the calls below receive this buffer and must leave it as it is.
  std::vector<uint8_t> data{1};
  std::vector<SmartThreshold> thresholds;
  EXPECT_EQ(drive->SecureUnlock("x", 0, false, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(drive->SetPassword("x", "h", SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(drive->IsSecurityLocked(SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(drive->GetSmartThresholds(&thresholds, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  // Log 1 is not offered, whereas the telemetry test reads 0 and 2. The selector alone decides it,
  // without asking the drive.
  EXPECT_EQ(drive->ReadDeviceLog(1, &data, nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(drive->GetLogPage(0xC0, 16, &data, nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(drive->StandbyImmediate(SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(data, std::vector<uint8_t>{1});
  EXPECT_TRUE(Commands("other").empty());
}

// The controller-initiated telemetry log comes back exactly as long as the controller
// keeps it: its header is block 0, so a last block of L means L + 1 blocks.
TEST_F(OtherDrive, TelemetryReadsExactlyTheLog) {
  // After the 512-byte header is read on its own, the whole log is read again from offset 0. A
  // last block of 1 gives one read of 1024 bytes. A last block of 1000 gives 1001 blocks or 512512
  // bytes, split into 262144, the most one command can carry, and 250368.
  const struct {
    int lastBlock;
    std::vector<uint32_t> reads;  // lengths after the header
  } cases[] = {{0, {}}, {1, {1024}}, {1000, {262144, 250368}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastBlock);
    SetDrive("other", "telemetry",
             {{"controller",
               {{"available", 1},
                {"dataArea1LastBlock", std::min(c.lastBlock, 1)},
                {"dataArea2LastBlock", c.lastBlock},
                {"dataArea3LastBlock", c.lastBlock}}}});
    ClearCommands("other");
    Recorder progress;
    std::vector<uint8_t> log;
    ASSERT_EQ(drive->ReadDeviceLog(0, &log, &progress, SilentLog), 0);
    ASSERT_EQ(log.size(), (c.lastBlock + 1) * 512u);
    EXPECT_EQ(log[0], 8);
    // Bytes 12 and 13 of the header hold the last block of the third data area, which sets the
    // length of the log.
    EXPECT_EQ(Le(log, 12, 2), static_cast<uint64_t>(c.lastBlock));
    // Starts after the header block. The expected value depends on both block and byte position,
    // so a piece stored at the wrong offset is noticed.
    for (size_t i = 512; i < log.size(); ++i)
      ASSERT_EQ(log[i], static_cast<uint8_t>((i / 512) * 7 + i + 8)) << i;  // the controller's data blocks
    EXPECT_EQ(progress.seen.back(), 100.0f);
    const std::vector<Sent> sent = Commands("other");
    ASSERT_EQ(sent.size(), 1 + c.reads.size());
    EXPECT_EQ(sent[0].cdw[10], 0x007F0008u);
    uint32_t offset = 0;
    for (size_t i = 0; i < c.reads.size(); ++i) {
      EXPECT_EQ(sent[1 + i].length, c.reads[i]);
      // Log id 8 with the dword count less one in the upper half: 262144 bytes give 65535, the
      // largest value that fits.
      EXPECT_EQ(sent[1 + i].cdw[10], 8u | (c.reads[i] / 4 - 1) << 16);
      // The offset is in bytes, unlike the firmware download, which counts in dwords. The second
      // read of the long log therefore starts at 262144.
      EXPECT_EQ(sent[1 + i].cdw[12], offset);
      offset += c.reads[i];
    }
  }
  // Nothing to collect: the header alone.
  SetDrive("other", "telemetry", {{"controller", {{"available", 0}}}});
  std::vector<uint8_t> log;
  ASSERT_EQ(drive->ReadDeviceLog(2, &log, nullptr, SilentLog), 0);
  EXPECT_EQ(log.size(), 512u);
  // A failing piece is reported, never a shortened log as complete.
  SetDrive("other", "telemetry", {{"controller", {{"available", 1}, {"dataArea3LastBlock", 600}}}});
  SetDrive("other", "lpa", 0x0B);  // no reads at an offset, so the second piece is refused
  EXPECT_EQ(drive->ReadDeviceLog(0, &log, nullptr, SilentLog), 0x0002);
  // 601 blocks are 307712 bytes. The first piece starts at offset 0 and is accepted, the second is
  // refused, and what arrived stays in the buffer. Only the status tells that the log is
  // incomplete.
  EXPECT_EQ(log.size(), 262144u);
}

namespace {

// A firmware image whose revision the emulated controller finds at offset 0.
std::vector<uint8_t> ImageWithRevision(size_t size, const std::string& revision) {
  std::vector<uint8_t> image = firmware_images::Filler(size);
  // With an empty revision the filler remains at offset 0, which makes an image the emulated
  // controller refuses at the commit.
  if (!revision.empty()) firmware_images::Put(image, 0, revision);
  return image;
}

}  // namespace

TEST_F(OtherDrive, FirmwareDownloadAndCommit) {
  SetDrive("other", "firmwareImageRevisionAt", 0u);
  // The reset value tells the caller what is still needed: 0 nothing, 1 a reset, 2 a subsystem
  // reset, and -1 shows that the call did not set it. The running revision changes only with
  // immediate activation.
  const struct {
    const char* activation;  // how the controller activates a committed image
    std::string revision;    // what the image carries
    sim::Json commitFault;
    int result;
    int reset;
    std::string running;
  } cases[] = {
      {"conventional", "OM100B01", nullptr, 0, 1, "OM100A01"},
      {"subsystem", "OM100B02", nullptr, 0, 2, "OM100A01"},
      {"immediate", "OM100B03", nullptr, 0, 0, "OM100B03"},
      {"conventional", "", nullptr, STATUS_FIRMWARE_INVALID, -1, "OM100A01"},
      {"conventional",
       "OM100B04",
       {{"on", "nvme:0x10"}, {"action", "status"}, {"status", 0x0002}},
       STATUS_UNSPECIFIED,
       -1,
       "OM100A01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.revision + "/" + c.activation);
    // Each round puts back the revision, the slots and the active slot, because an accepted image
    // has changed them in the round before.
    SetDrive("other", "firmware", "OM100A01");
    SetDrive("other", "firmwareSlots", {"OM100A01", "", ""});
    SetDrive("other", "activeSlot", 1);
    SetDrive("other", "firmwareActivation", c.activation);
    if (!c.commitFault.is_null()) AddFault("other", c.commitFault);
    ClearCommands("other");
    const std::vector<uint8_t> image = ImageWithRevision(8192, c.revision);
    Recorder progress;
    int reset = -1;
    EXPECT_EQ(drive->DownloadFirmware(image.data(), 8192, &reset, &progress, SilentLog), c.result);
    EXPECT_EQ(reset, c.reset);
    // Two pieces and the commit make three steps, so progress moves in thirds. It reaches 100 even
    // when the commit is refused, so it says nothing about success.
    EXPECT_EQ(progress.seen, (std::vector<float>{0.0f, 33.3f, 66.7f, 100.0f}));
    const std::vector<Sent> sent = Commands("other");
    ASSERT_EQ(sent.size(), 3u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(sent[i].opcode, 0x11);
      // 4096 bytes are 1024 dwords, sent as the count less one. The offset in the next dword is a
      // plain dword offset, so the second piece has 1024.
      EXPECT_EQ(sent[i].cdw[10], 1023u);
      EXPECT_EQ(sent[i].cdw[11], 1024u * i);
      EXPECT_EQ(sent[i].direction, kToDrive);
      EXPECT_EQ(sent[i].dataOut, sim::ToHex(image.data() + 4096 * i, 4096));
    }
    EXPECT_EQ(sent[2].opcode, 0x10);
    // The slot is in the low three bits and the action above them: action 3 shifted by three is
    // 0x18, plus slot 1.
    EXPECT_EQ(sent[2].cdw[10], 0x19u);  // slot 1, replace and activate
    EXPECT_EQ(DriveEntry("other")["firmware"], c.running);
  }
}

// Three of these non-zero statuses mean success: the image was accepted and needs a reset to run.
// 0x410B is 0x10B with the do-not-retry bit set and counts the same, unlike in the attachment
// mapping. 0x107 says that the image itself is bad; the others give no usable reason and share one
// result.
TEST_F(OtherDrive, CommitAnswersAndRefusedImages) {
  const struct {
    int status;
    int result;
    int reset;
  } answers[] = {{0x10B, 0, 1},
                 {0x410B, 0, 1},
                 {0x110, 0, 2},
                 {0x107, STATUS_FIRMWARE_INVALID, -1},
                 {0x0002, STATUS_UNSPECIFIED, -1},
                 {0x106, STATUS_UNSPECIFIED, -1}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.status);
    AddFault("other", {{"on", "nvme:0x10"}, {"action", "status"}, {"status", a.status}});
    int reset = -1;
    EXPECT_EQ(drive->ActivateFirmwareImpl(&reset, SilentLog), a.result);
    EXPECT_EQ(reset, a.reset);
  }
  LogCapture log;
  AddFault("other", {{"on", "nvme:0x10"}, {"action", "windows-error"}, {"error", 31}});
  int reset = -1;
  // A transport failure at the commit is folded into the general status here, whereas the
  // namespace and format calls pass it through as a negative number.
  EXPECT_EQ(drive->ActivateFirmwareImpl(&reset, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(reset, -1);

  ClearCommands("other");
  std::vector<uint8_t> image(4098, 1);
  // 4098 is not a whole number of dwords, and an empty image has nothing to commit. Both are
  // refused before the first command, so the drive's download buffer is not touched.
  EXPECT_EQ(drive->DownloadFirmware(image.data(), 4098, &reset, nullptr, SilentLog), STATUS_UNSPECIFIED);
  EXPECT_EQ(drive->DownloadFirmware(image.data(), 0, &reset, nullptr, SilentLog), STATUS_UNSPECIFIED);
  EXPECT_TRUE(Commands("other").empty());

  // A refused piece ends the download unmapped, without a commit.
  AddFault("other", {{"on", "nvme:0x11"}, {"action", "status"}, {"status", 0x0114}});
  image.resize(8192);
  EXPECT_EQ(drive->DownloadFirmware(image.data(), 8192, &reset, nullptr, LogCapture::Log), 0x0114);
  EXPECT_TRUE(log.Contains("0:NVMeStorageDeviceImpl::DownloadFirmwareImpl - Firmware Download failed.\n"));
  for (const Sent& s : Commands("other")) EXPECT_NE(s.opcode, 0x10);
  EXPECT_EQ(reset, -1);
}

// A read-only slot 1 keeps the factory image: the new image goes to slot 2.
TEST_F(OtherDrive, CommitAvoidsAReadOnlyFirstSlot) {
  SetDrive("other", "firmwareImageRevisionAt", 0u);
  SetDrive("other", "slot1ReadOnly", 1);
  SetDrive("other", "firmwareActivation", "immediate");
  // The drive object is built after the slot settings are in place, so that its choice of slot
  // rests on them.
  auto guarded = Make<NVMeStorageDeviceImpl>("other");
  const std::vector<uint8_t> image = ImageWithRevision(4096, "OM100C01");
  int reset = -1;
  ASSERT_EQ(guarded->DownloadFirmware(image.data(), 4096, &reset, nullptr, SilentLog), 0);
  EXPECT_EQ(reset, 0);
  // The same action as for slot 1, 0x18, now with 2 in the slot bits.
  EXPECT_EQ(Commands("other").back().cdw[10], 0x1Au);  // slot 2, replace and activate
  const sim::Json entry = DriveEntry("other");
  // The array counts from 0, so entry 0 is slot 1, which must still hold the old image, and entry
  // 1 is slot 2.
  EXPECT_EQ(entry["firmwareSlots"][0], "OM100A01");
  EXPECT_EQ(entry["firmwareSlots"][1], "OM100C01");
  EXPECT_EQ(entry["firmware"], "OM100C01");

  // With no other slot there is nothing to commit to.
  SetDrive("other", "firmwareSlots", {"OM100A01"});
  auto single = Make<NVMeStorageDeviceImpl>("other");
  reset = -1;
  // The one slot is read-only, so the update fails with the reset value untouched.
  EXPECT_EQ(single->DownloadFirmware(image.data(), 4096, &reset, nullptr, SilentLog), STATUS_UNSPECIFIED);
  EXPECT_EQ(reset, -1);
  for (const Sent& s : Commands("other")) EXPECT_NE(s.opcode, 0x10);
}

// The same drive class behind Intel RST.
TEST(NVMeBehindRst, CommandsTravelThroughTheController) {
  // This test does not use the fixture, so it starts its own machine, which must exist before the
  // drive is opened.
  testing_support::TestMachine tm("nvme-models");
  auto drive = Make<NVMeStorageDeviceImpl>("rst-hs755");
  PropertyMap map;
  ASSERT_EQ(drive->GetProperties(&map, SilentLog), 0);
  EXPECT_EQ(map["MODEL_NUMBER"], "QEL HS755 1TB");
  // The version is that of the driver the commands pass through, while the model number above
  // comes from the drive behind it.
  EXPECT_EQ(map["DRIVER_VERSION"], "17.11.0.1000");
  AddressableSpace* space = drive->GetAddressableSpace(0, SilentLog);
  ASSERT_NE(space, nullptr);
  // The space is identified by the interface path of the RST node, since that is where the system
  // shows this drive.
  EXPECT_EQ(space->GetUniqueId(), machine_paths::InterfacePathOf("rst-nvme"));
  int state = -1;
  ASSERT_EQ(drive->SetPowerState(1, SilentLog), 0);
  ASSERT_EQ(drive->GetPowerState(&state, SilentLog), 0);
  // Setting and reading back a state other than 0 shows that commands travel through the
  // controller in both directions.
  EXPECT_EQ(state, 1);
  const std::vector<Sent> sent = Commands("rst-hs755");
  ASSERT_FALSE(sent.empty());
  // The log is kept by the drive, not by the controller in front of it, so the last entry proves
  // that Get Features arrived there.
  EXPECT_EQ(sent.back().opcode, 0x0A);
}
