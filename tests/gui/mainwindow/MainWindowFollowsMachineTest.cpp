// The real main window over the real core follows its machine while it runs: a drive that
// is unplugged (through simctl, from outside the process) leaves the selector and every
// page that held it; a SMART change on the drive reaches the page shown after one poll (its
// health figures, and a SMART table that waited for the drive's life left); two
// locked drives plugged in together give one balloon; and each machine keeps its own
// settings.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <fstream>

#include "ChildProcess.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveOverviewPane.h"
#include "mainwindow/MainWindowFixture.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/RemovePasswordPopUp.h"
#include "smart/SmartPane.h"
#include "tray/SSDSystemTrayIcon.h"
#include "update/UpdatePane.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

using testing_support::settle;
using testing_support::waitUntil;

constexpr const char* kHs855 = "HS770000000000000003";  // nvme3: three namespaces, disks 3 to 5

class MainWindowFollowsMachine : public testing_support::MainWindowTest {
 protected:
  void simctl(const std::vector<std::string>& args) {
    std::vector<std::string> all{"--machine", machine_.folder().string()};
    all.insert(all.end(), args.begin(), args.end());
    testing_support::ChildProcess tool(testing_support::BuiltProgram("sim/tools/simctl"), all);
    ASSERT_EQ(tool.Wait(), 0) << tool.ErrorOutput();
  }
  QStringList selectorTexts() {
    QStringList texts;
    for (int i = 0; i < form().comboBoxDriveSelect->count(); ++i) texts.append(form().comboBoxDriveSelect->itemText(i));
    return texts;
  }
  bool hasCard(const char* serial) {
    for (const auto& [key, card] : window_->drivePanes())
      if (card->device()->serialNumber() == QLatin1String(serial)) return true;
    return false;
  }
  template <class Page>
  Page* page(const char* name) {
    auto* found = form().scrollAreaDriveDetailsWidget->findChild<Page*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  QString label(const char* name) {
    auto* found = form().scrollAreaDriveDetailsWidget->findChild<QLabel*>(QLatin1String(name));
    return found ? found->text() : QStringLiteral("(no label)");
  }
};

// The drive shown loses its controller, and with it its namespaces (so its disks) before the
// drive itself leaves: it goes from the cards and the selector, and every page that followed
// it moves on to the drive now shown.
TEST_F(MainWindowFollowsMachine, ADriveUnpluggedLeavesTheSelectorAndEveryPage) {
  MainWindow& w = startWindow();
  ASSERT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kHs855));
  const int before = static_cast<int>(w.drivePanes().size());
  const QString gone = MainWindow::caption(form().scrollAreaDriveDetailsWidget->device());
  ASSERT_TRUE(selectorTexts().contains(gone));
  const int positions = form().comboBoxDriveSelect->count();
  const int goneAt = form().comboBoxDriveSelect->findText(gone);

  simctl({"unplug", "nvme-three"});
  ASSERT_TRUE(waitUntil([&] { return static_cast<int>(w.drivePanes().size()) == before - 1; }))
      << "the drive is still shown";
  EXPECT_FALSE(hasCard(kHs855));
  EXPECT_FALSE(selectorTexts().contains(gone)) << selectorTexts().join(QLatin1Char('|')).toStdString();
  // A separator holds its position, so every other entry keeps its own.
  EXPECT_EQ(form().comboBoxDriveSelect->count(), positions);
  EXPECT_TRUE(isSelectorSeparator(goneAt));
  EXPECT_EQ(selectorEntries().size(), before - 1u);
  EXPECT_EQ(form().verticalLayout_11->count(), before);  // the cards and one filler
  // The details page and the pages inside it follow the lowest drive left.
  const Device now = w.drivePanes().begin()->second->device();
  EXPECT_EQ(w.currentDiskNumber(), w.drivePanes().begin()->first);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device(), now);
  EXPECT_EQ(page<SmartPane>("widgetSMART")->device(), now);
  EXPECT_EQ(page<UpdatePane>("widgetFirmware")->device(), now);
  EXPECT_EQ(form().DriveName->text(), MainWindow::caption(now));
  EXPECT_EQ(form().comboBoxDriveSelect->currentText(), MainWindow::caption(now));

  // Back again: one card and one entry, as before.
  simctl({"plug", "nvme-three"});
  ASSERT_TRUE(waitUntil([&] { return static_cast<int>(w.drivePanes().size()) == before; }));
  EXPECT_TRUE(hasCard(kHs855));
  EXPECT_EQ(form().comboBoxDriveSelect->count(), positions);
  EXPECT_EQ(form().comboBoxDriveSelect->itemText(goneAt), gone);
  EXPECT_EQ(selectorEntries().size(), static_cast<size_t>(before));
}

