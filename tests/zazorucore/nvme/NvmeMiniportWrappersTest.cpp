// The wrappers of the maker's NVMe driver ("NvmeMini", `qelioctl`) against its driver model.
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

// The drive behind this port is journalled as "nvme0", the one behind the next port as "nvme1".
constexpr const char* kQelPort = "\\\\.\\Scsi2:";
constexpr const char* kStorNvmePort = "\\\\.\\Scsi3:";

class NvmeMiniportWrappersTest : public ::testing::Test {
 protected:
  // The captured lines are shared through static calls, so without this a line logged by an
  // earlier test could satisfy a Logged() check.
  void SetUp() override { LogCapture::Clear(); }
  // The fixture owns the handle and closes it in TearDown, so tests can open one inline in a call
  // and must not close it themselves.
  HANDLE Open(const char* path) {
    HANDLE h = OpenDeviceHandle(path, LogCapture::Log);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    handles_.push_back(h);
    return h;
  }
  void TearDown() override {
    for (HANDLE h : handles_) CloseHandle(h);
  }
  // TearDown runs before members are destroyed, so the handles are closed while the simulated
  // machine still exists.
  testing_support::TestMachine tm{"nvme"};
  std::vector<HANDLE> handles_;
};

TEST_F(NvmeMiniportWrappersTest, SendNvmeMiniCommandLaysOutTheRequest) {
  struct Case {
    const char* name;
    uint32_t cdw0, nsid, cdw10, cdw11;
    uint32_t queue, length;
    // Expected header fields. Direction is 0 for no data, 1 to the drive and 2 from it.
    // returnBufferLen is 152 plus whatever data comes back: 4096 + 152 for identify, 152 alone for
    // a write. The vendor status command moves data both ways, yet goes out as direction 1 with
    // both lengths counting its 512 bytes.
    uint32_t direction, dataBufferLen, returnBufferLen;
    uint16_t nvmeStatus;
  } cases[] = {
      // The command identifier in Dword 0's upper half is left 0.
      {"identify: data from the drive", 0xABCD0006, 0, 1, 0, 0, 4096, 2, 0, 4096 + 152, 0},
      {"namespace create of size 0: data to the drive", 0x0D, 0, 0, 0, 0, 4096, 1, 4096, 152, 0x002},
      {"format: no data", 0x80, 1, 0x0A, 0, 0, 0, 0, 0, 152, 0x10A},
      {"vendor status: both ways", 0xE3, 0, 0, 0, 0, 512, 1, 512, 512 + 152, 0},
      {"dataset management on I/O queue 1", 0x09, 1, 0, 4, 1, 4096, 1, 4096, 152, 0},
  };
  HANDLE h = Open(kQelPort);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must leave exactly one journal entry, so those of the case before have to go
    // first.
    sim::Journal::Clear(tm.machine(), "nvme0");
    NvmeCommand cmd;
    cmd.cdw[0] = c.cdw0;
    cmd.cdw[1] = c.nsid;
    cmd.cdw[5] = 0x12345678;  // no metadata pointer or PRP entries go out
    cmd.cdw[10] = c.cdw10;
    cmd.cdw[11] = c.cdw11;
    std::vector<uint8_t> data(c.length, 0);
    // The return value covers the transport only: it is 0 even for the two cases the drive
    // rejects, whose NVMe status lands in cmd.status. A zero-length command passes a null pointer
    // explicitly, since data() of an empty vector need not be null.
    ASSERT_EQ(WindowsHelpers::SendNvmeMiniCommand(h, cmd, c.queue, data.empty() ? nullptr : data.data(), c.length, 17,
                                                  LogCapture::Log),
              0);
    EXPECT_EQ(cmd.status, c.nvmeStatus);
    auto entries = Entries("nvme0");
    ASSERT_EQ(entries.size(), 1u);
    const Json& e = entries[0];
    EXPECT_EQ(e["cdw"][0], c.cdw0 & 0xFFFF);
    EXPECT_EQ(e["cdw"][1], c.nsid);
    EXPECT_EQ(e["cdw"][5], 0);
    EXPECT_EQ(e["cdw"][10], c.cdw10);
    EXPECT_EQ(e["cdw"][11], c.cdw11);
    EXPECT_EQ(e["queue"], c.queue ? "io" : "admin");
    EXPECT_EQ(e["via"]["signature"], "NvmeMini");
    EXPECT_EQ(e["via"]["timeout"], 17);
    EXPECT_EQ(e["via"]["direction"], c.direction);
    EXPECT_EQ(e["via"]["queueId"], c.queue);
    EXPECT_EQ(e["via"]["dataBufferLen"], c.dataBufferLen);
    EXPECT_EQ(e["via"]["metaDataLen"], 0);
    EXPECT_EQ(e["via"]["returnBufferLen"], c.returnBufferLen);
    if (c.cdw0 == 0xABCD0006) {
      // The serial number fills bytes 4 to 23 of the identify data, so this shows that the drive's
      // data reached the caller's buffer.
      EXPECT_EQ(std::string(data.begin() + 4, data.begin() + 24), "QN7A0000000000000001");
    }
    if (c.cdw0 == 0xE3) {
      EXPECT_EQ(data[0], 1);  // the vendor status block came back
    }
  }
}

