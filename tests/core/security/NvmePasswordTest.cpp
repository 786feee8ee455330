// The NVMe password work items against the sedutil-cli stand-in beside the test program,
// over the emulated Opal state of the machine's portable NVMe drive. The data checks go
// through the Windows layer: the drive's disk is written before and read back after.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HangGuard.h"
#include "device/DeviceMachine.h"
#include "ContextTranslator.h"
#include "DrivePower.h"
#include "Journal.h"
#include "app/LoggerNames.h"
#include "device/DeviceImpl.h"
#include "TrestanCore.h"
#include "security/SedutilOutput.h"
#include "security/WorkItemQueryNVMePassword.h"
#include "security/WorkItemRemoveNVMePassword.h"
#include "security/WorkItemSetNVMePassword.h"
#include "security/WorkItemUnlockNVMePassword.h"
#include "windows.h"

using namespace qel::trestan;

namespace {

const QString kUser = QStringLiteral("User0pal2024");
const QString kMaster = QStringLiteral("Mstr7Gk2Qp9Zx4Lw");
constexpr int64_t kSectorAt = 512 * 40;  // between the partition table and the first partition
using Commands = std::vector<std::string>;

// Both loggers the items write to, into one text; each record begins with the function
// that wrote it, in brackets.
class LoggersIntoText {
 public:
  LoggersIntoText() {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(text);
    sink->set_pattern("[%!] %v");
    for (const char* name : {LoggerNames::kCore, LoggerNames::kGui}) {
      saved.push_back(spdlog::get(name));
      spdlog::drop(name);
      auto logger = std::make_shared<spdlog::logger>(name, sink);
      logger->set_level(spdlog::level::trace);
      spdlog::register_logger(logger);
    }
  }
  ~LoggersIntoText() {
    const char* names[] = {LoggerNames::kCore, LoggerNames::kGui};
    for (int i = 0; i < 2; ++i) {
      spdlog::drop(names[i]);
      if (saved[i]) spdlog::register_logger(saved[i]);
    }
  }
  bool has(const std::string& part) const { return text.str().find(part) != std::string::npos; }