// A drive comes back with the recovery file of a password setup that never ended, and is
// unplugged while the window shows its master password: once the question is closed the
// window shows no card and no entry of it, only the drives that are there.
TEST_F(MainWindowFollowsMachine, ADriveUnpluggedWhileItsRecoveryFileIsShownLeavesNoCard) {
  MainWindow& w = startWindow();
  const int before = static_cast<int>(w.drivePanes().size());
  simctl({"unplug", "nvme-three"});
  ASSERT_TRUE(waitUntil([&] { return !hasCard(kHs855); })) << "the drive is still shown";

  const QString path = NVMePasswordProtectionPane::recoveryFileFor(QLatin1String(kHs855));
  const QString master = QLatin1String(kHs855) + QStringLiteral("ABCDEFGHIJKLMNOPQRST");
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("This file contains the master password, you can use this to recover your drive with Drive "
               "Steward.\nIf you are unable to recover your drive using this password contact VEDRIX customer "
               "services\n\n" +
               master.toUtf8());
  }
  QSignalSpy removals(&w.core(), &TrestanCore::storageDeviceRemoved);
  QString shown;
  bool removedWhileOpen = false;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* popUp = qobject_cast<MasterPasswordPopUp*>(QApplication::activeModalWidget());
    if (!popUp || !shown.isEmpty()) return;
    shown = popUp->textBrowser->toPlainText();
    // The drive leaves while its question is open, and the window hears of it.
    simctl({"unplug", "nvme-three"});
    removedWhileOpen = waitUntil([&] { return !removals.isEmpty(); });
    popUp->pushButtonClose->click();  // warns
    popUp->pushButtonClose->click();  // closes
  });
  answerer.start(10);
  simctl({"plug", "nvme-three"});
  ASSERT_TRUE(waitUntil([&] { return !QFile::exists(path); })) << "the question never came";
  answerer.stop();
  EXPECT_EQ(shown, master);
  ASSERT_TRUE(removedWhileOpen) << "the removal never reached the window";
  settle();
  EXPECT_FALSE(hasCard(kHs855)) << "a card stands for a drive that is gone";
  EXPECT_EQ(static_cast<int>(w.drivePanes().size()), before - 1);
  EXPECT_EQ(selectorEntries().size(), before - 1u);
  for (const auto& [position, text] : selectorEntries()) EXPECT_EQ(text.find("HS855"), std::string::npos) << text;
  EXPECT_EQ(form().verticalLayout_11->count(), before);  // the cards and one filler
  EXPECT_NE(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kHs855));
}

// The only drive leaves: the window shows that there is none, and no entry is left to pick.
TEST_F(MainWindowFollowsMachine, TheLastDriveUnpluggedLeavesNoDriveToPick) {
  machine_.machine().Modify(
      [](sim::Json& m) { m = sim::Json::parse(testing_support::defaultMachineWith({"nvme3"}, {})); });
  MainWindow& w = startWindow();
  ASSERT_EQ(w.drivePanes().size(), 1u);
  ASSERT_EQ(form().stackedWidget->currentIndex(), MainWindow::DriveDetailsPage);

  simctl({"unplug", "nvme-three"});
  ASSERT_TRUE(waitUntil([&] { return w.drivePanes().empty(); })) << "the drive is still shown";
  EXPECT_TRUE(selectorEntries().empty());
  EXPECT_EQ(form().comboBoxDriveSelect->count(), 32);
  EXPECT_EQ(form().stackedWidget->currentIndex(), MainWindow::NoDrivesPage);
  EXPECT_EQ(form().labelNoDrivesAvailable->text(), QStringLiteral("No supported drives found"));
}

