#include "update/SignatureChecks.h"

#include <openssl/err.h>
#include <openssl/x509v3.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "update/SignedBlob.h"

namespace qel::trestan {

namespace {

constexpr int kInvalidFile = 36;
constexpr int kFailedSecurityChecks = 38;


// The first error of the thread's queue (the queue is then emptied), as a code of the
// OpenSSL category; never 0, so that a failure never reads as success.
ErrorCondition TakeOpenSslError() {
  unsigned long packed = ERR_get_error();
  ERR_clear_error();
  if (packed == 0) packed = ERR_PACK(ERR_LIB_NONE, 0, ERR_R_INTERNAL_ERROR);
  return ErrorCondition(static_cast<int32_t>(static_cast<uint32_t>(packed)), OpenSslCategory());
}

QByteArray Message(const ErrorCondition& e) { return e.message().toUtf8(); }

struct X509Free { void operator()(X509* x) const { X509_free(x); } };
struct StoreFree { void operator()(X509_STORE* s) const { X509_STORE_free(s); } };
struct StoreCtxFree { void operator()(X509_STORE_CTX* c) const { X509_STORE_CTX_free(c); } };
struct MdCtxFree { void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); } };
using X509Ptr = std::unique_ptr<X509, X509Free>;

X509Ptr DecodeCertificate(const uint8_t* der, size_t length) {
  const unsigned char* p = der;
  return X509Ptr(d2i_X509(nullptr, &p, long(length)));
}

// Whether the signer may sign files: it chains to the root (signatures, issuer names,
// validity periods, the root's basic constraints and key usage as OpenSSL checks them), and
// its own key usage, where it states one, covers digital signatures (and code signing,
// where it states extended usage).
bool SignerIsTrusted(X509* signer, X509* root, int* reason) {
  std::unique_ptr<X509_STORE, StoreFree> store(X509_STORE_new());
  std::unique_ptr<X509_STORE_CTX, StoreCtxFree> ctx(X509_STORE_CTX_new());
  *reason = X509_V_ERR_UNSPECIFIED;
  if (!store || !ctx || X509_STORE_add_cert(store.get(), root) != 1) return false;
  if (X509_STORE_CTX_init(ctx.get(), store.get(), signer, nullptr) != 1) return false;
  // Only the root is trusted; the file brings no other certificate along.
  const int verified = X509_verify_cert(ctx.get());
  *reason = X509_STORE_CTX_get_error(ctx.get());
  if (verified != 1) return false;
  // A chain of one (the root itself as signer) is a root key used for signing files.
  if (X509_cmp(signer, root) == 0) {
    *reason = X509_V_ERR_INVALID_PURPOSE;
    return false;
  }
  const uint32_t flags = X509_get_extension_flags(signer);
  if ((flags & EXFLAG_KUSAGE) && !(X509_get_key_usage(signer) & KU_DIGITAL_SIGNATURE)) {
    *reason = X509_V_ERR_KEYUSAGE_NO_DIGITAL_SIGNATURE;
    return false;
  }
  if ((flags & EXFLAG_XKUSAGE) && !(X509_get_extended_key_usage(signer) & XKU_CODE_SIGN)) {
    *reason = X509_V_ERR_INVALID_PURPOSE;
    return false;
  }
  return true;
}

template <typename Init, typename Update, typename Final>
ErrorCondition DigestSteps(const char* function, Init init, Update update, Final finish, const char* initText,
                           const char* updateText, const char* finalText) {
  ERR_clear_error();
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  auto fail = [&](const char* step) {
    const ErrorCondition e = TakeOpenSslError();
    logError("%s%s%s\n", function, step, Message(e).constData());
    return e;
  };
  if (!ctx) return fail("(): EVP_MD_CTX_create() failed: ");
  if (init(ctx.get()) != 1) return fail(initText);
  if (update(ctx.get()) != 1) return fail(updateText);
  if (finish(ctx.get()) != 1) return fail(finalText);
  return noError();
}

}  // namespace

ErrorCondition verify(const char* data, int length, const EVP_MD* digest, const std::vector<uint8_t>& signature,
                      EVP_PKEY* key) {
  return DigestSteps(
      "verify", [&](EVP_MD_CTX* c) { return EVP_DigestVerifyInit(c, nullptr, digest, nullptr, key); },
      [&](EVP_MD_CTX* c) { return EVP_DigestVerifyUpdate(c, data, size_t(length < 0 ? 0 : length)); },
      [&](EVP_MD_CTX* c) { return EVP_DigestVerifyFinal(c, signature.data(), signature.size()); },
      "(): EVP_DigestVerifyInit() failed: ", "(): EVP_DigestVerifyUpdate() failed: ",
      "(): EVP_DigestVerifyFinal() failed: ");
}

ErrorCondition sign(const char* data, int length, const EVP_MD* digest, std::vector<uint8_t>& signature,
                    EVP_PKEY* key) {
  return DigestSteps(
      "sign", [&](EVP_MD_CTX* c) { return EVP_DigestSignInit(c, nullptr, digest, nullptr, key); },
      [&](EVP_MD_CTX* c) { return EVP_DigestSignUpdate(c, data, size_t(length < 0 ? 0 : length)); },
      [&](EVP_MD_CTX* c) {
        size_t size = 0;
        if (EVP_DigestSignFinal(c, nullptr, &size) != 1) return 0;
        signature.assign(size, 0);
        if (EVP_DigestSignFinal(c, signature.data(), &size) != 1) return 0;
        signature.resize(size);  // ECDSA signatures can come out shorter than the bound
        return 1;
      },
      "(): EVP_DigestSignInit() failed: ", "(): EVP_DigestSignUpdate() failed: ", "(): EVP_DigestSignFinal() failed: ");
}

