// Firmware updates end to end: an image offered by the local update server, a raw file or
// a package file goes through the update work item into an emulated drive, whose running
// revision then changes; failures on the way leave the drive as it was. Also the outcome
// rule (which reset is owed) and the smaller firmware work items.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "device/DeviceMachine.h"
#include "UpdateServer.h"
#include "UpdateServerThread.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/NullProgress.h"
#include "device/DeviceImpl.h"
#include "update/NetQt.h"
#include "update/AbstractUpdate.h"
#include "update/WorkItemFirmwareFiles.h"
#include "update/WorkItemUpdate.h"

using namespace qel::trestan;

// gtest finds PrintTo by looking in the namespace of the argument's type, so both overloads stand
// where Qt declares QString; the macros open that namespace if Qt was built with one. With them a
// failed comparison prints the text itself.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '{' << list.join(" | ").toStdString() << '}'; }
QT_END_NAMESPACE

namespace {

// What a work item said, in order, when run on the test's own thread.
struct Heard {
  // Holds "start <operation>", "stop" and "complete" in the order they arrive, so a test can
  // compare the whole sequence at once. Percents stay out of it, as their number may vary.
  QStringList events;
  QString message, userAction;
  ErrorCondition status;
  QList<QVariant> resetRequests;
  int completed = 0;
  // Stays -1 if the item told no percent, which sets that case apart from a real 0.
  int lastPercent = -1;
};

// Takes ownership of the item and deletes it. The signals are connected before run(), which emits
// them on this thread, so everything is recorded when run() returns. The lambdas hold references
// to the local h, so the item has to be gone before the function returns.
Heard runUpdate(WorkItemUpdate* item) {
  Heard h;
  QObject::connect(item, &WorkItem::startProgress, [&](QString op) { h.events << "start " + op; });
  QObject::connect(item, &WorkItem::updateProgress, [&](int p) { h.lastPercent = p; });
  QObject::connect(item, &WorkItem::stopProgress, [&] { h.events << "stop"; });
  QObject::connect(item, &WorkItem::taskComplete, [&](QString m, ErrorCondition e, QString a) {
    h.events << "complete";
    h.message = m;
    h.status = e;
    h.userAction = a;
  });
  QObject::connect(item, &WorkItem::setQappProperty, [&](QByteArray name, QVariant value) {
    // The request is only recorded. Nothing here writes it to qApp, so the application's property
    // keeps the value the test gave it, and a test can check the two separately.
    if (name == AppProperty::UPDATE_RESET_ACTION) h.resetRequests << value;
  });
  QObject::connect(item, &WorkItemUpdate::updateComplete, [&](Device) { ++h.completed; });
  item->run();
  delete item;
  return h;
}

QByteArray Q(const std::vector<uint8_t>& v) { return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size())); }

// Images the drives' parsers and the emulated drives both accept.
std::vector<uint8_t> withFooter(const std::string& revision, size_t size = 65536) {
  // The revision must have eight characters: with the eight of "QELF0001" they fill the last 16
  // bytes exactly. For 65552 bytes and "JYAM3199" the footer starts at 65536 and the revision at
  // 65544. A longer revision would be written past the end of the image.
  std::vector<uint8_t> image(size, 0x5A);
  const std::string footer = "QELF0001" + revision;
  std::copy(footer.begin(), footer.end(), image.end() - 16);
  return image;
}
std::vector<uint8_t> qn7Image(const char* revision) {
  std::vector<uint8_t> image(60001, 0x5A);
  // Copies exactly eight characters to bytes 57748 to 57755, so the text passed in needs at least
  // eight; a shorter one would be read past its end.
  std::copy(revision, revision + 8, image.begin() + 57748);
  return image;
}