// The drive shown heats up and wears on the machine: after one SMART poll its temperature
// and health sections say so, without choosing the drive again.
TEST_F(MainWindowFollowsMachine, ASmartChangeReachesThePageShownAfterOnePoll) {
  MainWindow& w = startWindow();
  ASSERT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kHs855));
  ASSERT_EQ(label("labelTemperature"), QStringLiteral("45°C | 113°F"));
  ASSERT_EQ(label("labelHealth"), QStringLiteral("98%"));

  machine_.machine().Modify([](sim::Json& m) {
    m["drives"]["nvme3"]["smart"]["temperature"] = 273 + 75;
    m["drives"]["nvme3"]["smart"]["percentageUsed"] = 85;
  });
  w.core().doSmartPoll();
  EXPECT_TRUE(waitUntil([&] { return label("labelTemperature") == QStringLiteral("75°C | 167°F"); }))
      << label("labelTemperature").toStdString();
  EXPECT_TRUE(waitUntil([&] { return label("labelHealth") == QStringLiteral("15%"); }))
      << label("labelHealth").toStdString();
  EXPECT_EQ(label("labelHealthText"), QStringLiteral("Consider replacing SSD to prevent data loss"));
}

// The shown drive stops answering its SMART reads: after one poll neither its health nor its
// temperature shows the last values read, nor a verdict on them; once it answers again, one
// poll brings them back.
TEST_F(MainWindowFollowsMachine, ValuesAFailedSmartReadCouldNotGetAreShownAsNotAvailable) {
  MainWindow& w = startWindow();
  Device gh655;
  for (const auto& [key, card] : w.drivePanes())
    if (card->device()->serialNumber() == QLatin1String("SIMF0101")) gh655 = card->device();
  ASSERT_TRUE(gh655.data());
  QComboBox* selector = form().comboBoxDriveSelect;
  selector->setCurrentIndex(selector->findData(gh655->diskKey()));
  ASSERT_EQ(form().scrollAreaDriveDetailsWidget->device(), gh655);
  const QString temperature = label("labelTemperature");
  const QString health = label("labelHealth");
  ASSERT_TRUE(temperature.endsWith(QStringLiteral("°F"))) << temperature.toStdString();
  ASSERT_EQ(label("labelTemperatureText"), QStringLiteral("Device temperature within normal range"));
  ASSERT_TRUE(health.endsWith(QLatin1Char('%'))) << health.toStdString();

  simctl({"fault", "sata-maker", R"({"on":"ata:0xB0*","action":"ata-error","count":1000})"});
  w.core().doSmartPoll();
  EXPECT_TRUE(waitUntil([&] { return label("labelHealthText") == QStringLiteral("Not available"); }))
      << label("labelHealthText").toStdString();
  EXPECT_TRUE(waitUntil([&] { return label("labelTemperature") == QStringLiteral("-"); }))
      << label("labelTemperature").toStdString();
  EXPECT_EQ(label("labelTemperatureText"), QStringLiteral("Not available"));
  EXPECT_EQ(label("labelHealth"), QStringLiteral("-"));

  machine_.machine().Modify([](sim::Json& m) { m["drives"]["sata-maker"]["faults"] = sim::Json::array(); });
  w.core().doSmartPoll();
  EXPECT_TRUE(waitUntil([&] { return label("labelTemperature") == temperature; }))
      << label("labelTemperature").toStdString();
  EXPECT_EQ(label("labelTemperatureText"), QStringLiteral("Device temperature within normal range"));
}

