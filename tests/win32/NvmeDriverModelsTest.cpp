// What the NVMe driver models answer through the Windows API: stornvme's queries, protocol
// commands, power cap and disks, and the USB bridge's SCSI commands.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Journal.h"
#include "NvmeControllerEntry.h"
#include "TestMachine.h"
#include "ntddscsi.h"
#include "windows.h"
#include "winioctl.h"

using sim::Json;

namespace {

// The controller's interface path and its namespace disk lead to the same drive, the one named
// nvme1 in the machine and its journal. Which of the two is opened decides which queries are
// accepted.
constexpr const char* kAdapter = "\\\\?\\pci#ven_1f9b&dev_0009#4&22&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}";
constexpr const char* kDisk = "\\\\.\\PhysicalDrive1";

class NvmeDriverModelsTest : public ::testing::Test {
 protected:
  // The handle is remembered and closed in TearDown, so a test can open a device inside another
  // call's arguments and need not close it.
  HANDLE Open(const char* path) {
    HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << path;
    handles_.push_back(h);
    return h;
  }
  void TearDown() override {
    for (HANDLE h : handles_) CloseHandle(h);
  }
  // A protocol-specific query: 0 and the data, or the Windows error.
  DWORD Query(HANDLE h, STORAGE_PROPERTY_ID id, DWORD type, DWORD value, DWORD subValue, DWORD length,
              std::vector<uint8_t>* data = nullptr, DWORD* fixed = nullptr) {
    // The protocol data lies over AdditionalParameters, a one-byte array at the end of the query.
    // The size is therefore counted from that member's offset; sizeof the whole query would add
    // its padding.
    std::vector<uint8_t> in(offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters) + sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA), 0);
    auto* q = reinterpret_cast<STORAGE_PROPERTY_QUERY*>(in.data());
    q->PropertyId = id;
    q->QueryType = PropertyStandardQuery;
    auto* p = reinterpret_cast<STORAGE_PROTOCOL_SPECIFIC_DATA*>(q->AdditionalParameters);
    p->ProtocolType = ProtocolTypeNvme;
    p->DataType = type;
    p->ProtocolDataRequestValue = value;
    p->ProtocolDataRequestSubValue = subValue;
    // The offset counts from the start of the protocol-specific structure, so its own size places
    // the data right behind it. A query without data, such as a feature, uses 0 and gets its
    // answer in FixedProtocolReturnData.
    p->ProtocolDataOffset = length ? sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA) : 0;
    p->ProtocolDataLength = length;
    // One descriptor and then the payload; the payload handed to the caller is what follows the
    // descriptor.
    std::vector<uint8_t> out(sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR) + length, 0);
    DWORD returned = 0;
    if (!DeviceIoControl(h, IOCTL_STORAGE_QUERY_PROPERTY, in.data(), static_cast<DWORD>(in.size()), out.data(),
                         static_cast<DWORD>(out.size()), &returned, nullptr))
      return GetLastError();
    auto* d = reinterpret_cast<STORAGE_PROTOCOL_DATA_DESCRIPTOR*>(out.data());
    EXPECT_EQ(d->Version, sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR));
    EXPECT_EQ(d->ProtocolSpecificData.ProtocolDataLength, length);
    if (fixed) *fixed = d->ProtocolSpecificData.FixedProtocolReturnData;
    if (data) data->assign(out.begin() + sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR), out.end());
    return 0;
  }
  // A protocol command in the layout the program uses: error information at 144, data at 208.
  DWORD ProtocolCommand(HANDLE h, uint8_t opcode, uint32_t cdw10, std::vector<uint8_t>& data, bool toDevice,
                        STORAGE_PROTOCOL_COMMAND* header = nullptr, std::vector<uint8_t>* errorInfo = nullptr) {
    // The parts lie end to end: the header's fixed fields up to 80, the 64-byte NVMe command up to
    // 144, 64 bytes of error information up to 208, then the data. Changing one size means moving
    // the offsets behind it.
    std::vector<uint8_t> b(208 + data.size(), 0);
    auto* c = reinterpret_cast<STORAGE_PROTOCOL_COMMAND*>(b.data());
    c->Version = STORAGE_PROTOCOL_STRUCTURE_VERSION;
    c->Length = sizeof(STORAGE_PROTOCOL_COMMAND);
    c->ProtocolType = ProtocolTypeNvme;
    c->Flags = STORAGE_PROTOCOL_COMMAND_FLAG_ADAPTER_REQUEST;
    c->CommandLength = STORAGE_PROTOCOL_COMMAND_LENGTH_NVME;
    c->ErrorInfoLength = 64;
    c->ErrorInfoOffset = 144;
    c->TimeOutValue = 15;
    c->CommandSpecific = STORAGE_PROTOCOL_SPECIFIC_NVME_ADMIN_COMMAND;
    (toDevice ? c->DataToDeviceBufferOffset : c->DataFromDeviceBufferOffset) = 208;
    (toDevice ? c->DataToDeviceTransferLength : c->DataFromDeviceTransferLength) = static_cast<DWORD>(data.size());
    b[80] = opcode;
    // The NVMe command is a row of 4-byte words, so word 10 starts 40 bytes into it, at 120 in the
    // buffer.
    std::memcpy(&b[80 + 40], &cdw10, 4);
    if (toDevice) std::memcpy(&b[208], data.data(), data.size());
    DWORD returned = 0;
    // The same buffer serves as input and output, so status, error information and data come back
    // in the places the header gave them.
    BOOL ok = DeviceIoControl(h, IOCTL_STORAGE_PROTOCOL_COMMAND, b.data(), static_cast<DWORD>(b.size()), b.data(),
                              static_cast<DWORD>(b.size()), &returned, nullptr);
    // The error is taken before anything else can change it. The header and error information are
    // copied out after a failure too, since they hold the drive's reason for refusing.
    DWORD error = ok ? 0 : GetLastError();
    if (header) std::memcpy(header, b.data(), sizeof *header);
    if (errorInfo) errorInfo->assign(b.begin() + 144, b.begin() + 208);
    if (!toDevice) std::memcpy(data.data(), &b[208], data.size());
    return error;
  }
  testing_support::TestMachine tm{"nvme"};
  std::vector<HANDLE> handles_;
};