  std::ostringstream text;
  std::vector<std::shared_ptr<spdlog::logger>> saved;
};

class NvmePassword : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    modifyDrive(kUsbNvme, [](sim::Json& d) {
      d["model"] = "VEDRIX-VANDERA ZIDU Portable";  // a supported model: its serial number is read
      d["opal"] = sim::Json::object();
    });
    drive = open(kUsbNvme);
    ASSERT_FALSE(drive.isNull());
    logs = std::make_unique<LoggersIntoText>();
    for (int i = 0; i < 512; ++i) sector[i] = static_cast<char>('A' + i % 26);
    ASSERT_EQ(writeSector(sector), ERROR_SUCCESS);
    clearJournal(kUsbNvme);
  }
  void TearDown() override {
    logs.reset();
    DeviceMachine::TearDown();
  }

  // Raw disk access through the layer, as any program on the machine would do it.
  DWORD transferSector(std::string& data, bool write) {
    HANDLE disk = CreateFileA(drive->osPath(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (disk == INVALID_HANDLE_VALUE) return GetLastError();
    LARGE_INTEGER at;
    at.QuadPart = kSectorAt;
    DWORD done = 0, error = ERROR_SUCCESS;
    data.resize(512);
    const bool ok = SetFilePointerEx(disk, at, nullptr, FILE_BEGIN) &&
                    (write ? WriteFile(disk, data.data(), 512, &done, nullptr) : ReadFile(disk, data.data(), 512, &done, nullptr));
    if (!ok) error = GetLastError();
    CloseHandle(disk);
    return error;
  }
  DWORD writeSector(std::string data) { return transferSector(data, true); }
  std::string readSector() {
    std::string data;
    const DWORD error = transferSector(data, false);
    return error == ERROR_SUCCESS ? data : "read failed with error " + std::to_string(error);
  }
  DWORD readError() {
    std::string data;
    return transferSector(data, false);
  }

  int query() {
    WorkItemQueryNVMePassword item(drive);
    QSignalSpy done(&item, &WorkItemQueryNVMePassword::queryComplete);
    item.run();
    return done.size() == 1 ? done[0][0].value<ushort>() : -1;
  }
  // The sedutil-cli runs the drive saw since the last call.
  Commands commands() {
    Commands out;
    for (const sim::Json& e : journal(kUsbNvme))
      if (e.value("kind", "") == "sedutil") out.push_back(e["command"].get<std::string>());
    clearJournal(kUsbNvme);
    return out;
  }
  // Each listed command fails on its next `times` runs.
  void failRuns(const std::vector<const char*>& runs, int times = 1) {
    modifyDrive(kUsbNvme, [&](sim::Json& d) {
      d["faults"] = sim::Json::array();
      for (const char* command : runs)
        d["faults"].push_back(
            {{"on", std::string("sedutil:") + command}, {"action", "fail"}, {"status", 63}, {"count", times}});
    });
  }
  template <class Item, class Signal>
  static bool runs(Item& item, Signal signal) {
    QSignalSpy spy(&item, signal);
    item.run();
    return spy.size() == 1;
  }
  void setUp(const QString& user = kUser, const QString& master = kMaster) {
    WorkItemSetNVMePassword set(drive, user, master);
    ASSERT_TRUE(runs(set, &WorkItemSetNVMePassword::setComplete));
    commands();
  }
  void powerCycle() { ASSERT_TRUE(sim::PowerCycleDrive(sim::Machine::Current(), kUsbNvme.id)); }

  MutableDevice drive;
  std::unique_ptr<LoggersIntoText> logs;
  std::string sector = std::string(512, '\0');
};

// The core's routing of the page requests: each reaches its item, the results and the
// security query the item asks for come back as the core's signals.
TEST_F(NvmePassword, TheCoreRoutesSetupAndQueryToTheItems) {
  TrestanCore core(nullptr);
  // The page's drive is asked about as it is, whether the core lists it or not.
  QSignalSpy states(&core, &TrestanCore::updateNVMeSecurityData);
  QSignalSpy texts(&core, &TrestanCore::updateNVMePasswordText);
  QSignalSpy complete(&core, &TrestanCore::setNVMePasswordComplete);
  core.requestNVMeSecurityData(Device(drive));
  ASSERT_TRUE(states.wait(testing_support::hangGuardMs()));
  EXPECT_EQ(states.last()[0].value<ushort>(), 0) << "a drive without password protection";
  core.setNVMePassword(Device(drive), kUser, kMaster);
  ASSERT_TRUE(complete.wait(testing_support::hangGuardMs()));
  if (states.size() < 2) { ASSERT_TRUE(states.wait(testing_support::hangGuardMs())); }
  EXPECT_EQ(states.last()[0].value<ushort>(), 2) << "the query the setup asked for";
  EXPECT_EQ(states.last()[1].value<Device>()->serialNumber(), drive->serialNumber());
  EXPECT_EQ(texts.first()[0].toString(), "Initial Setup commencing.\n");
  EXPECT_FALSE(logs->has(kUser.toStdString()));
  EXPECT_FALSE(logs->has(kMaster.toStdString()));
}

TEST_F(NvmePassword, SetupAndUnlockKeepTheData) {
  EXPECT_EQ(query(), 0);
  WorkItemSetNVMePassword set(drive, kUser, kMaster);
  QSignalSpy texts(&set, &WorkItemNVMePasswordHelper::textUpdate);
  QSignalSpy complete(&set, &WorkItemSetNVMePassword::setComplete);
  QSignalSpy refresh(&set, &WorkItemNVMePasswordHelper::requestNVMeSecurityData);
  QSignalSpy errors(&set, &WorkItemNVMePasswordHelper::textUpdateError);
  set.run();
  ASSERT_EQ(complete.size(), 1);
  EXPECT_EQ(refresh.size(), 1);
  EXPECT_EQ(errors.size(), 0);
  EXPECT_EQ(texts.first()[0].toString(), "Initial Setup commencing.\n");
  EXPECT_EQ(texts.last()[0].toString(), "Activate locking.\n\nPassword Protection setup complete.");
  EXPECT_EQ(commands(), (Commands{"--query", "--initialSetup", "--setAdmin1Pwd", "--enableLockingRange", "--setLockingRange"}));
  EXPECT_EQ(query(), 2);
  EXPECT_EQ(readSector(), sector);
  // The outcome records are the work item's, written by its doWork.
  EXPECT_TRUE(logs->has("[doWork] Master password created for device FB8000000004"));
  EXPECT_TRUE(logs->has("[doWork] User password set for device FB8000000004"));

  // At power-on the range locks: the data is out of reach until the unlock.
  powerCycle();
  EXPECT_EQ(query(), 1);
  EXPECT_EQ(readError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  commands();
  WorkItemUnlockNVMePassword wrong(drive, kMaster);
  EXPECT_TRUE(runs(wrong, &WorkItemUnlockNVMePassword::unlockFail));
  EXPECT_EQ(commands(), Commands{"--setLockingRange"});  // one attempt, no retry
  WorkItemUnlockNVMePassword unlock(drive, kUser);
  QSignalSpy unlockTexts(&unlock, &WorkItemNVMePasswordHelper::textUpdate);
  ASSERT_TRUE(runs(unlock, &WorkItemUnlockNVMePassword::unlockComplete));
  EXPECT_EQ(unlockTexts.last()[0].toString(), "Device successfully unlocked.\n");
  EXPECT_EQ(query(), 2);
  EXPECT_EQ(readSector(), sector);
}

TEST_F(NvmePassword, RemovalWithTheUserPasswordKeepsTheData) {
  setUp();
  // The Locking SP goes first, keeping its key: nothing is erased.
  WorkItemRemoveNVMePassword remove(drive, kMaster, kUser);
  QSignalSpy ask(&remove, &WorkItemRemoveNVMePassword::removeNeedsEraseConfirmation);
  ASSERT_TRUE(runs(remove, &WorkItemRemoveNVMePassword::removeComplete));
  EXPECT_EQ(ask.size(), 0);
  EXPECT_EQ(commands(), (Commands{"--revertNoErase", "--revertTPer"}));
  EXPECT_EQ(query(), 0);
  EXPECT_EQ(readSector(), sector);
  powerCycle();
  EXPECT_EQ(readSector(), sector);

  // Neither password reached a log or the machine's files.
  std::string everything = logs->text.str();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_machine->folder())) {
    if (!entry.is_regular_file() || entry.path().extension() == ".img") continue;
    std::ifstream in(entry.path());
    everything += std::string(std::istreambuf_iterator<char>(in), {});
  }
  for (const QString& secret : {kUser, kMaster}) EXPECT_EQ(everything.find(secret.toStdString()), std::string::npos);
}