// An image of the layout the HS755 family's parser reads: the version from bytes 21-22, 5-6,
// 20 and 28 ("TSFA8800"); the drive takes the same bytes with its family's own letters in
// the middle ("TSAE8800"). Such an image has no footer.
// Every image of the family is 64 KiB.
std::vector<uint8_t> nvmeImage(const std::string& parsed) {
  std::vector<uint8_t> image(65536, 0x5A);
  // Scatters the pieces of the version. "TSFA8800" puts "TS" at 21, "88" at 5, "0" at 20 and "0"
  // at 28. Its third and fourth characters, "FA", are not written at all, so the image alone
  // cannot tell "TSFA8800" from "TSAE8800".
  const auto put = [&](size_t at, const std::string& text) { std::copy(text.begin(), text.end(), image.begin() + at); };
  put(21, parsed.substr(0, 2));
  put(5, parsed.substr(4, 2));
  put(20, parsed.substr(6, 1));
  put(28, parsed.substr(7, 1));
  return image;
}

// One drive of each kind the update reaches, with an image of a newer revision.
struct Target {
  const char* name;
  DeviceMachine::Drive drive;
  std::vector<uint8_t> image;
  const char* parsedVersion;  // what the drive's parser reads from the image
  const char* revision;       // what the drive runs after the reset it asks for
  // 0 asks for nothing; the other numbers are those expectedAction() turns into text: 1 for a
  // reboot, 2 for a shutdown, 3 for a power cycle.
  int reset;                  // what the drive asks for
};

// The order matters: the test of failed downloads takes the first two entries by index. The names
// become parts of test names, so gtest allows only letters, digits and underscores in them.
const Target kTargets[] = {
    // The SATA family's controller strips the footer: the drive finds the revision first.
    {"SataGp855", {"sata-gp855", "SIMF0105"}, [] {
       // The image carries its revision twice. The footer in the 16 extra bytes is for the parser;
       // the copy at offset 0 is for the emulated drive, which gets the first 65536 bytes and is
       // set to look at offset 0.
       std::vector<uint8_t> image = withFooter("JYAM3199", 65536 + 16);
       std::copy_n("JYAM3199", 8, image.begin());
       return image;
     }(), "JYAM3199", "JYAM3199", 0},
    {"NvmeOnMakersDriver", DeviceMachine::kMakerNvme, qn7Image("8SME9999"), "8SME9999", "8SME9999", 1},
    {"NvmeOnInboxDriver", DeviceMachine::kInboxNvme, nvmeImage("TSFA8800"), "TSFA8800", "TSAE8800", 1},
    {"NvmeBehindRst", DeviceMachine::kRstNvme, nvmeImage("TOFA8600"), "TOFA8600", "TOAE8600", 1},
    {"PortableNvme", DeviceMachine::kUsbNvme, nvmeImage("TSFA8500"), "TSFA8500", "TSAE8500", 3},
};

