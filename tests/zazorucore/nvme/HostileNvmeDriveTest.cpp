// An NVMe drive on the maker's driver that reports counts beyond what its data structures
// hold: the drive object the factory builds keeps to what the drive really has.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "factory/StorageDeviceFactory.h"
#include "nvme/NvmeModelDrives.h"
#include "TestMachine.h"

using namespace qel::zazorucore;
using namespace nvme_models;

namespace {

std::shared_ptr<StorageDevice> Built(const std::string& drive) {
  std::shared_ptr<StorageDevice> device;
  EXPECT_EQ(StorageDeviceFactory::GetDeviceImpl(MakersPath(drive), device, SilentLog), 0);
  return device;
}

// Each power state draws one watt more than the one before it, so a descriptor read from
// anywhere but its own place shows.
sim::Json PowerStates(int count) {
  sim::Json states = sim::Json::array();
  for (int i = 0; i < count; ++i) states.push_back({{"maxPowerWatts", i + 1}});
  return states;
}

class HostileNvmeDrive : public ::testing::Test {
 protected:
  testing_support::TestMachine tm{"nvme-models"};
};

}  // namespace

// NPSS is a byte, but the page has room for 32 descriptors; what follows them is the
// maker's own area, not power states.
TEST_F(HostileNvmeDrive, PowerStatesAreAtMostTheThirtyTwoDescriptors) {
  struct Case {
    int reported;  // NPSS + 1 as the drive reports it
    size_t shown;
  };
  for (const Case c : {Case{3, 3}, Case{32, 32}, Case{33, 32}, Case{64, 32}, Case{256, 32}}) {
    SCOPED_TRACE(c.reported);
    SetDrive("other", "powerStates", PowerStates(c.reported));
    std::shared_ptr<StorageDevice> device = Built("other");
    ASSERT_NE(device, nullptr);
    const std::vector<PowerStateDescriptor> states = device->GetDeviceInfo().powerStates;
    ASSERT_EQ(states.size(), c.shown);
    for (size_t i = 0; i < states.size(); ++i) {
      EXPECT_EQ(states[i].index, static_cast<int>(i));
      EXPECT_FLOAT_EQ(states[i].maxPowerWatts, static_cast<float>(i + 1));
    }
  }
}
