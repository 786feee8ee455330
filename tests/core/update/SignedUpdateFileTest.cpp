// Signed update files: the writer's bytes, the reader's walk over crafted containers, and
// the check of a downloaded file against the build's test authority (the program's trusted
// root), with certificates issued here for every way a signer can be wrong.
#include <gtest/gtest.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "UpdateServer.h"
#include "app/ErrorCategories.h"
#include "update/SignatureChecks.h"
#include "update/SignedBlob.h"

using namespace qel::trestan;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

void Chunk(Bytes& out, const char* tag, const Bytes& data, uint32_t length) {
  out.insert(out.end(), tag, tag + 4);
  ByteVector::AppendU32LE(out, length);
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() % 2) out.push_back(0);
}
void Chunk(Bytes& out, const char* tag, const Bytes& data) { Chunk(out, tag, data, uint32_t(data.size())); }

Bytes U32(uint32_t v) {
  Bytes b;
  ByteVector::AppendU32LE(b, v);
  return b;
}

ErrorCondition Parse(const Bytes& file, QelSignedBlobParser** keep = nullptr) {
  static std::unique_ptr<QelSignedBlobParser> last;
  last = std::make_unique<QelSignedBlobParser>(file.data(), uint32_t(file.size()));
  if (keep) *keep = last.get();
  return last->parse();
}

TEST(SignedBlobWriter, WritesTheChunksInOrderWithEvenPadding) {
  SignedBlobWriter w;
  w.setFileName("abc");                 // FNME: 3 + NUL = 4, no filler
  const uint8_t data[] = {1, 2, 3};     // DATA: odd, one filler byte
  w.setData(data, sizeof data);
  const uint8_t sig[] = {9, 8};
  w.setSignature(sig, sizeof sig);      // CERT left empty: written with length 0
  const Bytes expected = {'Q', 'E', 'L', 'B',
                          'V', 'E', 'R', 'S', 4, 0, 0, 0, 1, 0, 0, 0,
                          'F', 'N', 'M', 'E', 4, 0, 0, 0, 'a', 'b', 'c', 0,
                          'D', 'A', 'T', 'A', 3, 0, 0, 0, 1, 2, 3, 0,
                          'S', 'I', 'G', 'N', 2, 0, 0, 0, 9, 8,
                          'C', 'E', 'R', 'T', 0, 0, 0, 0};
  EXPECT_EQ(w.toBytes(), expected);

  w.setFileName("abcd");  // 4 + NUL = 5: one filler byte before DATA
  const Bytes four = w.toBytes();
  EXPECT_EQ(four[20], 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&four[24]), 5), std::string("abcd\0", 5));
  EXPECT_EQ(four[29], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&four[30]), 4), "DATA");

  QelSignedBlobParser* p = nullptr;
  ASSERT_TRUE(Parse(four, &p).succeeded());
  EXPECT_EQ(p->version(), 1u);
  EXPECT_EQ(p->fileNameText(), "abcd");
  EXPECT_EQ(Bytes(p->data(), p->data() + p->dataSize()), Bytes(data, data + 3));
  EXPECT_EQ(Bytes(p->signature(), p->signature() + p->signatureSize()), Bytes(sig, sig + 2));
  EXPECT_EQ(p->certificateCount(), 0);  // a CERT of length 0 is no certificate

  w.setData(nullptr, 0);  // written, but refused by the reader
  EXPECT_EQ(Parse(w.toBytes()).code, 36);
}

struct ReaderCase {
  const char* what;
  Bytes file;
  bool valid;
  int certificates;
};

Bytes Head() { return B("QELB"); }
Bytes Required(Bytes out, const Bytes& version = U32(1)) {
  Chunk(out, "VERS", version);
  Chunk(out, "FNME", B(std::string("f.bin\0", 6)));
  Chunk(out, "DATA", B("payload"));
  Chunk(out, "SIGN", B("sig"));
  return out;
}