TEST_F(NvmePassword, RemovalWithOnlyTheMasterPasswordAsksBeforeItErases) {
  setUp();
  WorkItemRemoveNVMePassword unconfirmed(drive, kMaster);
  QSignalSpy ask(&unconfirmed, &WorkItemRemoveNVMePassword::removeNeedsEraseConfirmation);
  QSignalSpy complete(&unconfirmed, &WorkItemRemoveNVMePassword::removeComplete);
  QSignalSpy fail(&unconfirmed, &WorkItemRemoveNVMePassword::removeFail);
  unconfirmed.run();
  ASSERT_EQ(ask.size(), 1);
  EXPECT_EQ(ask[0][0].toString(), WorkItemRemoveNVMePassword::eraseWarning());
  EXPECT_TRUE(ask[0][0].toString().contains("erases all data"));
  EXPECT_EQ(complete.size() + fail.size(), 0);
  EXPECT_EQ(commands(), Commands{});  // nothing ran
  EXPECT_EQ(readSector(), sector);

  WorkItemRemoveNVMePassword confirmed(drive, kMaster, QString(), true);
  ASSERT_TRUE(runs(confirmed, &WorkItemRemoveNVMePassword::removeComplete));
  EXPECT_EQ(commands(), Commands{"--revertTPer"});
  EXPECT_EQ(query(), 0);
  EXPECT_EQ(readSector(), std::string(512, '\0'));  // the revert changed the media key
}

TEST_F(NvmePassword, AFailedRemovalChangesNothingAndIsNotRetried) {
  setUp();
  WorkItemRemoveNVMePassword remove(drive, kMaster, QStringLiteral("notTheUser1"));
  QSignalSpy refresh(&remove, &WorkItemNVMePasswordHelper::requestNVMeSecurityData);
  QSignalSpy errors(&remove, &WorkItemNVMePasswordHelper::textUpdateError);
  ASSERT_TRUE(runs(remove, &WorkItemRemoveNVMePassword::removeFail));
  EXPECT_EQ(refresh.size(), 1);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0][0].toString().contains("Session start failed rc = 1\n"));
  EXPECT_EQ(commands(), Commands{"--revertNoErase"});
  EXPECT_EQ(query(), 2);
  EXPECT_EQ(readSector(), sector);
  EXPECT_TRUE(logs->has("[doWork] Remove password failed for device FB8000000004"));
}