class FirmwareUpdates : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    // qApp and the NetQt instance outlive a single test, so both are set here and put back in
    // TearDown(); otherwise a reset owed in one test would change the outcome of the next.
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
    ASSERT_TRUE(content.isValid() && files.isValid());
    // It lies outside the firmware folder but inside the server's root, so the release notes test
    // can ask for a file that does exist and still expect a refusal.
    write("catalogue.json", "{}");
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server->started());
    ASSERT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
  }
  void TearDown() override {
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
    // The client goes back to its default server before the local one is destroyed, so it isn't
    // left pointing at a server that is gone. The base class comes last, the reverse of SetUp().
    NetQt::instance().setDefaultServer();
    server.reset();
    DeviceMachine::TearDown();
  }
  void write(const QString& path, const QByteArray& bytes) {
    // Creates the folders of the path first, because opening a file does not. The ASSERT below
    // leaves only this helper; the calling test goes on after a failure.
    QDir(content.path()).mkpath(QFileInfo(content.filePath(path)).path());
    QFile file(content.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
  }
  QString localFile(const QString& name, const QByteArray& bytes) {
    QFile f(files.filePath(name));
    // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. A folder
    // within the name must already exist. The file is closed when f goes out of scope, so the
    // caller finds all the bytes written.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return files.filePath(name);
  }
  // The server's answer for the drive: its folder holds the image under the file name.
  FirmwareSpecifier offer(const MutableDevice& drive, const char* version, const char* dir, const char* file) {
    return FirmwareSpecifier(file, version, drive->model().toUtf8().constData(),
                             drive->serialNumber().toUtf8().constData(), dir);
  }
  // The revision the emulated drive runs, or will run after the reset it asked for.
  static std::string revisionAfterReset(const Drive& drive) {
    // Three places are looked at, the most specific first: a pending revision of the microcode
    // settings, then the slot chosen for the next start, then the running revision. Slots count
    // from 1 and 0 means no change is due, so nextSlot 2 reads firmwareSlots[1].
    const sim::Json state = driveState(drive);
    if (state.contains("microcode") && state["microcode"].contains("pendingFirmware"))
      return state["microcode"]["pendingFirmware"].get<std::string>();
    const int next = state.value("nextSlot", 0);
    if (next > 0 && state.contains("firmwareSlots")) return state["firmwareSlots"][next - 1].get<std::string>();
    return state.value("firmware", std::string());
  }
  // Looks for a download in each form the journal can record: an NVMe command, an ATA command or a
  // Windows ioctl. An entry matching two forms counts twice, which does no harm here, as the tests
  // compare the result with zero.
  static size_t downloadCommands(const Drive& drive) {
    size_t n = 0;
    for (const sim::Json& e : journal(drive)) {
      const std::string kind = e.value("kind", std::string());
      // The queue is checked too, because NVMe numbers its admin and I/O commands separately and
      // the same opcode means something else on an I/O queue.
      if (e.contains("opcode") && (e["opcode"] == 0x10 || e["opcode"] == 0x11) && e.value("queue", "") == "admin") ++n;
      if (kind == "ata") {
        // The first two hex digits of "in" are the command: "92..." becomes 0x92. An entry without
        // "in" reads as "00" and is not counted; the default also spares stoul an empty text, on
        // which it would throw.
        const unsigned command = std::stoul(e.value("in", std::string("00")).substr(0, 2), nullptr, 16);
        n += command == 0x92 || command == 0x93;
      }
      n += e.value("ioctl", std::string()).find("FIRMWARE") != std::string::npos;
    }
    return n;
  }
  int requested(const QString& end) const {
    int n = 0;
    for (const auto& r : server->requests()) n += r.path.endsWith(end);
    return n;
  }
  QTemporaryDir content, files;
  std::unique_ptr<sim::server::UpdateServerThread> server;
};

QString expectedAction(int reset) {
  switch (reset) {
    case 1: return "Update requires reboot in order to complete";
    case 2: return "Update requires that you shut down your system in order to complete";
    case 3: return "Update requires device power cycle in order to complete";
    // A null QString compares equal to an empty one, so this also matches an item that gave an
    // empty text.
    default: return QString();
  }
}

// One drive of each kind, from each source.
class FirmwareUpdateRoads : public FirmwareUpdates,
                            public testing::WithParamInterface<std::tuple<size_t, const char*>> {};