ErrorCondition checkDownloadedBlob(const char* bytes, int length, QString* fileName, std::vector<uint8_t>* payload) {
  if (!bytes || length < 0) return appError(kInvalidFile);
  const auto* file = reinterpret_cast<const uint8_t*>(bytes);
  QelSignedBlobParser parser(file, uint32_t(length));
  if (const ErrorCondition parsed = parser.parse(); !parsed.succeeded()) return parsed;
  if (parser.version() != 1 || parser.certificateCount() != 1) {
    logError("Downloaded blob is version %u, with %d certificates\n", parser.version(), parser.certificateCount());
    return appError(kInvalidFile);
  }
  // The name is not covered by the signature: nothing is saved or started under it, and it
  // reaches the log only as a plain name, ended by its NUL inside its chunk.
  bool nameEnded = false;
  const std::string name = parser.fileNameText(&nameEnded);
  if (!nameEnded || !IsPlainFileName(name)) {
    logError("Downloaded blob carries no plain file name\n");
    return appError(kInvalidFile);
  }

  ERR_clear_error();
  X509Ptr signer = DecodeCertificate(parser.certificate(0), parser.certificateSize(0));
  if (!signer) {
    const ErrorCondition e = TakeOpenSslError();
    logError("failed to extract certificate: %d\n", e.code);
    return appError(kFailedSecurityChecks);
  }

  QFile rootFile(kTrustedRootResource);
  QByteArray rootBytes;
  if (rootFile.open(QIODevice::ReadOnly)) rootBytes = rootFile.readAll();
  X509Ptr root = DecodeCertificate(reinterpret_cast<const uint8_t*>(rootBytes.constData()), size_t(rootBytes.size()));
  if (!root) {
    const ErrorCondition e = TakeOpenSslError();
    logError("Failed to extract trusted root: %s\n", Message(e).constData());
    return e;
  }

  int reason = 0;
  if (!SignerIsTrusted(signer.get(), root.get(), &reason)) {
    logError("Downloaded file is not from a trusted source: %d\n", reason);
    ERR_clear_error();
    return appError(kFailedSecurityChecks);
  }

  EVP_PKEY* key = X509_get0_pubkey(signer.get());
  if (!key) {
    logError("Downloaded file is not from a trusted source: %d\n", 0);
    return appError(kFailedSecurityChecks);
  }
  const std::vector<uint8_t> signature(parser.signature(), parser.signature() + parser.signatureSize());
  const ErrorCondition verified =
      verify(reinterpret_cast<const char*>(parser.data()), int(parser.dataSize()), EVP_sha256(), signature, key);
  if (!verified.succeeded()) {
    logError("Signature validation failed: %s\n", Message(verified).constData());
    // OpenSSL's own error of the failed step; never 0, also when OpenSSL queued none.
    return verified;
  }
  if (fileName) *fileName = QString::fromUtf8(name.data(), qsizetype(name.size()));
  if (payload) payload->assign(parser.data(), parser.data() + parser.dataSize());
  return noError();
}

std::shared_ptr<PKCS12> loadPkcs12(const char* path, ErrorCondition* error) {
  ERR_clear_error();
  FILE* f = std::fopen(path, "rb");
  if (!f) {
    const int number = errno;
    if (error) *error = ErrorCondition(number, GenericCategory());
    logError("loadPkcs12(): fopen(%s) failed: %s\n", path, std::strerror(number));
    return nullptr;
  }
  PKCS12* p12 = d2i_PKCS12_fp(f, nullptr);
  std::fclose(f);
  if (!p12) {
    const ErrorCondition e = TakeOpenSslError();
    if (error) *error = e;
    logError("loadPkcs12(): d2i_pkcs12_fp(%s) failed: %s\n", path, Message(e).constData());
    return nullptr;
  }
  if (error) *error = noError();
  return std::shared_ptr<PKCS12>(p12, PKCS12_free);
}

namespace {

bool ParsePkcs12(const char* function, PKCS12* p12, const char* password, ErrorCondition* error, EVP_PKEY** key,
                 X509** cert) {
  ERR_clear_error();
  STACK_OF(X509)* extra = nullptr;
  if (!p12 || PKCS12_parse(p12, password, key, cert, &extra) != 1) {
    const ErrorCondition e = TakeOpenSslError();
    if (error) *error = e;
    logError("%s(): PKCS12_parse() failed: %s\n", function, Message(e).constData());
    return false;
  }
  sk_X509_pop_free(extra, X509_free);
  if (error) *error = noError();
  return true;
}

}  // namespace

std::shared_ptr<EVP_PKEY> getPrivateKey(PKCS12* p12, const char* password, ErrorCondition* error) {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  if (!ParsePkcs12("getPrivateKey", p12, password, error, &key, &cert)) return nullptr;
  X509_free(cert);
  return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

std::shared_ptr<X509> getCertificate(PKCS12* p12, const char* password, ErrorCondition* error) {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  if (!ParsePkcs12("getCertificate", p12, password, error, &key, &cert)) return nullptr;
  EVP_PKEY_free(key);
  return std::shared_ptr<X509>(cert, X509_free);
}

}  // namespace qel::trestan
