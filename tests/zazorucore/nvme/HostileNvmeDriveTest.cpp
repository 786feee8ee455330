// An NVMe drive on the maker's driver that reports counts beyond what its data structures
// hold or beyond what a walk can visit: the drive object the factory builds keeps to what
// the drive really has, and the walk over its namespaces stays within a few commands.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device/AddressableSpace.h"
#include "device/AddressableSpaceIterator.h"
#include "factory/StorageDeviceFactory.h"
#include "common/Status.h"
#include "nvme/NvmeModelDrives.h"
#include "TestMachine.h"

using namespace qel::zazorucore;
using namespace nvme_models;

namespace {

constexpr int kIdentify = 0x06;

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

std::vector<uint32_t> WalkedIds(StorageDevice& device) {
  std::vector<uint32_t> ids;
  const auto end = AddressableSpaceIterator::End(&device);
  for (AddressableSpaceIterator it(&device); it != end; ++it) ids.push_back((*it)->GetId());
  return ids;
}

size_t IdentifyCommands(const std::string& drive) {
  size_t n = 0;
  for (const Sent& s : Commands(drive)) n += s.opcode == kIdentify;
  return n;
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

// Up to 1024 ids every id is a space, as before; a drive that reports more has the spaces
// of its active and allocated namespace lists, found with two Identify commands.
TEST_F(HostileNvmeDrive, AHugeNamespaceCountWalksOnlyTheListedNamespaces) {
  SetDrive("other", "namespaces",
           sim::Json::array({{{"nsid", 1}, {"blocks", 4096}, {"controllers", {1}}},
                             {{"nsid", 70000}, {"blocks", 4096}, {"controllers", {1}}},
                             {{"nsid", 90000}, {"blocks", 4096}, {"controllers", sim::Json::array()}}}));
  struct Case {
    uint32_t nn;
    std::vector<uint32_t> walked;
  };
  const std::vector<uint32_t> listed = {1, 70000, 90000};
  for (const Case& c : {Case{0xFFFFFFFF, listed}, Case{100000, listed}, Case{1025, {1}}}) {
    SCOPED_TRACE(c.nn);
    SetDrive("other", "maxNamespaces", c.nn);
    std::shared_ptr<StorageDevice> device = Built("other");
    ASSERT_NE(device, nullptr);
    ClearCommands("other");
    EXPECT_EQ(WalkedIds(*device), c.walked);
    // One Identify Namespace per listed id; nothing for the ids between them.
    EXPECT_EQ(IdentifyCommands("other"), c.walked.size());
    // The attached namespaces have their blocks; the one attached to no controller is detached.
    if (c.walked.size() == 3) {
      uint64_t blocks = 0;
      EXPECT_EQ(device->GetAddressableSpaceById(70000, SilentLog)->GetBlockCount(&blocks, SilentLog), 0);
      EXPECT_EQ(blocks, 4096u);
      EXPECT_EQ(device->GetAddressableSpaceById(90000, SilentLog)->GetBlockCount(&blocks, SilentLog),
                STATUS_NAMESPACE_DETACHED);
    }
  }

  // A count the walk can visit whole keeps every id, with or without a namespace.
  SetDrive("other", "maxNamespaces", 1024);
  std::shared_ptr<StorageDevice> device = Built("other");
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->GetAddressableSpaceCount(), 1024);
  ClearCommands("other");
  EXPECT_EQ(WalkedIds(*device).size(), 1024u);
}

// A drive of revision 1.0 has no namespace list: a huge count shows its first ids.
TEST_F(HostileNvmeDrive, WithoutANamespaceListTheWalkStopsAtTheFirstIds) {
  SetDrive("other", "version", 0x00010000);
  SetDrive("other", "maxNamespaces", 0xFFFFFFFF);
  std::shared_ptr<StorageDevice> device = Built("other");
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->GetAddressableSpaceCount(), 1024);
  ClearCommands("other");
  const std::vector<uint32_t> walked = WalkedIds(*device);
  ASSERT_EQ(walked.size(), 1024u);
  EXPECT_EQ(walked.front(), 1u);
  EXPECT_EQ(walked.back(), 1024u);
  EXPECT_EQ(IdentifyCommands("other"), 1024u);
}