TEST_P(FirmwareUpdateRoads, ChangeTheDrivesRevisionAndReportTheResetItAsks) {
  const Target& t = kTargets[std::get<0>(GetParam())];
  const std::string source = std::get<1>(GetParam());
  const MutableDevice drive = open(t.drive);
  ASSERT_TRUE(drive);
  const std::string serialBefore = drive->serialNumber().toStdString();
  const std::string before = driveState(t.drive).value("firmware", std::string());
  if (std::string(t.name) == "SataGp855")
    modifyDrive(t.drive, [](sim::Json& d) {
      // Tells the emulated drive where this image keeps its revision, and to run it at once. That
      // is why the target expects no reset and the new revision shows up directly under
      // "firmware".
      d["microcode"] = {{"revisionOffset", 0}, {"imageBytes", 65536}, {"activation", "immediate"}};
    });
  QSharedPointer<BinaryUpdate> update;
  if (source == "server") {
    write(QStringLiteral("firmware/%1_new/image.bin").arg(t.name), Q(t.image));
    // The server names its versions as the drives report their revisions.
    update.reset(new FirmwareUpdate(Device(drive), offer(drive, t.revision, (std::string(t.name) + "_new").c_str(),
                                                         "image.bin")));
  } else if (source == "raw") {
    update.reset(new RawFirmwareUpdate(Device(drive), localFile("image.bin", Q(t.image))));
  } else {
    const QString package = files.filePath("FW.pkg");
    // The package is written by the program's own code and read back below, so this source also
    // checks that writing and reading agree.
    ASSERT_EQ(NetQt::instance().writePackageFile(Device(drive), Q(t.image), package), 0);
    update.reset(new PkgFirmwareUpdate(Device(drive), package));
  }
  if (source != "server") {
    // An offer names its version from the start. For a file the version has to come out of the
    // image, so the test verifies before it asks for newVersion().
    const ErrorCondition verified = update->verify();
    ASSERT_TRUE(verified.succeeded()) << verified.code << " " << verified.message().toStdString();
    EXPECT_EQ(update->newVersion().toStdString(), t.parsedVersion);
  }
  // A newer image on every road, also where the family's parser reads its version in another
  // form than the drive's revision.
  EXPECT_EQ(update->getVersionState(), Upgrade);
  const Heard h = runUpdate(new WorkItemUpdateFirmware(drive, update));
  EXPECT_EQ(h.message, "Update programmed successfully") << h.status.message().toStdString();
  EXPECT_TRUE(h.status.succeeded());
  EXPECT_EQ(h.events, (QStringList{"start Updating firmware on SSD", "stop", "complete"}));
  EXPECT_EQ(h.lastPercent, 100);
  EXPECT_EQ(h.completed, 1);
  EXPECT_EQ(h.userAction, expectedAction(t.reset));
  // With nothing owed the list has to be empty: a request for 0 would fail here too.
  EXPECT_EQ(h.resetRequests, t.reset ? QList<QVariant>{QVariant(t.reset)} : QList<QVariant>{});
  // Compared with the drive's form of the revision, not the parser's: the image read as "TSFA8800"
  // leaves the drive on "TSAE8800".
  EXPECT_EQ(revisionAfterReset(t.drive), t.revision) << "was " << before;
  // The drive object is read again and still names the same drive.
  EXPECT_EQ(drive->serialNumber().toStdString(), serialBefore);
}

// The range leaves out its end, so the indices are 0 to 4; with three sources that makes 15 tests,
// named for example "SataGp855Fromserver".
INSTANTIATE_TEST_SUITE_P(EveryKindOfDrive, FirmwareUpdateRoads,
                         testing::Combine(testing::Range<size_t>(0, std::size(kTargets)),
                                          testing::Values("server", "raw", "package")),
                         [](const testing::TestParamInfo<std::tuple<size_t, const char*>>& info) {
                           return std::string(kTargets[std::get<0>(info.param)].name) + "From" +
                                  std::get<1>(info.param);
                         });