struct FailingStep {
  const char* name;
  std::vector<const char*> failing;  // runs the stand-in fails
  Commands expected;                 // every run of the setup, in order
  bool recovered;                    // setRecover, else setFail
  int stateAfter;
  const char* logged;
};

class NvmeSetupFailure : public NvmePassword, public testing::WithParamInterface<FailingStep> {};

// A step that fails three times in a row ends the setup and undoes it.
TEST_P(NvmeSetupFailure, StopsAtAStepThatFailsThreeTimesAndKeepsTheData) {
  const FailingStep& row = GetParam();
  failRuns(row.failing, 3);
  WorkItemSetNVMePassword set(drive, kUser, kMaster);
  QSignalSpy recover(&set, &WorkItemSetNVMePassword::setRecover);
  QSignalSpy fail(&set, &WorkItemSetNVMePassword::setFail);
  QSignalSpy complete(&set, &WorkItemSetNVMePassword::setComplete);
  QSignalSpy refresh(&set, &WorkItemNVMePasswordHelper::requestNVMeSecurityData);
  set.run();
  EXPECT_EQ(commands(), row.expected);
  EXPECT_EQ(recover.size(), row.recovered ? 1 : 0);
  EXPECT_EQ(fail.size(), row.recovered ? 0 : 1);
  EXPECT_EQ(complete.size() + refresh.size(), 0);
  EXPECT_EQ(query(), row.stateAfter);
  EXPECT_EQ(readSector(), sector);
  EXPECT_TRUE(logs->has(row.logged));
}

const char* const kSetup = "--initialSetup";
const char* const kAdmin = "--setAdmin1Pwd";
const char* const kRange = "--enableLockingRange";
const char* const kLock = "--setLockingRange";

INSTANTIATE_TEST_SUITE_P(
    Steps, NvmeSetupFailure,
    testing::Values(
        FailingStep{"InitialSetup", {kSetup}, {kSetup, kSetup, kSetup, "--query"}, true, 0,
                    "Failed to set Master password for device FB8000000004"},
        FailingStep{"UserPassword", {kAdmin}, {kSetup, kAdmin, kAdmin, kAdmin, "--revertNoErase", "--revertTPer"}, true, 0,
                    "Failed to set user password for device FB8000000004"},
        FailingStep{"LockingRange", {kRange},
                    {kSetup, kAdmin, kRange, kRange, kRange, "--revertNoErase", "--revertTPer"}, true, 0,
                    "Failed to activate user password for device FB8000000004"},
        FailingStep{"Activation", {kLock},
                    {kSetup, kAdmin, kRange, kLock, kLock, kLock, "--revertNoErase", "--revertTPer"}, true, 0,
                    "Failed to activate user password for device FB8000000004"},
        // The Locking SP could not be reverted: the TPer revert, which would erase the
        // drive, is not run, and the drive keeps its part-made settings: an active Locking
        // SP, which the drive reports as locking enabled, though its range never locks.
        FailingStep{"ReverterKeepsTheData", {kRange, "--revertNoErase"},
                    {kSetup, kAdmin, kRange, kRange, kRange, "--revertNoErase"}, false, 2,
                    "Failed to recover after Set Password failure"}),
    [](const testing::TestParamInfo<FailingStep>& info) { return std::string(info.param.name); });

// A step that fails twice and then succeeds: two error texts, and the chain goes on.
TEST_F(NvmePassword, AStepThatSucceedsAtTheThirdAttemptCompletesTheSetup) {
  failRuns({kAdmin}, 2);
  WorkItemSetNVMePassword set(drive, kUser, kMaster);
  QSignalSpy texts(&set, &WorkItemNVMePasswordHelper::textUpdate);
  QSignalSpy errors(&set, &WorkItemNVMePasswordHelper::textUpdateError);
  ASSERT_TRUE(runs(set, &WorkItemSetNVMePassword::setComplete));
  EXPECT_EQ(errors.size(), 2);
  EXPECT_EQ(commands(), (Commands{kSetup, kAdmin, kAdmin, kAdmin, kRange, kLock}));
  QStringList sent;
  for (const QList<QVariant>& t : texts) sent << t[0].toString();
  EXPECT_TRUE(sent.contains("Configuring user password complete.\nSetting up locking range."));
  EXPECT_EQ(query(), 2);
  EXPECT_EQ(readSector(), sector);
}