// The GH655 reports no attribute its life left is read from, so the SMART page of the shown
// drive hides its table; once the drive reports it, one poll brings the table back, without
// choosing the drive again.
TEST_F(MainWindowFollowsMachine, ASmartTableHiddenForUnknownLifeLeftReturnsAfterOnePoll) {
  // Its own attributes, kept for later; until then the hours, power cycles and temperature.
  sim::Json own;
  machine_.machine().Modify([&](sim::Json& m) {
    own = m["drives"]["sata-maker"]["smart"]["attributes"];
    m["drives"]["sata-maker"]["smart"]["attributes"] = sim::Json::parse(R"([{"id": 9, "flags": 50, "value": 99, "worst": 99, "raw": 410},
      {"id": 12, "flags": 50, "value": 99, "worst": 99, "raw": 37},
      {"id": 194, "flags": 34, "value": 65, "worst": 52, "raw": 35}])");
  });
  MainWindow& w = startWindow();
  Device gh655;
  for (const auto& [key, card] : w.drivePanes())
    if (card->device()->serialNumber() == QLatin1String("SIMF0101")) gh655 = card->device();
  ASSERT_TRUE(gh655.data());
  QComboBox* selector = form().comboBoxDriveSelect;
  selector->setCurrentIndex(selector->findData(gh655->diskKey()));
  ASSERT_EQ(form().scrollAreaDriveDetailsWidget->device(), gh655);
  auto* smart = page<SmartPane>("widgetSMART");
  ASSERT_TRUE(smart);
  auto* table = smart->findChild<QWidget*>(QStringLiteral("tableViewAttributes"));
  ASSERT_TRUE(table);
  ASSERT_TRUE(table->isHidden()) << "no table while life left is unknown";
  // The hint line keeps its text: the drive does report SMART values, only not its life.
  EXPECT_EQ(smart->findChild<QLabel*>(QStringLiteral("labelSmartDescription"))->text(),
            QStringLiteral("Click on an attribute for more information"));

  ASSERT_TRUE(own.is_array() && !own.empty());
  machine_.machine().Modify([&](sim::Json& m) { m["drives"]["sata-maker"]["smart"]["attributes"] = own; });
  w.core().doSmartPoll();
  EXPECT_TRUE(waitUntil([&] { return !table->isHidden(); })) << "the table stays hidden";
  EXPECT_EQ(smart->findChild<QLabel*>(QStringLiteral("labelSmartDescription"))->text(),
            QStringLiteral("Click on an attribute for more information"));
}

