/*
 * Runs the SCSI storage device object against simulated SAS disks and checks what it reports, what
 * it refuses and which commands it sends. A test builds a device path, hands it to the drive and
 * then asks the drive, or the addressable space or native access object obtained from it, for its
 * answers. The fixture's simulated machine has to stay alive throughout, since it supplies the
 * disks and records their commands in a journal. Most calls return a status and deliver their
 * result through a pointer, so the tests check the status before the value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "device/AddressableSpace.h"
#include "firmware/FirmwareFileParser.h"
#include "firmware/FirmwareFileParsers.h"
#include "Journal.h"
#include "device/NativeAccess.h"
#include "scsi/ScsiStorageDeviceImpl.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "paths/WindowsScsiDevicePathImpl.h"

using namespace qel::zazorucore;

namespace {

const char* const kSasLong = "\\\\?\\scsi#disk&ven_qelsim&prod_sas_disk#4&20&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kSas4k = "\\\\?\\scsi#disk&ven_qelsim&prod_sas_4k#4&21&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
constexpr int kSasLongDevInst = 6;  // the disk's node index + 1
// By the same rule as above, this disk is node index 6.
constexpr int kSas4kDevInst = 7;

std::shared_ptr<DevicePath> ScsiPath(int devInst, const char* interfacePath, int disk) {
  return std::make_shared<WindowsScsiDevicePathImpl>(devInst, interfacePath, "\\\\.\\PhysicalDrive" + std::to_string(disk));
}

// The CDBs the SCSI disk was sent, in hexadecimal.
std::vector<std::string> Cdbs(const std::string& drive) {
  // The journal is read from the current machine and covers everything since that machine was
  // made, so the list also holds commands sent while the drive object was being constructed.
  // Entries of other kinds are left out.
  std::vector<std::string> out;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive))
    if (e.value("kind", std::string()) == "scsi") out.push_back(e["cdb"].get<std::string>());
  return out;
}

class ScsiDrive : public ::testing::Test {
 protected:
  testing_support::TestMachine tm{"spaces"};
};

}  // namespace

// Identification data longer than 255 bytes is read whole: the standard data's second
// read asks for all 260 bytes, and the identification page's 16-bit length finds the
// world wide name that sits past its 255th byte.
TEST_F(ScsiDrive, PropertiesFromInquiryAndItsPagesOfAnyLength) {
  ScsiStorageDeviceImpl drive(ScsiPath(kSasLongDevInst, kSasLong, 2), DeviceInfo{}, SilentLog);
  PropertyMap map;
  ASSERT_EQ(drive.GetProperties(&map, SilentLog), 0);
  // The model number is the 8-byte vendor field followed by the 16-byte product field, with the
  // padding blanks kept. Comparing the whole map also catches a property that is added or lost.
  EXPECT_EQ(map, (PropertyMap{{"MODEL_NUMBER", "QELSIM  SAS DISK        "},
                              {"VENDOR_ID", "QELSIM  "},
                              {"PRODUCT_ID", "SAS DISK        "},
                              {"FW_REVISION", "A001"},
                              {"SERIAL_NUMBER", "SAS0001"},
                              {"WWN", "5000c50000000001"},
                              {"DRIVER_NAME", "sashba.sys"},
                              {"DRIVER_VERSION", "2.51.0.0"}}));
  const std::vector<std::string> cdbs = Cdbs("sas-long");
  // Each string is a 6-byte INQUIRY: opcode 12, a byte that is 01 when a page is asked for, the
  // page code, a two-byte length with the high byte first, and the control byte. Length 0104 is
  // 260 and 010b is 267. The serial number page fits in the first 96 bytes, so it is read once.
  const std::vector<std::string> expected = {
      "120000006000", "120000010400",  // standard data: 96 bytes, then all 260
      "120180006000",                  // serial number page
      "120183006000", "120183010b00",  // identification page: 96, then all 267 bytes
  };
  EXPECT_EQ(cdbs, expected);
}

TEST_F(ScsiDrive, UnprintableSerialAndNoNameAreUnknown) {
  ScsiStorageDeviceImpl drive(ScsiPath(kSas4kDevInst, kSas4k, 3), DeviceInfo{}, SilentLog);
  PropertyMap map;
  ASSERT_EQ(drive.GetProperties(&map, SilentLog), 0);
  // operator[] yields an empty string for a missing key, so these checks also prove that "Unknown"
  // was really stored. The revision below shows that the missing names do not spoil the other
  // properties.
  EXPECT_EQ(map["SERIAL_NUMBER"], "Unknown");  // starts with a blank
  EXPECT_EQ(map["WWN"], "Unknown");            // only a vendor designator
  EXPECT_EQ(map["FW_REVISION"], "B002");
}

TEST_F(ScsiDrive, OneSpaceWithTheDisksCapacity) {
  // The two disks differ in block size, which exposes a fixed 512 in the capacity: 2097152 blocks
  // of 512 bytes make 1073741824 bytes, and 65536 blocks of 4096 make 268435456.
  const struct {
    int devInst;
    const char* interfacePath;
    int disk;
    uint64_t blocks;
    uint32_t blockSize;
  } cases[] = {{kSasLongDevInst, kSasLong, 2, 2097152, 512}, {kSas4kDevInst, kSas4k, 3, 65536, 4096}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interfacePath);
    ScsiStorageDeviceImpl drive(ScsiPath(c.devInst, c.interfacePath, c.disk), DeviceInfo{}, SilentLog);
    EXPECT_EQ(drive.GetAddressableSpaceCount(), 1);
    AddressableSpace* space = drive.GetAddressableSpace(0, SilentLog);
    ASSERT_NE(space, nullptr);
    uint64_t blocks = 0, used = 0, total = 0;
    uint32_t blockSize = 0;
    ASSERT_EQ(space->GetBlockSize(&blockSize, SilentLog), 0);
    EXPECT_EQ(blockSize, c.blockSize);
    ASSERT_EQ(space->GetBlockCount(&blocks, SilentLog), 0);
    EXPECT_EQ(blocks, c.blocks);
    // The space reports itself as fully used: utilization equals the block count.
    ASSERT_EQ(space->GetUtilization(&used, SilentLog), 0);
    EXPECT_EQ(used, c.blocks);
    ASSERT_EQ(drive.GetTotalCapacity(&total, SilentLog), 0);
    EXPECT_EQ(total, c.blocks * c.blockSize);
    EXPECT_EQ(space->GetDiskNumber(), c.disk);
    EXPECT_EQ(space->GetDisplayName(), c.interfacePath);
    EXPECT_EQ(space->GetStorageDevice(), &drive);
    // The one space answers for every id once it exists.
    EXPECT_EQ(drive.GetAddressableSpaceById(5, SilentLog), space);
    // With a count of 1, index 0 is the only valid one. Indexes on either side give null and not
    // the existing space.
    EXPECT_EQ(drive.GetAddressableSpace(1, SilentLog), nullptr);
    EXPECT_EQ(drive.GetAddressableSpace(-1, SilentLog), nullptr);
  }
}

namespace {

// A path whose records name no disk of id 0.
class OtherRecordsPath : public WindowsScsiDevicePathImpl {
 public:
  using WindowsScsiDevicePathImpl::WindowsScsiDevicePathImpl;
  // The single record carries id 7, so a search for id 0 finds nothing although the call itself
  // succeeds.
  int GetNamespaces(std::list<NamespaceInfo>& out, LogCallback) override {
    NamespaceInfo record;
    record.nsid = 7;
    out.push_back(record);
    return STATUS_SUCCESS;
  }
};

}  // namespace

TEST_F(ScsiDrive, NoSpaceWithoutAMatchingRecord) {
  ScsiStorageDeviceImpl drive(std::make_shared<OtherRecordsPath>(0, kSasLong, "\\\\.\\PhysicalDrive2"), DeviceInfo{},
                              SilentLog);
  // Index 0 is asked while no space exists yet, and it needs a record of id 0. Asking for id 7
  // afterwards matches the record and creates the space.
  EXPECT_EQ(drive.GetAddressableSpace(0, SilentLog), nullptr);
  EXPECT_NE(drive.GetAddressableSpaceById(7, SilentLog), nullptr);
}

TEST_F(ScsiDrive, RefusesWhatSCSIDisksDoNotOffer) {
  ScsiStorageDeviceImpl drive(ScsiPath(kSasLongDevInst, kSasLong, 2), DeviceInfo{}, SilentLog);
  bool canUse = false;
  EXPECT_EQ(drive.CanUseSecurity(&canUse, SilentLog), 0);
  EXPECT_TRUE(canUse);
  EXPECT_EQ(drive.GetProtocol(), 1);
  // The drive refuses a secure erase with a different status than the other operations, and also
  // than the secure erase of its space further down.
  EXPECT_EQ(drive.SecureErase(nullptr, nullptr, SilentLog), STATUS_DEVICE_NOT_SUPPORTED);
  EXPECT_EQ(drive.FormatNVM(1, 0, false, 0, false, 1, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  std::vector<SmartAttributeRecord> records;
  EXPECT_EQ(drive.GetSmartAttributes(&records, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  // The -1 is a marker: a refused download must not write to the reset output.
  int reset = -1;
  EXPECT_EQ(drive.DownloadFirmware(nullptr, 0, &reset, nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(reset, -1);
  EXPECT_EQ(drive.GetFirmwareFileParser(), GetNullFirmwareFileParser());
  EXPECT_EQ(drive.GetDiagnosticObj(SilentLog), nullptr);
  AddressableSpace* space = drive.GetAddressableSpace(0, SilentLog);
  ASSERT_NE(space, nullptr);
  uint64_t wwn = 0;
  EXPECT_EQ(space->GetWorldWideName(&wwn, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(space->SecureErase(nullptr, nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(space->GetSmartAttributes(&records, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}

TEST_F(ScsiDrive, NativeAccessGivesTheWholeInquiryData) {
  ScsiStorageDeviceImpl drive(ScsiPath(kSasLongDevInst, kSasLong, 2), DeviceInfo{}, SilentLog);
  NativeAccess* native = drive.GetNativeAccess();
  EXPECT_EQ(native->GetProtocol(), 1);
  std::vector<uint8_t> data;
  ASSERT_EQ(native->GetIdentifyData(&data, SilentLog), 0);
  ASSERT_EQ(data.size(), 260u);
  EXPECT_EQ(std::string(data.begin() + 8, data.begin() + 16), "QELSIM  ");
  // Byte 4 of the inquiry data counts the bytes that follow it. Its largest value, 255, plus the 5
  // bytes up to and including it gives the 260 bytes expected above.
  EXPECT_EQ(data[4], 255);
  EXPECT_EQ(native->GetSmartData(&data, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}
