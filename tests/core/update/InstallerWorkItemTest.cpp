// The program's and a storage driver's installers from the local update server: the signed
// package is downloaded and checked, saved in a private folder and started as the stand-in
// installer, which records how it was started; each way it can end gives its own result.
// The items run through the core's requests, on threads of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "InstallerServer.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "app/DummyWorkItemControl.h"
#include "app/ErrorCategories.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"
#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "device/DeviceMachine.h"
#include "os/CommandExecutor.h"
#include "update/AbstractUpdate.h"
#include "update/InstallerPackage.h"
#include "update/WorkItemUpdateDriver.h"

using namespace qel::trestan;
using namespace std::chrono_literals;
using testing_support::InstallerServer;

namespace {

// What one install told its listener.
struct Outcome {
  bool done = false;
  QString message;
  ErrorCondition status;
  QString userAction;
  int lastPercent = -1;
  QList<int> percents;  // every percent told, in order
};

// The percent a driver install tells as the wait for its drive's removal number `wait`
// (from 0) begins: the install step fills the second half of the bar, and each of its
// waits moves it on by ten.
constexpr int removalWaitPercent(int wait) { return 50 + (40 + 10 * wait) / 2; }

class Installers : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    server = std::make_unique<InstallerServer>();
    ASSERT_TRUE(server->ready);
    core = std::make_unique<TrestanCore>();
    QObject::connect(core.get(), &TrestanCore::setQappProperty, core.get(),
                     [this](QByteArray name, QVariant value) { properties.append({name, value}); });
  }
  void TearDown() override {
    core.reset();
    server.reset();
    DeviceMachine::TearDown();
  }

  // Starts the request with a listener of the test's and waits for its result.
  Outcome run(const std::function<void(ProgressListener*)>& request,
              std::chrono::milliseconds limit = testing_support::hangGuard()) {
    Outcome out;
    ProgressListener listener;
    QObject::connect(&listener, &ProgressListener::updateProgress, [&](int p) {
      out.lastPercent = p;
      out.percents.append(p);
    });
    QObject::connect(&listener, &ProgressListener::taskComplete, [&](QString m, ErrorCondition e, QString a) {
      out.done = true;
      out.message = m;
      out.status = e;
      out.userAction = a;
    });
    request(&listener);
    EXPECT_TRUE(processEventsUntil([&] { return out.done && core->runningThreadCount() == 0; }, limit));
    return out;
  }
  Outcome installTools(const char* file, WorkItemControl& control) {
    auto update = QSharedPointer<BinaryUpdate>(new ToolsUpdate(Device(), InstallerServer::offer(file)));
    return run([&](ProgressListener* l) { core->updateTools(Device(), update, l, control); });
  }
  sim::Machine& machine() { return m_machine->machine(); }

  std::unique_ptr<InstallerServer> server;
  std::unique_ptr<TrestanCore> core;
  QList<QPair<QByteArray, QVariant>> properties;
};

const ErrorCondition kCancelled(35, TrestanCategory());
const ErrorCondition kToolsFailed(33, TrestanCategory());

TEST_F(Installers, TheProgramsInstallerStartsFromAPrivateFolderAndItsExitCodeDecides) {
  const struct {
    uint32_t exitCode;
    ErrorCondition status;
    bool restart;  // the result asks for a restart
  } cases[] = {
      {0, noError(), false},
      {3010, noError(), true},
      {1602, kCancelled, false},
      {1, kToolsFailed, false},
      {0xC0000005, kToolsFailed, false},
  };
  size_t expectedRuns = 0;
  QString kept;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exitCode);
    InstallerServer::arm(machine(), c.exitCode);
    properties.clear();
    MyWorkItemControl control;
    const Outcome out = installTools("setup.signed", control);
    EXPECT_EQ(out.status, c.status) << out.status.message().toStdString();
    EXPECT_EQ(out.message, c.status.succeeded() ? "Update programmed successfully" : "Update failed");
    EXPECT_EQ(!out.userAction.isEmpty(), c.restart) << out.userAction.toStdString();
    // The install step tells 10 of its half when the package is saved and again when the
    // installer has ended; only the run's end fills the bar.
    ASSERT_GE(out.percents.size(), 3) << testing::PrintToString(out.percents);
    EXPECT_EQ(out.percents.mid(out.percents.size() - 3), (QList<int>{55, 55, 100})) << testing::PrintToString(out.percents);
    if (c.restart) {
      ASSERT_EQ(properties.size(), 1);
      EXPECT_EQ(properties[0].first, QByteArray("UPDATE_RESET_ACTION"));
      EXPECT_EQ(properties[0].second.toInt(), 1);
    } else {
      EXPECT_TRUE(properties.isEmpty());  // nothing is owed
    }
    const sim::Json runs = InstallerServer::runs(machine());
    ASSERT_EQ(runs.size(), ++expectedRuns);
    const sim::Json& last = runs.back();
    EXPECT_TRUE(last["arguments"].empty());
    // The package under the program's own name, alone in a folder only the user may enter;
    // the folder goes with the install's end, unless the install goes on after a restart.
    const QFileInfo program(QString::fromStdString(last["program"].get<std::string>()));
    EXPECT_EQ(program.fileName(), kToolsInstallerName);
    EXPECT_TRUE(program.absolutePath().contains("/DriveSteward-install-")) << program.absolutePath().toStdString();
    if (!c.restart) {
      EXPECT_FALSE(QFileInfo::exists(program.absolutePath())) << program.absolutePath().toStdString();
      continue;
    }
    EXPECT_TRUE(program.isExecutable());
    struct stat folder {};
    ASSERT_EQ(::stat(program.absolutePath().toUtf8().constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    QFile saved(program.absoluteFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), InstallerServer::bytes(server->payload));
    kept = program.absolutePath();
  }
  // The next start removes the folder the restart kept.
  ASSERT_FALSE(kept.isEmpty());
  core.reset();
  TrestanCore next;
  next.startup();
  EXPECT_FALSE(QFileInfo::exists(kept)) << kept.toStdString();
}

