/*
 * Wraps a payload, a file name, a signature and a certificate into one signed blob. The signer's
 * name selects a .key and .pem pair; the key signs the payload with SHA-256, and the certificate
 * is added in DER form. The file name is not part of the signed data. An unreadable file or a
 * failed signature gives an empty vector.
 */
#include "SignedFiles.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>

#include "update/SignatureChecks.h"
#include "update/SignedBlob.h"

#ifndef FUZZ_CERTIFICATES
#error "FUZZ_CERTIFICATES names the folder of the test authority"
#endif

namespace fuzzing {

namespace {

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileClose {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileClose>;

File Open(const char* signer, const char* extension) {
  const std::string path = std::string(FUZZ_CERTIFICATES) + "/" + signer + extension;
  return File(std::fopen(path.c_str(), "rb"));
}

}  // namespace

std::vector<uint8_t> SignedFile(const std::string& payload, const char* fileName, const char* signer) {
  File keyFile = Open(signer, ".key"), certificateFile = Open(signer, ".pem");
  if (!keyFile || !certificateFile) return {};
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr),
                                                          EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_X509(certificateFile.get(), nullptr, nullptr, nullptr),
                                                          X509_free);
  if (!key || !certificate) return {};
  std::vector<uint8_t> signature;
  if (!qel::trestan::sign(payload.data(), int(payload.size()), EVP_sha256(), signature, key.get()).succeeded()) return {};
  unsigned char* der = nullptr;
  // Given a null pointer, i2d_X509 allocates the buffer itself, which is why OPENSSL_free must
  // release it.
  const int derLength = i2d_X509(certificate.get(), &der);
  if (derLength <= 0) return {};
  qel::trestan::SignedBlobWriter writer;
  writer.setData(payload.data(), payload.size());
  writer.setFileName(fileName);
  writer.setSignature(signature.data(), signature.size());
  writer.setCertificate(der, size_t(derLength));
  OPENSSL_free(der);
  return writer.toBytes();
}

}  // namespace fuzzing
