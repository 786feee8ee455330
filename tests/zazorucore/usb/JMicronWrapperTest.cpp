// The JMicron bridge wrapper against the bridge's driver model: the three transfers, the
// NVMe command they carry, and every way they can fail.
#include <gtest/gtest.h>

#include <cstring>

#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;
using namespace wrapper_test;
using sim::Json;

namespace {

constexpr const char* kPortableDisk = "\\\\.\\PhysicalDrive4";

class JMicronWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogCapture::Clear();
    h_ = OpenDeviceHandle(kPortableDisk, LogCapture::Log);
    ASSERT_NE(h_, INVALID_HANDLE_VALUE);
    header_.cdb[0] = 0xA1;
    header_.cdb[1] = 0x80;
    header_.cdbLength = 12;
  }
  void TearDown() override { CloseHandle(h_); }
  // The 76-byte command block: the submission entry and 12 bytes the bridge gets verbatim.
  static std::vector<uint8_t> Block(uint8_t opcode, uint32_t nsid, uint32_t cdw10, uint32_t cdw11 = 0) {
    std::vector<uint8_t> b(76, 0);
    b[0] = opcode;
    std::memcpy(&b[4], &nsid, 4);
    std::memcpy(&b[40], &cdw10, 4);
    std::memcpy(&b[44], &cdw11, 4);
    for (int i = 64; i < 76; ++i) b[i] = static_cast<uint8_t>(i);
    return b;
  }
  int Send(const std::vector<uint8_t>& block, void* data, uint32_t length) {
    return WindowsHelpers::DoJMicronPassThroughDirect(h_, header_, block.data(), data, length, 5, LogCapture::Log);
  }
  testing_support::TestMachine tm{"nvme"};
  HANDLE h_ = INVALID_HANDLE_VALUE;
  ScsiCommandBlock header_;
};

TEST_F(JMicronWrapperTest, ThreeTransfersCarryTheCommand) {
  struct Case {
    const char* name;
    std::vector<uint8_t> block;
    uint32_t length;
    const char* dataCdb;  // CDB of the data phase, as hex
    int dataIn;
    uint32_t dataLength;
    int status;
  } cases[] = {
      {"identify", Block(0x06, 0, 1), 4096, "a18200001000000000000000", 1, 4096, 0},
      {"smart log", Block(0x02, 0xFFFFFFFF, 0x007F0002), 512, "a18200000200000000000000", 1, 512, 0},
      {"firmware download", Block(0x11, 0, 1023, 0), 4096, "a18300001000000000000000", 0, 4096, 0},
      {"firmware commit", Block(0x10, 0, 9), 0, "a18100000000000000000000", 2, 0, 0x10B},
      {"format", Block(0x80, 1, 1u << 9), 0, "a18100000000000000000000", 2, 0, 0},
      // The bridge takes the repeated command block as a new one and runs nothing.
      {"any other (get features)", Block(0x0A, 0, 2), 0, "a18000000000000000000000", 0, 512, STATUS_SCSI_FAILED},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear(tm.machine(), "nvme3");
    std::vector<uint8_t> data(std::max<uint32_t>(c.length, 1), 0);
    if (c.block[0] == 0x11) {
      std::string footer = "QELF0001TSAE8500";
      std::memcpy(data.data() + 4096 - 16, footer.data(), 16);
    }
    EXPECT_EQ(Send(c.block, data.data(), c.length), c.status);
    auto transfers = Entries("nvme3", "scsi");
    ASSERT_EQ(transfers.size(), 3u);
    EXPECT_EQ(transfers[0]["scsi"], "a18000000200000000000000");
    EXPECT_EQ(transfers[0]["dataIn"], 0);
    EXPECT_EQ(transfers[0]["length"], 512);
    EXPECT_EQ(transfers[1]["scsi"], c.dataCdb);
    EXPECT_EQ(transfers[1]["dataIn"], c.dataIn);
    EXPECT_EQ(transfers[1]["length"], c.dataLength);
    EXPECT_EQ(transfers[2]["scsi"], "a18f00000200000000000000");
    EXPECT_EQ(transfers[2]["dataIn"], 1);
    for (const Json& t : transfers) EXPECT_EQ(t["timeout"], 2);
    auto commands = Entries("nvme3");
    if (c.status < 0) {
      EXPECT_TRUE(commands.empty());
      continue;
    }
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]["opcode"], c.block[0]);
    EXPECT_EQ(commands[0]["cdw"][10], c.block[40] | (c.block[41] << 8) | (c.block[42] << 16) | (c.block[43] << 24));
    EXPECT_EQ(commands[0]["via"]["extra"], "404142434445464748494a4b");
    if (c.block[0] == 0x06) {
      // The serial number field: 20 bytes, blank-padded (NVMe Identify Controller).
      EXPECT_EQ(std::string(data.begin() + 4, data.begin() + 24), "FB8000000004        ");
    }
    if (c.block[0] == 0x02) {
      EXPECT_EQ(data[3], 100);  // available spare
    }
  }
}

