// Boot media on the simulated machine: the removable-drive list, the raw write over a
// stick (and the disks it refuses), the boot tools' media with their run.sh, and the
// bootable image with its kept file.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>

#include "HangGuard.h"
#include "Journal.h"
#include "LibNet.h"
#include "ProfileSandbox.h"
#include "StorageModel.h"
#include "TestMachine.h"
#include "UpdateServer.h"
#include "UpdateServerThread.h"
#include "TrestanCore.h"
#include "app/ProgressListener.h"
#include "app/ApplicationProperties.h"
#include "app/DummyWorkItemControl.h"
#include "app/ErrorCategories.h"
#include "app/MyWorkItemControl.h"
#include "app/NullProgress.h"
#include "boot/BootMediaWorkItems.h"
#include "boot/BootTools.h"
#include "boot/RawUsbWriter.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "factory/StorageDeviceFactory.h"
#include "update/AbstractUpdate.h"
#include "update/NetQt.h"
#include "update/SignatureChecks.h"
#include "update/SignedBlob.h"

using namespace qel::trestan;

namespace {

// The disk number reported for U:. The protection tests put it in the protected set, and the extra
// partition below refers to the same disk.
constexpr int kStickDisk = 53;   // U: "STICK", 64 MiB
constexpr int kSecondStick = 54;  // V: "BACKUP", unplugged on the default machine

// Records the percentages it is given.
class RecordingProgress : public Progress {
 public:
  // The cast drops the fraction, so 41.9 is recorded as 41. Repeats are kept, which lets a test
  // see whether a percentage was reported twice.
  bool update(float percent) override {
    seen.push_back(static_cast<int>(percent));
    return false;
  }
  std::vector<int> seen;
};

// Builds an image the simulated machine can mount: a mark, a JSON description of the volume and a
// zero byte, then filler up to exactly size bytes. folders goes between the brackets as raw JSON,
// so the names must come with their quotes. A header longer than size would be cut.
QByteArray BootImage(size_t size, const char* label = "DRELKBOOT",
                     const char* folders = "\"_support_packages_\", \"boot\"") {
  QByteArray image = QByteArray("SIMVOL1\n") + QByteArray("{\"label\": \"") + label +
                     "\", \"fileSystem\": \"FAT32\", \"folders\": [" + folders + "]}";
  image.append('\0');
  // A fixed start gives the same bytes for the same arguments, so images can be compared across
  // calls. The unsigned product wraps around, and the byte is taken from bit 16 up because the low
  // bits of such a generator repeat after few steps.
  uint32_t x = 12345;
  while (size_t(image.size()) < size) {
    x = x * 1103515245u + 12345u;
    image.append(static_cast<char>(x >> 16));
  }
  image.truncate(qsizetype(size));
  return image;
}

// Joins a simulated machine with a local update server: tests put signed images into the content
// folder, the code under test downloads them, and diskBytes() or readStickFile() shows what
// arrived. The server address and the protected disks are process-wide settings, so SetUp and
// TearDown both have to put them right.
class BootMedia : public ProfileSandbox {
 protected:
  void SetUp() override {
    ProfileSandbox::SetUp();
    sim::Json m = sim::Json::parse(sim::Machine::DefaultDescription());
    machine = std::make_unique<testing_support::TestMachine>(m.dump());
    // The content folder is filled before the server starts on it. The catalogue is an empty JSON
    // object, since these tests ask for boot images and not for the catalogue's entries.
    ASSERT_TRUE(content.isValid());
    ASSERT_TRUE(QDir(content.path()).mkpath("bootmedia/021"));
    QFile catalogue(content.filePath("catalogue.json"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("{}");
    catalogue.close();
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server->started());
    // Sends every later download of the process to the local server, until TearDown restores the
    // default.
    ASSERT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
    BootTools::setProtectedDiskSource({});
  }
  void TearDown() override {
    BootTools::setProtectedDiskSource({});
    // Comes before the server stops, so the network object isn't left pointing at a server that
    // has gone. The machine follows, and the profile goes last because it was set up first.
    NetQt::instance().setDefaultServer();
    server.reset();
    machine.reset();
    ProfileSandbox::TearDown();
  }

  // Wraps a payload the way a signed download looks: data, file name, signature and certificate in
  // one blob. Key and certificate come from the same entry of the test signer's container, as the
  // check on the receiving side needs a matching pair.
  static QByteArray sign(const QByteArray& payload, const char* name = "image.bin") {
    const QString certificates = sim::server::UpdateServer::BuiltCertificateFolder();
    ErrorCondition e;
    auto p12 = loadPkcs12((certificates + "/signer.p12").toUtf8().constData(), &e);
    auto key = getPrivateKey(p12.get(), "signer", &e);
    auto cert = getCertificate(p12.get(), "signer", &e);
    std::vector<uint8_t> signature;
    // Fully qualified because this member function hides the namespace function of the same name.
    EXPECT_TRUE(qel::trestan::sign(payload.constData(), int(payload.size()), EVP_sha256(), signature, key.get())
                    .succeeded());
    // Given a null pointer, i2d_X509 allocates the buffer and returns its length. The buffer
    // belongs to this function and is released with OPENSSL_free.
    unsigned char* der = nullptr;
    const int derLength = i2d_X509(cert.get(), &der);
    SignedBlobWriter w;
    w.setData(payload.constData(), size_t(payload.size()));
    w.setFileName(name);
    w.setSignature(signature.data(), signature.size());
    w.setCertificate(der, size_t(derLength));
    OPENSSL_free(der);
    const std::vector<uint8_t> bytes = w.toBytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  }
  // The path is relative to the server's root and its folders are made as needed. An existing file
  // is replaced, and the bytes are on disk when the function returns, so a request may follow at
  // once.
  void serve(const QString& path, const QByteArray& bytes) {
    QDir(content.path()).mkpath(QFileInfo(content.filePath(path)).path());
    QFile file(content.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // Adds the bool of each comparison, so the result is the number of requests since the last
  // clearRequests() whose path ends this way.
  int requested(const QString& end) const {
    int n = 0;
    for (const auto& r : server->requests()) n += r.path.endsWith(end);
    return n;
  }

  // The first bytes of a disk's data, as its drive holds them.
  QByteArray diskBytes(const char* driveId, size_t n) {
    // Reads the drive's image file directly, past any volume, lock or mount. If the image file
    // holds 100 bytes and 512 are asked for, bytes 100 to 511 come back as zeros.
    std::ifstream in(sim::Machine::Current().ImagePath(driveId), std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), std::streamsize(n));
    bytes.resize(size_t(in.gcount()));
    bytes.resize(n, '\0');  // a sparse image reads zeros past its end
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
  }
  // Resolves the mount point at each call, so it follows the stick to the folder of whatever file
  // system it holds now. The mount point must exist, because the result of the lookup is used
  // unchecked.
  std::filesystem::path volumeFolder(const char* mountPoint) {
    return sim::Machine::Current().Read([&](const sim::Json& m) {
      auto on = sim::Storage::ResolveVolumePath(m, mountPoint);
      return sim::Storage::FolderOf(sim::Machine::Current().Folder(), sim::Storage::VolumeAt(m, on->volume));
    });
  }
  // Plugs a device in or out by changing the machine's description. An id that matches no device
  // changes nothing.
  void plug(const char* id, bool present) {
    sim::Machine::Current().Modify([&](sim::Json& m) {
      for (sim::Json& d : m["devices"])
        if (d["id"] == id) d["present"] = present;
    });
  }
  // Returns a marker for a file that can't be opened, so that a missing file and an empty one give
  // different results.
  QByteArray readStickFile(const char* path) {
    QFile f(QString::fromStdString((volumeFolder("U:\\") / path).string()));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
  }

  std::unique_ptr<testing_support::TestMachine> machine;
  QTemporaryDir content;
  std::unique_ptr<sim::server::UpdateServerThread> server;
};

TEST_F(BootMedia, OnlyRemovableDrivesThatMayBeWrittenAreListed) {
  using List = QList<QPair<QString, QString>>;
  EXPECT_EQ(BootTools::usbStickList(), (List{{"U:", "STICK"}})) << "fixed, system and unplugged drives are not";
  // A second stick in the list shows that the order is by letter and that plugging in is noticed
  // without a restart.
  plug("usb-stick2", true);
  EXPECT_EQ(BootTools::usbStickList(), (List{{"U:", "STICK"}, {"V:", "BACKUP"}}));
  // A stick whose label cannot be read is listed without one.
  sim::Machine::Current().Modify([](sim::Json& m) { m["volumes"].back().erase("fileSystem"); });
  EXPECT_EQ(BootTools::usbStickList(), (List{{"U:", "STICK"}, {"V:", ""}}));
  // A disk the core protects (one of the maker's drives) is left out.
  BootTools::setProtectedDiskSource([] { return std::set<int>{kStickDisk}; });
  EXPECT_EQ(BootTools::usbStickList(), (List{{"V:", ""}}));
  // U: is still plugged in but protected, and V: is now gone, so the list is empty for two
  // different reasons.
  plug("usb-stick2", false);
  EXPECT_TRUE(BootTools::usbStickList().isEmpty());
  EXPECT_FALSE(BootTools::hasUSBStick());
  // The path lookup does not consult the protected set: U: still resolves while the list leaves it
  // out. An unknown letter gives an empty string.
  EXPECT_EQ(BootTools::GetUSBDrivePathFromVolume("U:"), "\\\\.\\PhysicalDrive53");
  EXPECT_EQ(BootTools::GetUSBDrivePathFromVolume("Q:"), "");
  // The scan changes no error mode of the process.
  EXPECT_EQ(GetErrorMode(), 0u);
}

TEST_F(BootMedia, AnImageIsWrittenByteForByteAndTheStickMountsWhatItHolds) {
  // 200 blocks and a tail that is no whole sector.
  const QByteArray image = BootImage(200 * kRawWriteBlockBytes + 300);
  MemoryImageSource source;
  source.append(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()));
  RecordingProgress progress;
  DummyWorkItemControl control;
  // Emptied so that the entries read afterwards belong to this write alone.
  sim::Journal::Clear(sim::Machine::Current(), "volumes");
  ASSERT_EQ(BootTools::createBootableUSB(source, progress, "U:", control), 0);
  // One sector more than the image is read. The 300 odd bytes leave 212 to fill in the last
  // 512-byte sector, and those must be zero.
  const QByteArray written = diskBytes("stick1", size_t(image.size()) + 512);
  EXPECT_TRUE(written.startsWith(image));
  EXPECT_EQ(written.mid(image.size(), 512 - 300), QByteArray(512 - 300, '\0')) << "the last sector is padded";
  // 201 blocks are written but only 100 values are expected, 1 to 100 in order, so the writer must
  // report a percentage once and skip its repeats.
  std::vector<int> expected;
  for (int i = 1; i <= 100; ++i) expected.push_back(i);
  EXPECT_EQ(progress.seen, expected);
  std::vector<std::string> ops;
  // Keeps the operations that succeeded; an entry without an error field counts as failed. Exactly
  // one lock followed by one dismount may remain.
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), "volumes"))
    if (e.value("error", 1) == 0) ops.push_back(e.value("op", std::string()));
  EXPECT_EQ(ops, (std::vector<std::string>{"lock", "dismount"}));
  // After the handles are closed the stick mounts the image's file system.
  EXPECT_EQ(BootTools::usbStickList().value(0).second, "STICK") << "not mounted again yet";
  // Opening a path on the volume is what makes the machine mount it again, which is why the label
  // is STICK before this and DRELKBOOT after it.
  const std::u16string folder = u"U:\\_support_packages_";
  // Windows opens a folder only with FILE_FLAG_BACKUP_SEMANTICS; without it the call would fail
  // even though the folder exists.
  HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(folder.c_str()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  EXPECT_EQ(BootTools::usbStickList().value(0).second, "DRELKBOOT");
}

