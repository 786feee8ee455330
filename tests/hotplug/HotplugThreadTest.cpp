// The hotplug thread over the simulated machine: what a listener hears at start and when
// another process plugs and unplugs drives, namespaces and volumes, and how the thread
// starts and stops.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "HotplugFakes.h"
#include "LogCapture.h"
#include "hotplug/HotplugThread.h"
#include "TestMachine.h"
#include "volumes/WindowsHelpersVolumes.h"

using testing_support::LogCapture;

namespace {
using namespace hotplug_test;
namespace zc = qel::zazorucore;
using Calls = std::vector<std::string>;

const std::string kSata = "ATA\x19\\\\?\\scsi#disk&ven_qel&prod_sata512#4&10&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}\x19";
const std::string kStick = "ATA\x19\\\\?\\usbstor#disk&ven_&prod_stick#0001#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}\x19";
const std::string kQel = "QELNVMe\x19\\\\?\\pci#ven_1f9a&dev_0119#4&11&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}\x19";
const std::string kNs1 = "\\\\?\\scsi#disk&ven_nvme&prod_qel_ns#5&1&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const std::string kVolume = "\\\\?\\Volume{b0000000-0000-4000-8000-000000000001}\\";

// The volume as the volume query describes it now.
std::string Describe(const std::string& volumeName) {
  zc::VolumeInfo info;
  EXPECT_EQ(zc::WindowsHelpers::QueryVolumeInfo(zc::WindowsHelpers::Utf8ToWide(volumeName.c_str()).c_str(), info,
                                                zc::SilentLog),
            0);
  return RecordingListener::Describe(info);
}

class HotplugThreadTest : public ::testing::Test {
 protected:
  void Simctl(const std::string& args) {
    const std::string cmd = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                            tm.folder().string() + " " + args + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  testing_support::TestMachine tm{"hotplug"};
  std::shared_ptr<MachineSource> source = std::make_shared<MachineSource>();
  LogCapture log;
};

// Another process changes the machine step by step; the listener hears exactly what
// each step changed, in the order Windows announces it.
TEST_F(HotplugThreadTest, ListenerHearsEveryChangeAnotherProcessMakesInOrder) {
  RecordingListener listener;
  auto thread = std::make_shared<zc::HotplugThread>(LogCapture::Log, source);
  ASSERT_EQ(thread->AddListener(&listener), 0);
  thread->Start();
  // The RAID set's drive is recorded, never reported.
  EXPECT_EQ(listener.Take(4), (Calls{"DeviceAdded " + kSata, "DeviceAdded " + kQel,
                                     "VolumeAdded " + kVolume + " [D:\\] Data", "InitialScanDone"}));
  EXPECT_TRUE(log.Contains("2:Ignoring RAID volume " + std::string("ATA\x19\\\\?\\scsi#disk&ven_&prod_raid_set#4&12&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}\x19") + "\n"));

  Simctl("unplug sata0");
  EXPECT_EQ(listener.Take(2), (Calls{"VolumeRemoved " + kVolume, "DeviceRemoved " + kSata}));
  Simctl("plug sata0");
  EXPECT_EQ(listener.Take(2), (Calls{"DeviceAdded " + kSata, "VolumeAdded " + kVolume + " [D:\\] Data"}));

  Simctl("volume-set D: label Archive");
  EXPECT_EQ(listener.Take(1), (Calls{"VolumeChanged " + kVolume + " [D:\\] Archive"}));
  Simctl("volume-mount D: E:\\\\");
  const std::string mounted = Describe(kVolume);
  EXPECT_NE(mounted, kVolume + " [D:\\] Archive");
  EXPECT_EQ(listener.Take(1), (Calls{"VolumeChanged " + mounted}));
  Simctl("volume-set D: usedBytes 4096");  // the description stays the same: nothing to report
  Simctl("post-event '\\\\.\\Volume{b0000000-0000-4000-8000-000000000001}' '{12345678-0000-4000-8000-00000000abcd}'");
  Simctl("volume-set D: present false");
  EXPECT_EQ(listener.Take(1), (Calls{"VolumeRemoved " + kVolume}));
  Simctl("volume-set D: present true");
  EXPECT_EQ(listener.Take(1), (Calls{"VolumeAdded " + mounted}));
  EXPECT_TRUE(log.Contains("3:Unhandled IO Hotplug GUID: {12345678-0000-4000-8000-00000000ABCD}\n"));

  Simctl("nvme-ns-create nvme-ns 8192");
  Calls created = listener.Take(1);
  ASSERT_EQ(created.size(), 1u);
  const std::string ns2 = created[0].substr(std::string("NamespaceAdded ").size(), created[0].find(' ', 15) - 15);
  EXPECT_EQ(created[0], "NamespaceAdded " + ns2 + " " + kQel + " 2");
  Simctl("nvme-ns-delete nvme-ns 2");
  EXPECT_EQ(listener.Take(1), (Calls{"NamespaceRemoved " + ns2 + " " + kQel + " 2"}));

  // A removable disk is taken as the start-up scan would take it; its volume is not.
  Simctl("plug stick");
  EXPECT_EQ(listener.Take(1), (Calls{"DeviceAdded " + kStick}));

  // Children go first: the namespace's disk, then the controller's port.
  Simctl("unplug qel0");
  EXPECT_EQ(listener.Take(2), (Calls{"NamespaceRemoved " + kNs1 + " " + kQel + " 1", "DeviceRemoved " + kQel}));
  EXPECT_TRUE(log.Contains("3:Ignoring \\\\?\\Volume{b0000000-0000-4000-8000-000000000002}\\ type 2\n"));
  Simctl("plug qel0");
  EXPECT_EQ(listener.Take(2), (Calls{"DeviceAdded " + kQel, "NamespaceAdded " + kNs1 + " " + kQel + " 1"}));

  EXPECT_EQ(thread->RemoveListener(&listener), 0);
  Simctl("unplug sata0");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(listener.Seen().empty());
  thread->Stop();
}

}  // namespace