std::vector<ReaderCase> ReaderCases() {
  std::vector<ReaderCase> cases;
  cases.push_back({"magic and one header without data", B(std::string("QELBVERS\4\0\0\0", 12)), false, 0});
  cases.push_back({"three bytes", B("QEL"), false, 0});
  cases.push_back({"wrong magic", Required(B("QELC")), false, 0});
  cases.push_back({"every chunk", Required(Head()), true, 0});
  {
    Bytes f = Required(Head());
    Chunk(f, "CERT", B("c1"));
    cases.push_back({"one certificate", f, true, 1});
    Chunk(f, "CERT", B("c2"));
    cases.push_back({"two certificates", f, false, 1});
  }
  {
    Bytes f = Required(Head());
    Chunk(f, "CERT", Bytes());
    Chunk(f, "CERT", B("c1"));
    cases.push_back({"an empty certificate, then one", f, true, 1});
  }
  cases.push_back({"format version 2", Required(Head(), U32(2)), false, 0});
  cases.push_back({"VERS of two bytes", Required(Head(), Bytes{1, 0}), false, 0});
  {
    Bytes f = Head();
    Chunk(f, "XTRA", B("skipped"));
    f = Required(f);
    cases.push_back({"an unknown tag first", f, true, 0});
  }
  {
    Bytes f = Required(Head());
    Chunk(f, "CERT", B("cert"), 5);  // one byte past the end: not recorded
    cases.push_back({"a last chunk one byte too long", f, true, 0});
  }
  {
    Bytes f = Head();
    Chunk(f, "VERS", U32(1));
    Chunk(f, "FNME", B("x"), 0xFFFFFFFFu);  // must not wrap around
    cases.push_back({"a length of 0xFFFFFFFF", f, false, 0});
  }
  {
    Bytes f = Required(Head());
    f.insert(f.end(), {'S', 'I', 'G'});  // an incomplete header after the last chunk
    cases.push_back({"trailing bytes", f, true, 0});
  }
  {
    Bytes f = Head();
    Chunk(f, "VERS", U32(1));
    Chunk(f, "DATA", B("payload"));
    Chunk(f, "SIGN", B("sig"));
    cases.push_back({"no file name", f, false, 0});
  }
  return cases;
}

TEST(SignedBlobReader, CraftedContainers) {
  for (const ReaderCase& c : ReaderCases()) {
    QelSignedBlobParser* p = nullptr;
    const ErrorCondition e = Parse(c.file, &p);
    EXPECT_EQ(e.succeeded(), c.valid) << c.what;
    if (!c.valid) { EXPECT_EQ(e, ErrorCondition(36, TrestanCategory())) << c.what; }
    EXPECT_EQ(p->certificateCount(), c.certificates) << c.what;
    EXPECT_EQ(p->certificate(1), nullptr) << c.what;
    EXPECT_EQ(p->certificateSize(1), 0u) << c.what;
    // Whatever was recorded lies inside the file.
    for (auto [ptr, len] : {std::pair{p->data(), p->dataSize()}, std::pair{p->signature(), p->signatureSize()},
                            std::pair{p->fileName(), p->fileNameSize()}})
      if (len) { EXPECT_LE(ptr + len, c.file.data() + c.file.size()) << c.what; }
  }
}

TEST(SignedBlobReader, FileNameStaysInsideItsChunk) {
  Bytes f = Head();
  Chunk(f, "VERS", U32(1));
  Chunk(f, "FNME", B("noend"));  // no NUL; its filler byte and DATA follow
  Chunk(f, "DATA", B("payload"));
  Chunk(f, "SIGN", B("sig"));
  QelSignedBlobParser* p = nullptr;
  ASSERT_TRUE(Parse(f, &p).succeeded());
  bool ended = true;
  EXPECT_EQ(p->fileNameText(&ended), "noend");
  EXPECT_FALSE(ended);
}

// --- certificates and signatures ---