TEST_F(BootMedia, TheWriterRefusesEveryDiskButAWritableStick) {
  const QByteArray image = BootImage(3 * kRawWriteBlockBytes);
  // Compared after each refusal, so even a case aimed at another disk proves that the stick was
  // not touched.
  const QByteArray before = diskBytes("stick1", 4096);
  // The codes separate the reasons: 4 for a disk that may not be written, 26 for a volume in use,
  // and 29 for a destination that names no drive.
  struct Case {
    const char* what;
    QString destination;
    std::function<void()> arrange;
    int code;
  } cases[] = {
      {"the system's disk", "C:", [] {}, 4},
      {"a fixed data disk", "D:", [] {}, 4},
      {"one of the maker's drives", "U:", [] { BootTools::setProtectedDiskSource([] { return std::set<int>{kStickDisk}; }); }, 4},
      {"a volume held open", "U:",
       [] { sim::Machine::Current().Modify([](sim::Json& m) { m["volumes"][9]["openFiles"] = 1; }); }, 26},
      {"no drive of that name", "Q:", [] {}, 29},
      {"not a drive name", "U:\\..\\C:", [] {}, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets up the one condition this row is about. The end of the loop undoes both possible
    // changes, so rows don't depend on their order; erasing a field that isn't there does no harm.
    c.arrange();
    MemoryImageSource source;
    source.append(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()));
    NullProgress progress;
    DummyWorkItemControl control;
    EXPECT_EQ(BootTools::createBootableUSB(source, progress, c.destination, control), c.code);
    EXPECT_EQ(diskBytes("stick1", 4096), before);
    BootTools::setProtectedDiskSource({});
    sim::Machine::Current().Modify([](sim::Json& m) { m["volumes"][9].erase("openFiles"); });
  }
  // The system's disk was a destination in the first row and still begins with zeros.
  EXPECT_EQ(diskBytes("sata0", 4096), QByteArray(4096, '\0'));
  NullProgress progress;
  DummyWorkItemControl control;
  // An image file that is not there: 15, and nothing is written.
  EXPECT_EQ(BootTools::createBootableUSB(QString("/nonexistent/image.dmg"), progress, "U:", control), 15);
  EXPECT_EQ(diskBytes("stick1", 4096), before);
  // An image larger than the stick is written until the write past its end fails.
  const QByteArray huge = BootImage(size_t(64) * 1024 * 1024 + 1);
  MemoryImageSource tooBig;
  tooBig.append(reinterpret_cast<const uint8_t*>(huge.constData()), size_t(huge.size()));
  EXPECT_EQ(BootTools::createBootableUSB(tooBig, progress, "U:", control), 4);
  EXPECT_EQ(diskBytes("stick1", 4096), huge.left(4096));
}