TEST_F(FirmwareUpdates, APowerLossOrARefusalDuringTheDownloadLeavesTheOldRevision) {
  const struct {
    const char* name;
    Target target;
    sim::Json fault;
  } cases[] = {
      {"PowerLossOnTheMakersDriver", kTargets[1], {{"on", "nvme:0x11"}, {"action", "windows-error"}, {"error", 1167}}},
      {"SataDriveRefuses", kTargets[0], {{"on", "ata:0x92:0x07"}, {"action", "ata-error"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MutableDevice drive = open(c.target.drive);
    const std::string before = driveState(c.target.drive).value("firmware", std::string());
    // The running revision alone would not show an image that reached a slot without being
    // activated, so the slots are compared as well. A drive without slots gives an empty array
    // both times.
    const sim::Json slotsBefore = driveState(c.target.drive).value("firmwareSlots", sim::Json::array());
    // The SATA drive gets the same settings as in the successful update, so the added fault is
    // what makes this one fail.
    modifyDrive(c.target.drive, [&](sim::Json& d) {
      d["faults"].push_back(c.fault);
      if (c.target.drive.id == std::string("sata-gp855"))
        d["microcode"] = {{"revisionOffset", 0}, {"imageBytes", 65536}, {"activation", "immediate"}};
    });
    QSharedPointer<BinaryUpdate> update(new RawFirmwareUpdate(Device(drive),
                                                              localFile("image.bin", Q(c.target.image))));
    // The image itself must pass, so that the failure below comes from the drive and not from the
    // check of the file.
    ASSERT_TRUE(update->verify().succeeded());
    const Heard h = runUpdate(new WorkItemUpdateFirmware(drive, update));
    EXPECT_EQ(h.message, "Update failed");
    EXPECT_FALSE(h.status.succeeded());
    // An ErrorCondition points to its category object, so the addresses are compared. The exact
    // code is left open, as the two faults differ.
    EXPECT_EQ(h.status.category, &CorelibCategory());
    EXPECT_TRUE(h.userAction.isEmpty());
    EXPECT_TRUE(h.resetRequests.isEmpty());
    EXPECT_EQ(h.completed, 0);
    // The same sequence as for a success: a failed update also stops its progress and completes,
    // and only the message and status tell the two apart.
    EXPECT_EQ(h.events, (QStringList{"start Updating firmware on SSD", "stop", "complete"}));
    EXPECT_EQ(revisionAfterReset(c.target.drive), before);
    EXPECT_EQ(driveState(c.target.drive).value("firmwareSlots", sim::Json::array()), slotsBefore);
    EXPECT_EQ(drive->firmwareRevision().toStdString(), before);
  }
}

TEST_F(FirmwareUpdates, AnotherModelsImageIsRefusedBeforeAnythingIsWritten) {
  const MutableDevice drive = open(kMakerNvme);
  const std::string before = driveState(kMakerNvme).value("firmware", std::string());
  write("firmware/qn7_other/image.bin", Q(qn7Image("TSAE8612")));
  // The offer promises "8SME9999" while the image carries "TSAE8612", so it is the image's own
  // bytes that have to lead to the refusal.
  QSharedPointer<BinaryUpdate> fromServer(new FirmwareUpdate(Device(drive), offer(drive, "8SME9999", "qn7_other", "image.bin")));
  RawFirmwareUpdate raw(Device(drive), localFile("other.bin", Q(qn7Image("TSAE8612"))));
  EXPECT_FALSE(raw.verify().succeeded());
  // Cleared just before the run, so the count below covers nothing the drive was sent while it was
  // opened or the raw file verified.
  clearJournal(kMakerNvme);
  const Heard h = runUpdate(new WorkItemUpdateFirmware(drive, fromServer));
  EXPECT_EQ(h.message, "Update failed");
  EXPECT_EQ(h.status.category, &CorelibCategory());
  EXPECT_EQ(downloadCommands(kMakerNvme), 0u);
  EXPECT_EQ(driveState(kMakerNvme).value("firmware", std::string()), before);
}

TEST_F(FirmwareUpdates, DownloadFailuresKeepTheirOwnCodeAndServerTextsStayInTheirFolder) {
  const MutableDevice drive = open(kMakerNvme);
  NullProgress progress;
  write("firmware/qn7/empty.bin", QByteArray());
  FirmwareUpdate empty(Device(drive), offer(drive, "8SME9999", "qn7", "empty.bin"));
  EXPECT_EQ(empty.fetch(progress), ErrorCondition(3, TrestanCategory()));  // "Couldn't download firmware"
  EXPECT_FALSE(ErrorCondition(3, TrestanCategory()).message().isEmpty());

  // A folder and a name with characters of their own are one path, not a query.
  write("firmware/a b?c/x#1.bin", Q(qn7Image("8SME9999")));
  // A raw '?' would start a query and a raw '#' a fragment, which is not sent to a server. The
  // name arrives whole only if they are escaped as %3F and %23, and the blank as %20.
  FirmwareUpdate odd(Device(drive), offer(drive, "8SME9999", "a b?c", "x#1.bin"));
  server->clearRequests();
  EXPECT_TRUE(odd.fetch(progress).succeeded());
  ASSERT_EQ(server->requests().size(), 1u);
  EXPECT_TRUE(server->requests().front().query.isEmpty());
  EXPECT_TRUE(server->requests().front().path.endsWith("/firmware/a%20b%3Fc/x%231.bin"))
      << server->requests().front().path.toStdString();

  server->clearRequests();
  // The second folder starts inside "firmware" but leaves it: "firmware/qn7/../../software" is
  // "software". Both are refused before a request goes out, as the count below shows.
  for (const char* dir : {"..", "qn7/../../software"}) {
    FirmwareUpdate outside(Device(drive), offer(drive, "8SME9999", dir, "image.bin"));
    EXPECT_EQ(outside.fetch(progress), ErrorCondition(36, TrestanCategory())) << dir;
  }
  EXPECT_EQ(server->requests().size(), 0u);

  // The fault stays on for the rest of the test, so this case comes last. That image.bin was never
  // written makes no difference, since the connection is refused before any path is asked for.
  server->setFault(sim::server::ServerFault::Refuse);
  FirmwareUpdate unreachable(Device(drive), offer(drive, "8SME9999", "qn7", "image.bin"));
  const ErrorCondition e = unreachable.fetch(progress);
  EXPECT_EQ(e, ErrorCondition(LIBNET_CONNECTION_REFUSED, LibnetCategory()));
  EXPECT_FALSE(e.message().isEmpty());
  EXPECT_TRUE(unreachable.data().empty());
}

// A package whose image is given; the install step of the test answers a chosen reset.
class FixedUpdate : public AbstractUpdate {
 public:
  // The image is there from construction, so the tests of the outcome need neither server nor
  // file. download() succeeds and leaves its buffer untouched.
  FixedUpdate(Device d, bool intermediate) : AbstractUpdate(std::move(d)), m_intermediate(intermediate) {
    m_image = {1, 2, 3, 4};
    m_prepared = true;
  }
  bool isDestructive() const override { return false; }
  bool isIntermediate() const override { return m_intermediate; }
  QString newVersion() const override { return "new"; }
  ErrorCondition download(std::vector<uint8_t>&, Progress&) override { return noError(); }

 private:
  bool m_intermediate;
};

class ResettingItem : public WorkItemUpdate {
 public:
  ResettingItem(MutableDevice d, QSharedPointer<BinaryUpdate> u, int kind)
      : WorkItemUpdate(std::move(d), std::move(u)), m_kind(kind) {}
  int percentSeen = -1;

 protected:
  QString operationName() const override { return "test"; }
  // Sends nothing to the drive: it reports half of its own step, hands back the chosen reset and
  // succeeds. That lets a test try answers the emulated drives don't give, such as 7.
  ErrorCondition doUpdate(const std::vector<uint8_t>&, int* resetKind, Progress& progress) override {
    progress.update(50);
    *resetKind = m_kind;
    return noError();
  }

 private:
  int m_kind;
};

// The numbers are not in order of strength. From weak to strong it goes 0, 3, 1, 2: 3 with 1 gives
// 1, and 2 with 1 gives 2. An unknown answer such as 7 counts as 3. The line about another update
// needs an intermediate package and a reboot or shutdown; a power cycle doesn't get it.
TEST_F(FirmwareUpdates, TheOutcomeIsTheStrongerOfTheResetOwedAndTheDrivesAnswer) {
  const struct {
    int pending, drive;
    bool intermediate;
    int owed;
    const char* action;
  } cases[] = {
      {0, 0, false, 0, ""},
      {0, 3, false, 3, "Update requires device power cycle in order to complete"},
      {0, 1, true, 1, "Update requires reboot in order to complete\nAnother update is available after reboot."},
      {0, 2, false, 2, "Update requires that you shut down your system in order to complete"},
      {3, 0, true, 3, "Update requires device power cycle in order to complete"},
      {3, 1, false, 1, "Update requires reboot in order to complete"},
      {1, 3, false, 1, "Update requires reboot in order to complete"},
      {2, 1, true, 2,
       "Update requires that you shut down your system in order to complete\n"
       "Another update is available after you shut down your system."},
      {0, 7, false, 3, "Update requires device power cycle in order to complete"},
  };
  const MutableDevice drive = open(kMakerNvme);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "owed " << c.pending << ", drive " << c.drive);
    // The reset still owed from an earlier update reaches the item through this property, so it
    // has to be set before the run.
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, c.pending);
    QSharedPointer<BinaryUpdate> update(new FixedUpdate(Device(drive), c.intermediate));
    const Heard h = runUpdate(new ResettingItem(drive, update, c.drive));
    EXPECT_EQ(h.message, "Update programmed successfully");
    EXPECT_EQ(h.userAction, QString::fromUtf8(c.action));
    // The combined reset is requested even when it was already owed: pending 3 with answer 0 asks
    // for 3 again.
    EXPECT_EQ(h.resetRequests, c.owed ? QList<QVariant>{QVariant(c.owed)} : QList<QVariant>{});
    EXPECT_EQ(ResetKind::combined(c.pending, c.drive), c.owed);
    // The order of the arguments must not matter, also for the unknown 7.
    EXPECT_EQ(ResetKind::combined(c.drive, c.pending), c.owed);
  }
}

