// The fault matrix of firmware updates: the update runs in a process of its own (the
// operation probe) on the test's machine and is killed while the image goes to the drive,
// while the drive takes the command that activates it, and after the update ended but
// before the reset it asked for. Then the core starts again on the same machine: the
// drive's revision is the one the drive runs, every file the program keeps still parses,
// and what the firmware page is told (the update offered again, or up to date) matches
// the drive (the update offered again, waiting for the reset the drive still owes, or up
// to date); the update offered again goes through, and the reset completes it.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "ChildProcess.h"
#include "DefaultMachineWith.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "UpdateServerThread.h"
#include "app/ApplicationProperties.h"
#include "app/ProgressListener.h"
#include "device/DeviceImpl.h"
#include "device/DeviceMachine.h"
#include "erase/EraseRecords.h"
#include "update/AbstractUpdate.h"
#include "update/FirmwareSpecReceiver.h"
#include "update/NetQt.h"
#include "update/PendingResets.h"

using namespace qel::trestan;
using namespace std::chrono_literals;

namespace {

// Where the kill falls.
enum class Kill {
  MidTransfer,      // part of the image is in the drive
  DuringActivation, // the command that makes the image the drive's is under way
  BeforeTheReset,   // the update ended; the reset it asked for has not happened
};

struct Case {
  const char* name;
  DeviceMachine::Drive drive;
  const char* image;       // below the local update server's content folder
  const char* offered;     // the revision the server offers (and the image holds)
  const char* activation;  // the SATA drive's: "immediate" or "reset"; empty for NVMe
  Kill kill;
  bool newRevisionAfterReset;  // whether the killed update alone takes effect at the reset
  bool imageLostAtTheReset = false;  // the drive comes up from its reset with the old revision
};

constexpr DeviceMachine::Drive kGp855{"sata-gp855", "SIMF0105"};
constexpr const char* kSataImage = "firmware/gp855_jyam3199/ZB7_JYAM";
constexpr const char* kNvmeImage = "firmware/hs855_tsae8800/VB6_TSAE";

const Case kCases[] = {
    {"SataMidTransfer", kGp855, kSataImage, "JYAM3199", "immediate", Kill::MidTransfer, false},
    {"SataDuringTheActivatingSegment", kGp855, kSataImage, "JYAM3199", "immediate", Kill::DuringActivation, false},
    {"SataActivatedAtOnce", kGp855, kSataImage, "JYAM3199", "immediate", Kill::BeforeTheReset, true},
    {"SataActivatedAtTheReset", kGp855, kSataImage, "JYAM3199", "reset", Kill::BeforeTheReset, true},
    {"NvmeMidTransfer", DeviceMachine::kInboxNvme, kNvmeImage, "TSAE8800", "", Kill::MidTransfer, false},
    {"NvmeBeforeTheCommit", DeviceMachine::kInboxNvme, kNvmeImage, "TSAE8800", "", Kill::DuringActivation, false},
    {"NvmeCommitted", DeviceMachine::kInboxNvme, kNvmeImage, "TSAE8800", "", Kill::BeforeTheReset, true},
    {"NvmeCommittedButTheResetKeptTheOldRevision", DeviceMachine::kInboxNvme, kNvmeImage, "TSAE8800", "",
     Kill::BeforeTheReset, true, true},
};

// The SATA drive takes the image in segments of this many blocks, so that a kill can fall
// between them: the system refuses the one-command transfer, as some controllers' drivers
// refuse large buffers, and the program goes over to segments.
constexpr int kSegmentBlocks = 32;

QString contentFolder() { return QStringLiteral(TRESTAN_SOURCE_ROOT "/sim/server/content"); }

class FirmwareFaultMatrix : public DeviceMachine, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    // Only the two drives: the core's start scans every drive of its machine.
    m_machine.reset();
    m_machine = std::make_unique<testing_support::TestMachine>(
        testing_support::defaultMachineWith({kGp855.id, kInboxNvme.id}, {}));
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
    sim::server::UpdateServerConfig config;
    config.root = contentFolder();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server->started());
    ASSERT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
  }
  void TearDown() override {
    core.reset();
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
    NetQt::instance().setDefaultServer();
    server.reset();
    DeviceMachine::TearDown();
  }

  // What the drive holds of the update: the image bytes it has taken so far (SATA: in
  // blocks of 512), whether it has an image waiting for the reset.
  static uint64_t received(const Drive& drive) {
    const sim::Json d = driveState(drive);
    if (d.contains("microcode")) return d["microcode"].value("receivedBlocks", uint64_t{0}) * 512;
    return d.value("firmwareStagedBytes", uint64_t{0});
  }
  static std::string running(const Drive& drive) { return driveState(drive).value("firmware", std::string()); }
  static bool waitsForTheReset(const Drive& drive) {
    const sim::Json d = driveState(drive);
    if (d.contains("microcode")) return d["microcode"].contains("pendingFirmware");
    return d.value("nextSlot", 0) != 0;
  }

  // Runs the probe's update and kills it at the case's point.
  void killTheUpdate(const Case& c, uint64_t imageBytes) {
    testing_support::ChildProcess probe(testing_support::BuiltProgram("tests/core/operation_probe"),
                                        {"firmware-update", c.drive.serial,
                                         (contentFolder() + "/" + c.image).toStdString()});
    ASSERT_EQ(probe.ReadLine(), "running") << probe.ErrorOutput();
    bool killed = false;
    while (!killed) {
      const std::string line = probe.ReadLine();
      ASSERT_FALSE(line.empty()) << "the probe ended before its kill: " << probe.ErrorOutput();
      if (line.rfind("progress ", 0) == 0) {
        const uint64_t taken = received(c.drive);
        const bool sata = std::string(c.activation).size() > 0;
        const uint64_t lastPiece = sata ? kSegmentBlocks * 512 : 0;
        if (c.kill == Kill::MidTransfer && taken > 0 && taken + lastPiece < imageBytes) {
          killed = true;
        } else if (c.kill == Kill::DuringActivation && !sata && taken == imageBytes) {
          killed = true;  // the whole image is in the drive; the commit is next
        } else if (c.kill == Kill::DuringActivation && sata && taken > 0 && taken + lastPiece >= imageBytes) {
          // The segment that completes the image activates it: the drive is slow with it.
          modifyDrive(c.drive, [](sim::Json& d) {
            d["faults"].push_back({{"on", "ata:0x92:0x03"}, {"action", "delay"}, {"ms", 60000}});
          });
          probe.WriteLine("");
          ASSERT_TRUE(processEventsUntil([&] { return driveState(c.drive)["faults"].empty(); }));
          killed = true;
        }
        if (!killed) probe.WriteLine("");
      } else if (line.rfind("done ", 0) == 0) {
        ASSERT_EQ(c.kill, Kill::BeforeTheReset) << "the update ended before its kill";
        EXPECT_EQ(line, "done 0 Update programmed successfully");
        ASSERT_EQ(probe.ReadLine().rfind("reset ", 0), 0u);
        killed = true;
      } else {
        FAIL() << "the probe said " << line;
      }
    }
    probe.Kill();
    ASSERT_EQ(probe.Wait(), 128 + SIGKILL);
  }

  // The files the program keeps, read by the program's own readers where it has them;
  // the failures, empty when all parse.
  std::vector<std::string> unreadableFiles() {
    std::vector<std::string> bad;
    QString error;
    EraseRecords::entries(&error);
    if (!error.isEmpty()) bad.push_back(error.toStdString());
    QSettings settings;
    settings.allKeys();
    if (settings.status() != QSettings::NoError) bad.push_back("settings: " + settings.fileName().toStdString());
    QDirIterator files(appDataFolder(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      QJsonParseError parse{};
      if (!file.open(QIODevice::ReadOnly) || (QJsonDocument::fromJson(file.readAll(), &parse), parse.error))
        bad.push_back(file.fileName().toStdString());
    }
    try {
      std::ifstream in(m_machine->folder() / "machine.json");
      if (!sim::Json::parse(in).is_object()) bad.push_back("machine.json: not an object");
    } catch (const std::exception& e) {
      bad.push_back(std::string("machine.json: ") + e.what());
    }
    return bad;
  }

  // A new core on the machine, after its initial scan; the drive as its list holds it.
  MutableDevice startCore(const Drive& drive) {
    core.reset();
    core = std::make_unique<TrestanCore>(nullptr);
    QSignalSpy scanned(core.get(), &TrestanCore::initialScanFinished);
    pending = std::make_unique<QSignalSpy>(core.get(), &TrestanCore::pendingResetFound);
    core->startup();
    EXPECT_TRUE(processEventsUntil([&] { return scanned.count() == 1; }));
    for (const MutableDevice& listed : core->snapshot())
      if (listed->serialNumber() == QLatin1String(drive.serial)) return listed;
    ADD_FAILURE() << "the core lists no " << drive.serial;
    return MutableDevice();
  }

  // What the firmware page is told of the drive: the server's offer and whether it is newer
  // than what the drive runs ("... available") or not ("Up to date").
  QSharedPointer<BinaryUpdate> askForTheOffer(const MutableDevice& device, VersionState* state) {
    FirmwareSpecReceiver receiver;
    QSignalSpy answered(&receiver, &FirmwareSpecReceiver::vantorQueryResult);
    QSignalSpy failed(&receiver, &FirmwareSpecReceiver::fail);
    core->requestLatestUpdate(Device(device), receiver);
    EXPECT_TRUE(processEventsUntil([&] { return answered.count() + failed.count() > 0; }));
    if (answered.isEmpty()) {
      ADD_FAILURE() << "no answer of the server";
      return {};
    }
    QSharedPointer<BinaryUpdate> update(
        new FirmwareUpdate(Device(device), answered.at(0).at(0).value<FirmwareSpecifier>()));
    *state = update->getVersionState();
    return update;
  }

  // The resets the core told of at its start, by serial number.
  std::map<std::string, int> toldPending() const {
    std::map<std::string, int> told;
    for (const QList<QVariant>& signal : *pending)
      told[signal.at(0).value<Device>()->serialNumber().toStdString()] = signal.at(1).toInt();
    return told;
  }

  std::unique_ptr<TrestanCore> core;
  std::unique_ptr<QSignalSpy> pending;
  std::unique_ptr<sim::server::UpdateServerThread> server;
};