// Four queries, each of which should become one command in the drive's journal; the journal then
// shows how the driver translated them.
TEST_F(NvmeDriverModelsTest, ProtocolQueriesCarryIdentifyLogsAndFeatures) {
  HANDLE adapter = Open(kAdapter);
  std::vector<uint8_t> data;
  ASSERT_EQ(Query(adapter, StorageAdapterProtocolSpecificProperty, NVMeDataTypeIdentify, 1, 0, 4096, &data), 0u);
  // In the Identify Controller data the model number starts at byte 24.
  EXPECT_EQ(std::string(data.begin() + 24, data.begin() + 37), "QEL HS755 1TB");
  ASSERT_EQ(Query(Open(kDisk), StorageDeviceProtocolSpecificProperty, NVMeDataTypeIdentify, 0, 0, 4096, &data), 0u);
  uint64_t nsze = 0;  // the namespace over the whole 1 TB drive
  // The size in blocks is the first 8 bytes, lowest byte first, so the loop goes down from byte 7.
  // It comes to 1000204886016 / 512 = 1953525168.
  for (int i = 7; i >= 0; --i) nsze = (nsze << 8) | data[i];
  EXPECT_EQ(nsze, 1000204886016u / 512);
  ASSERT_EQ(Query(adapter, StorageAdapterProtocolSpecificProperty, NVMeDataTypeLogPage, 2, 0, 512, &data), 0u);
  EXPECT_EQ(data[3], 100);
  // The feature value is put into the machine, not set through the driver, so the read below is
  // the only feature command in the journal.
  tm.machine().Modify([](Json& m) { m["drives"]["nvme1"]["features"] = {{"powerState", 2}}; });
  DWORD fixed = 0;
  ASSERT_EQ(Query(adapter, StorageAdapterProtocolSpecificProperty, NVMeDataTypeFeature, 2, 0, 0, nullptr, &fixed), 0u);
  EXPECT_EQ(fixed, 2u);
  auto journal = sim::Journal::Read(tm.machine(), "nvme1");
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[1]["nsid"], 1);           // the disk's own namespace
  // The upper half holds the number of dwords less one: 512 / 4 = 128, so 127 or 0x7F. The low
  // byte is the log page, 2.
  EXPECT_EQ(journal[2]["cdw"][10], 0x007F0002);  // SMART, 128 dwords
  EXPECT_EQ(journal[2]["nsid"], 0xFFFFFFFFu);
  EXPECT_EQ(journal[3]["cdw"][10], 2);
}

