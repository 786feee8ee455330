// Identify Controller and Identify Namespace data from a drive: the printer of every
// field, with each of its tables, and the field accessors.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "device/LbaFormat.h"
#include "factory/StorageDeviceFactory.h"
#include "nvme/NvmeFormatter.h"
#include "nvme/NvmeIdentify.h"
#include "nvme/NvmeIdentifyNamespace.h"

using namespace qel::zazorucore;

namespace {

// What the program asks the printer for: the drive's own VER, or one of the selectors.
constexpr int kVersionChoices[] = {-1, 0, NVME_FORMAT_BASE_1_0, NVME_FORMAT_EXTENDED_1_2};

void Controller(const uint8_t* id, uint8_t choice) {
  std::list<std::string> lines;
  FormatIdentifyController(id, lines, fuzzing::FormattingLog, kVersionChoices[choice % 4]);
  uint32_t ver;
  std::memcpy(&ver, id + 80, 4);
  NvmeFormatSelectorForVersion(ver);
  using namespace NvmeIdentify;
  GetNamespaceCount(id);
  IsNamespaceManagementSupported(id);
  IsCryptoEraseSupported(id);
  uint64_t high;
  GetTotalNvmCapacity(id, &high);
  GetUnallocatedNvmCapacity(id, &high);
  const uint32_t states = GetPowerStateCount(id);
  for (uint32_t i = 0; i <= states; ++i)
    if (const uint8_t* d = GetPowerStateDescriptor(id, i)) (void)*(volatile const uint8_t*)(d + 31);
  StorageDeviceFactory::DeviceInfoFromIdentifyController(id);
  char serial[21], model[41], firmware[9];
  GetSerialNumber(id, serial);
  GetModelNumber(id, model);
  GetFirmwareRevision(id, firmware);
  // Each text must end inside its buffer.
  volatile size_t lengths = std::strlen(serial) + std::strlen(model) + std::strlen(firmware);
  (void)lengths;
}

void Namespace(const uint8_t* id) {
  using namespace NvmeIdentifyNamespace;
  GetSize(id);
  GetUtilization(id);
  const uint32_t count = GetLbaFormatCount(id);
  GetCurrentLbaFormat(id);
  for (int i = -1; i <= static_cast<int>(count) + 1 && i < 20; ++i) {
    LbaFormat f;
    GetLbaFormat(id, i, &f);
  }
  GetEui64(id);
  GetNguidHigh(id);
  GetNguidLow(id);
}

}  // namespace

namespace fuzzing {

void WriteSeeds(const std::filesystem::path& dir) {
  UseFixtureMachine("nvme");
  for (const char* drive : {"nvme0", "nvme1", "nvme2", "nvme3"}) {
    const uint32_t controller[16] = {0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const uint32_t ns[16] = {0x06, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> c = NvmeAdmin(drive, controller, NVME_IDENTIFY_SIZE);
    std::vector<uint8_t> n = NvmeAdmin(drive, ns, NVME_IDENTIFY_SIZE);
    if (c.size() != NVME_IDENTIFY_SIZE) continue;
    n.resize(NVME_IDENTIFY_SIZE);
    for (uint8_t choice = 0; choice < 4; ++choice) {
      std::vector<uint8_t> seed{choice};
      seed.insert(seed.end(), c.begin(), c.end());
      seed.insert(seed.end(), n.begin(), n.end());
      WriteSeed(dir, std::string(drive) + "-" + std::to_string(choice), seed);
    }
  }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Whole pages, as the drive classes read them; a short answer leaves zeros.
  std::vector<uint8_t> controller(NVME_IDENTIFY_SIZE), ns(NVME_IDENTIFY_SIZE);
  const size_t body = size - 1;
  std::memcpy(controller.data(), data + 1, std::min(body, controller.size()));
  if (body > NVME_IDENTIFY_SIZE) std::memcpy(ns.data(), data + 1 + NVME_IDENTIFY_SIZE, std::min(body - NVME_IDENTIFY_SIZE, ns.size()));
  Controller(controller.data(), data[0]);
  Namespace(ns.data());
  return 0;
}