TEST_F(BootMedia, EveryVolumeOfTheStickIsLockedNotOnlyTheNamedOne) {
  // The stick with a second partition and volume M:.
  sim::Machine::Current().Modify([](sim::Json& m) {
    // The first partition begins at 1 MiB and is 16 MiB long, so it ends at 17825792, which is
    // where the second begins.
    for (sim::Json& d : m["devices"])
      if (d["id"] == "usb-stick1-disk")
        d["layout"]["partitions"] = sim::Json::parse(
            R"([{"type": 12, "start": 1048576, "length": 16777216}, {"type": 12, "start": 17825792, "length": 16777216}])");
    m["volumes"].push_back(sim::Json::parse(
        R"({"guid": "{3f1c0a52-7e4b-4c1d-9a2e-5b6c7d8e9f0c}", "mountPoints": ["M:\\"], "fileSystem": "FAT32", "label": "PART2", "extents": [{"disk": 53, "partition": 2}]})"));
  });
  // 18 MiB reaches 1 MiB into the second partition, so the write succeeds only if M: is locked and
  // dismounted as well as U:.
  const QByteArray image = BootImage(18 * 1024 * 1024);  // into the second volume
  NullProgress progress;
  DummyWorkItemControl control;
  {
    // Another program holds a file open on M: nothing is written.
    sim::Machine::Current().Modify([](sim::Json& m) { m["volumes"].back()["openFiles"] = 1; });
    MemoryImageSource source;
    source.append(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()));
    EXPECT_EQ(BootTools::createBootableUSB(source, progress, "U:", control), 26);
    // The first sector is still zero, so all the locks are taken before the first block is
    // written.
    EXPECT_EQ(diskBytes("stick1", 512), QByteArray(512, '\0'));
    sim::Machine::Current().Modify([](sim::Json& m) { m["volumes"].back().erase("openFiles"); });
  }
  MemoryImageSource source;
  source.append(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()));
  // The same call succeeds once the open file is gone, so the refusal above came from M: and left
  // no lock behind.
  ASSERT_EQ(BootTools::createBootableUSB(source, progress, "U:", control), 0);
  EXPECT_TRUE(diskBytes("stick1", size_t(image.size())) == image) << "over both volumes";
}

// The writer asks the control once before each block, which is what makes the number of written
// blocks predictable here.
TEST_F(BootMedia, AnAbortStopsBetweenBlocks) {
  const QByteArray image = BootImage(100 * kRawWriteBlockBytes);
  class AbortAfter : public WorkItemControl {
   public:
    // Answers false three times and true from the fourth question on: blocks 1 to 3 are written,
    // and the fourth is not begun.
    bool isAbortRequested() override { return ++asked > 3; }
    int asked = 0;
  } control;
  MemoryImageSource source;
  source.append(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()));
  NullProgress progress;
  EXPECT_EQ(BootTools::createBootableUSB(source, progress, "U:", control), 35);
  const QByteArray written = diskBytes("stick1", 4 * kRawWriteBlockBytes);
  EXPECT_EQ(written.left(3 * kRawWriteBlockBytes), image.left(3 * kRawWriteBlockBytes));
  // The fourth block is entirely zero, so the stop leaves no half-written block.
  EXPECT_EQ(written.mid(3 * kRawWriteBlockBytes), QByteArray(kRawWriteBlockBytes, '\0'));
}

