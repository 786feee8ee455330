// Signed update files as downloaded: the walk over their chunks and the carried file name.
// Whatever the bytes, every recorded chunk lies inside the file and the name is read from
// inside its chunk.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "update/SignedBlobFormat.h"

using namespace qel::trestan;

namespace {

void CheckInside(const SignedBlobChunk& c, size_t size) {
  if (c.offset != 0 && uint64_t(c.offset) + c.length > size) __builtin_trap();
}

void Chunk(std::vector<uint8_t>& out, const char* tag, const std::string& data) {
  out.insert(out.end(), tag, tag + 4);
  ByteVector::AppendU32LE(out, uint32_t(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() % 2) out.push_back(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SignedBlobLayout layout;
  const SignedBlobWalk walk = WalkSignedBlob(data, size, layout);
  for (const SignedBlobChunk* c : {&layout.fileName, &layout.data, &layout.signature, &layout.certificate})
    CheckInside(*c, size);
  bool ended = false;
  const std::string name = SignedBlobFileName(data, layout, &ended);
  if (name.size() > layout.fileName.length) __builtin_trap();
  if (walk == SignedBlobWalk::Valid && (layout.version != 1 || !layout.data.seen())) __builtin_trap();
  (void)IsPlainFileName(name);
  return 0;
}

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  std::string version("\x01\0\0\0", 4);
  std::vector<std::vector<uint8_t>> seeds;
  std::vector<uint8_t> full = {'Q', 'E', 'L', 'B'};
  Chunk(full, "VERS", version);
  Chunk(full, "FNME", std::string("setup.exe\0", 10));
  Chunk(full, "DATA", "payload");
  Chunk(full, "SIGN", "signature bytes");
  Chunk(full, "CERT", "certificate");
  seeds.push_back(full);
  std::vector<uint8_t> odd = {'Q', 'E', 'L', 'B'};
  Chunk(odd, "FNME", std::string("..\\x.exe", 8));
  Chunk(odd, "XTRA", "skip");
  Chunk(odd, "VERS", "\x01");
  seeds.push_back(odd);
  int n = 0;
  for (const auto& seed : seeds)
    std::ofstream(dir / ("seed" + std::to_string(n++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
}
}  // namespace fuzzing