TEST_F(FirmwareUpdates, TheInstallStepFillsTheSecondHalfOfTheBar) {
  const MutableDevice drive = open(kMakerNvme);
  auto* item = new ResettingItem(drive, QSharedPointer<BinaryUpdate>(new FixedUpdate(Device(drive), false)), 0);
  QList<int> percents;
  // Connected here and not through runUpdate(), which keeps just the last percent. The install
  // step reports 50 of its own half, so the bar must show 50 + 50 / 2 = 75 on the way to 100.
  QObject::connect(item, &WorkItem::updateProgress, [&](int p) { percents << p; });
  item->run();
  delete item;
  EXPECT_TRUE(percents.contains(75)) << QStringList([&] {
    QStringList l;
    for (int p : percents) l << QString::number(p);
    return l;
  }()).join(' ').toStdString();
  EXPECT_EQ(percents.last(), 100);
}

TEST_F(FirmwareUpdates, AFailedFetchDoesNotReachTheInstallStep) {
  const MutableDevice drive = open(kMakerNvme);
  QSharedPointer<BinaryUpdate> missing(new FirmwareUpdate(Device(drive), offer(drive, "8SME9999", "none", "none.bin")));
  // A reset is already owed, so the test can show that a failed fetch neither requests it again
  // nor clears it.
  qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 1);
  clearJournal(kMakerNvme);
  const Heard h = runUpdate(new WorkItemUpdateFirmware(drive, missing));
  EXPECT_EQ(h.message, "Update failed");
  EXPECT_EQ(h.status.category, &LibnetCategory());
  EXPECT_TRUE(h.resetRequests.isEmpty());
  EXPECT_EQ(downloadCommands(kMakerNvme), 0u);
  EXPECT_EQ(qApp->property(AppProperty::UPDATE_RESET_ACTION).toInt(), 1);
}