struct KeyFree { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct CertFree { void operator()(X509* x) const { X509_free(x); } };
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

std::string Built(const char* name) {
  return (sim::server::UpdateServer::BuiltCertificateFolder() + "/" + name).toStdString();
}
Key ReadKey(const char* name) {
  FILE* f = std::fopen(Built(name).c_str(), "r");
  EXPECT_NE(f, nullptr) << name;
  Key k(f ? PEM_read_PrivateKey(f, nullptr, nullptr, nullptr) : nullptr);
  if (f) std::fclose(f);
  return k;
}
Cert ReadCert(const char* name) {
  FILE* f = std::fopen(Built(name).c_str(), "r");
  EXPECT_NE(f, nullptr) << name;
  Cert c(f ? PEM_read_X509(f, nullptr, nullptr, nullptr) : nullptr);
  if (f) std::fclose(f);
  return c;
}
Key NewKey() { return Key(EVP_EC_gen("P-256")); }

struct Issue {
  long notBeforeDays = -1, notAfterDays = 30;
  const char* keyUsage = "critical,digitalSignature";
  const char* extendedKeyUsage = "codeSigning";
  const char* basic = "CA:FALSE";
};

Cert IssueCert(X509* issuer, EVP_PKEY* issuerKey, EVP_PKEY* subjectKey, const Issue& o) {
  Cert c(X509_new());
  X509_set_version(c.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c.get()), 4242);
  X509_gmtime_adj(X509_getm_notBefore(c.get()), o.notBeforeDays * 86400);
  X509_gmtime_adj(X509_getm_notAfter(c.get()), o.notAfterDays * 86400);
  X509_NAME* name = X509_get_subject_name(c.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("signer under test"), -1,
                             -1, 0);
  X509_set_issuer_name(c.get(), issuer ? X509_get_subject_name(issuer) : name);
  X509_set_pubkey(c.get(), subjectKey);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer ? issuer : c.get(), c.get(), nullptr, nullptr, 0);
  auto add = [&](int nid, const char* value) {
    if (!value) return;
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    EXPECT_NE(ext, nullptr) << value;
    if (ext) X509_add_ext(c.get(), ext, -1);
    X509_EXTENSION_free(ext);
  };
  add(NID_basic_constraints, o.basic);
  add(NID_key_usage, o.keyUsage);
  add(NID_ext_key_usage, o.extendedKeyUsage);
  EXPECT_GT(X509_sign(c.get(), issuerKey, EVP_sha256()), 0);
  return c;
}

Bytes Der(X509* cert) {
  unsigned char* out = nullptr;
  const int n = i2d_X509(cert, &out);
  Bytes b(out, out + (n > 0 ? n : 0));
  OPENSSL_free(out);
  return b;
}

Bytes SignedFile(const char* name, const Bytes& payload, EVP_PKEY* key, const Bytes& certificate) {
  std::vector<uint8_t> signature;
  EXPECT_TRUE(sign(reinterpret_cast<const char*>(payload.data()), int(payload.size()), EVP_sha256(), signature, key)
                  .succeeded());
  SignedBlobWriter w;
  w.setData(payload.data(), payload.size());
  w.setFileName(name);
  w.setSignature(signature.data(), signature.size());
  w.setCertificate(certificate.data(), certificate.size());
  return w.toBytes();
}

ErrorCondition Check(const Bytes& file, QString* name, Bytes* payload) {
  return checkDownloadedBlob(reinterpret_cast<const char*>(file.data()), int(file.size()), name, payload);
}

class SignedUpdateFileCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ErrorCondition e;
    const std::string p12 = Built("signer.p12");
    auto bundle = loadPkcs12(p12.c_str(), &e);
    ASSERT_TRUE(bundle) << e.message().toStdString();
    signerKey = getPrivateKey(bundle.get(), "signer", &e);
    signerCert = getCertificate(bundle.get(), "signer", &e);
    ASSERT_TRUE(signerKey && signerCert);
    EXPECT_EQ(getPrivateKey(bundle.get(), "wrong password", &e), nullptr);
    EXPECT_EQ(e.category, &OpenSslCategory());
    caKey = ReadKey("ca.key");
    caCert = ReadCert("ca.pem");
    ASSERT_TRUE(caKey && caCert);
  }
  std::shared_ptr<EVP_PKEY> signerKey;
  std::shared_ptr<X509> signerCert;
  Key caKey;
  Cert caCert;
  const Bytes payload = B("installer payload \x01\x02\x03 of odd length");
};