TEST_F(NvmeMiniportWrappersTest, NvmeMiniPassThroughReturnsTheCompletionEntry) {
  HANDLE h = Open(kQelPort);
  // Opcode 0x06 with Dword 10 set to 1 is Identify Controller.
  uint32_t cdw[16] = {0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  uint32_t completion[4] = {};
  std::vector<uint8_t> out(4096);
  ASSERT_EQ(WindowsHelpers::NvmeMiniPassThrough(h, cdw, completion, 0, nullptr, 0, out.data(), 4096, 20, LogCapture::Log), 0);
  EXPECT_EQ(completion[3] & 0x10000, 0x10000u);  // phase
  // The status sits above the phase bit, hence the shift by 17; 0 is success.
  EXPECT_EQ(completion[3] >> 17, 0u);
  EXPECT_EQ(out[0], 0x9A);
  // A namespace create that fits: Dword 0 of the completion is the new namespace id.
  uint32_t del[16] = {0x0D, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // Opcode 0x0D with Dword 10 set to 1 deletes namespace 1. This makes room for the create below,
  // which then gets id 1 again.
  ASSERT_EQ(WindowsHelpers::NvmeMiniPassThrough(h, del, completion, 0, nullptr, 0, nullptr, 0, 20, LogCapture::Log), 0);
  std::vector<uint8_t> block(4096, 0);
  // Byte 1 is the second byte of the little-endian size, so 0x10 there is 0x1000 = 4096. Byte 9
  // does the same for the capacity, which starts at byte 8.
  block[1] = 0x10;  // 4096 blocks
  block[9] = 0x10;
  uint32_t create[16] = {0x0D};
  // The data goes to the drive, so the buffer is in the first pointer and length pair; the
  // identify above used the second.
  ASSERT_EQ(WindowsHelpers::NvmeMiniPassThrough(h, create, completion, 0, block.data(), 4096, nullptr, 0, 20, LogCapture::Log), 0);
  EXPECT_EQ(completion[0], 1u);
  EXPECT_EQ(completion[3] >> 17, 0u);
}

TEST_F(NvmeMiniportWrappersTest, OnlyTheMakersDriverAnswersTheProbe) {
  EXPECT_EQ(WindowsHelpers::ProbeNvmeMiniIdentify(Open(kQelPort)), 0);
  EXPECT_EQ(WindowsHelpers::ProbeNvmeMiniIdentify(kQelPort), 0);
  // This port opens, but its driver does not know the signature; the path in the next check must
  // give the same status.
  EXPECT_EQ(WindowsHelpers::ProbeNvmeMiniIdentify(Open(kStorNvmePort)), STATUS_UNSPECIFIED);
  EXPECT_EQ(WindowsHelpers::ProbeNvmeMiniIdentify("\\\\.\\Scsi9:"), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Lines().empty());  // the probe is silent
  // The "fudged" default of sending NvmeMini to stornvme fails as it does on Windows.
  NvmeCommand identify;
  identify.cdw[0] = 0x06;
  identify.cdw[10] = 1;
  std::vector<uint8_t> data(4096);
  // The failure is logged twice, by the ioctl wrapper and by SendNVMeCommand. The empty journal at
  // the end shows that the command did not get to the controller.
  EXPECT_EQ(SendNVMeCommand(Open(kStorNvmePort), identify, 0, data.data(), 4096, 20, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("IOCTL_SCSI_MINIPORT (NvmeMini) failed, nterr:1\n"));
  EXPECT_TRUE(LogCapture::Logged("SendNVMeCommand failed, status -24, nt error 0x1\n"));
  EXPECT_TRUE(Entries("nvme1").empty());
}

TEST_F(NvmeMiniportWrappersTest, FaultsReachTheErrorPaths) {
  AddFault("nvme0", Json{{"on", "miniport:NvmeMini"}, {"action", "windows-error"}, {"error", 1117}});
  NvmeCommand identify;
  identify.cdw[0] = 0x06;
  identify.cdw[10] = 1;
  // A marker value: a failed send must leave the caller's result as it was. The 99 further down
  // serves the same end for the namespace id.
  identify.result = 77;
  std::vector<uint8_t> data(4096);
  EXPECT_EQ(SendNVMeCommand(Open(kQelPort), identify, 0, data.data(), 4096, 20, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("IOCTL_SCSI_MINIPORT (NvmeMini) failed, nterr:1117\n"));
  EXPECT_EQ(identify.result, 77u);  // untouched
  // Faults are tied to one signature, so the NvmeMini fault added above does not affect this query
  // and it needs its own.
  AddFault("nvme0", Json{{"on", "miniport:qelioctl"}, {"action", "windows-error"}});
  uint32_t nsid = 99;
  EXPECT_EQ(WindowsHelpers::QueryVendorDriverValue(kQelPort, 0, &nsid), STATUS_UNSPECIFIED);
  EXPECT_EQ(nsid, 99u);
}

// LUN 0 maps to namespace 1 whether asked through the port or the disk. LUN 4, the other driver's
// port and the last path all fail.
TEST_F(NvmeMiniportWrappersTest, QueryVendorDriverValueGivesTheNamespaceOfALun) {
  uint32_t nsid = 0;
  EXPECT_EQ(WindowsHelpers::QueryVendorDriverValue(Open(kQelPort), 0, &nsid), 0);
  EXPECT_EQ(nsid, 1u);
  EXPECT_EQ(WindowsHelpers::QueryVendorDriverValue(Open("\\\\.\\PhysicalDrive0"), 0, &nsid), 0);  // from the disk
  EXPECT_EQ(WindowsHelpers::QueryVendorDriverValue(kQelPort, 4, &nsid), STATUS_UNSPECIFIED);
  EXPECT_EQ(WindowsHelpers::QueryVendorDriverValue(kStorNvmePort, 0, &nsid), STATUS_UNSPECIFIED);
  EXPECT_EQ(WindowsHelpers::QueryVendorDriverValue("\\\\.\\Scsi9:", 0, &nsid), STATUS_UNSPECIFIED);
}

}  // namespace
