// Which SCSI port an adapter is, asked of the adapter itself.
#include <gtest/gtest.h>

#include "passthrough/AdapterScsiPort.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;

namespace {

// Two adapters without any logical unit and one with a disk; `build` is the Windows build.
std::string Machine(int build) {
  // The raw literals keep their backslashes for the JSON parser, which halves them: the path of a1
  // is read as \\?\pci#a1, the same string the tests pass in. The build number is spliced in
  // between the two literals.
  return R"({"os": {"major": 10, "minor": 0, "build": )" + std::to_string(build) + R"(},
    "devices": [
    {"id": "root", "instanceId": "HTREE\\ROOT\\0", "parent": null},
    {"id": "a1", "instanceId": "PCI\\VEN_1F9A&DEV_0001\\1", "parent": "root", "scsiPort": 1,
     "upperDrivers": ["storport"], "driver": "stornvme", "drive": "n1",
     "interfaces": [{"class": "{2accfe60-c130-11d2-b082-00a0c91efb8b}", "path": "\\\\?\\pci#a1"}]},
    {"id": "a1-disk", "instanceId": "SCSI\\DISK&VEN_NVME&PROD_X\\1", "parent": "a1", "diskNumber": 0, "nsid": 1,
     "upperDrivers": ["disk"], "driver": "stornvme", "drive": "n1"},
    {"id": "a2", "instanceId": "PCI\\VEN_1F9A&DEV_0002\\2", "parent": "root", "scsiPort": 2,
     "upperDrivers": ["storport"], "driver": "stornvme",
     "interfaces": [{"class": "{2accfe60-c130-11d2-b082-00a0c91efb8b}", "path": "\\\\?\\pci#a2"}]},
    {"id": "a3", "instanceId": "PCI\\VEN_1F9A&DEV_0003\\3", "parent": "root", "scsiPort": 3,
     "upperDrivers": ["storport"], "driver": "stornvme",
     "interfaces": [{"class": "{2accfe60-c130-11d2-b082-00a0c91efb8b}", "path": "\\\\?\\pci#a3"}]}],
    "drives": {"n1": {"type": "nvme", "image": "n1.img", "capacityBytes": 1048576, "model": "QEL TEST"}}})";
}

TEST(AdapterScsiPortTest, EachAdapterGetsItsOwnPortFromItsAddress) {
  testing_support::TestMachine tm(Machine(19045));
  // Only a1 has a disk below it. The ports of a2 and a3 have to be found with no logical unit to
  // ask, which works on this build because the address is available.
  for (auto [adapter, port] : {std::pair{"\\\\?\\pci#a1", "\\\\.\\Scsi1:"}, {"\\\\?\\pci#a2", "\\\\.\\Scsi2:"},
                               {"\\\\?\\pci#a3", "\\\\.\\Scsi3:"}}) {
    std::string name;
    EXPECT_EQ(WindowsHelpers::FindScsiPortOfAdapter(adapter, name, SilentLog), STATUS_SUCCESS) << adapter;
    EXPECT_EQ(name, port);
  }
}

TEST(AdapterScsiPortTest, WithoutTheAddressAlikeAdaptersAreNotGivenAnothersPort) {
  // On this build the address does not help, so the lookup has to compare what the ports answer.
  testing_support::TestMachine tm(Machine(10240));
  std::string name;
  // The adapter with a disk is told apart by its inquiry data.
  EXPECT_EQ(WindowsHelpers::FindScsiPortOfAdapter("\\\\?\\pci#a1", name, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(name, "\\\\.\\Scsi1:");
  // Both empty adapters answer alike: no guess.
  for (const char* adapter : {"\\\\?\\pci#a2", "\\\\?\\pci#a3"}) {
    // A value set beforehand shows that a failed lookup leaves the caller's string alone.
    name = "unchanged";
    // Cleared for each adapter, or the message logged for a2 would also satisfy the check for a3.
    LogCapture::Clear();
    EXPECT_EQ(WindowsHelpers::FindScsiPortOfAdapter(adapter, name, LogCapture::Log),
              STATUS_PATH_QUERY_FAILED);
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(LogCapture::Logged("2 SCSI ports match"));
  }
  // A path that belongs to no adapter fails with the same status as an ambiguous one; only the log
  // line tells the two apart.
  EXPECT_EQ(WindowsHelpers::FindScsiPortOfAdapter("\\\\?\\pci#none", name, SilentLog), STATUS_PATH_QUERY_FAILED);
}

}  // namespace
