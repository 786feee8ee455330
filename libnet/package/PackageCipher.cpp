#include "package/PackageCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "LibNet.h"

namespace qel::libnet {
namespace {

std::mutex g_cipherMutex;
CipherBlock g_packageKey = kDefaultPackageKey;
CipherBlock g_packageIv = kDefaultPackageIv;

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

bool Run(bool encipher, const CipherBlock& key, const CipherBlock& iv, uint8_t* data, size_t length,
         size_t segment) {
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  if (!context) return false;
  const size_t whole = length - length % 16;
  uint8_t* start = data + (length - whole);
  const size_t step = segment == 0 ? whole : segment;
  for (size_t at = 0; at < whole; at += step) {
    const size_t count = std::min(step, whole - at);
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
      return false;
    // The chain goes on across updates; pieces keep each length inside an int.
    constexpr size_t kPiece = size_t{1} << 20;
    for (size_t done = 0; done < count; done += kPiece) {
      int produced = 0;
      const int piece = static_cast<int>(std::min(kPiece, count - done));
      if (EVP_CipherUpdate(context.get(), start + at + done, &produced, start + at + done, piece) != 1) return false;
    }
  }
  return true;
}

}  // namespace

bool EncipherSegments(const CipherBlock& key, const CipherBlock& iv, uint8_t* data, size_t length, size_t segment) {
  return Run(true, key, iv, data, length, segment);
}

bool DecipherSegments(const CipherBlock& key, const CipherBlock& iv, uint8_t* data, size_t length, size_t segment) {
  return Run(false, key, iv, data, length, segment);
}

CipherBlock PackageKey() {
  std::lock_guard lock(g_cipherMutex);
  return g_packageKey;
}

CipherBlock PackageIv() {
  std::lock_guard lock(g_cipherMutex);
  return g_packageIv;
}

}  // namespace qel::libnet

extern "C" void LibPkg_setCipher(const unsigned char* key, const unsigned char* iv) {
  using namespace qel::libnet;
  std::lock_guard lock(g_cipherMutex);
  g_packageKey = kDefaultPackageKey;
  g_packageIv = kDefaultPackageIv;
  if (key) std::copy(key, key + 16, g_packageKey.begin());
  if (iv) std::copy(iv, iv + 16, g_packageIv.begin());
}