// The driver itself turns down what it does not support or finds malformed, and such queries leave
// no journal entry. A refusal by the drive has its own error, ERROR_IO_DEVICE, so a caller can
// tell the two apart.
TEST_F(NvmeDriverModelsTest, ProtocolQueriesTheDriverDoesNotPass) {
  HANDLE adapter = Open(kAdapter);
  EXPECT_EQ(Query(adapter, StorageAdapterProtocolSpecificProperty, NVMeDataTypeLogPage, 0x24, 0, 512), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
  EXPECT_EQ(Query(adapter, StorageAdapterProtocolSpecificProperty, NVMeDataTypeIdentify, 2, 0, 4096), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
  // The same Identify with 4096 bytes is accepted elsewhere; the length of 512 alone makes it
  // invalid.
  EXPECT_EQ(Query(adapter, StorageAdapterProtocolSpecificProperty, NVMeDataTypeIdentify, 1, 0, 512), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The drive refuses: a vendor page it does not have.
  EXPECT_EQ(Query(adapter, StorageAdapterProtocolSpecificProperty, NVMeDataTypeLogPage, 0xCA, 0, 124 * 4), static_cast<DWORD>(ERROR_IO_DEVICE));
  // Device-scope queries belong to the namespace disks.
  EXPECT_EQ(Query(adapter, StorageDeviceProtocolSpecificProperty, NVMeDataTypeIdentify, 1, 0, 4096), static_cast<DWORD>(ERROR_INVALID_FUNCTION));
  EXPECT_TRUE(sim::Journal::Read(tm.machine(), "nvme1").size() == 1);  // only the vendor page reached the drive
}

TEST_F(NvmeDriverModelsTest, ProtocolCommandPassesListedVendorCommandsOnly) {
  HANDLE adapter = Open(kAdapter);
  // Mode level 1048 the in-box way: the select, then the key in the E7 payload.
  std::vector<uint8_t> select(4096, 0);
  // The level is stored as the 16-bit value 0x1048, low byte first: 0x48 and then 0x10. The
  // journal check at the end sees the same order.
  select[0] = 0x06, select[2] = 0x48, select[3] = 0x10;
  tm.machine().Modify([](Json& m) {
    m["drives"]["nvme1"]["vendor"] = {{"guardKeys", {{"1048", "0102030405060708091011121314151617181920212223242526272829303132"}}}};
  });
  STORAGE_PROTOCOL_COMMAND h{};
  ASSERT_EQ(ProtocolCommand(adapter, 0xE3, 1, select, true, &h), 0u);
  EXPECT_EQ(h.ReturnStatus, static_cast<DWORD>(STORAGE_PROTOCOL_STATUS_SUCCESS));
  std::vector<uint8_t> key(4096, 0);
  // Builds the bytes of the guardKeys entry above, in which the hex digits read as the decimal
  // numbers 01 to 32. For i = 9 the number is 10, giving 1 * 16 + 0 = 0x10; for i = 31 it is 32,
  // giving 0x32.
  for (int i = 0; i < 32; ++i) key[i] = static_cast<uint8_t>(i < 9 ? i + 1 : ((i + 1) / 10) * 16 + (i + 1) % 10);
  ASSERT_EQ(ProtocolCommand(adapter, 0xE7, 0, key, true), 0u);
  // Filled with 0xFF, so the 2 read below must have come from the drive.
  std::vector<uint8_t> status(4096, 0xFF);
  ASSERT_EQ(ProtocolCommand(adapter, 0xE3, 0, status, false), 0u);
  EXPECT_EQ(status[2], 2);  // mode level 1048
  // A vendor command the drive refuses: the IOCTL fails and says why.
  std::vector<uint8_t> errorInfo, chunk(16384);
  // The commands above left a selection in the drive's state. With it removed, the next transfer
  // passes the driver and is refused by the drive, which is the case wanted here.
  tm.machine().Modify([](Json& m) { m["drives"]["nvme1"]["vendor"].erase("selection"); });
  EXPECT_EQ(ProtocolCommand(adapter, 0xE7, 0x1F, chunk, false, &h, &errorInfo), static_cast<DWORD>(ERROR_IO_DEVICE));
  EXPECT_EQ(h.ReturnStatus, static_cast<DWORD>(STORAGE_PROTOCOL_STATUS_ERROR));
  EXPECT_EQ(h.ErrorCode, 0x00Cu);
  // Bytes 12 to 15 are the last dword of the NVMe completion. Its low 16 bits are the command
  // identifier and bit 16 is the phase tag, so the status starts at bit 17. It must agree with the
  // header's ErrorCode.
  EXPECT_EQ((errorInfo[12] | (errorInfo[13] << 8) | (errorInfo[14] << 16) | (errorInfo[15] << 24)) >> 17, 0x00Cu);
  // Standard commands, and vendor ones the drive does not list, do not pass.
  std::vector<uint8_t> identify(4096);
  EXPECT_EQ(ProtocolCommand(adapter, 0x06, 1, identify, false), static_cast<DWORD>(ERROR_INVALID_FUNCTION));
  EXPECT_EQ(ProtocolCommand(adapter, 0xC4, 0, identify, false), static_cast<DWORD>(ERROR_INVALID_FUNCTION));
  // With the drive's vendor commands switched off, the same 0xE3 read that passed a moment ago is
  // stopped by the driver.
  tm.machine().Modify([](Json& m) { m["drives"]["nvme1"]["vendorCommands"] = false; });
  EXPECT_EQ(ProtocolCommand(adapter, 0xE3, 0, status, false), static_cast<DWORD>(ERROR_INVALID_FUNCTION));
  auto journal = sim::Journal::Read(tm.machine(), "nvme1");
  // The select, the key, the status read and the transfer the drive refused. The three commands
  // stopped by the driver are not among them.
  ASSERT_EQ(journal.size(), 4u);
  // The timeout and flags are those ProtocolCommand put in the header, recorded next to the
  // command they came with.
  EXPECT_EQ(journal[0]["via"]["timeout"], 15);
  EXPECT_EQ(journal[0]["via"]["flags"], 0x80000000u);
  EXPECT_EQ(journal[0]["dataOut"].get<std::string>().substr(0, 8), "06004810");
}

TEST_F(NvmeDriverModelsTest, PowerCapPicksTheFastestStateWithinTheCap) {
  // The driver takes the first state that needs no more than the cap: 8250 allows state 0, while
  // 8249 just misses it and falls to state 1 with 6000. A cap of 10 is below even the last state,
  // so that state is used and the granted 3000 exceeds the request.
  struct Case {
    uint64_t milliwatts;
    uint32_t state;
    uint64_t granted;
  } cases[] = {{8250, 0, 8250}, {8249, 1, 6000}, {5000, 2, 3000}, {10, 2, 3000}};
  HANDLE adapter = Open(kAdapter);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.milliwatts);
    STORAGE_DEVICE_POWER_CAP in{}, out{};
    in.Version = out.Version = 1;
    in.Size = out.Size = sizeof in;
    in.Units = StorageDevicePowerCapUnitsMilliwatts;
    in.MaxPower = c.milliwatts;
    DWORD returned = 0;
    ASSERT_TRUE(DeviceIoControl(adapter, IOCTL_STORAGE_DEVICE_POWER_CAP, &in, sizeof in, &out, sizeof out, &returned, nullptr));
    EXPECT_EQ(out.MaxPower, c.granted);
    // The newest journal entry is the command this cap caused; its word 11 carries the chosen
    // power state.
    EXPECT_EQ(sim::Journal::Read(tm.machine(), "nvme1").back()["cdw"][11], c.state);
  }
}

TEST_F(NvmeDriverModelsTest, DescriptorsGeometryAndBlocksOfTheNamespaceDisk) {
  HANDLE disk = Open(kDisk);
  STORAGE_PROPERTY_QUERY q{};
  q.PropertyId = StorageAdapterProperty;
  STORAGE_ADAPTER_DESCRIPTOR a{};
  DWORD returned = 0;
  ASSERT_TRUE(DeviceIoControl(Open(kAdapter), IOCTL_STORAGE_QUERY_PROPERTY, &q, sizeof q, &a, sizeof a, &returned, nullptr));
  EXPECT_EQ(a.BusType, BusTypeNvme);
  q.PropertyId = StorageDeviceTrimProperty;
  DEVICE_TRIM_DESCRIPTOR t{};
  ASSERT_TRUE(DeviceIoControl(disk, IOCTL_STORAGE_QUERY_PROPERTY, &q, sizeof q, &t, sizeof t, &returned, nullptr));
  EXPECT_TRUE(t.TrimEnabled);
  q.PropertyId = StorageDeviceProperty;
  std::vector<uint8_t> d(256);
  ASSERT_TRUE(DeviceIoControl(disk, IOCTL_STORAGE_QUERY_PROPERTY, &q, sizeof q, d.data(), 256, &returned, nullptr));
  // The descriptor's strings follow it in the same buffer, at offsets counted from the buffer's
  // start, so d must be larger than the structure.
  auto* dd = reinterpret_cast<STORAGE_DEVICE_DESCRIPTOR*>(d.data());
  EXPECT_STREQ(reinterpret_cast<char*>(d.data() + dd->SerialNumberOffset), "HS755000000000000002");
  EXPECT_STREQ(reinterpret_cast<char*>(d.data() + dd->ProductRevisionOffset), "TSAE8612");
  DISK_GEOMETRY_EX g{};
  ASSERT_TRUE(DeviceIoControl(disk, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &g, sizeof g, &returned, nullptr));
  EXPECT_EQ(g.Geometry.BytesPerSector, 512u);
  EXPECT_EQ(g.DiskSize.QuadPart, 1000204886016);
  std::vector<uint8_t> block(512, 0x7E), back(512);
  LARGE_INTEGER at;
  // Raw disk access works in whole sectors: sector 9 starts at byte 4608. The position is set
  // again before the read because the write moved it on to 5120.
  at.QuadPart = 512 * 9;
  DWORD done = 0;
  ASSERT_TRUE(SetFilePointerEx(disk, at, nullptr, FILE_BEGIN));
  ASSERT_TRUE(WriteFile(disk, block.data(), 512, &done, nullptr));
  ASSERT_TRUE(SetFilePointerEx(disk, at, nullptr, FILE_BEGIN));
  ASSERT_TRUE(ReadFile(disk, back.data(), 512, &done, nullptr));
  EXPECT_EQ(back, block);
  // 100 bytes is not a whole number of 512-byte sectors, so the read is refused.
  EXPECT_FALSE(ReadFile(disk, back.data(), 100, &done, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // After a format to 4096-byte blocks the disk's geometry follows.
  uint32_t format[16] = {0x80, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // Word 10 of the command is 1 and picks the 4096-byte block format. The command goes straight to
  // the drive, not through the disk handle, so the handle opened before must pick up the change by
  // itself.
  ASSERT_EQ(sim::ExecuteNvmeCommand(tm.machine(), "nvme1", sim::NvmeQueue::Admin, format, nullptr, 0, Json()).completion.Status(), 0);
  ASSERT_TRUE(DeviceIoControl(disk, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &g, sizeof g, &returned, nullptr));
  EXPECT_EQ(g.Geometry.BytesPerSector, 4096u);
  ASSERT_TRUE(SetFilePointerEx(disk, LARGE_INTEGER{}, nullptr, FILE_BEGIN));
  // Starts as ones, so the zeros compared below were really read from the disk.
  std::vector<uint8_t> big(4096, 1);
  ASSERT_TRUE(ReadFile(disk, big.data(), 4096, &done, nullptr));
  EXPECT_EQ(big, std::vector<uint8_t>(4096, 0));  // the format cleared it
}

TEST_F(NvmeDriverModelsTest, TheBridgeAnswersInquiryAndReadCapacity) {
  HANDLE usb = Open("\\\\.\\PhysicalDrive4");
  // Success of the IOCTL only means that the command was carried to the bridge; how the bridge
  // took it is in the separate SCSI status. Callers have to check both.
  auto scsi = [&](std::vector<uint8_t> cdb, std::vector<uint8_t>& data, uint8_t* status) {
    // The sense bytes travel behind the header in one buffer and are found by their offset, while
    // the data goes directly to the caller's vector. Length therefore covers the header alone.
    struct {
      SCSI_PASS_THROUGH_DIRECT sptd;
      UCHAR sense[32];
    } b{};
    b.sptd.Length = sizeof(SCSI_PASS_THROUGH_DIRECT);
    b.sptd.CdbLength = static_cast<UCHAR>(cdb.size());
    b.sptd.SenseInfoLength = 32;
    b.sptd.SenseInfoOffset = offsetof(decltype(b), sense);
    b.sptd.DataIn = SCSI_IOCTL_DATA_IN;
    b.sptd.DataTransferLength = static_cast<ULONG>(data.size());
    b.sptd.DataBuffer = data.data();
    b.sptd.TimeOutValue = 5;
    std::memcpy(b.sptd.Cdb, cdb.data(), cdb.size());
    DWORD returned = 0;
    BOOL ok = DeviceIoControl(usb, IOCTL_SCSI_PASS_THROUGH_DIRECT, &b, sizeof b, &b, sizeof b, &returned, nullptr);
    *status = b.sptd.ScsiStatus;
    return ok;
  };
  std::vector<uint8_t> inquiry(96);
  uint8_t status = 0xFF;
  ASSERT_TRUE(scsi({0x12, 0, 0, 0, 96, 0}, inquiry, &status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(inquiry.begin() + 8, inquiry.begin() + 12), "VEDR");
  std::vector<uint8_t> capacity(8);
  ASSERT_TRUE(scsi({0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, capacity, &status));
  // READ CAPACITY gives the address of the last block, not the count, highest byte first: 16777216
  // / 512 - 1 = 32767, which is 0x7F and 0xFF in bytes 2 and 3.
  EXPECT_EQ((capacity[2] << 8) | capacity[3], 16777216 / 512 - 1);
  std::vector<uint8_t> response(512);
  // The IOCTL succeeds even so; the refusal shows as SCSI status 2, CHECK CONDITION.
  ASSERT_TRUE(scsi({0xA1, 0x8F, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, response, &status));
  EXPECT_EQ(status, 2);  // a response without a command
}

TEST_F(NvmeDriverModelsTest, NamespaceDisksTranslateScsiCommands) {
  HANDLE disk = Open(kDisk);
  tm.machine().Modify([](Json& m) { m["drives"]["nvme1"]["smart"] = {{"temperature", 318}}; });
  // In this buffered form of the pass-through the data also lies in the one buffer, so a command
  // can transfer at most the 96 bytes of data.
  struct {
    SCSI_PASS_THROUGH spt;
    UCHAR sense[32];
    UCHAR data[96];
  } b{};
  auto send = [&](std::vector<uint8_t> cdb, uint32_t length) {
    // Clears what the previous command left, so the checks after each send see only that command's
    // sense and data.
    std::memset(&b, 0, sizeof b);
    b.spt.Length = sizeof(SCSI_PASS_THROUGH);
    b.spt.CdbLength = static_cast<UCHAR>(cdb.size());
    b.spt.SenseInfoLength = 32;
    b.spt.SenseInfoOffset = offsetof(decltype(b), sense);
    b.spt.DataBufferOffset = offsetof(decltype(b), data);
    b.spt.DataIn = SCSI_IOCTL_DATA_IN;
    b.spt.DataTransferLength = length;
    std::memcpy(b.spt.Cdb, cdb.data(), cdb.size());
    DWORD returned = 0;
    return DeviceIoControl(disk, IOCTL_SCSI_PASS_THROUGH, &b, sizeof b, &b, sizeof b, &returned, nullptr);
  };
  ASSERT_TRUE(send({0x12, 0, 0, 0, 96, 0}, 96));
  EXPECT_EQ(b.spt.ScsiStatus, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.data) + 8, 8), "NVMe    ");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.data) + 16, 13), "QEL HS755 1TB");
  // Bit 0 of byte 1 asks for a vital product data page, here 0x80, the unit serial number. Its
  // text follows a 4-byte page header.
  ASSERT_TRUE(send({0x12, 1, 0x80, 0, 96, 0}, 96));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.data) + 4, 20), "HS755000000000000002");
  // LOG SENSE: the third byte joins 0x40, current cumulative values, with page 0x0D, the
  // temperature. The allocation length is 16, high byte first in bytes 7 and 8.
  ASSERT_TRUE(send({0x4D, 0, 0x4D, 0, 0, 0, 0, 0, 0x10, 0}, 16));
  EXPECT_EQ(b.data[0], 0x0D);
  // The log page reports Celsius while the drive keeps kelvin: 318 - 273 = 45. The value follows a
  // 4-byte page header and a 4-byte parameter header.
  EXPECT_EQ(b.data[9], 45);  // 318 K
  ASSERT_TRUE(send({0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 96));  // READ (10) is not translated here
  EXPECT_EQ(b.spt.ScsiStatus, 2);
  // Sense key 5 is ILLEGAL REQUEST, and code 0x20 in byte 12 says the operation code is not valid.
  EXPECT_EQ(b.sense[2], 0x05);
  EXPECT_EQ(b.sense[12], 0x20);
}