// The user's temporary folder, as the program finds it, for one test.
class TemporaryFolderAs {
 public:
  explicit TemporaryFolderAs(const QString& folder) : before_(qgetenv("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(folder));
  }
  ~TemporaryFolderAs() {
    if (had_) qputenv("TMPDIR", before_);
    else qunsetenv("TMPDIR");
  }

 private:
  QByteArray before_;
  bool had_;
};

// A folder with a file of the user's in it.
QString folderWithFile(const QString& folder) {
  QDir().mkpath(folder);
  QFile file(folder + "/keep.txt");
  if (file.open(QIODevice::WriteOnly)) file.write("the user's");
  return folder;
}

// The settings list the folders a start removes, and settings can be edited (the program
// runs as administrator): a start removes only the folders the program made, directly in
// the user's temporary folder, and leaves whatever else the list names, named as its own or
// not, and forgets it.
TEST_F(Installers, AStartRemovesOnlyTheProgramsOwnFoldersInTheTemporaryFolder) {
  QTemporaryDir root;
  const QString temporary = root.filePath("Temp");
  const QString elsewhere = root.filePath("Users/Public");
  ASSERT_TRUE(QDir().mkpath(temporary));
  const TemporaryFolderAs temp(temporary);
  QString path;
  ASSERT_TRUE(saveInstallerPackage(server->payload, kToolsInstallerName, path).succeeded());
  const QString own = QFileInfo(path).absolutePath();
  ASSERT_EQ(QFileInfo(own).absolutePath(), temporary);

  const QString outside = folderWithFile(elsewhere + "/DriveSteward-install-Ab12Cd");
  const QString nested = folderWithFile(temporary + "/sub/DriveSteward-install-Ab12Cd");
  const QString otherName = folderWithFile(temporary + "/DriveSteward-install-of-another");
  const QString target = folderWithFile(elsewhere + "/Documents");
  const QString link = temporary + "/DriveSteward-install-Zz99Yy";
  ASSERT_TRUE(QFile::link(target, link));
  {
    QSettings store;
    QStringList folders = store.value(SettingsKeys::kInstallerFolders).toStringList();
    ASSERT_TRUE(folders.contains(own));
    folders << outside << temporary + "/../Users/Public/DriveSteward-install-Ab12Cd" << nested << otherName << link
            << "DriveSteward-install-Ab12Cd";
    store.setValue(SettingsKeys::kInstallerFolders, folders);
  }
  core.reset();
  TrestanCore next;
  next.startup();
  EXPECT_FALSE(QFileInfo::exists(own));
  for (const QString& kept : {outside, nested, otherName, target})
    EXPECT_TRUE(QFile::exists(kept + "/keep.txt")) << kept.toStdString();
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(QSettings().value(SettingsKeys::kInstallerFolders).toStringList().isEmpty());
}

TEST_F(Installers, NothingStartsForATamperedPackageOrAStopBeforeTheInstall) {
  MyWorkItemControl control;
  const Outcome tampered = installTools("tampered.signed", control);
  EXPECT_FALSE(tampered.status.succeeded());
  EXPECT_EQ(tampered.message, "Update failed");

  control.requestAbort();
  const Outcome stopped = installTools("setup.signed", control);
  EXPECT_EQ(stopped.status, kCancelled);
  EXPECT_EQ(stopped.message, "Update failed");
  EXPECT_TRUE(InstallerServer::runs(machine()).empty());
}

TEST_F(Installers, AnInstallerThatNeverEndsIsEndedWhenTheUserCancels) {
  InstallerServer::arm(machine(), 0, /*hang=*/true);
  MyWorkItemControl control;
  auto update = QSharedPointer<BinaryUpdate>(new ToolsUpdate(Device(), InstallerServer::offer("setup.signed")));
  const Outcome out = run([&](ProgressListener* l) {
    core->updateTools(Device(), update, l, control);
    // Once the installer runs, the user cancels.
    ASSERT_TRUE(processEventsUntil([&] { return !InstallerServer::runs(machine()).empty(); }));
    control.requestAbort();
  });
  // Ended by the cancel, within the wait for the outcome: nothing else ends an installer
  // that never ends before its time limit of an hour, which ends it as timed out.
  EXPECT_EQ(out.status, kCancelled);
}

TEST_F(Installers, SavingThePackageWritesItsBytesOrSaysWhyNot) {
  QTemporaryDir folder;
  DummyWorkItemControl control;
  auto update = QSharedPointer<BinaryUpdate>(new ToolsUpdate(Device(), InstallerServer::offer("setup.signed")));
  const QString target = folder.filePath("kept-setup.exe");
  const Outcome saved = run([&](ProgressListener* l) { core->saveTools(Device(), update, l, control, target); });
  EXPECT_TRUE(saved.status.succeeded());
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), InstallerServer::bytes(server->payload));

  const Outcome refused = run(
      [&](ProgressListener* l) { core->saveTools(Device(), update, l, control, folder.filePath("absent/x.exe")); });
  EXPECT_EQ(refused.status, ErrorCondition(18, TrestanCategory()));
  EXPECT_TRUE(InstallerServer::runs(machine()).empty());
}

