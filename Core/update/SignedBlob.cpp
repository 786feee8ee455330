/*
 * Turns the container of a signed update file into located parts, and separate parts back into a
 * container. The parser leaves the walking to WalkSignedBlob and maps its verdict to an error,
 * while the writer keeps its own copies of the parts and lays them out when toBytes() is called.
 * Neither side checks the signature.
 */
#include "update/SignedBlob.h"

#include "app/CoreLog.h"
#include "app/ErrorCategories.h"

namespace qel::trestan {

namespace {

constexpr int kInvalidFile = 36;

void LogChunk(const char tag[4], uint32_t length) { logDebug("Found chunk %.4s, len:%u\n", tag, length); }

void AppendChunk(std::vector<uint8_t>& out, const char tag[4], const uint8_t* bytes, size_t length) {
  out.insert(out.end(), tag, tag + 4);
  ByteVector::AppendU32LE(out, uint32_t(length));
  out.insert(out.end(), bytes, bytes + length);
  // The length field holds the unpadded length: 7 data bytes are written as length 7 plus one
  // zero, 16 bytes with the header.
  if (length % 2) out.push_back(0);
}

std::vector<uint8_t> Bytes(const void* bytes, size_t length) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  return std::vector<uint8_t>(p, p + length);
}

}  // namespace

ErrorCondition QelSignedBlobParser::parse() {
  // A certificate kept from an earlier parse would make the walk report a second one.
  m_layout = SignedBlobLayout{};
  switch (WalkSignedBlob(m_bytes, m_size, m_layout, LogChunk)) {
    case SignedBlobWalk::Valid:
      return noError();
    case SignedBlobWalk::TwoCertificates:
      logError("blob contains more than one certificate\n");
      break;
    case SignedBlobWalk::Invalid:
      break;
  }
  return ErrorCondition(kInvalidFile, TrestanCategory());
}

void SignedBlobWriter::setData(const void* bytes, size_t length) { m_data = Bytes(bytes, length); }
void SignedBlobWriter::setFileName(const char* name) { m_fileName = name ? name : ""; }
void SignedBlobWriter::setSignature(const void* bytes, size_t length) { m_signature = Bytes(bytes, length); }
void SignedBlobWriter::setCertificate(const void* bytes, size_t length) { m_certificate = Bytes(bytes, length); }

std::vector<uint8_t> SignedBlobWriter::toBytes() const {
  std::vector<uint8_t> out = {'Q', 'E', 'L', 'B'};
  std::vector<uint8_t> version;
  ByteVector::AppendU32LE(version, 1);
  AppendChunk(out, "VERS", version.data(), version.size());
  std::vector<uint8_t> name(m_fileName.begin(), m_fileName.end());
  // The NUL counts in the chunk's length, so even an empty name is seen by the walk. An empty
  // payload or signature is not, and parse() refuses such a file.
  name.push_back(0);
  AppendChunk(out, "FNME", name.data(), name.size());
  AppendChunk(out, "DATA", m_data.data(), m_data.size());
  AppendChunk(out, "SIGN", m_signature.data(), m_signature.size());
  AppendChunk(out, "CERT", m_certificate.data(), m_certificate.size());
  return out;
}

}  // namespace qel::trestan
