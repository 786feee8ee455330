// The "FIRMWARE" miniport wrappers against the stornvme driver model.
#include <gtest/gtest.h>

#include <cstring>

#include "system/OpenDeviceHandle.h"
#include "NvmeControllerEntry.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;
using namespace wrapper_test;
using sim::Json;

namespace {

constexpr const char* kStorNvmeAdapter = "\\\\?\\pci#ven_1f9b&dev_0009#4&22&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}";

// Each test gets its own simulated machine and an open adapter handle. TearDown runs before the
// members are destroyed, so the handle is closed while the machine still exists.
class FirmwareMiniportWrappersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared between tests, so lines left by an earlier one could otherwise satisfy a
    // Logged() check.
    LogCapture::Clear();
    h_ = OpenDeviceHandle(kStorNvmeAdapter, LogCapture::Log);
    ASSERT_NE(h_, INVALID_HANDLE_VALUE);
  }
  void TearDown() override { CloseHandle(h_); }
  // `body` excludes the footer, so the result is 16 bytes longer when the revision has its usual
  // eight characters.
  static std::vector<uint8_t> Image(const std::string& revision, size_t body) {
    std::vector<uint8_t> image(body);
    for (size_t i = 0; i < body; ++i) image[i] = static_cast<uint8_t>(i * 7);
    std::string footer = "QELF0001" + revision;
    image.insert(image.end(), footer.begin(), footer.end());
    return image;
  }
  std::string SlotRevision(uint8_t slotNumber) {
    FirmwareInfo info;
    EXPECT_EQ(WindowsHelpers::FirmwareGetInfo(h_, info, LogCapture::Log), 0);
    // The revision is read as exactly eight bytes, with no reliance on a terminating NUL. A slot
    // that is not listed gives an empty string, which fails the caller's comparison.
    for (const FirmwareSlot& s : info.slots)
      if (s.slotNumber == slotNumber) return std::string(reinterpret_cast<const char*>(s.revision), 8);
    return {};
  }
  testing_support::TestMachine tm{"nvme"};
  HANDLE h_ = INVALID_HANDLE_VALUE;
};

TEST_F(FirmwareMiniportWrappersTest, GetInfoReadsTheSlots) {
  FirmwareInfo info;
  ASSERT_EQ(WindowsHelpers::FirmwareGetInfo(h_, info, LogCapture::Log), 0);
  EXPECT_TRUE(info.upgradeSupported);
  EXPECT_EQ(info.activeSlot, 1);
  // 0xFF means that no slot is waiting to be activated. DownloadAndActivate sees this become 1 and
  // then return to 0xFF after a reset.
  EXPECT_EQ(info.pendingActivateSlot, 0xFF);
  ASSERT_EQ(info.slots.size(), 3u);
  EXPECT_EQ(info.slots.front().slotNumber, 1);
  EXPECT_FALSE(info.slots.front().readOnly);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.slots.front().revision), 8), "TSAE8612");
  auto entries = Entries("nvme1");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["opcode"], 0x02);
  // The low byte selects log page 3, the firmware slot information. The upper half is a zero-based
  // dword count: 0x7F is 127, so 128 dwords or 512 bytes are read.
  EXPECT_EQ(entries[0]["cdw"][10], 0x007F0003);
  EXPECT_EQ(entries[0]["via"]["request"], "FIRMWARE");
  EXPECT_EQ(entries[0]["via"]["function"], 1);
  EXPECT_EQ(entries[0]["via"]["flags"], 1);
  EXPECT_EQ(entries[0]["via"]["timeout"], 10);
}

