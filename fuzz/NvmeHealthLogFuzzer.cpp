// NVMe health log pages from a drive: the SMART / Health Information page in both of its
// decodings and the maker's vendor logs, and the health figures read out of the records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "nvme/NvmeHealthLog.h"
#include "smart/SmartAttributeList.h"

using namespace qel::zazorucore;

namespace {

struct Decoder {
  int (*decode)(std::vector<SmartAttributeRecord>&, const uint8_t*);
  size_t pageSize;
};
const Decoder kDecoders[] = {{DecodeSmartHealthStandard, 512},
                             {DecodeSmartHealthExtended, 512},
                             {DecodeVendorLogCA, 124},
                             {DecodeVendorLogC0, 16}};

}  // namespace

namespace fuzzing {

void WriteSeeds(const std::filesystem::path& dir) {
  UseFixtureMachine("nvme");
  for (const char* drive : {"nvme0", "nvme1", "nvme2", "nvme3"}) {
    // Get Log Page 02h, 512 bytes (NUMDL = 127).
    const uint32_t getLog[16] = {0x02, 0xFFFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0, (127u << 16) | 0x02};
    const std::vector<uint8_t> page = NvmeAdmin(drive, getLog, 512);
    if (page.empty()) continue;
    for (uint8_t choice = 0; choice < 4; ++choice) {
      std::vector<uint8_t> seed{choice};
      seed.insert(seed.end(), page.begin(), page.begin() + std::min(page.size(), kDecoders[choice].pageSize));
      WriteSeed(dir, std::string(drive) + "-" + std::to_string(choice), seed);
    }
  }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Decoder& d = kDecoders[data[0] % 4];
  // Exactly the page, on the heap, so a read past it is caught.
  std::vector<uint8_t> page(d.pageSize);
  std::memcpy(page.data(), data + 1, std::min(size - 1, page.size()));
  std::vector<SmartAttributeRecord> records;
  d.decode(records, page.data());
  using namespace SmartAttributeList;
  int v;
  for (auto get : {GetLifeLeft, GetTemperature, GetWarrantyExpired, GetInterfaceErrorCount, GetUnsafeShutdownCount,
                   GetSpareBelowThreshold, GetTemperatureCritical, GetReliabilityDegraded, GetReadOnlyMode})
    get(records, &v);
  uint64_t high, low;
  if (size >= 17) {
    std::memcpy(&high, data + 1, 8);
    std::memcpy(&low, data + 9, 8);
    Uint128ToDecimal(high, low);
  }
  return 0;
}