// ---- the smaller items

TEST_F(FirmwareUpdates, AFirmwareFileBelongsToTheFamilyItsOwnNameCarries) {
  // The fifth byte has to match the family named in the file: 'A' goes with "TSAE8512.bin" and 'Z'
  // with "fw_AM85_02.bin". A file of four bytes has no fifth byte and is not valid.
  const struct {
    const char* folder;
    const char* name;
    QByteArray bytes;
    bool valid;
  } cases[] = {
      {"plain", "TSAE8512.bin", "0123A5678", true},
      {"plain", "fw_AM85_02.bin", "0123Zxyz", true},
      {"plain", "TSAE8512.bin", "0123a5678", false},  // case-sensitive family byte
      {"plain", "tsae8512.bin", "0123A5678", false},  // and family text
      {"plain", "TSAE8512.bin", "0123Z5678", false},  // the other family's byte
      {"plain", "TSAE8512.bin", "0123", false},       // shorter than five bytes
      {"AE85", "any.bin", "0123A5678", false},        // a folder's name says nothing of the file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + "/" + c.name);
    QDir(files.path()).mkpath(c.folder);
    const QString path = localFile(QString(c.folder) + "/" + c.name, c.bytes);
    EXPECT_EQ(isFamilyFile(path), c.valid);
  }
  EXPECT_FALSE(isFamilyFile(files.filePath("absent.bin")));

  const MutableDevice drive = open(kMakerNvme);
  auto* item = new WorkItemCheckUpdateFile(drive, localFile("TSAE8512.bin", "0123A5678"));
  QList<bool> answers;
  // Each answer is recorded with its device checked, so the final comparison also proves that
  // there was exactly one.
  QObject::connect(item, &WorkItemCheckUpdateFile::checkFileResponse,
                   [&](Device d, QString, bool valid) { answers << (valid && d == Device(drive)); });
  item->run();
  delete item;
  EXPECT_EQ(answers, QList<bool>{true});
}

