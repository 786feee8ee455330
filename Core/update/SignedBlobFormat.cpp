/*
 * Locates the chunks of a signed update file and judges the file name it carries. The walk records
 * offsets and lengths in a SignedBlobLayout, which SignedBlobFileName then reads against the same
 * bytes; IsPlainFileName works on the resulting text alone. The walk adds to whatever the layout
 * already holds, so each file needs a fresh one.
 */
#include "update/SignedBlobFormat.h"

#include <cctype>
#include <cstring>

namespace qel::trestan {

namespace {

constexpr size_t kHeaderSize = 8;
constexpr char kMagic[4] = {'Q', 'E', 'L', 'B'};

uint32_t ReadU32LE(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool TagIs(const uint8_t* tag, const char* name) { return std::memcmp(tag, name, 4) == 0; }

}  // namespace

SignedBlobWalk WalkSignedBlob(const uint8_t* file, size_t size, SignedBlobLayout& layout, SignedBlobChunkLog log) {
  if (size < 4 || std::memcmp(file, kMagic, 4) != 0) return SignedBlobWalk::Invalid;
  // Offsets are 32-bit in the format: a larger file can only be walked over its first 4 GiB.
  // All arithmetic below is in 64 bits, so no length near 2^32 wraps around.
  const uint64_t end = size;
  uint64_t header = 4;
  // This keeps the 8 header bytes inside the file and asks for at least one byte after them. An
  // empty CERT chunk at the very end, as the writer makes without a certificate, is therefore not
  // read.
  while (header + kHeaderSize < end) {
    const uint8_t* tag = file + header;
    const uint32_t length = ReadU32LE(file + header + 4);
    const uint64_t dataOffset = header + kHeaderSize;
    if (log) log(reinterpret_cast<const char*>(tag), length);
    // Leaving the loop does not by itself refuse the file: the verdict below rests on the chunks
    // recorded so far.
    if (dataOffset + length > end || dataOffset > UINT32_MAX) break;
    const SignedBlobChunk chunk{uint32_t(dataOffset), length};
    if (TagIs(tag, "VERS")) {
      layout.version = length >= 4 ? ReadU32LE(file + dataOffset) : 0;
    } else if (TagIs(tag, "FNME")) {
      layout.fileName = chunk;
    } else if (TagIs(tag, "DATA")) {
      layout.data = chunk;
    } else if (TagIs(tag, "SIGN")) {
      layout.signature = chunk;
    } else if (TagIs(tag, "CERT")) {
      // An empty CERT does not count as seen, so a real one may follow it. After a real one, a
      // further CERT that is read ends the walk, even an empty one.
      if (layout.certificate.seen()) return SignedBlobWalk::TwoCertificates;
      layout.certificate = chunk;
    }
    // Steps over the padding byte: data at 12 with length 7 gives 20, and with length 6 gives 18.
    header = (dataOffset + length + 1) & ~uint64_t(1);
  }
  return layout.version == 1 && layout.fileName.seen() && layout.data.seen() && layout.signature.seen()
             ? SignedBlobWalk::Valid
             : SignedBlobWalk::Invalid;
}

std::string SignedBlobFileName(const uint8_t* file, const SignedBlobLayout& layout, bool* nameEnded) {
  const char* begin = reinterpret_cast<const char*>(file) + layout.fileName.offset;
  const void* nul = layout.fileName.seen() ? std::memchr(begin, 0, layout.fileName.length) : nullptr;
  if (nameEnded) *nameEnded = nul != nullptr;
  if (!layout.fileName.seen()) return {};
  return std::string(begin, nul ? static_cast<const char*>(nul) : begin + layout.fileName.length);
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The bytes must be unsigned: as negative chars, the bytes of UTF-8 letters would fall below
  // 0x20 and be refused.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || std::strchr("/\\:*?\"<>|", c)) return false;
  // Windows drops a trailing dot or blank, so the file made would carry another name.
  if (name.back() == '.' || name.back() == ' ') return false;
  // The device names open the device whatever extension follows ("CON.txt" too).
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  // Windows ignores case in device names, so "nul .txt" becomes "NUL" here and is refused.
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* device : kDevices)
    if (stem == device) return false;
  // Just one digit makes a device: "com1.log" is refused, "COM10" passes.
  if (stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9')
    return false;
  return true;
}

namespace ByteVector {
void AppendU32LE(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(value >> shift));
}
}  // namespace ByteVector

}  // namespace qel::trestan