TEST_F(FirmwareMiniportWrappersTest, DownloadAndActivate) {
  // 9984 body bytes and the 16-byte footer make 10000, which the pieces below cover without a gap:
  // 4096 + 4096 + 1808.
  std::vector<uint8_t> image = Image("TSAE8700", 10000 - 16);
  struct Piece {
    uint32_t offset, length;
  } pieces[] = {{0, 4096}, {4096, 4096}, {8192, 1808}};
  for (const Piece& p : pieces) {
    // Starts at a non-zero value, so the 0 checked below must have been written by the wrapper.
    uint32_t code = 0xFFFF;
    ASSERT_EQ(WindowsHelpers::FirmwareDownload(h_, p.offset, image.data() + p.offset, p.length, &code, LogCapture::Log), 0);
    EXPECT_EQ(code, 0u);
  }
  auto entries = Entries("nvme1");
  ASSERT_EQ(entries.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i]["opcode"], 0x11);
    // The command counts in dwords and its length is zero-based: 4096 bytes become 1023 and the
    // last 1808 become 451. The offset is not zero-based, so 8192 becomes 2048.
    EXPECT_EQ(entries[i]["cdw"][10], pieces[i].length / 4 - 1);
    EXPECT_EQ(entries[i]["cdw"][11], pieces[i].offset / 4);
    EXPECT_EQ(entries[i]["via"]["function"], 2);
    const std::string hex = entries[i]["dataOut"];
    // The trace stores data as hex, two characters for each byte, so the last piece gives 3616.
    EXPECT_EQ(hex.size(), pieces[i].length * 2);
    char first[3];
    std::snprintf(first, sizeof first, "%02x", image[pieces[i].offset]);
    EXPECT_EQ(hex.substr(0, 2), first);
  }
  uint32_t code = 0;
  ASSERT_EQ(WindowsHelpers::FirmwareActivate(h_, 1, &code, LogCapture::Log), 0);
  EXPECT_EQ(code, 0x10Bu);  // activates at the next conventional reset
  // The slot is in the low three bits and the commit action starts at bit 3, so slot 1 with action
  // 1 gives 9.
  EXPECT_EQ(Entries("nvme1").back()["cdw"][10], 1 | (1 << 3));
  // The slot already lists the new revision before the reset, while the activation is still
  // pending.
  EXPECT_EQ(SlotRevision(1), "TSAE8700");
  FirmwareInfo info;
  ASSERT_EQ(WindowsHelpers::FirmwareGetInfo(h_, info, LogCapture::Log), 0);
  EXPECT_EQ(info.pendingActivateSlot, 1);
  sim::ResetNvmeController(tm.machine(), "nvme1", true);
  ASSERT_EQ(WindowsHelpers::FirmwareGetInfo(h_, info, LogCapture::Log), 0);
  EXPECT_EQ(info.pendingActivateSlot, 0xFF);
}

TEST_F(FirmwareMiniportWrappersTest, TheControllersRefusalTravelsInTheReturnCode) {
  uint32_t code = 0;
  // The call itself returns 0 because the request got through; the refusal is reported in `code`.
  // Callers have to check both.
  ASSERT_EQ(WindowsHelpers::FirmwareActivate(h_, 2, &code, LogCapture::Log), 0);
  EXPECT_EQ(code, 0x107u);  // no image downloaded
  // Six bytes are not a whole number of dwords, the unit in which the download command counts.
  std::vector<uint8_t> odd(6, 1);
  ASSERT_EQ(WindowsHelpers::FirmwareDownload(h_, 0, odd.data(), 6, &code, LogCapture::Log), 0);
  EXPECT_EQ(code, static_cast<uint32_t>(FIRMWARE_STATUS_INVALID_PARAMETER));
}

TEST_F(FirmwareMiniportWrappersTest, FailedRequestsLeaveTheOutputsAlone) {
  // The count of 3 matches the three wrapper calls on h_ below, one for each operation.
  AddFault("nvme1", Json{{"on", "miniport:FIRMWARE"}, {"action", "windows-error"}, {"error", 1117}, {"count", 3}});
  FirmwareInfo info;
  // 9 here and 1234 below are marker values; finding them unchanged shows that a failed call wrote
  // nothing.
  info.activeSlot = 9;
  EXPECT_EQ(WindowsHelpers::FirmwareGetInfo(h_, info, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(info.activeSlot, 9);
  EXPECT_TRUE(info.slots.empty());
  uint32_t code = 1234;
  std::vector<uint8_t> piece(4096);
  EXPECT_EQ(WindowsHelpers::FirmwareDownload(h_, 0, piece.data(), 4096, &code, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(WindowsHelpers::FirmwareActivate(h_, 1, &code, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(code, 1234u);
  EXPECT_TRUE(LogCapture::Logged("IOCTL_SCSI_MINIPORT (FIRMWARE) failed, nterr:1117\n"));
  // The maker's own driver does not speak this interface.
  HANDLE qel = OpenDeviceHandle("\\\\.\\Scsi2:", LogCapture::Log);
  EXPECT_EQ(WindowsHelpers::FirmwareGetInfo(qel, info, LogCapture::Log), STATUS_UNSPECIFIED);
  CloseHandle(qel);
}

}  // namespace
