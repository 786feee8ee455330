// Firmware image files of every family: each parser the drive classes hand out reads the
// version and prepares the image for download, in both of its forms.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImageGenerator.h"
#include "firmware/FirmwareVersion.h"
#include "FuzzedDrive.h"
#include "Harness.h"

using namespace qel::zazorucore;

namespace {

// Every parser of the program, as the factory and the NVMe sets hand them out.
const std::vector<FirmwareFileParser*>& Parsers() {
  static const std::vector<FirmwareFileParser*> parsers = [] {
    static std::vector<std::shared_ptr<AtaFirmwareFileParser>> sata;
    std::vector<FirmwareFileParser*> all;
    for (int type = 0; type <= 10; ++type) {
      sata.push_back(CreateAtaFirmwareFileParser(type));
      all.push_back(sata.back().get());
    }
    all.push_back(GetNullFirmwareFileParser());
    all.push_back(GetNVMeFirmwareFileParser());
    all.push_back(GetUsbBridgeFirmwareFileParser());
    for (const NVMeFirmwareFileParserSet* set : {&GetStorNVMeFirmwareFileParsers(), &GetQelNVMeFirmwareFileParsers()})
      for (FirmwareFileParser* p : {set->htzi255_73SM, set->htzi255_73BE, set->enhe, set->hs755_TSAE, set->hs755_TOAE,
                                    set->vb4_TZAEU8, set->rb8_TZAE, set->qb3_EUHE, set->qb3_ELHE, set->qb85h_EMHE,
                                    set->tb3h_E8HE, set->qn2, set->qn7, set->qn4})
        all.push_back(p);
    return all;
  }();
  return parsers;
}

void Parse(FirmwareFileParser* parser, const uint8_t* image, size_t size) {
  std::string version;
  if (parser->GetVersion(size ? image : nullptr, static_cast<int>(size), &version, fuzzing::FormattingLog) == 0) {
    // The image's version is compared with the drive's revision (here: the image's first bytes).
    const FirmwareVersion fromImage(version.c_str());
    const FirmwareVersion fromDrive(std::string(reinterpret_cast<const char*>(image), std::min<size_t>(size, 8)).c_str());
    (void)(fromImage < fromDrive), (void)(fromImage > fromDrive), (void)(fromImage == fromDrive);
  }

  // The heap form: a buffer of exactly the file's size, which the parser may grow.
  uint8_t* heap = static_cast<uint8_t*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(heap, image, size);
  uint32_t heapSize = static_cast<uint32_t>(size);
  parser->PreProcess(&heap, &heapSize, nullptr, fuzzing::FormattingLog);
  if (heap && heapSize) (void)*(volatile uint8_t*)&heap[heapSize - 1];  // the whole result must be readable
  std::free(heap);

  std::vector<uint8_t> vector(image, image + size);
  parser->PreProcess(vector, nullptr, fuzzing::FormattingLog);
}

}  // namespace

namespace fuzzing {

void WriteSeeds(const std::filesystem::path& dir) {
  using namespace firmware_images;
  const auto& parsers = Parsers();
  // Every parser starts from the smallest image; each family's image goes to the first
  // parser that reads its version.
  const std::vector<uint8_t> smallest = MakeImage(Family::UQ6J, ShortestValidSize(Family::UQ6J));
  for (size_t i = 0; i < parsers.size(); ++i) {
    std::vector<uint8_t> seed{static_cast<uint8_t>(i)};
    seed.insert(seed.end(), smallest.begin(), smallest.end());
    WriteSeed(dir, "parser-" + std::to_string(i), seed);
  }
  for (Family family : AllFamilies()) {
    // Footer families have no shortest size: any body before the footer will do.
    const size_t size = UsesFooter(family) ? 512 : ShortestValidSize(family);
    const std::vector<uint8_t> image = MakeImage(family, size);
    for (size_t i = 0; i < parsers.size(); ++i) {
      std::string version;
      if (parsers[i]->GetVersion(image.data(), static_cast<int>(image.size()), &version, SilentLog) != 0) continue;
      std::vector<uint8_t> seed{static_cast<uint8_t>(i)};
      seed.insert(seed.end(), image.begin(), image.end());
      WriteSeed(dir, std::string(NameOf(family)) + "-" + std::to_string(i), seed);
      break;
    }
  }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto& parsers = Parsers();
  Parse(parsers[data[0] % parsers.size()], data + 1, size - 1);
  return 0;
}