// On a drive someone else owns the initial setup fails every time; the drive has an owner,
// so the setup's own master password tries to undo it, which fails and changes nothing.
TEST_F(NvmePassword, ASetupOnAnOwnedDriveFailsAndLeavesTheOwnerInControl) {
  setUp();
  WorkItemSetNVMePassword again(drive, QStringLiteral("Another1user"), QStringLiteral("AnotherMaster99"));
  QSignalSpy errors(&again, &WorkItemNVMePasswordHelper::textUpdateError);
  ASSERT_TRUE(runs(again, &WorkItemSetNVMePassword::setFail));
  EXPECT_EQ(commands(), (Commands{kSetup, kSetup, kSetup, "--query", "--revertNoErase"}));
  EXPECT_GE(errors.size(), 3);  // one for each refused attempt
  EXPECT_EQ(query(), 2);
  // The owner's passwords still work: the owner removes the protection.
  WorkItemRemoveNVMePassword remove(drive, kMaster, kUser);
  EXPECT_TRUE(runs(remove, &WorkItemRemoveNVMePassword::removeComplete));
  EXPECT_EQ(readSector(), sector);
}

// Each password request and the erase page's revert write their line to the core log
// before anything else, also when the request is refused; no password reaches the log.
TEST_F(NvmePassword, TheCoreLogsEachPasswordRequestWithoutItsPasswords) {
  TrestanCore core;
  ASSERT_TRUE(core.onShutDown());  // requests are refused from here on, after their line
  const Device d(drive);
  core.setNVMePassword(d, kUser, kMaster);
  core.removeNVMeUserPassword(d, kMaster);
  core.unlockNVMeUserPassword(d, kUser);
  core.requestNVMeSecurityData(d);
  core.setTCGPassword(d, kUser);
  core.changeTCGPassword(d, kUser, kMaster);
  core.removeTCGUserPassword(d, kMaster);
  core.unlockTCGUserPassword(d, kUser);
  core.revertTCGPassword(d, kMaster);
  core.requestTCGSecurityData(d);
  for (const char* line : {"TrestanCore::setNVMePassword() ", "TrestanCore::removeNVMePassword() ",
                           "TrestanCore:unlockNVMePassword() ", "TrestanCore:queryNVMePassword() ",
                           "setTCGPassword called", "changeTCGPassword called", "removeTCGUserPassword called",
                           "unlockTCGUserPassword called", "revertTCGPassword called", "requestTCGSecurityData called"})
    EXPECT_TRUE(logs->has(line)) << line;
  for (const QString& secret : {kUser, kMaster}) EXPECT_FALSE(logs->has(secret.toStdString()));
}

TEST_F(NvmePassword, UnknownDrivesAndFailedQueriesAreNotAnswersAboutTheDrive) {
  modifyDrive(kUsbNvme, [](sim::Json& d) { d.erase("opal"); });
  EXPECT_EQ(query(), 8);
  WorkItemUnlockNVMePassword unlock(drive, kUser);
  QSignalSpy errors(&unlock, &WorkItemNVMePasswordHelper::textUpdateError);
  EXPECT_TRUE(runs(unlock, &WorkItemUnlockNVMePassword::unlockFail));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0][0].toString().contains("is not an OPAL drive"));
}