TEST_F(FirmwareUpdates, AServerFolderComesBackByItsSignalAlsoWhenItFails) {
  const MutableDevice drive = open(kInboxNvme);
  // The item is given a folder and no file name, so the image has to carry the name the drive
  // itself asks for.
  write("firmware/support_1/" + drive->firmwareFileName(), Q(nvmeImage("TSFA8800")));
  for (const char* location : {"support_1", "missing_1"}) {
    SCOPED_TRACE(location);
    auto* item = new WorkItemGetUpdateFromLocation(drive, location);
    QSharedPointer<BinaryUpdate> got;
    QString message;
    QObject::connect(item, &WorkItemGetUpdateFromLocation::updateRetrieved, [&](QSharedPointer<BinaryUpdate> u) { got = u; });
    QObject::connect(item, &WorkItem::taskComplete, [&](QString m, ErrorCondition, QString) { message = m; });
    item->run();
    delete item;
    // The update is handed over after a failure too, and then has an empty version. A receiver has
    // to look at the version or verify() and not just at the pointer.
    ASSERT_TRUE(got);
    EXPECT_TRUE(got.dynamicCast<LocFirmwareUpdate>());
    const bool found = std::string(location) == "support_1";
    EXPECT_EQ(message, found ? "Retrieved update image from location" : "Failed to retrieved update image from location");
    EXPECT_EQ(got->newVersion(), found ? "TSFA8800" : "");
    // The progress it kept outlives the item: a second verification reports to nobody.
    EXPECT_EQ(got->verify().succeeded(), found);
  }
}

TEST_F(FirmwareUpdates, ReleaseNotesOrTheFallbackText) {
  write("firmware/rel_1/notes.html", "<p>Better</p>");
  write("firmware/rel_1/empty.html", "");
  const QString fallback = "Unable to display release notes";
  server->clearRequests();
  EXPECT_EQ(fetchReleaseNotes(QString()), fallback);
  EXPECT_EQ(server->requests().size(), 0u);
  EXPECT_EQ(fetchReleaseNotes("firmware/rel_1/notes.html"), "<p>Better</p>");
  EXPECT_EQ(fetchReleaseNotes("firmware/rel_1/empty.html"), fallback);
  EXPECT_EQ(fetchReleaseNotes("firmware/rel_1/none.html"), fallback);
  // The file exists and contains "{}", so getting the fallback shows that the path was refused,
  // not that nothing was found.
  EXPECT_EQ(fetchReleaseNotes("firmware/../catalogue.json"), fallback);

  auto* item = new WorkItemDisplayReleaseNotes("firmware/rel_1/notes.html");
  QStringList texts;
  // The item gives its text only through this signal, which has to be connected before run(). The
  // list also shows that it is sent just once.
  QObject::connect(item, &WorkItemDisplayReleaseNotes::displayHelpIsReleaseNotes, [&](QString t) { texts << t; });
  item->run();
  delete item;
  EXPECT_EQ(texts, QStringList{"<p>Better</p>"});
}

}  // namespace