// Two locked portable drives are plugged in together (one change of the machine, as when a
// hub with both is attached): the real window hears both arrive, asks each drive for its
// lock state through the core and marks both locked, and one balloon says so between them.
TEST_F(MainWindowFollowsMachine, TwoLockedDrivesPluggedInTogetherGiveOneBalloon) {
  const sim::Json lockedOpal = {{"lockingSP", "active"}, {"sid", "0wner"}, {"admin1", "0wner"},
                                {"readLockEnabled", true}, {"writeLockEnabled", true},
                                {"readLocked", true},      {"writeLocked", true},
                                {"lockOnReset", true}};
  machine_.machine().Modify([&](sim::Json& m) {
    m = sim::Json::parse(testing_support::defaultMachineWith(
        {"sata-maker", "nvme-usb", "sata-scbdrj"}, {{"nvme-usb", "VEDRIX-VANDERA ZIDU Portable SSD"}}));
    m["drives"]["nvme-usb"]["opal"] = lockedOpal;
    m["drives"]["sata-scbdrj"]["opal"] = lockedOpal;
    for (sim::Json& node : m["devices"])
      if (node.value("drive", std::string()) != "sata-maker" && node.contains("drive")) node["present"] = false;
  });
  MainWindow& w = startWindow();
  ASSERT_EQ(w.drivePanes().size(), 1u) << "only the GH655 at start";
  RecordingNotificationArea* area = w.trayIcon()->recording();
  ASSERT_NE(area, nullptr);
  area->clearBalloons();
  QSignalSpy answers(&w, &MainWindow::lockedDeviceAdded);

  // Every answer about the drives waits, as a real sedutil run takes a while, until both
  // arrivals are in; the drives come in one change of the machine.
  machine_.machine().Modify([](sim::Json& m) {
    for (const char* drive : {"nvme-usb", "sata-scbdrj"})
      m["drives"][drive]["faults"] = {{{"on", "sedutil:--query"},
                                       {"action", "hang"},
                                       {"ms", 60000},
                                       {"until", "both-arrived"},
                                       {"count", 1000}}};
    for (sim::Json& node : m["devices"])
      if (node.contains("drive")) node["present"] = true;
  });
  ASSERT_TRUE(waitUntil([&] { return w.drivePanes().size() == 3; })) << "the two drives did not arrive";
  std::ofstream(machine_.folder() / "both-arrived").put('\n');
  auto lockedSerials = [&] {
    QSet<QString> serials;
    for (const QList<QVariant>& answer : answers)
      if (answer[1].toBool()) serials.insert(answer[0].value<Device>()->serialNumber());
    return serials;
  };
  const QSet<QString> both{QStringLiteral("FB8000000004"), QStringLiteral("SIMF0108")};
  ASSERT_TRUE(waitUntil([&] { return lockedSerials() == both; }))
      << QStringList(lockedSerials().values()).join(QLatin1Char(',')).toStdString();
  ASSERT_EQ(w.drivePanes().size(), 3u);
  QComboBox* selector = form().comboBoxDriveSelect;
  for (const auto& [key, card] : w.drivePanes()) {
    const bool portable = both.contains(card->device()->serialNumber());
    EXPECT_EQ(selector->itemIcon(selector->findData(key)).isNull(), !portable) << key;
  }
  settle(std::chrono::milliseconds(300));
  QStringList texts;
  for (const auto& balloon : area->balloons()) texts.append(balloon.text);
  EXPECT_EQ(texts, QStringList{QStringLiteral("Recently attached SSD storage device is password locked")})
      << texts.join(QLatin1Char('|')).toStdString();
}

// The user's settings are kept in the machine the program runs on, as Windows keeps them in
// that machine's registry: a change made on one machine is not seen on another, and nothing
// is written to the host's settings folder.
TEST(MainWindowSettings, OneMachinesSettingsLeaveAnothersAlone) {
  const QString hostSettings = QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                         QCoreApplication::applicationName())
                                   .fileName();
  QFile::remove(hostSettings);
  auto verboseOnThePage = [](MainWindow& w) {
    auto* box = w.form().scrollAreaSettingsWidget->findChild<QCheckBox*>(QStringLiteral("logVerbose"));
    EXPECT_TRUE(box);
    return box;
  };
  {
    testing_support::TestMachine first(testing_support::mainWindowMachine());
    ASSERT_TRUE(GlobalSettings::keepInMachine());
    MainWindow w;
    w.show();
    QTest::mouseClick(w.form().pushButtonSettings_2, Qt::LeftButton);
    QCheckBox* verbose = verboseOnThePage(w);
    ASSERT_TRUE(verbose && !verbose->isChecked());
    verbose->click();
    ASSERT_TRUE(w.core().settings().logVerbose());
    // Where the machine keeps it.
    const QString file = QSettings().fileName();
    EXPECT_TRUE(file.startsWith(QString::fromStdString(first.folder().string()))) << file.toStdString();
    EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value(QLatin1String(SettingsKeys::kLogVerbose)).toBool());
  }
  {
    testing_support::TestMachine second(testing_support::mainWindowMachine());
    ASSERT_TRUE(GlobalSettings::keepInMachine());
    MainWindow w;
    w.core().settings().load();
    EXPECT_FALSE(w.core().settings().logVerbose()) << "the first machine's setting reached the second";
    QTest::mouseClick(w.form().pushButtonSettings_2, Qt::LeftButton);
    QCheckBox* verbose = verboseOnThePage(w);
    ASSERT_TRUE(verbose);
    EXPECT_FALSE(verbose->isChecked());
  }
  QSettings::setDefaultFormat(QSettings::NativeFormat);
  EXPECT_FALSE(QFile::exists(hostSettings)) << hostSettings.toStdString();
}

}  // namespace
}  // namespace qel::trestan
