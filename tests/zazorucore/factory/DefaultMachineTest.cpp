// The default machine as a user first sees it through the device core: each drive is as
// large as its model says, NVMe namespaces are used as their volumes are, and the host
// memory buffer display has a drive to show.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Machine.h"
#include "common/Status.h"
#include "device/AddressableSpace.h"
#include "device/HmbInfo.h"
#include "factory/StorageDeviceFactory.h"
#include "TestMachine.h"

namespace {

using namespace qel::zazorucore;

// The size a model name promises ("QEL QN7 512GB"), in bytes; 0 when it names none.
uint64_t PromisedBytes(const std::string& model) {
  std::smatch m;
  if (!std::regex_search(model, m, std::regex("(\\d+)\\s*(GB|TB)\\b"))) return 0;
  return std::stoull(m[1]) * (m[2] == "TB" ? 1000000000000ull : 1000000000ull);
}

TEST(DefaultMachine, DrivesAreAsLargeAsTheirModelsSayAndShowTheirUse) {
  testing_support::TestMachine tm(sim::Machine::DefaultDescription());
  int sized = 0, used = 0, withHmb = 0;
  for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    if (it.GetStorageDevice(device, SilentLog) != STATUS_SUCCESS || !device) continue;
    PropertyMap properties;
    if (device->GetProperties(&properties, SilentLog) != STATUS_SUCCESS) continue;
    const std::string model = properties[PROPERTY_MODEL_NUMBER];
    SCOPED_TRACE(model);
    uint64_t bytes = 0;
    const uint64_t promised = PromisedBytes(model);
    if (promised && device->GetTotalCapacity(&bytes, SilentLog) == STATUS_SUCCESS) {
      // Within a few percent: makers count a little over the round number.
      EXPECT_GE(bytes, promised);
      EXPECT_LT(bytes, promised + promised / 20);
      ++sized;
    }
    if (device->GetProtocol() != 2) continue;
    for (int i = 0; i < device->GetAddressableSpaceCount(); ++i) {
      AddressableSpace* space = device->GetAddressableSpace(i, SilentLog);
      uint64_t blocks = 0;
      if (space && space->GetUtilization(&blocks, SilentLog) == STATUS_SUCCESS && blocks > 0) ++used;
    }
    HmbInfo hmb;
    if (device->GetHMBState(&hmb, SilentLog) == STATUS_SUCCESS && hmb.preferredSize > 0 && hmb.featureValue > 0)
      ++withHmb;
  }
  EXPECT_GT(sized, 20);
  EXPECT_GE(used, 3);  // the HS770's two namespaces with files, and the QN7's
  EXPECT_GE(withHmb, 1);
}

}  // namespace