// A stop that comes when a condition on the machine first holds, as a user's click would
// at that moment; asked on the work item's thread.
class StopWhen : public WorkItemControl {
 public:
  explicit StopWhen(std::function<bool()> when) : when_(std::move(when)) {}
  // Once the condition has held, the answer stays true and when_() is not called again. A stop
  // therefore can't be taken back when the machine's state moves on, and the test can ask
  // afterwards whether it came.
  bool isAbortRequested() override {
    if (!stopped_) stopped_ = when_();
    return stopped_;
  }

 private:
  std::function<bool()> when_;
  // Atomic because the work item's thread sets it and the test's thread reads it too.
  std::atomic<bool> stopped_{false};
};

// Waits, when it goes, until the core's items have ended (bounded), so that what they use
// outlives them also when a test fails early.
struct AwaitItems {
  // Held by reference, so an AwaitItems must be declared after the core, the listener and the
  // control: it is then destroyed first, while they all still exist.
  TrestanCore& core;
  ~AwaitItems() {
    QElapsedTimer t;
    t.start();
    // Events are processed while waiting because signals from the item's thread are queued to this
    // one, and an item may need them delivered to end. The time limit keeps a hung item from
    // blocking the whole run.
    while (core.runningThreadCount() > 0 && t.elapsed() < testing_support::hangGuardMs()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
  }
};

TEST_F(BootMedia, AStopThroughTheCoreEndsAtTheNextSafePointAndSaysWhatTheStickHolds) {
  const QByteArray payload = BootImage(40 * kRawWriteBlockBytes);
  // The first and the last block serve as marks: when one is seen on the disk, the write has begun
  // or has ended.
  const QByteArray firstBlock = payload.left(kRawWriteBlockBytes);
  const QByteArray lastBlock = payload.right(kRawWriteBlockBytes);
  // One block of the stick's disk, read where it lies.
  const auto blockAt = [](qsizetype at) {
    // Like diskBytes(), but for one block at any offset, so the condition can be checked often
    // without reading the whole image.
    std::ifstream in(sim::Machine::Current().ImagePath("stick1"), std::ios::binary);
    std::string bytes(kRawWriteBlockBytes, '\0');
    in.seekg(at);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(size_t(std::max<std::streamsize>(in.gcount(), 0)));
    bytes.resize(kRawWriteBlockBytes, '\0');  // a sparse image reads zeros past its end
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
  };
  // What the stick must hold after the stop: its old content, the start of the image, or the whole
  // image.
  enum class Holds { Nothing, Part, Image };
  // Each row ties the moment of the stop to the message for the user, which has to say truthfully
  // whether the stick changed and whether it can start the computer.
  struct Case {
    const char* what;
    bool format;
    std::function<bool()> when;
    Holds holds;
    const char* message;
  } cases[] = {
      {"during the download", false, [&] { return requested("bootable_drelk.dd.signed") > 0; }, Holds::Nothing,
       "Bootable media creation stopped. The USB drive was not changed."},
      {"during the raw write", false, [&] { return blockAt(0) == firstBlock; }, Holds::Part,
       "Bootable media creation stopped while the USB drive was being written: what it held is partly overwritten "
       "and it cannot start the computer. Create the media again before using it."},
      {"after the image, before run.sh", true, [&] { return blockAt(payload.size() - kRawWriteBlockBytes) == lastBlock; },
       Holds::Image,
       "Bootable media creation stopped after the boot image was written: the USB drive starts the computer but "
       "changes no drive."},
  };
  // The conditions run on the item's thread at each question to the control. They look at the
  // server's requests or the disk and not at a clock, so the stop falls in the intended step
  // however fast the machine is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh machine and stick for each stop.
    machine.reset();
    machine = std::make_unique<testing_support::TestMachine>(sim::Machine::DefaultDescription());
    // Requests are cleared after this, or the download of the previous row would already satisfy
    // the first condition.
    serve(BootTools::kLinuxImagePath, sign(payload));
    server->clearRequests();
    // Taken from the new machine, so it is the state that the first row expects to find unchanged.
    const QByteArray before = diskBytes("stick1", size_t(payload.size()));
    TrestanCore core;
    ProgressListener listener;
    QSignalSpy done(&listener, &ProgressListener::taskComplete);
    QSignalSpy stopped(&listener, &ProgressListener::stopProgress);
    // Declared before awaitItems and so destroyed after it, as the item keeps asking this object
    // until it ends.
    StopWhen control(c.when);
    // The item asks the control until it ends: neither may go before it has.
    const AwaitItems awaitItems{core};
    // The third row goes through the format media and the others through secure erase, so both
    // kinds are covered.
    if (c.format)
      core.createMediaFormatNVMe("SN1", 1, 0, false, 0, false, 1, false, "U:", &listener, control);
    else
      core.createMediaSecureErase("SIMF0101", "U:", &listener, control);
    ASSERT_TRUE(done.wait(testing_support::hangGuardMs()));
    // stopProgress may already have arrived while taskComplete was awaited, and waiting for a
    // second one would run into the limit; hence the count is looked at first.
    ASSERT_TRUE(stopped.count() > 0 || stopped.wait(testing_support::hangGuardMs()));
    EXPECT_TRUE(control.isAbortRequested()) << "the stop came";
    EXPECT_EQ(done[0][0].toString().toStdString(), c.message);
    EXPECT_EQ(done[0][1].value<ErrorCondition>(), ErrorCondition(41, TrestanCategory()));
    EXPECT_EQ(done[0][1].value<ErrorCondition>().message(), "Process aborted by user");
    const QByteArray now = diskBytes("stick1", size_t(payload.size()));
    // A partly written stick is recognised by both ends: it starts with the first block but does
    // not equal the whole payload.
    switch (c.holds) {
      case Holds::Nothing: EXPECT_TRUE(now == before) << "the stick is as it was"; break;
      case Holds::Part:
        EXPECT_TRUE(now.startsWith(firstBlock));
        EXPECT_FALSE(now == payload) << "stopped between blocks, before the end";
        break;
      case Holds::Image: EXPECT_TRUE(now == payload); break;
    }
    // No run.sh in any case: the stick erases or formats nothing when started from.
    EXPECT_EQ(readStickFile("_support_packages_/run.sh"), "<missing>");
    core.onShutDown();
  }
}

