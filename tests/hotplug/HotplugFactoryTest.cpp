// The hotplug thread as the program runs it: drives built by the storage device factory
// and related to disks by the OS utilities, on the simulated machine that another
// process changes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "HotplugFakes.h"
#include "LogCapture.h"
#include "hotplug/PlatformHotplug.h"
#include "factory/StorageDeviceFactory.h"
#include "TestMachine.h"

using testing_support::LogCapture;

namespace {
using namespace hotplug_test;
namespace zc = qel::zazorucore;
using Calls = std::vector<std::string>;

class HotplugFactoryTest : public ::testing::Test {
 protected:
  void Simctl(const std::string& args) {
    const std::string cmd = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                            tm.folder().string() + " " + args + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  // The platform paths of the drives the factory finds, in discovery order.
  static std::vector<std::string> FactoryPaths() {
    std::vector<std::string> out;
    for (zc::StorageDeviceIterator it = zc::StorageDeviceFactory::GetIterator(zc::SilentLog); it.IsValid(); it.Next()) {
      std::string path;
      if (it.CurrentPlatformPath(&path, zc::SilentLog) == 0) out.push_back(path);
    }
    return out;
  }

  testing_support::TestMachine tm{"hotplug"};
  LogCapture log;
};

TEST_F(HotplugFactoryTest, DrivesAndVolumesComeAndGoAsAnotherProcessChangesThem) {
  const std::vector<std::string> paths = FactoryPaths();
  ASSERT_EQ(paths.size(), 2u);
  const std::string sata = paths[0], qel = paths[1];
  const std::string volume = "\\\\?\\Volume{b0000000-0000-4000-8000-000000000001}\\ [D:\\] Data";
  RecordingListener listener;
  ASSERT_EQ(zc::Platform::AddHotplugListener(&listener, LogCapture::Log), 0);
  ASSERT_EQ(zc::Platform::StartHotplugThread(LogCapture::Log), 0);
  EXPECT_EQ(listener.Take(4), (Calls{"DeviceAdded " + sata, "DeviceAdded " + qel, "VolumeAdded " + volume,
                                     "InitialScanDone"}));

  Simctl("unplug sata0");
  EXPECT_EQ(listener.Take(2), (Calls{"VolumeRemoved \\\\?\\Volume{b0000000-0000-4000-8000-000000000001}\\",
                                     "DeviceRemoved " + sata}));
  Simctl("plug sata0");
  EXPECT_EQ(listener.Take(2), (Calls{"DeviceAdded " + sata, "VolumeAdded " + volume}));

  Simctl("volume-set D: label Archive");
  EXPECT_EQ(listener.Take(1), (Calls{"VolumeChanged \\\\?\\Volume{b0000000-0000-4000-8000-000000000001}\\ [D:\\] Archive"}));

  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&listener), 0);
}

// The namespace disk of a drive on the maker's NVMe driver goes and comes back: the thread
// relates the disk to the drive through the namespace's texts.
TEST_F(HotplugFactoryTest, MakerDriverNamespaceDiskComesAndGoes) {
  const std::vector<std::string> paths = FactoryPaths();
  ASSERT_EQ(paths.size(), 2u);
  const std::string qel = paths[1];
  const std::string disk = "\\\\?\\scsi#disk&ven_nvme&prod_qel_ns#5&1&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
  RecordingListener listener;
  ASSERT_EQ(zc::Platform::AddHotplugListener(&listener, LogCapture::Log), 0);
  ASSERT_EQ(zc::Platform::StartHotplugThread(LogCapture::Log), 0);
  ASSERT_EQ(listener.Take(4).back(), "InitialScanDone");

  Simctl("unplug qel0-ns1");
  EXPECT_EQ(listener.Take(1), (Calls{"NamespaceRemoved " + disk + " " + qel + " 1"}));
  Simctl("plug qel0-ns1");
  EXPECT_EQ(listener.Take(1), (Calls{"NamespaceAdded " + disk + " " + qel + " 1"}));

  EXPECT_EQ(zc::Platform::RemoveHotplugListener(&listener), 0);
}

}  // namespace
