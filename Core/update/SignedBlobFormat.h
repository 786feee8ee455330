#pragma once
// The signed update file, without Qt: where its chunks lie, and the bytes of a new one.
//
//   "QELB", then chunks: tag (4 ASCII bytes), length L (u32 little-endian), L data bytes,
//   one zero byte when L is odd, so that every chunk header starts at an even offset.
//   VERS (u32 format version, 1), FNME (file name and its NUL), DATA (payload),
//   SIGN (signature over DATA), CERT (signer certificate, DER; at most one).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qel::trestan {

// One chunk found in a file: where its data starts (from the start of the file) and how
// long it is. Both 0 until the chunk is seen; the first chunk's data starts at 12, so a
// real chunk never has offset 0.
struct SignedBlobChunk {
  uint32_t offset = 0;
  uint32_t length = 0;
  bool seen() const { return offset != 0 && length != 0; }
};

struct SignedBlobLayout {
  uint32_t version = 0;
  SignedBlobChunk fileName, data, signature, certificate;
};

enum class SignedBlobWalk {
  Valid,             // magic, VERS 1, FNME, DATA and SIGN present
  Invalid,           // anything else
  TwoCertificates,   // a second CERT of nonzero length: invalid whatever else it holds
};

// Receives one line per chunk header read ("Found chunk ...").
using SignedBlobChunkLog = void (*)(const char tag[4], uint32_t length);

// Walks the chunks of size bytes at file once, in place; reads nothing outside them. A
// chunk whose data would run past the end ends the walk unrecorded; so does a next header
// whose data would start at or past the end. Tags other than the five are skipped; a later
// chunk of a tag replaces an earlier one. A VERS chunk shorter than its 4 bytes holds no
// version. layout keeps what was recorded, also when the walk ends invalid.
SignedBlobWalk WalkSignedBlob(const uint8_t* file, size_t size, SignedBlobLayout& layout,
                              SignedBlobChunkLog log = nullptr);

// The file name the FNME chunk holds: its bytes up to the first NUL inside the chunk.
// nameEnded tells whether the chunk held that NUL (the writer always writes it).
std::string SignedBlobFileName(const uint8_t* file, const SignedBlobLayout& layout, bool* nameEnded = nullptr);

// Whether a carried file name may be used as the name of a file in a folder the program
// chooses: not empty, not "." or "..", no folder separator, drive colon, wildcard or other
// character Windows refuses, no control byte, no trailing dot or blank (Windows drops them)
// and no device name (CON, NUL, COM1, ...), which Windows opens as the device.
bool IsPlainFileName(const std::string& name);

namespace ByteVector {
void AppendU32LE(std::vector<uint8_t>& bytes, uint32_t value);
}

}  // namespace qel::trestan