TEST_F(BootMedia, AStalledDownloadEndsAtItsTimeLimitAndTheUserIsTold) {
  serve(BootTools::kLinuxImagePath, sign(BootImage(8 * kRawWriteBlockBytes)));
  // The server accepts the request but sends no more data, so only the idle limit can end the
  // transfer.
  server->setFault(sim::server::ServerFault::Stall);
  // The limit a transfer may go without data, shortened for the test.
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_IDLE_TIMEOUT, 1), 0);
  TrestanCore core;
  ProgressListener listener;
  QSignalSpy done(&listener, &ProgressListener::taskComplete);
  MyWorkItemControl control;
  const AwaitItems awaitItems{core};
  core.createMediaSecureErase("SIMF0101", "U:", &listener, control);
  // Kept in a variable because an ASSERT here would leave the test with the short limit and the
  // stall still set. The limit was set without a handle, so it applies beyond this test until it
  // is put back.
  const bool answered = done.wait(testing_support::hangGuardMs());
  LibNet_setOption(nullptr, LIBNET_OPT_IDLE_TIMEOUT, 15);
  server->setFault(sim::server::ServerFault::None);
  ASSERT_TRUE(answered);
  EXPECT_EQ(done[0][0].toString(), "Failed to create bootable media");
  // The user gets the general failure text with code 1, not the 41 of a stop, because no one asked
  // for one.
  EXPECT_EQ(done[0][1].value<ErrorCondition>(), ErrorCondition(1, TrestanCategory()));
  EXPECT_EQ(diskBytes("stick1", 512), QByteArray(512, '\0')) << "nothing reached the stick";
  core.onShutDown();
}

TEST_F(BootMedia, RunScriptLinesQuoteEveryValueAndRefuseOthers) {
  QString line;
  ASSERT_TRUE(BootTools::secureEraseLine("SIMF0101", line));
  EXPECT_EQ(line, "drelk --log --serase --force --serial 'SIMF0101'");
  ASSERT_TRUE(BootTools::firmwareLine("qn7.bin", "S1-2_3", line));
  EXPECT_EQ(line, "drelk --log -fwupd -raw 'qn7.bin' -serial 'S1-2_3'");
  // Only the erase setting varies: 0 adds no flag and leaves two spaces in its place, 1 adds
  // --serase and 2 adds --crypto. The text is compared exactly, so a change in spacing fails as
  // well.
  const struct {
    int ses;
    const char* line;
  } formats[] = {
      {0, "drelk --log --nsformat '1' --ns '2'  --pi '0' --ms='0' --pil='1' --serial 'SN1'"},
      {1, "drelk --log --nsformat '1' --ns '2' --serase --pi '0' --ms='0' --pil='1' --serial 'SN1'"},
      {2, "drelk --log --nsformat '1' --ns '2' --crypto --pi '0' --ms='0' --pil='1' --serial 'SN1'"},
  };
  for (const auto& f : formats) {
    // Namespace 2, format 1, no metadata setting, protection 0 and its location true. The two
    // flags appear as '0' and '1' in the line.
    ASSERT_EQ(BootTools::formatLine("SN1", 2, 1, false, 0, true, f.ses, line), 0);
    EXPECT_EQ(line, f.line);
  }
  // 3 is outside the three known erase settings and gets its own code, 44, unlike a bad serial.
  EXPECT_EQ(BootTools::formatLine("SN1", 2, 1, false, 0, true, 3, line), 44);
  // The lines are run by a shell on the started computer, so values are refused and not escaped:
  // spaces, quotes, line breaks and shell signs, but also an empty value, a leading dash that
  // would read as an option, "..", and letters outside ASCII.
  for (const char* bad : {"", "S1; reboot", "$(rm -rf /)", "a b", "-rf", "S'1", "x\ny", "..", "é"}) {
    EXPECT_FALSE(BootTools::secureEraseLine(QString::fromUtf8(bad), line)) << bad;
    EXPECT_FALSE(BootTools::firmwareLine(QString::fromUtf8(bad), "S1", line)) << bad;
    EXPECT_NE(BootTools::formatLine(QString::fromUtf8(bad), 1, 0, false, 0, false, 0, line), 0) << bad;
  }
}

TEST_F(BootMedia, SecureEraseMediaHoldTheVerifiedImageAndAQuotedRunScript) {
  // The seven bytes past the fifth block make the last write a partial one.
  const QByteArray payload = BootImage(5 * kRawWriteBlockBytes + 7);
  serve(BootTools::kLinuxImagePath, sign(payload));
  BootTools tools(QString("SIMF0101"));
  NullProgress progress;
  DummyWorkItemControl control;
  ASSERT_EQ(tools.writeMedia("U:", progress, control, true), 0);
  EXPECT_EQ(requested("/bootmedia/021/bootable_drelk.dd.signed"), 1);
  // A doubled slash would come from joining the server's address and the path carelessly; some
  // servers treat it as another path.
  for (const auto& r : server->requests()) EXPECT_FALSE(r.path.contains("//")) << r.path.toStdString();
  EXPECT_TRUE(diskBytes("stick1", size_t(payload.size())) == payload);
  EXPECT_EQ(readStickFile("_support_packages_/run.sh"), "drelk --log --serase --force --serial 'SIMF0101'\n");
  // Nothing of it was left in the temporary folder.
  EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/bootable_drelk.dd"));

  // The second medium is written over the first, so run.sh must now hold the format line and
  // nothing of the erase line. The eighth argument, 1, is what adds --serase.
  BootTools format(QString("SN1"), 1, 1, false, 0, false, 1, false);
  ASSERT_EQ(format.writeMedia("U:", progress, control, true), 0);
  EXPECT_EQ(readStickFile("_support_packages_/run.sh"),
            "drelk --log --nsformat '1' --ns '1' --serase --pi '0' --ms='0' --pil='0' --serial 'SN1'\n");
}