// Names Windows would refuse or read as another file are refused; names that only look
// like them are kept.
TEST(SignedBlobFileName, OnlyNamesWindowsCreatesAsTheyAreArePlain) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"DriveSteward-2.1.exe", true}, {"CONSOLE.exe", true}, {"com10.bin", true}, {"lpt.txt", true},
      {"con-fig.exe", true},          {".hidden", true},     {"CON", false},      {"con", false},
      {"Con .txt", false},            {"AUX.tar.gz", false}, {"PRN", false},      {"nul", false},
      {"LPT9.msi", false},            {"COM0", false},       {"CONOUT$", false},  {"a|b", false},
      {"a<b", false},                 {"a>b", false},        {"x*", false},       {"?", false},
      {"name.", false},               {"name ", false},      {"a\tb", false},     {"..", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

TEST_F(SignedUpdateFileCheck, AFileSignedUnderTheTrustedRootGivesItsNameAndPayload) {
  QString name;
  Bytes got;
  const ErrorCondition e = Check(SignedFile("DriveSteward-2.1.exe", payload, signerKey.get(), Der(signerCert.get())),
                                 &name, &got);
  ASSERT_TRUE(e.succeeded()) << e.message().toStdString();
  EXPECT_EQ(name, "DriveSteward-2.1.exe");
  EXPECT_EQ(got, payload);
}

// The certificate is decoded from the front of its chunk; bytes after it change nothing,
// while its chain and the signature are still checked.
TEST_F(SignedUpdateFileCheck, BytesAfterTheCertificateInItsChunkAreLeftOver) {
  Bytes padded = Der(signerCert.get());
  padded.insert(padded.end(), {0x00, 0x00, 0x5A});
  QString name;
  Bytes got;
  const ErrorCondition e = Check(SignedFile("DriveSteward-2.1.exe", payload, signerKey.get(), padded), &name, &got);
  ASSERT_TRUE(e.succeeded()) << e.message().toStdString();
  EXPECT_EQ(got, payload);

  Key other = NewKey();
  EXPECT_EQ(Check(SignedFile("f.bin", payload, other.get(), padded), &name, &got).category, &OpenSslCategory());
}

TEST_F(SignedUpdateFileCheck, RefusedFilesLeaveNameAndPayloadAlone) {
  Key other = NewKey();
  Key untrustedKey = ReadKey("untrusted-ca.key");
  Cert untrustedCa = ReadCert("untrusted-ca.pem");
  Key endEntityKey = ReadKey("server.key");
  Cert endEntity = ReadCert("server.pem");
  ASSERT_TRUE(untrustedKey && untrustedCa && endEntityKey && endEntity);

  Issue expired;
  expired.notBeforeDays = -30;
  expired.notAfterDays = -1;
  Issue notYet;
  notYet.notBeforeDays = 2;
  Issue noSigningUsage;
  noSigningUsage.keyUsage = "critical,keyAgreement";
  Issue serverOnly;
  serverOnly.extendedKeyUsage = "serverAuth";
  const Issue good;

  const Bytes goodCert = Der(signerCert.get());
  Bytes flipped = SignedFile("f.bin", payload, signerKey.get(), goodCert);
  QelSignedBlobParser p(flipped.data(), uint32_t(flipped.size()));
  ASSERT_TRUE(p.parse().succeeded());
  flipped[size_t(p.data() - flipped.data())] ^= 0x01;

  Bytes noCert;
  {
    std::vector<uint8_t> signature;
    ASSERT_TRUE(sign(reinterpret_cast<const char*>(payload.data()), int(payload.size()), EVP_sha256(), signature,
                     signerKey.get())
                    .succeeded());
    noCert = Head();
    Chunk(noCert, "VERS", U32(1));
    Chunk(noCert, "FNME", B(std::string("f.bin\0", 6)));
    Chunk(noCert, "DATA", payload);
    Chunk(noCert, "SIGN", signature);
  }
  Bytes unendedName = Head();
  {
    QelSignedBlobParser q(noCert.data(), uint32_t(noCert.size()));
    ASSERT_TRUE(q.parse().succeeded());
    unendedName = Head();
    Chunk(unendedName, "VERS", U32(1));
    Chunk(unendedName, "FNME", B("f.bin"));
    Chunk(unendedName, "DATA", payload);
    Chunk(unendedName, "SIGN", Bytes(q.signature(), q.signature() + q.signatureSize()));
    Chunk(unendedName, "CERT", goodCert);
  }

  struct Case {
    const char* what;
    Bytes file;
    int code;  // application code, or -1 for OpenSSL's error of the failed verification
  } cases[] = {
      {"empty", Bytes(), 36},
      {"short", B("QELB"), 36},
      {"no certificate", noCert, 36},
      {"an empty certificate", SignedFile("f.bin", payload, signerKey.get(), Bytes()), 36},
      {"a path in the name (backslashes)", SignedFile("..\\..\\x.exe", payload, signerKey.get(), goodCert), 36},
      {"a path in the name (slashes)", SignedFile("../x.exe", payload, signerKey.get(), goodCert), 36},
      {"a drive in the name", SignedFile("C:x.exe", payload, signerKey.get(), goodCert), 36},
      {"an empty name", SignedFile("", payload, signerKey.get(), goodCert), 36},
      {"a device name", SignedFile("CON", payload, signerKey.get(), goodCert), 36},
      {"a device name with an extension", SignedFile("nul.exe", payload, signerKey.get(), goodCert), 36},
      {"a numbered device name", SignedFile("Com1.msi", payload, signerKey.get(), goodCert), 36},
      {"a wildcard", SignedFile("setup*.exe", payload, signerKey.get(), goodCert), 36},
      {"a question mark", SignedFile("setup?.exe", payload, signerKey.get(), goodCert), 36},
      {"a quote", SignedFile("a\"b.exe", payload, signerKey.get(), goodCert), 36},
      {"a trailing dot", SignedFile("setup.exe.", payload, signerKey.get(), goodCert), 36},
      {"a trailing blank", SignedFile("setup.exe ", payload, signerKey.get(), goodCert), 36},
      {"a name without its NUL", unendedName, 36},
      {"a certificate that is no certificate", SignedFile("f.bin", payload, signerKey.get(), B("not DER")), 38},
      {"a signer of another authority",
       SignedFile("f.bin", payload, other.get(), Der(IssueCert(untrustedCa.get(), untrustedKey.get(), other.get(), good).get())), 38},
      {"an expired signer",
       SignedFile("f.bin", payload, other.get(), Der(IssueCert(caCert.get(), caKey.get(), other.get(), expired).get())), 38},
      {"a signer not yet valid",
       SignedFile("f.bin", payload, other.get(), Der(IssueCert(caCert.get(), caKey.get(), other.get(), notYet).get())), 38},
      {"a signer issued by a certificate that is no authority",
       SignedFile("f.bin", payload, other.get(), Der(IssueCert(endEntity.get(), endEntityKey.get(), other.get(), good).get())), 38},
      {"a signer whose key may not sign",
       SignedFile("f.bin", payload, other.get(), Der(IssueCert(caCert.get(), caKey.get(), other.get(), noSigningUsage).get())), 38},
      {"a signer for servers only",
       SignedFile("f.bin", payload, other.get(), Der(IssueCert(caCert.get(), caKey.get(), other.get(), serverOnly).get())), 38},
      {"the root's own key", SignedFile("f.bin", payload, caKey.get(), Der(caCert.get())), 38},
      {"a self-signed signer", SignedFile("f.bin", payload, other.get(), Der(IssueCert(nullptr, other.get(), other.get(), good).get())), 38},
      {"a signature by another key", SignedFile("f.bin", payload, other.get(), goodCert), -1},
      {"a flipped payload byte", flipped, -1},
  };
  for (const Case& c : cases) {
    QString name = "kept";
    Bytes got = B("kept");
    const ErrorCondition e = Check(c.file, &name, &got);
    if (c.code > 0) {
      EXPECT_EQ(e, ErrorCondition(c.code, TrestanCategory())) << c.what << ": " << e.message().toStdString();
    } else {
      EXPECT_EQ(e.category, &OpenSslCategory()) << c.what;
      EXPECT_NE(e.code, 0) << c.what << ": a failed check never reads as success";
    }
    EXPECT_FALSE(e.message().isEmpty()) << c.what;
    EXPECT_EQ(name, "kept") << c.what;
    EXPECT_EQ(got, B("kept")) << c.what;
  }
}

TEST_F(SignedUpdateFileCheck, SigningSideErrors) {
  ErrorCondition e;
  EXPECT_EQ(loadPkcs12("/nonexistent/signer.p12", &e), nullptr);
  EXPECT_EQ(e, ErrorCondition(ENOENT, GenericCategory()));
  const std::string notP12 = Built("ca.pem");
  EXPECT_EQ(loadPkcs12(notP12.c_str(), &e), nullptr);
  EXPECT_EQ(e.category, &OpenSslCategory());
  EXPECT_NE(e.code, 0);
  // A good signature verifies, a truncated one does not.
  std::vector<uint8_t> signature;
  ASSERT_TRUE(sign("abc", 3, EVP_sha256(), signature, signerKey.get()).succeeded());
  EVP_PKEY* pub = X509_get0_pubkey(signerCert.get());
  EXPECT_TRUE(verify("abc", 3, EVP_sha256(), signature, pub).succeeded());
  signature.pop_back();
  EXPECT_FALSE(verify("abc", 3, EVP_sha256(), signature, pub).succeeded());
}

}  // namespace
