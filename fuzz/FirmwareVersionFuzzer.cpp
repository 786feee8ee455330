// Revision texts as drives, image files and the update server give them: normalising never
// reads outside the text, and the comparison is an order (irreflexive, antisymmetric,
// consistent with equality) over any two texts.
#include <cstdint>
#include <fstream>
#include <string>

#include "Harness.h"
#include "firmware/FirmwareVersion.h"

using qel::zazorucore::FirmwareVersion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Two texts: the bytes before the first NUL and those after it.
  const std::string all(reinterpret_cast<const char*>(data), size);
  const size_t cut = all.find('\0');
  const std::string first = all.substr(0, cut);
  const std::string second = cut == std::string::npos ? std::string() : all.substr(cut + 1);
  const FirmwareVersion a(first.c_str()), b(second.c_str());
  if (a < a || a > a || !(a == a)) __builtin_trap();
  const int relations = int(a < b) + int(a > b) + int(a == b);
  if (relations > 1) __builtin_trap();
  if ((a < b) != (b > a) || (a == b) != (b == a)) __builtin_trap();
  return 0;
}

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  const std::string seeds[] = {
      std::string("10.10\0" "10.2", 11), std::string("QS1R0100\0QS1R0101", 17), std::string("unknown\0Unavailable", 19),
      std::string("1.2.3a\0" "1.02.3", 13), std::string("SBR13000\0SBR12000", 17)};
  int n = 0;
  for (const std::string& s : seeds) std::ofstream(dir / ("seed" + std::to_string(n++)), std::ios::binary) << s;
}
}  // namespace fuzzing