// Runs on the built-in default description, so it does not use the fixture, which always loads
// "nvme". The drive is reached through its SCSI port name, a third way in beside the interface
// path and the disk.
TEST(DefaultMachineNvmeTest, TheNvmeDriveOfTheDefaultMachineAnswersThroughStornvme) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  HANDLE port = CreateFileA("\\\\.\\Scsi1:", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  // The same layout as in the fixture's Query: the protocol data starts at AdditionalParameters,
  // and the 4096 bytes of Identify data come back right after the descriptor.
  std::vector<uint8_t> in(offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters) + sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA), 0);
  auto* q = reinterpret_cast<STORAGE_PROPERTY_QUERY*>(in.data());
  q->PropertyId = StorageAdapterProtocolSpecificProperty;
  auto* p = reinterpret_cast<STORAGE_PROTOCOL_SPECIFIC_DATA*>(q->AdditionalParameters);
  p->ProtocolType = ProtocolTypeNvme;
  p->DataType = NVMeDataTypeIdentify;
  p->ProtocolDataRequestValue = 1;
  p->ProtocolDataOffset = sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA);
  p->ProtocolDataLength = 4096;
  std::vector<uint8_t> out(sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR) + 4096);
  DWORD returned = 0;
  ASSERT_TRUE(DeviceIoControl(port, IOCTL_STORAGE_QUERY_PROPERTY, in.data(), static_cast<DWORD>(in.size()), out.data(),
                              static_cast<DWORD>(out.size()), &returned, nullptr));
  const char* identify = reinterpret_cast<const char*>(out.data() + sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR));
  EXPECT_EQ(std::string(identify + 24, 16), "QEL NVMe SSD 1TB");
  // The firmware revision is the 8 bytes from 64 on. These fields have no terminator, so the
  // length is given.
  EXPECT_EQ(std::string(identify + 64, 8), "EUHE2101");
  CloseHandle(port);
}

}  // namespace