TEST_F(BootMedia, TheLocalServersOwnBootImagePassesItsCheckAndMounts) {
  sim::server::UpdateServerConfig config;
  config.root = content.path();
  config.generateBootMedia = true;
  // A second server on the same folder. No image was put there in this test, so the one downloaded
  // has to be generated by the server.
  sim::server::UpdateServerThread generating(config);
  ASSERT_TRUE(generating.started());
  ASSERT_EQ(NetQt::instance().setServer(generating.clientServer()), 0);
  NullProgress progress;
  DummyWorkItemControl control;
  ASSERT_EQ(BootTools(QString("SIMF0101")).writeMedia("U:", progress, control, true), 0);
  EXPECT_EQ(readStickFile("_support_packages_/run.sh"), "drelk --log --serase --force --serial 'SIMF0101'\n");
  EXPECT_EQ(BootTools::usbStickList().value(0).second, "DRELKBOOT");
  // Needed before the end of the test, where the second server is destroyed.
  NetQt::instance().setServer(server->clientServer());
}

TEST_F(BootMedia, AFailedCheckOrABadValueLeavesTheStickUntouched) {
  const QByteArray payload = BootImage(2 * kRawWriteBlockBytes);
  QByteArray tampered = sign(payload);
  // Flips a single bit in the middle and leaves the length alone, so only the check of the content
  // can notice it.
  tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 1);
  serve(BootTools::kLinuxImagePath, tampered);
  NullProgress progress;
  DummyWorkItemControl control;
  // The image is checked before the raw write begins, so a failed check costs the user nothing on
  // the stick.
  EXPECT_EQ(BootTools(QString("SIMF0101")).writeMedia("U:", progress, control, true), 1);
  EXPECT_EQ(diskBytes("stick1", 512), QByteArray(512, '\0'));

  serve(BootTools::kLinuxImagePath, sign(payload));
  // Forgets the download of the altered image, so the count of zero below speaks of the two
  // refused calls alone.
  server->clearRequests();
  // 42 is a serial that can't go into the script and 44 an erase setting that doesn't exist. Both
  // are found while run.sh is prepared, ahead of any download.
  EXPECT_EQ(BootTools(QString("S1;reboot")).writeMedia("U:", progress, control, true), 42);
  EXPECT_EQ(BootTools(QString("SN1"), 1, 1, false, 0, false, 3, false).writeMedia("U:", progress, control, true), 44);
  EXPECT_EQ(server->requests().size(), 0u) << "refused before anything is downloaded";
  EXPECT_EQ(diskBytes("stick1", 512), QByteArray(512, '\0'));

  // Without any stick: 4, and nothing is asked of the server.
  plug("usb-stick1", false);
  EXPECT_EQ(BootTools(QString("SIMF0101")).writeMedia("U:", progress, control, true), 4);
  EXPECT_EQ(server->requests().size(), 0u);
}

// An update that holds its image already.
class HeldUpdate : public BinaryUpdate {
 public:
  // Copies the bytes in, so the test decides what the package holds and no server is involved. An
  // empty array gives an update whose fetch() fails.
  HeldUpdate(Device device, QByteArray bytes) : drive(std::move(device)) { image.assign(bytes.begin(), bytes.end()); }
  ErrorCondition verify() override { return noError(); }
  VersionState getVersionState() const override { return Upgrade; }
  // Reports the outcome from what is held and leaves the progress object unused; 3 is the code
  // that writeMedia() is expected to pass on.
  ErrorCondition fetch(Progress&) override { return image.empty() ? ErrorCondition(3, TrestanCategory()) : noError(); }
  const std::vector<uint8_t>& data() const override { return image; }
  bool isDestructive() const override { return false; }
  bool isIntermediate() const override { return false; }
  QString currentVersion() const override { return QString(); }
  void setFilePath(const QString&) override {}
  QString filePath() const override { return QString(); }
  QString newVersion() const override { return QString(); }
  Device device() const override { return drive; }
  ErrorCondition download(std::vector<uint8_t>&, Progress&) override { return noError(); }

 private:
  Device drive;
  std::vector<uint8_t> image;
};

// Goes from serial to platform path to opened drive. The conditions are evaluated in that order
// and stop at the first failure, so the path is not used unless it was filled. A failure is
// recorded and an empty Device returned, as an ASSERT can't be used here.
Device driveBySerial(const char* serial) {
  using namespace qel::zazorucore;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> d;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), d, SilentLog) != 0) {
    ADD_FAILURE() << "no drive " << serial;
    return Device();
  }
  return Device(MutableDevice(new DeviceImpl(*d)));
}

TEST_F(BootMedia, FirmwareMediaCarryEachPackageOnceAndRunShOnlyWhenAllArrived) {
  const QByteArray payload = BootImage(2 * kRawWriteBlockBytes);
  serve(BootTools::kLinuxImagePath, sign(payload));
  // Two drives of one family and revision; the other drives are unplugged, which makes
  // finding these two quick.
  sim::Machine::Current().Modify([](sim::Json& m) {
    // Disks 12 and 17, the stick and disk 0 stay. Entries without a disk number are left as they
    // are.
    for (sim::Json& d : m["devices"])
      if (d.contains("diskNumber") && d["diskNumber"] != 12 && d["diskNumber"] != 17 && d["diskNumber"] != kStickDisk &&
          d["diskNumber"] != 0)
        d["present"] = false;
    // The package's file name depends on the drive's model and revision; with both made equal, the
    // two drives ask for the same file.
    for (const char* id : {"sata-maker", "sata-gh655"}) {
      m["drives"][id]["model"] = "BRENMOR-GH655";
      m["drives"][id]["firmware"] = "JYAE8705";
    }
  });
  const Device a = driveBySerial("SIMF0101");
  const Device b = driveBySerial("SIMF0106");
  ASSERT_FALSE(a->firmwareFileName().isEmpty());
  ASSERT_EQ(a->firmwareFileName(), b->firmwareFileName()) << "two drives of one family";
  const QString name = a->firmwareFileName();
  NullProgress progress;
  DummyWorkItemControl control;
  {
    // Same name and same bytes: one file is enough, while the script still needs one line for each
    // drive.
    BootTools tools(QList<QSharedPointer<BinaryUpdate>>{QSharedPointer<BinaryUpdate>(new HeldUpdate(a, "package one")),
                                                        QSharedPointer<BinaryUpdate>(new HeldUpdate(b, "package one"))});
    ASSERT_EQ(tools.writeMedia("U:", progress, control, false), 0);
  }
  EXPECT_EQ(readStickFile(("_support_packages_/" + name).toStdString().c_str()), "package one");
  EXPECT_EQ(readStickFile("_support_packages_/run.sh"),
            QString("drelk --log -fwupd -raw '%1' -serial 'SIMF0101'\n"
                    "drelk --log -fwupd -raw '%1' -serial 'SIMF0106'\n")
                .arg(name)
                .toUtf8());
  // The same name with other bytes cannot share one file: refused, and no run.sh is left.
  BootTools clash(QList<QSharedPointer<BinaryUpdate>>{QSharedPointer<BinaryUpdate>(new HeldUpdate(a, "package one")),
                                                      QSharedPointer<BinaryUpdate>(new HeldUpdate(b, "package two"))});
  // 18 is the result for two packages that claim one name with different bytes. Keeping either
  // would give one drive the other's firmware, so the medium must not be usable.
  EXPECT_EQ(clash.writeMedia("U:", progress, control, false), 18);
  // The script of the first medium is gone too, so nothing would run if the computer were started
  // from this stick.
  EXPECT_EQ(readStickFile("_support_packages_/run.sh"), "<missing>");
  // An update whose image cannot be had: 3, before the stick is written again.
  const QByteArray stick = diskBytes("stick1", 4096);
  BootTools none(QList<QSharedPointer<BinaryUpdate>>{QSharedPointer<BinaryUpdate>(new HeldUpdate(a, QByteArray()))});
  // Packages are fetched before the raw write, which is why the stick still holds what the refused
  // attempt before left on it.
  EXPECT_EQ(none.writeMedia("U:", progress, control, false), 3);
  EXPECT_EQ(diskBytes("stick1", 4096), stick);
}

