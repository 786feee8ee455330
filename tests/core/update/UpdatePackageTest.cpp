// Update packages and their specifiers: the version rule every package shares, the
// firmware variants that come from the server, a server folder, a package file and a raw
// image file, and a software package that must arrive as a signed file.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "UpdateServer.h"
#include "UpdateServerThread.h"
#include "app/ErrorCategories.h"
#include "app/NullProgress.h"
#include "device/DeviceImpl.h"
#include "device/DeviceMachine.h"
#include "update/NetQt.h"
#include "update/AbstractUpdate.h"
#include "update/SignatureChecks.h"
#include "update/SignedBlob.h"

using namespace qel::trestan;

namespace {

// Rows two and three fix the order of the rules: a proposed "unknown" is an upgrade even when the
// current version is "Unavailable", so the marker is looked at first. The "10.10" and "10.2" rows
// need the parts compared as numbers, since 10 is above 2 while the text order is the reverse.
TEST(VersionState, TheFirstRuleThatHoldsDecides) {
  const struct {
    const char* current;
    const char* proposed;
    VersionState state;
    const char* word;
  } cases[] = {
      {"8SME0100", "unknown", Upgrade, "unknown device"},
      {"Unavailable", "unknown", Upgrade, "unknown device"},
      {"Unavailable", "8SME0200", NoChange, "unavailable"},
      {"8SME0100", "Unknown", Downgrade, "downgrade"},  // not the marker: compared as a version
      {"10.10", "10.2", Downgrade, "downgrade"},
      {"10.2", "10.10", Upgrade, "upgrade"},
      {"8SME0100", "8SME0100", NoChange, "no change"},
      {"8SME0100", "8SME0101", Upgrade, "upgrade"},
      {"TSAE8501", "TSAE8512", Upgrade, "upgrade"},   // family revisions compare whole
      {"AB12CD34", "XY12ZW34", NoChange, "no change"},  // letters the normalisation drops
      {"TSAE850", "TSAE851", Upgrade, "upgrade"},     // seven characters: only the number counts
  };
  for (const auto& c : cases) {
    // The word starts as null, so a call that leaves it unset fails the string comparison below.
    const char* word = nullptr;
    EXPECT_EQ(versionStateOf(c.current, c.proposed, &word), c.state) << c.current << " -> " << c.proposed;
    EXPECT_STREQ(word, c.word) << c.current << " -> " << c.proposed;
  }
}

// A firmware image's version against the drive's revision: newer, older and the same on
// every form a family's parser reads; a form that cannot be ordered is not known.
TEST(VersionState, AnImagesVersionIsComparedInTheFormOfTheDrivesRevision) {
  // The letters that differ between a drive's revision and its image do not count, only the family
  // and the number do. JYF870.6 is read as 8706 and is newer than JYAE8705, and TZFAGH00 ends in
  // 00 and is older than TZAEGH01. TOAE8512 and TSFA8612 begin with different families, so neither
  // is newer.
  const struct {
    const char* current;
    const char* image;
    VersionState state;
    const char* word;
  } cases[] = {
      {"TSAE8612", "TSFA8700", Upgrade, "upgrade"},
      {"TSAE8612", "TSFA8612", NoChange, "no change"},
      {"TSAE8612", "TSFA8600", Downgrade, "downgrade"},
      {"TOAE8512", "TOFA8600", Upgrade, "upgrade"},
      {"TZAEGH01", "TZFAGH00", Downgrade, "downgrade"},
      {"JYAE8705", "JYF870.6", Upgrade, "upgrade"},
      {"JYAE8705", "JYF870.5", NoChange, "no change"},
      {"JYAE8705", "JYF870.4", Downgrade, "downgrade"},
      {"8SME1234", "8SME1300", Upgrade, "upgrade"},
      {"8SME1234", "8SME1200", Downgrade, "downgrade"},
      {"ENHE1001", "V.12", NotKnown, "not known"},
      {"TOAE8512", "TSFA8612", NotKnown, "not known"},
      // The two rules that compare nothing keep their place.
      {"TSAE8612", "unknown", Upgrade, "unknown device"},
      {"Unavailable", "TSFA8612", NoChange, "unavailable"},
  };
  for (const auto& c : cases) {
    const char* word = nullptr;
    EXPECT_EQ(imageVersionStateOf(c.current, c.image, &word), c.state) << c.current << " <- " << c.image;
    EXPECT_STREQ(word, c.word) << c.current << " <- " << c.image;
    // A server's offer is compared as it is written (its versions are in the drive's form).
    if (QString(c.image).contains(QLatin1String("FA")) && QString(c.current) != QLatin1String("Unavailable")) {
      // TSFA8700 against TSAE8612 is an upgrade by the image rule above but a downgrade here. The
      // two functions are not interchangeable: the caller has to know whether a version came from
      // an image or from a server.
      EXPECT_EQ(versionStateOf(c.current, c.image), Downgrade) << c.current << " <- " << c.image;
    }
  }
}

// The limits count UTF-8 bytes, not characters. Here 254 + 2 = 256 bytes exceed 255, so the whole
// two-byte character goes and 254 letters stay.
TEST(Specifiers, TextsAreCutAtTheLimitOnACharacterBoundary) {
  // 254 ASCII bytes and a two-byte character: the character does not fit whole into 255.
  const std::string text = std::string(254, 'a') + "\xC3\xA9" + "tail";
  FirmwareSpecifier f("family", text.c_str(), "model", "serial");
  EXPECT_EQ(f.version(), QString(254, QLatin1Char('a')));
  const std::string name = std::string(126, 'n') + "\xE2\x82\xAC";  // the euro sign over 127
  // 126 + 3 = 129 bytes are over the limit of 127. A plain cut at 127 would leave the first byte
  // of the euro sign, which is no valid text.
  SoftwareSpecifier s(name.c_str(), "1.0", "windows", "10", "x86_64");
  EXPECT_EQ(s.name(), QString(126, QLatin1Char('n')));
  // With one-byte characters the full limit is used: 300 letters become exactly 127.
  SoftwareSpecifier plain(std::string(300, 'p').c_str(), "1.0", "windows", "10", "x86_64");
  EXPECT_EQ(plain.name().size(), 127);
}

TEST(Specifiers, FirmwareOffersAreTheSameReleaseByModelVersionAndSerialAlone) {
  // The constructor takes no flags, notes or category, so the offer is built in two steps: take a
  // snapshot of the record, fill in those fields and assign it back. The sizeof bounds keep each
  // text terminated inside its array.
  const auto offer = [](const char* model, const char* version, const char* serial, const char* dir, uint8_t flags,
                        const char* notes, const char* category) {
    FirmwareSpecifier f("family", version, model, serial, dir);
    LibNetFirmwareInfoX r = f.snapshot();
    r.flags = flags;
    std::snprintf(r.releaseNotes, sizeof r.releaseNotes, "%s", notes);
    std::snprintf(r.category, sizeof r.category, "%s", category);
    f.assign(r);
    return f;
  };
  // Each case below changes one field of this base, so a failure names the field that wrongly
  // counts or wrongly does not. The model "QN7X" shows that a common beginning is not enough, and
  // the serial "s1" that case matters.
  const FirmwareSpecifier base = offer("QN7", "8SME0200", "S1", "qn7_0200", 0, "a.txt", "2");
  const struct {
    const char* what;
    FirmwareSpecifier other;
    bool equal;
  } cases[] = {
      {"release notes", offer("QN7", "8SME0200", "S1", "qn7_0200", 0, "b.txt", "2"), true},
      {"category", offer("QN7", "8SME0200", "S1", "qn7_0200", 0, "a.txt", "3"), true},
      {"folder", offer("QN7", "8SME0200", "S1", "qn7_0200b", 0, "a.txt", "2"), true},
      {"flags", offer("QN7", "8SME0200", "S1", "qn7_0200", LIBNET_FLAG_DESTRUCTIVE, "a.txt", "2"), true},
      {"model", offer("QN7X", "8SME0200", "S1", "qn7_0200", 0, "a.txt", "2"), false},
      {"version", offer("QN7", "8SME0201", "S1", "qn7_0200", 0, "a.txt", "2"), false},
      {"serial", offer("QN7", "8SME0200", "s1", "qn7_0200", 0, "a.txt", "2"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(base == c.other, c.equal) << c.what;
}

// The place where the test image carries its revision. The download test reads the same offset
// back, so both must use this constant.
constexpr size_t kQn7RevisionOffset = 57748;

// The revision must have at least eight characters, because exactly eight are copied without a
// length check. They end at 57748 + 8 = 57756, well inside the 60001 bytes.
std::vector<uint8_t> Qn7Image(const char* revision) {
  std::vector<uint8_t> image(60001, 0x5A);
  std::copy(revision, revision + 8, image.begin() + kQn7RevisionOffset);
  return image;
}

// Runs each test against a simulated machine and a local server whose root is a temporary folder.
// Tests put files under that root with write() and count what was asked with requested(). The
// network object is shared by the whole process, so SetUp points it at the local server and
// TearDown must point it back.
class UpdatePackages : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    ASSERT_TRUE(content.isValid());
    // The folders come first because write() creates files but no folders.
    ASSERT_TRUE(QDir(content.path()).mkpath("firmware/qn7_9999"));
    ASSERT_TRUE(QDir(content.path()).mkpath("software/tools_2"));
    write("catalogue.json", QByteArray("{}"));
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server->started());
    ASSERT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
  }
  void TearDown() override {
    // The network object is turned away from the local server before that server is destroyed, so
    // it does not keep the address of a server that is gone.
    NetQt::instance().setDefaultServer();
    server.reset();
    DeviceMachine::TearDown();
  }
  // A failed ASSERT leaves only this helper, not the calling test, although the test is still
  // marked as failed. The file is flushed and closed when it goes out of scope, so its bytes are
  // on disk once the call returns.
  void write(const QString& path, const QByteArray& bytes) {
    QFile file(content.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
  }
  // Makes a deep copy, so the result may outlive the vector.
  static QByteArray Q(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
  }
  // Requests whose path ends so.
  int requested(const QString& end) const {
    int n = 0;
    for (const auto& r : server->requests()) n += r.path.endsWith(end);
    return n;
  }
  QTemporaryDir content;
  std::unique_ptr<sim::server::UpdateServerThread> server;
};

TEST_F(UpdatePackages, AServerFirmwareIsDownloadedOnceAndPreparedByTheDrive) {
  const MutableDevice drive = open(kMakerNvme);
  write("firmware/qn7_9999/qn7.bin", Q(Qn7Image("8SME9999")));
  FirmwareSpecifier offer("qn7.bin", "8SME9999", drive->model().toUtf8().constData(),
                          drive->serialNumber().toUtf8().constData(), "qn7_9999");
  FirmwareUpdate update(Device(drive), offer);
  NullProgress progress;
  ASSERT_TRUE(update.fetch(progress).succeeded());
  // The second fetch has to be served from the bytes already held, which the count of one request
  // below proves.
  ASSERT_TRUE(update.fetch(progress).succeeded());
  EXPECT_EQ(requested("/firmware/qn7_9999/qn7.bin"), 1);
  ASSERT_GE(update.data().size(), Qn7Image("8SME9999").size());  // the drive's parser may pad it
  // The size check before this line also keeps the read at the offset inside the data.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(update.data().data()) + kQn7RevisionOffset, 8), "8SME9999");
  EXPECT_EQ(update.getVersionState(), Upgrade);
  EXPECT_TRUE(offer.isUpdateFor(Device(drive)));

  // The folder exists but the file does not, so the request reaches the server and is refused
  // there.
  FirmwareSpecifier missing("none.bin", "8SME9999", "m", "s", "qn7_9999");
  FirmwareUpdate failing(Device(drive), missing);
  const ErrorCondition e = failing.fetch(progress);
  // The server's own answer (not found), not a code without text.
  EXPECT_EQ(e, ErrorCondition(LIBNET_NOT_FOUND, LibnetCategory()));
  EXPECT_TRUE(failing.data().empty());
}

// Any version other than the installed one is offered, an older one too (the page asks before
// it downgrades); the installed one and another drive's firmware are not.
TEST_F(UpdatePackages, AnotherServerVersionForThisDriveIsAnUpdateTheInstalledOneIsNot) {
  const MutableDevice drive = open(kMakerNvme);
  const QByteArray model = drive->model().toUtf8(), serial = drive->serialNumber().toUtf8();
  const QByteArray installed = drive->firmwareRevision().toUtf8();
  ASSERT_FALSE(installed.isEmpty());
  // The two proposed versions below must differ from the installed one, otherwise the cases for an
  // older and a newer version would prove nothing.
  ASSERT_NE(installed, "8SME0000");
  ASSERT_NE(installed, "8SME9999");
  EXPECT_FALSE(FirmwareSpecifier("f", installed.constData(), model.constData(), serial.constData()).isUpdateFor(Device(drive)));
  EXPECT_TRUE(FirmwareSpecifier("f", "8SME0000", model.constData(), serial.constData()).isUpdateFor(Device(drive)))
      << installed.constData();
  EXPECT_TRUE(FirmwareSpecifier("f", "8SME9999", model.constData(), serial.constData()).isUpdateFor(Device(drive)))
      << installed.constData();
  // Model and serial must both match: this line changes only the serial, the next one only the
  // model.
  EXPECT_FALSE(FirmwareSpecifier("f", "8SME9999", model.constData(), "another").isUpdateFor(Device(drive)));
  EXPECT_FALSE(FirmwareSpecifier("f", "8SME0000", "another", serial.constData()).isUpdateFor(Device(drive)));
}

TEST_F(UpdatePackages, LocalFirmwareFilesAndServerFolders) {
  const MutableDevice drive = open(kMakerNvme);
  const Device device(drive);
  QTemporaryDir files;
  // Uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns a
  // path. The file is closed on return, before the update that gets the path reads it.
  const auto file = [&](const char* name, const QByteArray& bytes) {
    QFile f(files.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return files.filePath(name);
  };

  RawFirmwareUpdate raw(device, file("new.bin", Q(Qn7Image("8SME9999"))));
  EXPECT_FALSE(raw.isDestructive());  // nothing known before verify
  // The new version and its state are read from the image itself here, since a raw file comes with
  // no specifier.
  const ErrorCondition verified = raw.verify();
  ASSERT_TRUE(verified.succeeded()) << verified.code << " " << verified.category->name() << " "
                                    << verified.message().toStdString();
  EXPECT_EQ(raw.newVersion(), "8SME9999");
  EXPECT_EQ(raw.getVersionState(), Upgrade);

  // An empty file that exists has its own code, while for an absent one only the failure is fixed.
  RawFirmwareUpdate empty(device, file("empty.bin", QByteArray()));
  EXPECT_EQ(empty.verify(), ErrorCondition(17, TrestanCategory()));
  RawFirmwareUpdate absent(device, files.filePath("absent.bin"));
  EXPECT_FALSE(absent.verify().succeeded());

  PkgFirmwareUpdate notAPackage(device, file("fw.pkg", QByteArray(4096, 'x')));
  const ErrorCondition pkg = notAPackage.verify();
  EXPECT_FALSE(pkg.succeeded());
  // Categories are compared by address, so this holds only while TrestanCategory() returns the
  // same object at every call.
  EXPECT_EQ(pkg.category, &TrestanCategory());

  // A typed location names folders under "firmware/" and nothing else.
  for (const char* bad : {"../software/tools_2", "qn7_9999/../../x", "a?b=1", "a#b", "/etc", "a\\b", ""}) {
    LocFirmwareUpdate loc(device, bad, std::make_shared<NullProgress>());
    // Every one of these is refused with the same code, the empty text included. The count of zero
    // requests after the loop shows that the refusal comes before anything is sent.
    EXPECT_EQ(loc.verify(), ErrorCondition(37, TrestanCategory())) << bad;
  }
  EXPECT_EQ(server->requests().size(), 0u);
  LocFirmwareUpdate trailing(device, "qn7_9999/", std::make_shared<NullProgress>());
  (void)trailing.verify();
  // This must stop the test when it fails, because front() on an empty list is undefined.
  ASSERT_EQ(server->requests().size(), 1u);
  // The slash typed at the end must not be doubled when the file name is added to the folder.
  EXPECT_FALSE(server->requests().front().path.contains("//"));
  EXPECT_TRUE(server->requests().front().path.endsWith("firmware/qn7_9999/" + device->firmwareFileName()))
      << server->requests().front().path.toStdString();
}

TEST_F(UpdatePackages, SoftwareArrivesOnlyAsACheckedSignedFile) {
  const MutableDevice drive = open(kMakerNvme);
  const QString certificates = sim::server::UpdateServer::BuiltCertificateFolder();
  ErrorCondition e;
  // The server's own signer certificate is used, so the file built below carries a signature and a
  // certificate that belong together.
  auto p12 = loadPkcs12((certificates + "/signer.p12").toUtf8().constData(), &e);
  ASSERT_TRUE(p12);
  auto key = getPrivateKey(p12.get(), "signer", &e);
  auto cert = getCertificate(p12.get(), "signer", &e);
  ASSERT_TRUE(key && cert);
  const QByteArray payload("installer bytes, not a multiple of two");
  std::vector<uint8_t> signature;
  ASSERT_TRUE(sign(payload.constData(), int(payload.size()), EVP_sha256(), signature, key.get()).succeeded());
  // With a null pointer i2d_X509 allocates the buffer itself, and the caller has to release it
  // with OPENSSL_free.
  unsigned char* der = nullptr;
  const int derLength = i2d_X509(cert.get(), &der);
  SignedBlobWriter w;
  w.setData(payload.constData(), size_t(payload.size()));
  w.setFileName("DriveSteward-2.0-setup.exe");
  w.setSignature(signature.data(), signature.size());
  w.setCertificate(der, size_t(derLength));
  // The buffer goes before toBytes() runs, so the writer may not depend on it after
  // setCertificate().
  OPENSSL_free(der);
  const std::vector<uint8_t> signedFile = w.toBytes();
  write("software/tools_2/setup.signed", Q(signedFile));
  std::vector<uint8_t> tampered = signedFile;
  // One flipped bit in the middle is enough to make the file differ from what was signed, while
  // its length stays the same.
  tampered[tampered.size() / 2] ^= 1;
  write("software/tools_2/tampered.signed", Q(tampered));
  write("software/tools_2/empty.signed", QByteArray());

  // The file name is not a constructor argument, so it is set through the snapshot.
  const auto offer = [](const char* file) {
    SoftwareSpecifier s("DriveSteward", "9.0.0", "windows", "10", "x86_64", "tools_2");
    LibNetSoftwareInfoX r = s.snapshot();
    std::snprintf(r.fileName, sizeof r.fileName, "%s", file);
    s.assign(r);
    return s;
  };
  NullProgress progress;
  ToolsUpdate good(Device(drive), offer("setup.signed"));
  ASSERT_TRUE(good.fetch(progress).succeeded());
  EXPECT_EQ(Q(good.data()), payload);
  // The name comes from inside the signed file, not from the offer, which says "setup.signed".
  EXPECT_EQ(good.fileName(), "DriveSteward-2.0-setup.exe");
  EXPECT_EQ(good.currentVersion(), QCoreApplication::applicationVersion());
  EXPECT_FALSE(good.isDestructive());
  EXPECT_FALSE(good.isIntermediate());

  ToolsUpdate bad(Device(drive), offer("tampered.signed"));
  EXPECT_FALSE(bad.fetch(progress).succeeded());
  // After a failed check neither bytes nor a name may be left for a caller to use.
  EXPECT_TRUE(bad.data().empty());
  EXPECT_TRUE(bad.fileName().isEmpty());
  ToolsUpdate none(Device(drive), offer("empty.signed"));
  EXPECT_EQ(none.fetch(progress), ErrorCondition(1, LibnetCategory()));
}

TEST_F(UpdatePackages, TheDriversVersionCountsOnlyForItsOwnName) {
  const MutableDevice drive = open(kInboxNvme);
  const Device device(drive);
  const QString driver = device->driverName();
  // Without a dot the stem would equal the whole name and the test would not show that the
  // extension is left out of the comparison.
  ASSERT_TRUE(driver.contains('.')) << driver.toStdString();
  const QByteArray stem = driver.section('.', 0, 0).toUtf8();
  const QByteArray installed = device->driverVersion().toUtf8();
  SoftwareSpecifier same(stem.constData(), installed.constData(), "windows", "10", "x86_64");
  EXPECT_TRUE(same.isInstalledVersion(device, true));
  EXPECT_FALSE(same.isNewerThanInstalled(device, true));
  SoftwareSpecifier newer(stem.constData(), "999.0.0.0", "windows", "10", "x86_64");
  EXPECT_TRUE(newer.isNewerThanInstalled(device, true));
  // The version is the installed one, so only the changed case of the name can make the next check
  // false.
  SoftwareSpecifier otherCase(stem.toUpper().constData(), installed.constData(), "windows", "10", "x86_64");
  EXPECT_FALSE(otherCase.isInstalledVersion(device, true));
  SoftwareSpecifier tools("DriveSteward", "999.0.0", "windows", "10", "x86_64");
  EXPECT_TRUE(tools.isNewerThanApplication());
  // With false as the last argument the program's own version is the one compared, not the
  // driver's.
  EXPECT_TRUE(tools.isNewerThanInstalled(device, false));
}

}  // namespace