TEST_P(FirmwareFaultMatrix, TheNextStartToldWhatTheDriveRuns) {
  const Case& c = GetParam();
  const std::string before = running(c.drive);
  ASSERT_NE(before, c.offered);
  if (std::string(c.activation).size()) {
    modifyDrive(c.drive, [&](sim::Json& d) {
      d["microcode"]["activation"] = c.activation;
      d["microcode"]["maxBlocks"] = kSegmentBlocks;
      d["faults"].push_back({{"on", "ata:0x92:0x07"}, {"action", "windows-error"}, {"error", 87}});
    });
  }
  QFile image(contentFolder() + "/" + c.image);
  ASSERT_TRUE(image.open(QIODevice::ReadOnly));
  // (The SATA drive takes the image without the maker's footer.)
  const uint64_t imageBytes = std::string(c.activation).size() ? (image.size() / 512) * 512 : image.size();
  killTheUpdate(c, imageBytes);
  if (HasFatalFailure()) return;

  // What the kill left in the drive.
  const std::string afterKill = running(c.drive);
  const bool waiting = waitsForTheReset(c.drive);
  const bool atOnce = c.kill == Kill::BeforeTheReset && std::string(c.activation) == "immediate";
  EXPECT_EQ(afterKill, atOnce ? c.offered : before);
  EXPECT_EQ(waiting, c.newRevisionAfterReset && !atOnce);

  // The next start on the same machine, before any reset.
  MutableDevice device = startCore(c.drive);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->firmwareRevision().toStdString(), afterKill) << "the revision is read from the drive";
  EXPECT_EQ(appProperty(AppProperty::UPDATE_RESET_ACTION).toInt(), 0);
  EXPECT_EQ(unreadableFiles(), std::vector<std::string>{});
  VersionState state = NoChange;
  QSharedPointer<BinaryUpdate> offer = askForTheOffer(device, &state);
  ASSERT_TRUE(offer);
  EXPECT_EQ(state == NoChange, afterKill == c.offered) << "told " << state << " of a drive running " << afterKill;
  // A drive that holds the new image for its reset is told as waiting for it, not as one
  // the update is available for; its record stays until the drive runs the new image.
  const std::map<std::string, int> told = toldPending();
  EXPECT_EQ(told.count(c.drive.serial), waiting ? 1u : 0u);
  if (waiting && told.count(c.drive.serial)) {
    EXPECT_GT(told.at(c.drive.serial), 0);
  }
  PendingResets::Entry entry;
  EXPECT_EQ(PendingResets::find(c.drive.serial, &entry), waiting);
  if (waiting) {
    EXPECT_EQ(entry.from.toStdString(), before);
    EXPECT_FALSE(entry.to.isEmpty());
    // The page names what waits: the version the image carries.
    EXPECT_EQ(device->lastDownloadedFirmwareVersion(), entry.to);
  }

  // The update offered again goes through from where the kill left the drive.
  if (state != NoChange && !waiting) {
    ProgressListener listener;
    QSignalSpy completed(&listener, &ProgressListener::taskComplete);
    core->updateFirmware(Device(device), offer, &listener);
    ASSERT_TRUE(processEventsUntil([&] { return completed.count() == 1; }));
    EXPECT_EQ(completed.at(0).at(0).toString(), "Update programmed successfully")
        << completed.at(0).at(1).value<ErrorCondition>().message().toStdString();
  }

  // The machine restarts: the drive runs the new revision, and the next start says so. (A
  // drive that lost the image comes up with the old revision: the update is offered again.)
  core.reset();
  if (c.imageLostAtTheReset) modifyDrive(c.drive, [](sim::Json& d) { d["nextSlot"] = 0; });
  testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"), {"power-cycle", c.drive.id});
  ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  const std::string afterReset = c.imageLostAtTheReset ? before : c.offered;
  EXPECT_EQ(running(c.drive), afterReset);
  EXPECT_FALSE(waitsForTheReset(c.drive));
  device = startCore(c.drive);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->firmwareRevision().toStdString(), afterReset);
  EXPECT_EQ(unreadableFiles(), std::vector<std::string>{});
  EXPECT_TRUE(toldPending().empty()) << "the reset has happened";
  EXPECT_TRUE(PendingResets::entries().isEmpty());
  ASSERT_TRUE(askForTheOffer(device, &state));
  EXPECT_EQ(state == NoChange, !c.imageLostAtTheReset) << "told " << state << " of a drive running " << afterReset;
}

INSTANTIATE_TEST_SUITE_P(SataAndNvme, FirmwareFaultMatrix, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
