#pragma once
// The checks a downloaded signed update file passes before its payload is used, and the
// signing side that makes the SIGN and CERT chunks (used by whoever publishes files; the
// program itself only checks). SHA-256 digests; the key type is the certificate's.
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/ErrorCondition.h"

namespace qel::trestan {

// The program's trusted root, compiled in.
inline constexpr const char* kTrustedRootResource = ":/trusted_certs/QELSelfSign.cer";

// Checks a signed update file against the trusted root: container (36 "Invalid file"),
// exactly one certificate (36), the certificate's chain to the root with its validity
// period, issuer and key usage (38 "The downloaded file failed security checks"), then the
// signature over the payload (OpenSSL's error). The carried file name must be a plain name
// ending in its NUL (36). On success fills fileName and payload; on failure leaves both.
ErrorCondition checkDownloadedBlob(const char* bytes, int length, QString* fileName, std::vector<uint8_t>* payload);

ErrorCondition verify(const char* data, int length, const EVP_MD* digest, const std::vector<uint8_t>& signature,
                      EVP_PKEY* key);
ErrorCondition sign(const char* data, int length, const EVP_MD* digest, std::vector<uint8_t>& signature,
                    EVP_PKEY* key);

std::shared_ptr<PKCS12> loadPkcs12(const char* path, ErrorCondition* error);
std::shared_ptr<EVP_PKEY> getPrivateKey(PKCS12* p12, const char* password, ErrorCondition* error);
std::shared_ptr<X509> getCertificate(PKCS12* p12, const char* password, ErrorCondition* error);

}  // namespace qel::trestan