TEST_F(Installers, APackageInAProfileFolderWithABlankStartsUnderItsOwnPath) {
  QTemporaryDir profiles;
  const QString temporary = profiles.filePath("Jane Doe/AppData/Local/Temp");
  ASSERT_TRUE(QDir().mkpath(temporary));
  QString path;
  ASSERT_TRUE(saveInstallerPackage(server->payload, InstallerServer::kPackageName, path, temporary).succeeded());
  CommandExecutor installer(path, QStringList(), false);
  EXPECT_TRUE(installer.execute().succeeded());
  const sim::Json runs = InstallerServer::runs(machine());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(QString::fromStdString(runs[0]["program"].get<std::string>()), path);
}

TEST(InstallerPackage, OnlyAPlainNameInAWritableFolderIsSaved) {
  QTemporaryDir folder;
  const std::vector<uint8_t> bytes{'M', 'Z', 1, 2};
  QString path;
  ASSERT_TRUE(saveInstallerPackage(bytes, "setup.exe", path, folder.path()).succeeded());
  EXPECT_TRUE(QFileInfo(path).isExecutable());
  EXPECT_TRUE(path.startsWith(folder.path() + "/DriveSteward-install-")) << path.toStdString();
  QString second;
  ASSERT_TRUE(saveInstallerPackage(bytes, "setup.exe", second, folder.path()).succeeded());
  EXPECT_NE(QFileInfo(second).absolutePath(), QFileInfo(path).absolutePath());  // a folder per package

  for (const char* bad : {"", ".", "..", "../setup.exe", "a/b.exe", "a\\b.exe", "C:setup.exe"}) {
    EXPECT_EQ(saveInstallerPackage(bytes, bad, path, folder.path()), ErrorCondition(18, TrestanCategory())) << bad;
    EXPECT_TRUE(path.isEmpty());
  }
  // A temporary folder that is a file: no folder can be made in it.
  QFile plain(folder.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_EQ(saveInstallerPackage(bytes, "setup.exe", path, plain.fileName()), ErrorCondition(18, TrestanCategory()));
}

// The folder of an install that asked for a restart is removed by the next start.
TEST(InstallerPackage, AStartRemovesTheFoldersOfEarlierPackages) {
  QTemporaryDir folder;
  const std::vector<uint8_t> bytes{'M', 'Z', 1, 2};
  QString path;
  ASSERT_TRUE(saveInstallerPackage(bytes, "setup.exe", path, folder.path()).succeeded());
  const QString saved = QFileInfo(path).absolutePath();
  EXPECT_TRUE(QSettings().value(SettingsKeys::kInstallerFolders).toStringList().contains(saved));
  EXPECT_EQ(removeLeftoverInstallerFolders(folder.path()), 1);
  EXPECT_FALSE(QFileInfo::exists(saved));
  EXPECT_TRUE(QSettings().value(SettingsKeys::kInstallerFolders).toStringList().isEmpty());
}

class DriverInstallers : public Installers {
 protected:
  Outcome installDriver(const Device& device, const Driver& driver, const std::function<void()>& during = {},
                        const char* file = "setup.signed") {
    // The server's invocation names another program and its own arguments: none of it runs.
    auto update = QSharedPointer<BinaryUpdate>(new SoftwareUpdate(
        device, InstallerServer::offer(file, "9.0.0", "C:\\Windows\\system32\\cmd.exe /c %TARGET")));
    return run([&](ProgressListener* l) {
      core->updateDriver(device, update, driver, l);
      if (during) during();
    });
  }
};

TEST_F(DriverInstallers, TheSignedPackageRunsWithFixedArgumentsAndARemovedDriveNeedsNoRestart) {
  const Device device(open(kInboxNvme));
  const Driver driver(device->driverName(), device->driverVersion(), false);
  const Outcome out = installDriver(device, driver, [&] {
    // The drive goes away while the installer runs or soon after.
    ASSERT_TRUE(processEventsUntil([&] { return !InstallerServer::runs(machine()).empty(); }));
    core->deviceRemovedDriverWorkItem(device);
  });
  EXPECT_TRUE(out.status.succeeded()) << out.status.message().toStdString();
  EXPECT_FALSE(driver.isResetRequired());
  EXPECT_TRUE(out.userAction.isEmpty());
  // The removal ended the wait for it: the install did not go on through all its waits
  // (the last but one never began).
  EXPECT_FALSE(out.percents.contains(removalWaitPercent(WorkItemUpdateDriver::kRemovalWaits - 2)))
      << testing::PrintToString(out.percents);
  const sim::Json runs = InstallerServer::runs(machine());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(QFileInfo(QString::fromStdString(runs[0]["program"].get<std::string>())).fileName(),
            kDriverInstallerName);
  EXPECT_EQ(runs[0]["arguments"], sim::Json::array({"/quiet", "/norestart"}));
}

// The name a signed file carries is outside its signature: one changed after signing, from
// ".exe" to ".bat", still passes the file's checks, and each installer starts the signed
// bytes under its own name, as a program, never as the script the changed name would make.
TEST_F(DriverInstallers, APackageRenamedAfterSigningRunsUnderTheProgramsOwnName) {
  MyWorkItemControl control;
  const Outcome tools = installTools("renamed.signed", control);
  EXPECT_TRUE(tools.status.succeeded()) << tools.status.message().toStdString();
  const Device device(open(kInboxNvme));
  const Driver driver(device->driverName(), device->driverVersion(), false);
  const Outcome installed = installDriver(
      device, driver,
      [&] {
        ASSERT_TRUE(processEventsUntil([&] { return InstallerServer::runs(machine()).size() == 2; }));
        core->deviceRemovedDriverWorkItem(device);
      },
      "renamed.signed");
  EXPECT_TRUE(installed.status.succeeded()) << installed.status.message().toStdString();
  const sim::Json runs = InstallerServer::runs(machine());
  ASSERT_EQ(runs.size(), 2u);
  const char* names[] = {kToolsInstallerName, kDriverInstallerName};
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(QFileInfo(QString::fromStdString(runs[i]["program"].get<std::string>())).fileName().toStdString(),
              names[i]);
}

TEST_F(DriverInstallers, ADriveThatStaysNeedsARestart) {
  const Device device(open(kInboxNvme));
  {
    const Driver driver(device->driverName(), device->driverVersion(), false);
    QElapsedTimer clock;
    clock.start();
    const Outcome out = installDriver(device, driver);
    EXPECT_TRUE(out.status.succeeded());
    EXPECT_TRUE(driver.isResetRequired());
    EXPECT_GE(clock.elapsed(), 3000);  // seven waits of half a second
    EXPECT_TRUE(out.percents.contains(removalWaitPercent(WorkItemUpdateDriver::kRemovalWaits - 1)))
        << "every wait ran: " << testing::PrintToString(out.percents);
  }
}

TEST_F(DriverInstallers, TheInstallersOwnAnswerDecidesWithoutWaiting) {
  const Device device(open(kInboxNvme));
  {
    InstallerServer::arm(machine(), 3010);
    const Driver driver(device->driverName(), device->driverVersion(), false);
    const Outcome out = installDriver(device, driver);
    EXPECT_TRUE(out.status.succeeded());
    EXPECT_TRUE(driver.isResetRequired());
    EXPECT_FALSE(out.userAction.isEmpty());
    // The installer said so: no wait for the drive began.
    EXPECT_FALSE(out.percents.contains(removalWaitPercent(0))) << testing::PrintToString(out.percents);
  }
  {
    InstallerServer::arm(machine(), 1602);
    const Driver driver(device->driverName(), device->driverVersion(), false);
    const Outcome out = installDriver(device, driver);
    EXPECT_EQ(out.status, kCancelled);
    EXPECT_FALSE(driver.isResetRequired());
  }
}

}  // namespace