TEST_F(JMicronWrapperTest, AFormatThatOutlastsTheBridgeEndsAsItsResponseSays) {
  // The bridge gives up on the data phase (ERROR_IO_DEVICE) while the drive formats on.
  AddFault("nvme3", Json{{"on", "nvme:0x80"}, {"action", "windows-error-after"}, {"error", 1117}, {"count", 2}});
  EXPECT_EQ(Send(Block(0x80, 1, 1u << 9), nullptr, 0), 0);
  EXPECT_TRUE(LogCapture::Logged("2nd scsipass thruIoctl error code: 0x45d"));
  EXPECT_EQ(Entries("nvme3").back()["status"], 0);
  // A format the drive refuses is reported as the drive's status, not as success.
  EXPECT_EQ(Send(Block(0x80, 1, 9), nullptr, 0), 0x10A);
  EXPECT_TRUE(LogCapture::Logged("NVMe status 0x10a"));
}

TEST_F(JMicronWrapperTest, TransferFailuresAreFailures) {
  struct Case {
    const char* name;
    Json fault;
    int status;
    const char* line;
  } cases[] = {
      {"command transfer", Json{{"on", "scsi:0xA1:0x80"}, {"action", "windows-error"}, {"error", 31}}, STATUS_IOCTL_FAILED,
       "1st scsipass thruIoctl error code: 0x1f"},
      {"command refused", Json{{"on", "scsi:0xA1:0x80"}, {"action", "check-condition"}}, STATUS_SCSI_FAILED,
       "1st transfer refused, SCSI status 0x02"},
      {"data transfer", Json{{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", 1117}}, STATUS_IOCTL_FAILED,
       "2nd scsipass thruIoctl error code: 0x45d"},
      {"data phase refused", Json{{"on", "scsi:0xA1:0x82"}, {"action", "check-condition"}}, STATUS_SCSI_FAILED,
       "2nd transfer refused"},
      {"response transfer", Json{{"on", "scsi:0xA1:0x8F"}, {"action", "windows-error"}, {"error", 1117}}, STATUS_IOCTL_FAILED,
       "3rd scsipass thruIoctl error code: 0x45d"},
      {"response refused", Json{{"on", "scsi:0xA1:0x8F"}, {"action", "check-condition"}}, STATUS_SCSI_FAILED,
       "3rd transfer refused"},
      {"drive refuses", Json{{"on", "nvme:0x06"}, {"action", "status"}, {"status", 0x0002}}, 0x0002, "NVMe status 0x2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture::Clear();
    AddFault("nvme3", c.fault);
    std::vector<uint8_t> data(4096);
    EXPECT_EQ(Send(Block(0x06, 0, 1), data.data(), 4096), c.status);
    EXPECT_TRUE(LogCapture::Logged(c.line));
    // Whatever happened, the bridge holds no half-finished command for the next one.
    EXPECT_EQ(Send(Block(0x06, 0, 1), data.data(), 4096), 0);
  }
}

TEST_F(JMicronWrapperTest, RequestsTheBridgeCannotCarryAreRefusedBeforeAnyTransfer) {
  std::vector<uint8_t> data(8192);
  EXPECT_EQ(Send(Block(0x06, 0, 1), nullptr, 4096), STATUS_BAD_ARGUMENT);
  EXPECT_TRUE(LogCapture::Logged("data buffer NULL"));
  EXPECT_EQ(Send(Block(0x11, 0, 2047), data.data(), 8192), STATUS_INVALID_SIZE);
  EXPECT_EQ(Send(Block(0x02, 0xFFFFFFFF, 0x03FF0002), data.data(), 4096), STATUS_INVALID_SIZE);
  EXPECT_TRUE(Entries("nvme3", "scsi").empty());
  // A command without data needs no buffer.
  EXPECT_EQ(Send(Block(0x80, 1, 0), nullptr, 0), 0);
}

}  // namespace