// An image whose file system holds no folder for the media: after the waits the run script
// cannot be opened there, so each kind of media ends with that failure, before any package
// is copied; the stick holds the image.
TEST_F(BootMedia, WithoutTheStickFolderTheRunScriptCannotBeOpened) {
  // The label is the usual one and only the folder list is shorter, so mounting works and the
  // failure comes from the missing folder.
  const QByteArray payload = BootImage(2 * kRawWriteBlockBytes, "DRELKBOOT", "\"boot\"");
  serve(BootTools::kLinuxImagePath, sign(payload));
  const Device drive = driveBySerial("SIMF0101");
  ASSERT_FALSE(drive->firmwareFileName().isEmpty());
  enum Kind { Firmware, Erase, Format };
  // Each round gets its own core and listener, so done[0] is the completion of this kind and not
  // of an earlier one.
  for (Kind kind : {Firmware, Erase, Format}) {
    SCOPED_TRACE(kind);
    TrestanCore core;
    ProgressListener listener;
    QSignalSpy done(&listener, &ProgressListener::taskComplete);
    MyWorkItemControl control;
    const AwaitItems awaitItems{core};
    if (kind == Firmware)
      core.createMedia({QSharedPointer<BinaryUpdate>(new HeldUpdate(drive, "package"))}, "U:", &listener);
    else if (kind == Erase)
      core.createMediaSecureErase("SIMF0101", "U:", &listener, control);
    else
      core.createMediaFormatNVMe("SN1", 1, 0, false, 0, false, 1, false, "U:", &listener, control);
    ASSERT_TRUE(done.wait(testing_support::hangGuardMs()));
    EXPECT_EQ(done[0][0].toString(), "Failed to create bootable media");
    const ErrorCondition status = done[0][1].value<ErrorCondition>();
    EXPECT_EQ(status, ErrorCondition(16, TrestanCategory()));
    EXPECT_EQ(status.message(), "Couldn't open file for writing");
    // The raw write had finished before the script was tried, so the stick holds the full image
    // even though the user is told of a failure.
    EXPECT_TRUE(diskBytes("stick1", size_t(payload.size())) == payload);
    EXPECT_EQ(readStickFile(("_support_packages_/" + drive->firmwareFileName()).toStdString().c_str()), "<missing>");
    core.onShutDown();
  }
}

