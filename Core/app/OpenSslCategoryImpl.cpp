#include "app/OpenSslCategoryImpl.h"

#include <openssl/crypto.h>
#include <openssl/err.h>

#include <cstdint>

#include "app/ErrorCategories.h"

namespace qel::trestan {

namespace {
constinit const OpenSslCategoryImpl kInstance;
}

const ErrorCategory& OpenSslCategory() { return kInstance; }

const char* OpenSslCategoryImpl::name() const { return "openssl"; }

QString OpenSslCategoryImpl::message(int code) const {
  // The reason texts are loaded only on request; until something else in the process has
  // done so every lookup would be empty. Runs once, thread-safe.
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  // The code carries OpenSSL's 32-bit packed value; keep its top bit from spreading.
  const unsigned long packed = static_cast<uint32_t>(code);
  const char* text = ERR_reason_error_string(packed);
  return text ? QString::fromUtf8(text) : QString();
}

}  // namespace qel::trestan
