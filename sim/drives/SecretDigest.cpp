#include "SecretDigest.h"

#include <openssl/evp.h>

#include "HexText.h"

namespace sim {

std::string SecretDigest(const std::string& driveId, const uint8_t* data, size_t length) {
  // Salted with the drive's id, so equal payloads of two drives differ on file.
  std::string input = "security-payload:" + driveId + ":";
  input.append(reinterpret_cast<const char*>(data), length);
  uint8_t out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(input.data(), input.size(), out, &n, EVP_sha256(), nullptr);
  return ToHex(out, n);
}

}  // namespace sim