TEST(NvmeQueryOutput, TheFirstRuleThatHoldsGivesTheState) {
  struct Case {
    const char* output;
    int state;
  };
  const Case cases[] = {
      {"Locked = Y, LockingEnabled = Y\nSID Value State = N", 0},  // the first rule wins
      {"Locked = Y, LockingEnabled = Y\nSID Value State = Y", 1},
      {"Locked = N, LockingEnabled = Y\nSID Value State = Y", 2},
      {"Locked = N, LockingEnabled = N\nSID Value State = Y", 4},
      {"Locked = N, LockingEnabled = N", 7},
      {"locked = y, LockingEnabled = N", 7},  // case-sensitive
      {"", 8},
      {"Invalid or unsupported disk", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(SedutilOutput::nvmeStateFromQuery(c.output), c.state) << c.output;
}

// A runner that plays back slices of output and records what it was started with.
class ScriptedRunner : public ISedUtilHelper {
 public:
  struct Slice {
    QString output, errors;
  };
  std::vector<Slice> slices;
  int code = 0;
  std::vector<QStringList> started;

  void start(QObject*, const QStringList& arguments) override {
    started.push_back(arguments);
    next = 0;
  }
  bool waitForOutput(QString& output, QString& errorOutput) override {
    if (next < slices.size()) {
      output = slices[next].output;
      errorOutput = slices[next].errors;
      ++next;
    }
    return next >= slices.size();
  }
  void stop() override {}
  int exitCode() const override { return code; }

 private:
  size_t next = 0;
};

TEST(NvmePasswordRun, StreamsTheOutputAndFailsOnAnyErrorOrSilence) {
  struct Case {
    const char* name;
    std::vector<ScriptedRunner::Slice> slices;
    int code;
    bool success;
    QStringList texts;
    QStringList errors;
  };
  const Case cases[] = {
      {"Success", {{"", ""}, {"", ""}, {"one", ""}, {"two", ""}}, 0, true, {".", ".", "\none", "\ntwo"}, {}},
      {"ErrorWithOutput", {{"partly", ""}, {"", "Session start failed rc = 1\n"}}, 1, false, {"\npartly", "."},
       {"Session start failed rc = 1\n"}},
      {"ErrorWithExitCodeZero", {{"done", "warning\n"}}, 0, false, {"\ndone"}, {"warning\n"}},
      {"Silent", {{"", ""}}, 0, false, {"."}, {"sedutil failed to execute correctly"}},
      {"OutputButFailingExitCode", {{"done", ""}}, 18, false, {"\ndone"}, {"sedutil failed to execute correctly"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRunner runner;
    runner.slices = c.slices;
    runner.code = c.code;
    WorkItemUnlockNVMePassword item{MutableDevice(new DeviceImpl), QString()};
    item.setSedUtilHelper(&runner);
    QSignalSpy texts(&item, &WorkItemNVMePasswordHelper::textUpdate);
    QSignalSpy errors(&item, &WorkItemNVMePasswordHelper::textUpdateError);
    const QString password = QStringLiteral("pa ss\"word & | %1 $(x)");
    EXPECT_EQ(item.runSedutil({QStringLiteral("--setLockingRange"), password}), c.success);
    ASSERT_EQ(runner.started.size(), 1u);
    EXPECT_EQ(runner.started[0], (QStringList{QStringLiteral("--setLockingRange"), password}));
    QStringList gotTexts, gotErrors;
    for (const auto& t : texts) gotTexts << t[0].toString();
    for (const auto& e : errors) gotErrors << e[0].toString();
    EXPECT_EQ(gotTexts, c.texts);
    EXPECT_EQ(gotErrors, c.errors);
  }
}

TEST(NvmePasswordTexts, AreTranslatedUnderTheirItemsContexts) {
  ContextTranslator translator;
  ScriptedRunner runner;
  runner.slices = {{"done", ""}};
  WorkItemSetNVMePassword set{MutableDevice(new DeviceImpl), kUser, kMaster};
  set.setSedUtilHelper(&runner);
  QSignalSpy texts(&set, &WorkItemNVMePasswordHelper::textUpdate);
  set.run();
  QStringList translated;
  for (const auto& t : texts)
    if (t[0].toString().startsWith('[')) translated << t[0].toString();
  const QString context = QStringLiteral("[qel::trestan::WorkItemSetNVMePassword] ");
  EXPECT_EQ(translated, (QStringList{context + "Initial Setup commencing.\n",
                                     context + "Initial Setup complete.\nConfiguring user password.",
                                     context + "Configuring user password complete.\nSetting up locking range.",
                                     context + "Locking range configured.\nActivating locking.",
                                     context + "Activate locking.\n\nPassword Protection setup complete."}));
  QSignalSpy reverting(&set, &WorkItemNVMePasswordHelper::textUpdate);
  EXPECT_TRUE(set.reverter(kMaster, kUser));
  EXPECT_EQ(reverting.first()[0].toString(), "[qel::trestan::WorkItemNVMePasswordHelper] Removing password settings.\n");
  EXPECT_TRUE(WorkItemRemoveNVMePassword::eraseWarning().startsWith("[qel::trestan::WorkItemRemoveNVMePassword] "));
}

}  // namespace
