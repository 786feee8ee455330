#pragma once
// The local update server offering the stand-in installer (sim/tools/qel_installer) as a
// software package: a small program that runs the stand-in, signed with the test authority's signer into a
// signed update file, served from a content folder of the test's own. Header only: the
// tests that use it link Core and the server library.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <memory>
#include <vector>

#include "Machine.h"
#include "TestMachine.h"
#include "UpdateServer.h"
#include "UpdateServerThread.h"
#include "update/NetQt.h"
#include "update/SignatureChecks.h"
#include "update/SignedBlob.h"
#include "update/SoftwareSpecifier.h"

namespace testing_support {

class InstallerServer {
 public:
  static constexpr const char* kFolder = "tools_9";
  static constexpr const char* kPackageName = "DriveSteward-9.0-setup.exe";
  static constexpr const char* kNotes = "Release 9.0\n- fixes a < b\n- faster";

  InstallerServer() {
    if (!content.isValid() || !QDir(content.path()).mkpath(QString("software/") + kFolder)) return;
    // The client trusts the server's test authority (the core tests' main says so already).
    if (qEnvironmentVariableIsEmpty("TRESTAN_TRUSTED_ROOTS"))
      qputenv("TRESTAN_TRUSTED_ROOTS",
              QFile::encodeName(sim::server::UpdateServer::BuiltCertificateFolder() + QStringLiteral("/ca.pem")));
    // The program's own item, as the tools query asks for it.
    write("catalogue.json", QByteArray(R"({"software": {"VEDRIXDriveSteward": {"ver": "9.0.0", "dir": "tools_9",
      "filename": "setup.signed", "invocation": "", "release_notes": "notes.txt", "category": "2"}}})"));
    // The package's release notes: a plain text file, as the server may hold them.
    write("notes.txt", QByteArray(kNotes));
    // The package's program starts the stand-in under the name it was itself started by
    // (the built stand-in is far too large to sign and download in every test).
    const std::string launcher = "#!/bin/bash\nexec -a \"$0\" '" +
                                 BuiltProgram("sim/tools/installable/qel_installer").string() + "' \"$@\"\n";
    payload.assign(launcher.begin(), launcher.end());
    const std::vector<uint8_t> good = signedFile(kPackageName);
    if (good.empty()) return;
    write(QString("software/") + kFolder + "/setup.signed", bytes(good));
    std::vector<uint8_t> tampered = good;
    tampered[tampered.size() / 2] ^= 1;
    write(QString("software/") + kFolder + "/tampered.signed", bytes(tampered));
    // The carried name changed after signing: the name is outside the signature, so the
    // file still passes its checks.
    write(QString("software/") + kFolder + "/renamed.signed", bytes(renamed(good, ".exe", ".bat")));
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ready = server->started() && qel::trestan::NetQt::instance().setServer(server->clientServer()) == 0;
  }
  ~InstallerServer() {
    qel::trestan::NetQt::instance().setDefaultServer();
    server.reset();
  }
  InstallerServer(const InstallerServer&) = delete;
  InstallerServer& operator=(const InstallerServer&) = delete;

  // The installer signed under a file name of the caller's choice.
  std::vector<uint8_t> signedFile(const char* fileName) const {
    using namespace qel::trestan;
    const QString certificates = sim::server::UpdateServer::BuiltCertificateFolder();
    ErrorCondition e;
    auto p12 = loadPkcs12((certificates + "/signer.p12").toUtf8().constData(), &e);
    if (!p12) return {};
    auto key = getPrivateKey(p12.get(), "signer", &e);
    auto cert = getCertificate(p12.get(), "signer", &e);
    if (!key || !cert) return {};
    std::vector<uint8_t> signature;
    if (!sign(reinterpret_cast<const char*>(payload.data()), int(payload.size()), EVP_sha256(), signature, key.get())
             .succeeded())
      return {};
    unsigned char* der = nullptr;
    const int derLength = i2d_X509(cert.get(), &der);
    SignedBlobWriter w;
    w.setData(payload.data(), payload.size());
    w.setFileName(fileName);
    w.setSignature(signature.data(), signature.size());
    w.setCertificate(der, size_t(derLength));
    OPENSSL_free(der);
    return w.toBytes();
  }

  // The signed file with the ending of its carried name replaced (same length).
  static std::vector<uint8_t> renamed(std::vector<uint8_t> file, const std::string& from, const std::string& to) {
    const std::string name = std::string(kPackageName);
    const auto at = std::search(file.begin(), file.end(), name.begin(), name.end());
    if (at == file.end() || from.size() != to.size() || name.compare(name.size() - from.size(), from.size(), from) != 0)
      return {};
    std::copy(to.begin(), to.end(), at + std::ptrdiff_t(name.size() - from.size()));
    return file;
  }

  // The server's answer for a package file below the folder ("setup.signed", "tampered.signed",
  // "renamed.signed").
  static qel::trestan::SoftwareSpecifier offer(const char* file, const char* version = "9.0.0",
                                               const char* invocation = nullptr) {
    qel::trestan::SoftwareSpecifier s("DriveSteward", version, "windows", "10", "x86_64", kFolder);
    LibNetSoftwareInfoX r = s.snapshot();
    std::snprintf(r.fileName, sizeof r.fileName, "%s", file);
    std::snprintf(r.category, sizeof r.category, "%s", "3");
    std::snprintf(r.releaseNotes, sizeof r.releaseNotes, "%s", "notes.txt");
    if (invocation) std::snprintf(r.invocation, sizeof r.invocation, "%s", invocation);
    s.assign(r);
    return s;
  }

  // How the installer is to end on its next runs: an exit code, or a hang.
  static void arm(sim::Machine& machine, uint32_t exitCode, bool hang = false) {
    machine.Modify([&](sim::Json& m) {
      m["programs"]["qel_installer"] = sim::Json::object();
      if (hang) m["programs"]["qel_installer"]["hang"] = true;
      if (exitCode) m["programs"]["qel_installer"]["failures"] = sim::Json::array({{{"exitCode", exitCode}}});
    });
  }
  // The installer's recorded runs.
  static sim::Json runs(sim::Machine& machine) {
    return machine.Read([](const sim::Json& m) { return m.contains("installerRuns") ? m["installerRuns"] : sim::Json::array(); });
  }

  static QByteArray bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
  }

  bool ready = false;
  std::vector<uint8_t> payload;
  std::unique_ptr<sim::server::UpdateServerThread> server;

 private:
  void write(const QString& path, const QByteArray& data) {
    QFile file(content.filePath(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(data);
  }
  QTemporaryDir content;
};

}  // namespace testing_support