TEST_F(BootMedia, AMountedVolumeOfAStickRefusesRawWrites) {
  // Read and write sharing is needed to open a disk on which a volume is mounted. The handle takes
  // no lock, which is the point of the test.
  HANDLE disk = CreateFileA("\\\\.\\PhysicalDrive53", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(disk, INVALID_HANDLE_VALUE);
  // A raw disk takes whole sectors at sector offsets only; 4096 bytes and both offsets used here
  // fulfil that, so a refusal can't come from alignment.
  std::vector<uint8_t> block(4096, 0xAB);
  DWORD done = 0;
  LARGE_INTEGER at{};
  // The stick's volume covers this offset, and without a lock or dismount Windows answers the
  // write with access denied. This is why the writer has to lock and dismount first.
  at.QuadPart = 2 * 1024 * 1024;  // inside U:
  ASSERT_TRUE(SetFilePointerEx(disk, at, nullptr, FILE_BEGIN));
  EXPECT_FALSE(WriteFile(disk, block.data(), DWORD(block.size()), &done, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  // Before the first partition no volume lies: the write goes through.
  at.QuadPart = 4096;
  ASSERT_TRUE(SetFilePointerEx(disk, at, nullptr, FILE_BEGIN));
  EXPECT_TRUE(WriteFile(disk, block.data(), DWORD(block.size()), &done, nullptr));
  CloseHandle(disk);
}

// Adds to the boot media fixture an image split into separately signed parts. parts and whole keep
// the unsigned bytes, to compare with what reaches the stick.
class BootableImage : public BootMedia {
 protected:
  void SetUp() override {
    BootMedia::SetUp();
    qApp->setProperty(AppProperty::PRODUCT_CONCAT_NAME, "DriveSteward");
    qApp->setProperty(AppProperty::BOOTABLE_PRODUCT_NAME, "Bootable Drive Steward");
    // Parts are counted from 1. Only the first carries the volume description; mid(40) cuts the
    // mark from the others. Their lengths differ by one, part 2 having 30002 - 40 = 29962 bytes,
    // so joining them in the wrong order changes the result.
    for (int i = 1; i <= BootableImageFile::kPartCount; ++i) {
      QByteArray part = i == 1 ? BootImage(70000) : BootImage(30000 + i, "X").mid(40);
      parts << part;
      whole += part;
      // The path holds product, version and part number, so the property set above and the one the
      // item reads must agree or nothing would be found.
      serve(BootableImageFile::partPath("DriveSteward", QCoreApplication::applicationVersion(), i), sign(part));
    }
    imagePath = appDataFolder() + "/Bootable_DriveSteward.dmg";
  }
  // Runs the item on this thread; its completion.
  std::pair<QString, ErrorCondition> run(const QString& path, bool save, WorkItemControl& control) {
    // Runs on the calling thread, so the result is complete when run() returns and the item can be
    // deleted here.
    auto* item = new WorkItemCreateBootableSSDPell(path, "U:", save, control);
    std::pair<QString, ErrorCondition> result;
    int downloads = 0;
    QObject::connect(item, &WorkItemCreateBootableSSDPell::downloadFinished, [&] { ++downloads; });
    QObject::connect(item, &WorkItem::taskComplete,
                     [&](QString message, ErrorCondition error, QString) { result = {message, error}; });
    item->run();
    delete item;
    // downloadFinished is expected once in every run, also when a kept file makes the download
    // unnecessary or the run is stopped, so a page can rely on it.
    EXPECT_EQ(downloads, 1);
    return result;
  }
  QList<QByteArray> parts;
  QByteArray whole;
  QString imagePath;
};

TEST_F(BootableImage, TheImageIsKeptAsSignedPartsAndCheckedAgainAtEveryUse) {
  MyWorkItemControl control;
  auto [message, status] = run(imagePath, true, control);
  ASSERT_EQ(status, noError()) << message.toStdString() << " " << status.message().toStdString();
  EXPECT_EQ(message, "Bootable Drive Steward created successfully");
  EXPECT_TRUE(diskBytes("stick1", size_t(whole.size())) == whole);
  ASSERT_TRUE(QFile::exists(imagePath));
  // One request for each part, so no part was fetched twice.
  EXPECT_EQ(server->requests().size(), size_t(BootableImageFile::kPartCount));

  // The kept file is used without a download, after its check.
  server->clearRequests();
  std::tie(message, status) = run(imagePath, true, control);
  EXPECT_EQ(status, noError());
  EXPECT_EQ(server->requests().size(), 0u);

  // A kept file changed since: refused, left where it is, the stick not written.
  QFile file(imagePath);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  // One bit changes 100 bytes before the end, so the check has to reach the last part and can't
  // stop after the first.
  bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 0x20);
  file.seek(0);
  file.write(bytes);
  file.close();
  sim::Machine::Current().Modify([](sim::Json&) {});
  const QByteArray stickBefore = diskBytes("stick1", 4096);
  std::tie(message, status) = run(imagePath, true, control);
  // 38 is the code for a kept file that fails its check. The item neither deletes it nor downloads
  // a new one by itself.
  EXPECT_EQ(status, ErrorCondition(38, TrestanCategory()));
  EXPECT_EQ(message, "Failed to create Bootable Drive Steward");
  EXPECT_TRUE(QFile::exists(imagePath));
  // A file of the user's that is no such image: refused, kept.
  const QString own = appDataFolder() + "/own.dmg";
  QFile ownFile(own);
  ASSERT_TRUE(ownFile.open(QIODevice::WriteOnly));
  ownFile.write(whole);
  ownFile.close();
  // Requested before the run, so the expected end is the 41 of a stop. What counts here is that
  // the clean-up after it spares a file the item did not create.
  control.requestAbort();
  std::tie(message, status) = run(own, true, control);
  EXPECT_EQ(status, ErrorCondition(41, TrestanCategory())) << "aborted";
  EXPECT_TRUE(QFile::exists(own)) << "a file the item did not make is never deleted";
  EXPECT_EQ(diskBytes("stick1", 4096), stickBefore);
}

TEST_F(BootableImage, AnAbortBeforeTheWriteIsNoSuccessAndTheCacheOptionCounts) {
  // A plain flag is enough, because the signal handler that sets it and the item that reads it run
  // on the same thread.
  class AbortAfterDownload : public WorkItemControl {
   public:
    bool isAbortRequested() override { return abort; }
    bool abort = false;
  } control;
  // Built by hand and not through run(), since the stop has to be hooked to downloadFinished. The
  // third argument is off, so no file may be kept.
  auto* item = new WorkItemCreateBootableSSDPell(imagePath, "U:", false, control);
  ErrorCondition status;
  QString message;
  // The handler runs inside the emit, so the stop falls exactly between the finished download and
  // the first write to the stick.
  QObject::connect(item, &WorkItemCreateBootableSSDPell::downloadFinished, [&] { control.abort = true; });
  QObject::connect(item, &WorkItem::taskComplete, [&](QString m, ErrorCondition e, QString) {
    message = m;
    status = e;
  });
  item->run();
  delete item;
  EXPECT_EQ(status, ErrorCondition(41, TrestanCategory()));
  EXPECT_EQ(message, "Bootable Drive Steward aborted by user");
  EXPECT_EQ(diskBytes("stick1", 512), QByteArray(512, '\0'));
  EXPECT_FALSE(QFile::exists(imagePath)) << "not kept when the option is off";

  // A part that fails to arrive: its status, no file left behind.
  QFile::remove(content.filePath(BootableImageFile::partPath("DriveSteward", QCoreApplication::applicationVersion(), 5)));
  MyWorkItemControl none;
  // A new control, as the other one stays aborted. Keeping the file is on this time, so only the
  // failed fifth part explains why none is there.
  auto [m2, s2] = run(imagePath, true, none);
  EXPECT_FALSE(s2.succeeded());
  // The transfer's own error is passed through with its category and not turned into an
  // application code.
  EXPECT_EQ(s2.category, &LibnetCategory());
  EXPECT_FALSE(QFile::exists(imagePath));
}

}  // namespace
