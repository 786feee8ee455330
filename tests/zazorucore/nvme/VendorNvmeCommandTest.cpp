// The maker's vendor commands through the in-box driver's protocol command (device path
// slots 17-20), against the emulated drive on stornvme.
#include <gtest/gtest.h>

#include "paths/PlatformDevicePath.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;

namespace {

const char* kAdapter = "\\\\?\\pci#ven_1f9b&dev_0009#4&22&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}";

class VendorNvmeCommandTest : public testing::Test {
 protected:
  VendorNvmeCommandTest() : machine_("nvme") {
    const std::string S(1, kPlatformPathSeparator);
    const std::string text = "MSNVMe" + S + "3" + S + kAdapter + S + "\\\\.\\Scsi3:" + S + "variable" + S;
    EXPECT_EQ(Platform::GetPath(text.c_str(), path_, SilentLog), STATUS_SUCCESS);
    LogCapture::Clear();
  }
  // The bytes the drive was sent by its last command, and that command's opcode and CDW10.
  std::vector<uint8_t> LastDataOut(int* opcode = nullptr, uint32_t* cdw10 = nullptr) {
    auto entries = wrapper_test::Entries("nvme1");
    if (entries.empty()) return {};
    const sim::Json& e = entries.back();
    if (opcode) *opcode = e["opcode"];
    if (cdw10) *cdw10 = e["cdw"][10];
    std::vector<uint8_t> bytes;
    const std::string hex = e.value("dataOut", std::string());
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
  }

  testing_support::TestMachine machine_;
  std::shared_ptr<DevicePath> path_;
};

// The drive's vendor data command needs a selection first: sent alone it is refused with
// Command Sequence Error, and the library reports that as a failed request. After the
// mode-level selection the same payload is the drive's key and is taken.
TEST_F(VendorNvmeCommandTest, PayloadsFillTheStartOfTheirAreaAndTheRestIsZero) {
  machine_.machine().Modify(
      [](sim::Json& m) { m["drives"]["nvme1"]["vendor"]["guardKeys"]["1048"] = "111111112222222233333333"; });
  const std::vector<uint32_t> key = {0x11111111, 0x22222222, 0x33333333};
  int opcode = 0;
  uint32_t cdw10 = 0;
  EXPECT_EQ(Platform::SendVendorNvmeE7(path_.get(), key, SilentLog), STATUS_IOCTL_FAILED);
  EXPECT_EQ(wrapper_test::Entries("nvme1").back().value("status", 0u), 0x0Cu);  // Command Sequence Error
  auto sent = LastDataOut(&opcode, &cdw10);
  ASSERT_EQ(sent.size(), 4096u);
  EXPECT_EQ(opcode, 0xE7);
  EXPECT_EQ(cdw10, 0u);
  const std::vector<uint8_t> want = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22, 0x33, 0x33, 0x33, 0x33};
  EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 12), want);
  EXPECT_EQ(std::count(sent.begin() + 12, sent.end(), 0), 4096 - 12);

  EXPECT_EQ(Platform::SendVendorNvmeE3Select(path_.get(), SilentLog), STATUS_SUCCESS);
  sent = LastDataOut(&opcode, &cdw10);
  EXPECT_EQ(opcode, 0xE3);
  EXPECT_EQ(cdw10, 1u);
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 4), (std::vector<uint8_t>{0x06, 0x00, 0x48, 0x10}));
  EXPECT_EQ(Platform::SendVendorNvmeE7(path_.get(), key, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(machine_.machine().Read(
                [](const sim::Json& m) { return m["drives"]["nvme1"]["vendor"].value("modeLevel", 0); }),
            1048);

  EXPECT_EQ(Platform::SendVendorNvmeE3Data(path_.get(), {0xD006, 0x0001}, SilentLog), STATUS_SUCCESS);
  sent = LastDataOut();
  EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 4), (std::vector<uint8_t>{0x06, 0xD0, 0x01, 0x00}));
}

TEST_F(VendorNvmeCommandTest, PayloadsLargerThanTheirAreaAreRefusedUnsent) {
  const size_t before = wrapper_test::Entries("nvme1").size();
  EXPECT_EQ(Platform::SendVendorNvmeE7(path_.get(), std::vector<uint32_t>(9, 1), SilentLog), STATUS_BAD_ARGUMENT);
  EXPECT_EQ(Platform::SendVendorNvmeE3Data(path_.get(), std::vector<uint16_t>(35, 1), SilentLog),
            STATUS_BAD_ARGUMENT);
  EXPECT_EQ(wrapper_test::Entries("nvme1").size(), before);
}

TEST_F(VendorNvmeCommandTest, AFailedRequestIsALibraryFailureNotAWindowsCode) {
  wrapper_test::AddFault("nvme1", {{"on", "nvme:0xE3"}, {"action", "windows-error"}, {"error", 1117}});
  EXPECT_EQ(path_->SendVendorNvmeE3Read(LogCapture::Log), STATUS_IOCTL_FAILED);
  EXPECT_TRUE(LogCapture::Logged("DeviceIoControl returned an error: status = 1117"));
  // A command the drive refuses fails too, and is not read as an NVMe completion status.
  wrapper_test::AddFault("nvme1", {{"on", "nvme:0xE3"}, {"action", "status"}, {"status", 0x0002}});
  EXPECT_LT(path_->SendVendorNvmeE3Read(SilentLog), 0);
}

TEST_F(VendorNvmeCommandTest, ADeviceThatDoesNotOpenCannotBeReached) {
  std::shared_ptr<DevicePath> gone;
  const std::string S(1, kPlatformPathSeparator);
  ASSERT_EQ(Platform::GetPath(("MSNVMe" + S + "3" + S + "\\\\?\\nothing" + S + "x" + S + "variable" + S).c_str(), gone,
                              SilentLog),
            STATUS_SUCCESS);
  EXPECT_EQ(gone->SendVendorNvmeE3Read(SilentLog), STATUS_COULD_NOT_CONNECT);
}

}  // namespace
