// Drives in the main window: cards and selector entries in step with the machine as drives
// come and go (changed from outside the process, through simctl), the one security query
// of a selected drive, locked drives, and the connections the window makes.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <map>

#include "update/UpdatePane.h"
#include "update/UpdatePellPane.h"
#include "ChildProcess.h"
#include "UpdateServer.h"
#include "CatalogueServer.h"
#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveOverviewPane.h"
#include "help/HelpPane.h"
#include "mainwindow/MainWindowFixture.h"
#include "device/DiskKey.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/PasswordProtectionPane.h"
#include "widgets/PasswordBox.h"
#include "security/TCGPasswordProtectionPane.h"
#include "system/HostReportSaveLogPane.h"
#include "tray/SSDSystemTrayIcon.h"
#include "update/NetQt.h"
#include "update/UpdatePane.h"

namespace qel::trestan {
namespace {

using testing_support::settle;
using testing_support::waitUntil;

// How many receivers a signal has, read back from the object itself.
struct ReceiverCount : QObject {
  static int of(const QObject* sender, const QByteArray& signature) {
    const QByteArray code = QByteArray::number(QSIGNAL_CODE) + signature;
    return (sender->*(&ReceiverCount::receivers))(code.constData());
  }
};

class MainWindowDrives : public testing_support::MainWindowTest {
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
  QStringList cardSerials() {
    QStringList serials;
    for (const auto& [key, card] : window_->drivePanes()) serials.append(card->device()->serialNumber());
    return serials;
  }
  Device shown(const char* serial) {
    for (const auto& [key, card] : window_->drivePanes())
      if (card->device()->serialNumber() == QLatin1String(serial)) return card->device();
    ADD_FAILURE() << "no card for " << serial;
    return Device();
  }
  // Cards and selector entries name the same drives, in the same order.
  void expectInStep(const QStringList& serials) {
    EXPECT_EQ(cardSerials(), serials);
    // A drive's entry stands at the position of its disk number, a separator at every other
    // of the 32 numbered positions; a drive without a disk number follows them.
    std::map<int, std::string> expected;
    int position = 32;
    for (const auto& [key, card] : window_->drivePanes()) {
      const std::string text = MainWindow::caption(card->device()).toStdString();
      expected[key < DiskKey::kFirstUnnumbered ? key : position++] = text;
    }
    EXPECT_EQ(selectorEntries(), expected);
    EXPECT_EQ(form().comboBoxDriveSelect->count(), position);
    // The cards' list holds the cards, shown in key order, and one filler below them.
    QLayout* list = form().verticalLayout_11;
    ASSERT_EQ(list->count(), serials.size() + 1);
    int at = 0;
    for (const auto& [key, card] : window_->drivePanes()) {
      EXPECT_EQ(list->itemAt(at)->widget(), card) << "card " << at;
      EXPECT_FALSE(card->isHidden()) << "card " << at;
      ++at;
    }
    QWidget* filler = list->itemAt(at)->widget();
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(qobject_cast<DriveOverviewPane*>(filler), nullptr);
    EXPECT_EQ(filler->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
  }
};

constexpr const char* kHs855 = "HS770000000000000003";
constexpr const char* kGh655 = "SIMF0101";
constexpr const char* kQj355 = "SIMF0107";
constexpr const char* kPortableNvme = "FB8000000004";
constexpr const char* kHs755 = "HS755000000000000009";

TEST_F(MainWindowDrives, NamespacesAndNeverShownDrivesLeaveTheCardsAsTheyAre) {
  startWindow();
  const QStringList all{kHs855, kPortableNvme, kGh655, kQj355, kHs755};
  expectInStep(all);

  // A namespace of the drive with three leaves and comes back: the drive stays one card
  // and one entry.
  simctl({"unplug", "nvme-three-ns2"});
  ASSERT_TRUE(waitUntil([&] {
    return form().comboBoxDriveSelect->itemText(3) == QStringLiteral("Disk 3,5: VEDRIX-VANDERA HS855");
  })) << form().comboBoxDriveSelect->itemText(3).toStdString();
  expectInStep(all);
  simctl({"plug", "nvme-three-ns2"});
  // The entry names the namespace's disk again once the drive has read it.
  ASSERT_TRUE(waitUntil([&] {
    return form().comboBoxDriveSelect->itemText(3) == QStringLiteral("Disk 3,4,5: VEDRIX-VANDERA HS855");
  })) << form().comboBoxDriveSelect->itemText(3).toStdString();
  expectInStep(all);

  // A drive that was never shown leaves: nothing shown changes.
  simctl({"unplug", "sata-families-foreign"});
  settle(std::chrono::milliseconds(1000));
  expectInStep(all);
  EXPECT_EQ(form().stackedWidget->currentIndex(), MainWindow::DriveDetailsPage);
}

// Each kind of drive the default machine holds is pulled out and put back, one after the
// other: each leaves the cards and the selector, and comes back to both, whatever its
// driver, bridge and namespaces; an adapter on the in-box driver that no disk shows
// arrives by its storage port alone.
TEST_F(MainWindowDrives, EachKindOfDrivePluggedBackIsListedAgain) {
  machine_.machine().Modify([](sim::Json& m) {
    m = sim::Json::parse(testing_support::defaultMachineWith(
        {"sata-maker", "nvme3", "nvme-blank", "sata-qj355", "nvme-usb"},
        {{"sata-qj355", "BRENMOR-QJ355"}, {"nvme-usb", "VEDRIX-VANDERA ZIDU Portable SSD"}}));
  });
  startWindow();
  const QStringList all = cardSerials();
  ASSERT_EQ(QSet<QString>(all.begin(), all.end()),
            (QSet<QString>{kHs855, kPortableNvme, kGh655, kQj355, kHs755}));
  struct Unit {
    const char* device;
    const char* serial;
  };
  const Unit units[] = {
      {"sata-families-maker", kGh655},      // SATA on the in-box AHCI driver
      {"nvme-three", kHs855},               // NVMe on the in-box driver, three namespaces
      {"nvme-blank", kHs755},               // NVMe on the in-box driver, no namespace and no disk
      {"sata-families-qj355-usb", kQj355},  // SATA behind a USB bridge
      {"usb-p3", kPortableNvme},            // NVMe behind a USB bridge
  };
  for (const Unit& unit : units) {
    SCOPED_TRACE(unit.device);
    simctl({"unplug", unit.device});
    ASSERT_TRUE(waitUntil([&] { return !cardSerials().contains(QLatin1String(unit.serial)); }))
        << "still shown after its unplugging";
    QStringList left = all;
    left.removeOne(QLatin1String(unit.serial));
    expectInStep(left);
    simctl({"plug", unit.device});
    ASSERT_TRUE(waitUntil([&] { return cardSerials().contains(QLatin1String(unit.serial)); }))
        << "not shown again after its plugging";
    expectInStep(all);
  }
}

// Each card asks the core for its drive's newest firmware as it is filled: once the local
// server has answered, no firmware row still reads "Querying...", and the drives the server
// offers other firmware for name it, an older version too; the others read "Latest". The
// details page's notice offers the same.
TEST_F(MainWindowDrives, EachCardsFirmwareRowShowsTheServersAnswer) {
  qputenv("TRESTAN_TRUSTED_ROOTS",
          QFile::encodeName(sim::server::UpdateServer::BuiltCertificateFolder() + QStringLiteral("/ca.pem")));
  // The HS755 drive runs TSAE8612: the server's TSAE8600 is older.
  testing_support::CatalogueServer server(R"({"firmware": {"VEDRIX-VANDERA_HS855": [{"ver": "TSAE8800", "dir": "hs855_tsae8800",
      "release_notes": "release_notes.txt", "category": "consumer", "is_d": "0", "is_i": "0"}],
      "VEDRIX-VANDERA_HS755": [{"ver": "TSAE8600", "dir": "hs755_tsae8600",
      "release_notes": "release_notes.txt", "category": "consumer", "is_d": "0", "is_i": "0"}]}})");
  ASSERT_TRUE(server.started());

  // The background check of every drive's updates answers the cards too: it is left out,
  // so that the rows are the cards' own queries' answers.
  TrestanCore::Services services;
  services.makeUpdateCheck = [](TrestanCore&) -> WorkItem* { return nullptr; };
  makeWindow().core().setServices(services);
  window_->init(false);
  ASSERT_TRUE(waitUntil([this] { return window_->initialScanDone(); }, std::chrono::minutes(2)));
  MainWindow& w = *window_;
  ASSERT_EQ(w.drivePanes().size(), 5u);
  auto firmwareRows = [&] {
    std::map<std::string, std::string> rows;
    for (const auto& [key, card] : w.drivePanes())
      rows[card->device()->serialNumber().toStdString()] =
          card->findChild<QLabel*>(QStringLiteral("label_Fd"))->text().toStdString();
    return rows;
  };
  // Only a guard against a hang: the answers come when the server has given them.
  EXPECT_TRUE(waitUntil(
      [&] {
        for (const auto& [serial, row] : firmwareRows())
          if (row == "Querying...") return false;
        return true;
      },
      std::chrono::minutes(2)))
      << testing::PrintToString(firmwareRows());
  std::map<std::string, std::string> expected;
  for (const auto& [serial, row] : firmwareRows()) expected[serial] = "Latest";
  expected[kHs855] = "TSAE8800 available";
  expected[kHs755] = "TSAE8600 available";
  EXPECT_EQ(firmwareRows(), expected);

  // The drive's details page offers the older version as well.
  ASSERT_EQ(shown(kHs755)->firmwareRevision(), QStringLiteral("TSAE8612"));
  form().comboBoxDriveSelect->setCurrentIndex(form().comboBoxDriveSelect->findData(shown(kHs755)->diskKey()));
  DriveDetailsPane* details = form().scrollAreaDriveDetailsWidget;
  ASSERT_EQ(details->device()->serialNumber(), QLatin1String(kHs755));
  auto* notice = details->findChild<QLabel*>(QStringLiteral("labelFWUpdateAvailable"));
  const QString offer = QStringLiteral("Firmware update available\nTSAE8600");
  EXPECT_TRUE(waitUntil([&] { return notice->text() == offer; })) << notice->text().toStdString();
  EXPECT_TRUE(notice->isEnabled());
}

TEST_F(MainWindowDrives, DrivesThatLeaveAndComeBackKeepCardsAndSelectorInStep) {
  startWindow();
  const QStringList all{kHs855, kPortableNvme, kGh655, kQj355, kHs755};
  // A SATA drive and the portable drive behind its USB bridge.
  simctl({"unplug", "sata-families-maker"});
  simctl({"unplug", "usb-p3-disk"});
  ASSERT_TRUE(waitUntil([&] { return window_->drivePanes().size() == 3; }));
  expectInStep({kHs855, kQj355, kHs755});
  simctl({"plug", "usb-p3-disk"});
  simctl({"plug", "sata-families-maker"});
  ASSERT_TRUE(waitUntil([&] { return window_->drivePanes().size() == 5; }));
  expectInStep(all);
}

TEST_F(MainWindowDrives, TheDriveShownGoesAndTheLowestRemainingIsShown) {
  startWindow();
  const Device gh655 = shown(kGh655);
  form().comboBoxDriveSelect->setCurrentIndex(form().comboBoxDriveSelect->findData(gh655->diskKey()));
  ASSERT_EQ(window_->currentDiskNumber(), 12);
  simctl({"unplug", "sata-families-maker"});
  ASSERT_TRUE(waitUntil([&] { return window_->drivePanes().size() == 4; }));
  EXPECT_EQ(window_->currentDiskNumber(), 3);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kHs855));
  EXPECT_EQ(form().comboBoxDriveSelect->currentIndex(), 3);
  EXPECT_EQ(form().stackedWidget->currentIndex(), MainWindow::DriveDetailsPage);
}

// Position i of the selector is disk i, also past the 32 positions made at start, and stays so
// as drives leave and come back; a separator shows no drive.
TEST_F(MainWindowDrives, EachDriveTakesTheSelectorPositionOfItsDiskNumber) {
  machine_.machine().Modify([](sim::Json& m) {
    for (sim::Json& node : m["devices"])
      if (node["id"] == "sata-families-maker") node["diskNumber"] = 40;
    for (sim::Json& volume : m["volumes"])
      for (sim::Json& extent : volume["extents"])
        if (extent["disk"] == 12) extent["disk"] = 40;
  });
  MainWindow& w = startWindow();
  QComboBox* selector = form().comboBoxDriveSelect;
  const std::map<int, std::string> all{{3, "Disk 3,4,5: VEDRIX-VANDERA HS855"},
                                       {10, "Disk 10: VEDRIX-VANDERA ZIDU Portable SSD"},
                                       {18, "Disk 18: BRENMOR-QJ355"},
                                       {40, "Disk 40: BRENMOR-GH655"},
                                       {41, "Disk : VEDRIX-VANDERA HS755"}};
  EXPECT_EQ(selectorEntries(), all);
  EXPECT_EQ(selector->count(), 42);
  for (int position : {0, 11, 31, 32, 39}) EXPECT_TRUE(isSelectorSeparator(position)) << position;

  selector->setCurrentIndex(40);
  EXPECT_EQ(w.currentDiskNumber(), 40);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kGh655));
  // Landing on a separator leaves the drive shown as it is.
  selector->setCurrentIndex(11);
  EXPECT_EQ(w.currentDiskNumber(), 40);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kGh655));
  selector->setCurrentIndex(41);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kHs755));

  // The portable drive leaves: a separator takes its place and the others keep theirs.
  simctl({"unplug", "usb-p3-disk"});
  ASSERT_TRUE(waitUntil([&] { return w.drivePanes().size() == 4; }));
  std::map<int, std::string> without = all;
  without.erase(10);
  EXPECT_EQ(selectorEntries(), without);
  EXPECT_TRUE(isSelectorSeparator(10));
  selector->setCurrentIndex(18);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kQj355));
  selector->setCurrentIndex(40);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kGh655));

  // Back again, it replaces the separator at its disk number and is the drive shown.
  simctl({"plug", "usb-p3-disk"});
  ASSERT_TRUE(waitUntil([&] { return w.drivePanes().size() == 5; }));
  EXPECT_EQ(selectorEntries(), all);
  EXPECT_EQ(selector->count(), 42);
  EXPECT_EQ(selector->currentIndex(), 10);
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kPortableNvme));
}

// Choosing a drive in the selector shows it and asks for its security state once, by the
// query of its kind; a drive of no security kind is not asked.
TEST_F(MainWindowDrives, SelectingADriveShowsItAndSendsItsOneSecurityQuery) {
  MainWindow& w = startWindow();
  settle();
  QSignalSpy ata(&w, &MainWindow::requestSecurityData);
  QSignalSpy nvme(&w, &MainWindow::requestNVMeSecurityData);
  QSignalSpy tcg(&w, &MainWindow::requestTCGSecurityData);
  QSignalSpy selected(&w, &MainWindow::deviceSelected);
  struct Case {
    const char* serial;
    int ata, nvme;
  };
  for (const Case& c : {Case{kQj355, 1, 0}, Case{kPortableNvme, 0, 1}, Case{kGh655, 0, 0}}) {
    SCOPED_TRACE(c.serial);
    ata.clear();
    nvme.clear();
    tcg.clear();
    selected.clear();
    const Device device = shown(c.serial);
    form().comboBoxDriveSelect->setCurrentIndex(form().comboBoxDriveSelect->findData(device->diskKey()));
    EXPECT_EQ(w.currentDiskNumber(), device->diskKey());
    EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(c.serial));
    EXPECT_EQ(form().DriveName->text(), MainWindow::caption(device));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][1].toString(), device->model());
    settle();
    EXPECT_EQ(ata.count(), c.ata);
    EXPECT_EQ(nvme.count(), c.nvme);
    EXPECT_EQ(tcg.count(), 0);
  }
}

// A drive on the system's NVMe driver that the driver no longer reaches (every query ends
// in ERROR_DEV_NOT_EXIST) has the fixed identity the device core gives it; the window, which
// shows the maker's drives it knows by their models, gives it no card and no entry.
TEST_F(MainWindowDrives, ADriveTheInboxDriverNoLongerReachesHasTheFixedIdentityAndNoCard) {
  machine_.machine().Modify([](sim::Json& m) {
    m["drives"]["nvme-blank"]["faults"] = sim::Json::array(
        {{{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", 55}, {"count", 100000}}});
  });
  startWindow();
  int lost = 0;
  for (const MutableDevice& device : window_->core().activeDeviceList()->devices()) {
    if (device->model() != QLatin1String("QEL Q-Vault 4qqq")) continue;
    ++lost;
    EXPECT_EQ(device->serialNumber(), QStringLiteral("Unavailable"));
    EXPECT_EQ(device->firmwareRevision(), QStringLiteral("Unavailable"));
  }
  EXPECT_EQ(lost, 1);
  expectInStep({kHs855, kPortableNvme, kGh655, kQj355});
}

// A drive plugged in after the start is asked for its security state by its card as it
// fills itself, by the window's arrival, and once more as the window shows it. The card
// fills itself again, and asks again, each time the drive is announced updated once it has
// its card (its volume may be mounted a moment after the disk arrives, or before).
TEST_F(MainWindowDrives, AnArrivingDriveIsAskedByItsCardAndByTheWindow) {
  MainWindow& w = startWindow();
  simctl({"unplug", "usb-p3-disk"});
  ASSERT_TRUE(waitUntil([&] { return w.drivePanes().size() == 4; }));
  waitForOwnThreadItems();
  QSignalSpy nvme(&w, &MainWindow::requestNVMeSecurityData);
  // Connected before the card exists, so it runs before the card's own handler.
  int refills = 0;
  QObject::connect(&w.core(), &TrestanCore::storageDeviceUpdated, &w, [&](Device updated) {
    for (const auto& [key, card] : w.drivePanes())
      if (card->device() == updated) ++refills;
  });
  simctl({"plug", "usb-p3-disk"});
  ASSERT_TRUE(waitUntil([&] { return w.drivePanes().size() == 5; }));
  settle();
  ASSERT_EQ(nvme.count(), 3 + refills);
  for (const QList<QVariant>& request : nvme)
    EXPECT_EQ(request[0].value<Device>()->serialNumber(), QLatin1String(kPortableNvme));
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QLatin1String(kPortableNvme));
}

// Answers about locked drives: each drive's card, selector entry and details follow its own
// answer; the others are untouched; the format button follows only the shown drive, and
// only its answer reaches it (a selection does not).
TEST_F(MainWindowDrives, LockedAtaAndPortableDrivesAreMarkedAndTheOthersAreNot) {
  MainWindow& w = startWindow();
  waitForOwnThreadItems();  // the arrivals' own answers
  QSignalSpy locked(&w, &MainWindow::lockedDeviceAdded);
  QSignalSpy format(&w, &MainWindow::disableFormatButtonOnPortable);
  QSignalSpy toAtaPane(&w, &MainWindow::sendSecurityDataToPane);
  auto iconAt = [&](const char* serial) {
    return !form().comboBoxDriveSelect->itemIcon(form().comboBoxDriveSelect->findData(shown(serial)->diskKey())).isNull();
  };
  const Device qj355 = shown(kQj355);
  const Device portable = shown(kPortableNvme);

  // Drives without a security query: selecting them sends the format button nothing.
  for (const char* serial : {kHs855, kGh655}) {
    form().comboBoxDriveSelect->setCurrentIndex(form().comboBoxDriveSelect->findData(shown(serial)->diskKey()));
    ASSERT_EQ(w.currentDiskNumber(), shown(serial)->diskKey());
  }
  waitForOwnThreadItems();
  EXPECT_EQ(format.count(), 0);

  // ATA word 0x0017: supported, enabled, locked, attempts used up.
  emit w.core().updateSecurityData(0x0017, QStringLiteral("hint"), qj355);
  ASSERT_EQ(locked.count(), 1);
  EXPECT_TRUE(locked[0][1].toBool());
  EXPECT_TRUE(locked[0][2].toBool());
  EXPECT_TRUE(iconAt(kQj355));
  EXPECT_FALSE(iconAt(kPortableNvme));
  EXPECT_FALSE(iconAt(kGh655));
  EXPECT_EQ(toAtaPane.count(), 0) << "forwarded for a drive not shown";

  // NVMe state 1 (locked) of the portable drive while another drive is shown: marked, and
  // the format button of the drive shown stays as it is.
  emit w.core().updateNVMeSecurityData(1, portable);
  EXPECT_TRUE(iconAt(kPortableNvme));
  EXPECT_TRUE(iconAt(kQj355));
  EXPECT_EQ(format.count(), 0);

  // Shown, its locked answer disables the format button; an unlocked answer enables it again.
  form().comboBoxDriveSelect->setCurrentIndex(form().comboBoxDriveSelect->findData(portable->diskKey()));
  format.clear();
  emit w.core().updateNVMeSecurityData(1, portable);
  ASSERT_GE(format.count(), 1);
  EXPECT_TRUE(format.last()[0].toBool());
  emit w.core().updateNVMeSecurityData(0, portable);
  EXPECT_FALSE(format.last()[0].toBool());
  EXPECT_FALSE(iconAt(kPortableNvme));
  EXPECT_TRUE(iconAt(kQj355));

  // Words that are not valid, and states other than 1, are not locked.
  struct Case {
    ushort word;
    bool locked;
  };
  for (const Case& c : {Case{0x0007, true}, Case{0x0205, false}, Case{0x0004, false}, Case{0x0001, false}}) {
    locked.clear();
    emit w.core().updateSecurityData(c.word, QString(), qj355);
    ASSERT_EQ(locked.count(), 1);
    EXPECT_EQ(locked[0][1].toBool(), c.locked) << std::hex << c.word;
    EXPECT_FALSE(locked[0][2].toBool());
    EXPECT_EQ(iconAt(kQj355), c.locked);
  }
  // unlockDrive takes the padlock away at once.
  emit w.core().updateSecurityData(0x0007, QString(), qj355);
  w.unlockDrive(qj355);
  EXPECT_FALSE(iconAt(kQj355));
}

// Locked drives that arrive show one balloon between them, for the first locked answer; an
// answer that no arrival asked for shows none, and neither does an unlocked one.
TEST_F(MainWindowDrives, LockedArrivalsShowOneBalloonBetweenThem) {
  MainWindow& w = startWindow();
  waitForOwnThreadItems();  // the arrivals' own answers
  RecordingNotificationArea* area = w.trayIcon()->recording();
  ASSERT_NE(area, nullptr);
  area->clearBalloons();
  const Device qj355 = shown(kQj355);
  const Device portable = shown(kPortableNvme);
  emit w.core().updateSecurityData(0x0007, QString(), qj355);
  EXPECT_TRUE(area->balloons().isEmpty()) << "no arrival asked for this answer";

  // Two locked drives arrive before either answer comes.
  w.storageDeviceAdded(qj355);
  w.storageDeviceAdded(portable);
  emit w.core().updateNVMeSecurityData(1, portable);
  emit w.core().updateSecurityData(0x0007, QString(), qj355);
  emit w.core().updateSecurityData(0x0007, QString(), qj355);
  ASSERT_EQ(area->balloons().size(), 1);
  EXPECT_EQ(area->balloons()[0].text, QStringLiteral("Recently attached SSD storage device is password locked"));
  EXPECT_EQ(area->balloons()[0].title, appPropertyString(AppProperty::FULL_PRODUCT_NAME));
  waitForOwnThreadItems();  // the real answers of those arrivals
  EXPECT_EQ(area->balloons().size(), 1);

  // A drive that arrives unlocked leaves the next locked drive its balloon.
  area->clearBalloons();
  w.storageDeviceAdded(portable);
  w.storageDeviceAdded(qj355);
  emit w.core().updateNVMeSecurityData(0, portable);
  EXPECT_TRUE(area->balloons().isEmpty());
  emit w.core().updateSecurityData(0x0007, QString(), qj355);
  EXPECT_EQ(area->balloons().size(), 1);
  waitForOwnThreadItems();
  expectInStep({kHs855, kPortableNvme, kGh655, kQj355, kHs755});
}

// A portable ATA drive that is locked on the machine when the program starts: its arrival's
// query (a real work item reading the drive) finds it locked; its entry gets the padlock and
// one balloon says so; the other drives stay as they are.
TEST_F(MainWindowDrives, ADriveLockedOnTheMachineIsFoundLockedAtStart) {
  machine_.machine().Modify([](sim::Json& m) {
    m["drives"]["sata-qj355"]["security"] = {{"enabled", true}, {"locked", true}, {"user", "00"}};
  });
  MainWindow& w = makeWindow();
  QSignalSpy locked(&w, &MainWindow::lockedDeviceAdded);
  w.init(false);
  ASSERT_TRUE(waitUntil([&] { return w.initialScanDone(); }));
  auto lockedQj355 = [&] {
    for (const QList<QVariant>& answer : locked)
      if (answer[0].value<Device>()->serialNumber() == QLatin1String(kQj355) && answer[1].toBool()) return true;
    return false;
  };
  ASSERT_TRUE(waitUntil(lockedQj355));
  QComboBox* selector = form().comboBoxDriveSelect;
  EXPECT_FALSE(selector->itemIcon(selector->findData(shown(kQj355)->diskKey())).isNull());
  EXPECT_TRUE(selector->itemIcon(selector->findData(shown(kGh655)->diskKey())).isNull());
  RecordingNotificationArea* area = w.trayIcon()->recording();
  ASSERT_NE(area, nullptr);
  settle(std::chrono::milliseconds(300));
  int lockBalloons = 0;
  for (const auto& balloon : area->balloons())
    lockBalloons += balloon.text == QStringLiteral("Recently attached SSD storage device is password locked");
  EXPECT_EQ(lockBalloons, 1);
}

// A drive locked with its ATA password, on the machine before the program starts: the real
// window marks it, and once it is shown its password page shows the locked view; a wrong
// password typed there goes through the core to the drive and is refused.
TEST_F(MainWindowDrives, ALockedAtaDriveReachesItsPasswordPageLocked) {
  sim::Machine::Current().Modify([](sim::Json& m) {
    m["drives"]["sata-qj355"]["security"] = sim::Json{{"enabled", true}, {"locked", true}, {"level", "high"}};
  });
  startWindow();
  waitForOwnThreadItems();  // the arrivals' own answers
  const Device qj355 = shown(kQj355);
  const int index = form().comboBoxDriveSelect->findData(qj355->diskKey());
  EXPECT_FALSE(form().comboBoxDriveSelect->itemIcon(index).isNull()) << "no padlock";

  auto* page = form().scrollAreaDriveDetailsWidget->findChild<PasswordProtectionPane*>(QStringLiteral("widgetSataPassword"));
  ASSERT_NE(page, nullptr);
  form().comboBoxDriveSelect->setCurrentIndex(index);
  ASSERT_TRUE(waitUntil([&] { return page->pageState() == PasswordProtectionPane::Locked; }))
      << "page state " << page->pageState();
  EXPECT_EQ(qj355->ataSecurityStatus() & 0x0007, 0x0007) << "the answer is kept in the drive";
  EXPECT_EQ(page->labelPasswordSplash->text(), QStringLiteral("Please enter your password"));

  // The refusal opens its own event loop: a timer looks at it from inside, keeps its title,
  // and closes it only after a while, so that it must stay open meanwhile whatever answers
  // come.
  QStringList titles;
  bool closedByItself = false;
  QPointer<QDialog> refusal;
  QElapsedTimer openFor;
  QTimer watcher;
  watcher.setInterval(20);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!refusal) {
      refusal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!refusal) return;
      titles.append(refusal->windowTitle());
      openFor.start();
    } else if (!refusal->isVisible()) {
      closedByItself = true;
      watcher.stop();
    } else if (openFor.elapsed() > 400) {
      refusal->accept();
      watcher.stop();
    }
  });
  watcher.start();
  QTest::keyClicks(page->lineEditEnterPassword, QStringLiteral("NotThePassword"));
  QTest::keyClick(page->lineEditEnterPassword, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return !watcher.isActive(); }));
  EXPECT_EQ(titles, QStringList{QStringLiteral("Password Rejected")});
  EXPECT_FALSE(closedByItself) << "the refusal closed before the user closed it";
  settle();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(page->pageState(), PasswordProtectionPane::Locked);
  EXPECT_TRUE(sim::Machine::Current().Read(
      [](const sim::Json& m) { return m["drives"]["sata-qj355"]["security"].value("locked", false); }));
  EXPECT_FALSE(form().comboBoxDriveSelect->itemIcon(index).isNull()) << "still locked, still the padlock";
}

// Every connection the window lists is made, and made once: the receivers each signal has,
// read back from its sender, are the rows that name it.
TEST_F(MainWindowDrives, EveryConnectionIsMadeOnce) {
  const int quitReceiversBefore = ReceiverCount::of(qApp, QByteArrayLiteral("aboutToQuit()"));
  MainWindow& w = makeWindow();
  EXPECT_TRUE(w.brokenWiring().isEmpty()) << w.brokenWiring().join(QLatin1Char('\n')).toStdString();
  ASSERT_FALSE(w.wiring().empty());
  std::map<std::pair<const QObject*, QByteArray>, int> rows;
  for (const MainWindow::Wire& wire : w.wiring()) {
    ASSERT_FALSE(wire.signature.isEmpty()) << wire.signal.toStdString();
    ++rows[{wire.senderObject, wire.signature}];
  }
  // The core connects some of its signals inside itself (a raised alert to its notification
  // handler): those receivers are there before the window's.
  TrestanCore bareCore;
  for (const auto& [key, count] : rows) {
    const auto& [sender, signature] = key;
    const int before = sender == qApp ? quitReceiversBefore
                       : sender == &w.core() ? ReceiverCount::of(&bareCore, signature)
                                             : 0;
    EXPECT_EQ(ReceiverCount::of(sender, signature) - before, count)
        << sender->objectName().toStdString() << " " << signature.toStdString();
  }
  // One request of each kind leaves the window once: each reaches the core once.
  for (const char* request : {"requestSecurityData(qel::trestan::Device)", "requestNVMeSecurityData(qel::trestan::Device)",
                              "requestTCGSecurityData(qel::trestan::Device)"})
    EXPECT_EQ(ReceiverCount::of(&w, QByteArray(request)), 1) << request;
  // The three password pages, the SMART page, the interface details, the erase page, the
  // drive details list, the two alert panes and the firmware update page follow the selected
  // drive.
  EXPECT_EQ(ReceiverCount::of(&w, QByteArrayLiteral("deviceSelected(qel::trestan::Device,QString)")), 10);

  // The tools update bar sits in the help page's "About" section, between the version and
  // the copyright line, and is the window's only one; it asks the core for the newest version.
  auto* tools = w.findChild<UpdatePellPane*>(QStringLiteral("widgetUpdateTools"));
  ASSERT_TRUE(tools);
  EXPECT_EQ(w.findChildren<UpdatePellPane*>().size(), 1);
  HelpPane* help = form().scrollAreaHelpWidget;
  ASSERT_TRUE(help->isAncestorOf(tools));
  auto* version = help->findChild<QLabel*>(QStringLiteral("labelVersion"));
  auto* copyright = help->findChild<QLabel*>(QStringLiteral("labelCopyright"));
  ASSERT_TRUE(version && copyright && tools->parentWidget()->layout());
  QLayout* about = tools->parentWidget()->layout();
  EXPECT_EQ(about->indexOf(tools), about->indexOf(version) + 1);
  EXPECT_EQ(about->indexOf(copyright), about->indexOf(tools) + 1);
  EXPECT_EQ(ReceiverCount::of(tools, QByteArrayLiteral("requestLatestToolsUpdate(qel::trestan::SoftwareSpecReceiver&)")),
            1);

  // The password pages are wired: each of their requests reaches the core, each of the
  // core's password results reaches its page, and the window hands each page its drive's
  // security answers.
  DriveDetailsPane* details = form().scrollAreaDriveDetailsWidget;
  const QObject* ata = details->findChild<PasswordProtectionPane*>(QStringLiteral("widgetSataPassword"));
  const QObject* nvme = details->findChild<NVMePasswordProtectionPane*>(QStringLiteral("widgetNvmePassword"));
  const QObject* tcg = details->findChild<TCGPasswordProtectionPane*>(QStringLiteral("widgetTCGPassword"));
  const QObject* firmware = details->findChild<UpdatePane*>(QStringLiteral("widgetFirmware"));
  ASSERT_TRUE(ata && nvme && tcg && firmware);
  auto nameOf = [](const QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
  };
  auto wired = [&](const QObject* sender, const char* signal, const QObject* receiver, const char* slot) {
    for (const MainWindow::Wire& wire : w.wiring())
      if (wire.senderObject == sender && wire.signal == QLatin1String(signal) && wire.receiver == nameOf(receiver) &&
          wire.slot == QLatin1String(slot))
        return wire.made;
    return false;
  };
  const QObject* core = &w.core();
  struct Row {
    const QObject* sender;
    const char* signal;
    const QObject* receiver;
    const char* slot;
  };
  const Row kRows[] = {
      {ata, "setNewPassword", core, "setPassword"},
      {ata, "removeUserPassword", core, "removeUserPassword"},
      {ata, "unlockDrive", &w, "unlockDrive"},
      {ata, "hideSecureErase", details, "hideSecureErase"},
      {&w, "sendSecurityDataToPane", ata, "receiveSecurityData"},
      {nvme, "setNVMeNewPassword", core, "setNVMePassword"},
      {nvme, "removeNVMeUserPassword", core, "removeNVMeUserPassword"},
      {nvme, "removeNVMeUserPasswordErasing", core, "removeNVMeUserPasswordErasing"},
      {nvme, "unlockNVMePassword", core, "unlockNVMeUserPassword"},
      {nvme, "requestNVMeSecurityData", core, "requestNVMeSecurityData"},
      {nvme, "hideSecureEraseButton", details, "hideSecureEraseButton"},
      {&w, "sendNVMeSecurityDataToPane", nvme, "receiveNVMeSecurityData"},
      {core, "removeNVMePasswordNeedsErase", nvme, "removePasswordNeedsErase"},
      {core, "unlockNVMePasswordError", nvme, "unlockPasswordError"},
      {tcg, "setTCGNewPassword", core, "setTCGPassword"},
      {tcg, "changePassword", core, "changeTCGPassword"},
      {tcg, "removeTCGUserPassword", core, "removeTCGUserPassword"},
      {tcg, "unlockTCGPassword", core, "unlockTCGUserPassword"},
      {tcg, "requestTCGSecurityData", core, "requestTCGSecurityData"},
      {&w, "sendTCGSecurityDataToPane", tcg, "receiveTCGSecurityData"},
      {core, "changeTCGPassword2Error", tcg, "changePassword2Error"},
      {core, "removeTCGPassword1Error", tcg, "removePassword1Error"},
      {help, "generateReport", core, "generateReport"},
      {help, "saveReport", core, "saveReport"},
      {firmware, "completeUpdateNow", &w, "completeUpdateNow"},
      {firmware, "requestCreateMedia", core, "createMedia"},
      {firmware, "updateFirmware", core, "updateFirmware"},
      {firmware, "requestLatestUpdate", core, "requestLatestUpdate"},
  };
  for (const Row& row : kRows)
    EXPECT_TRUE(wired(row.sender, row.signal, row.receiver, row.slot)) << row.signal << " -> " << row.slot;
  // Each page hears of drives arriving and leaving, and each password signal of the core
  // has its one page.
  for (const QObject* page : {ata, nvme, tcg})
    EXPECT_TRUE(wired(core, "storageDeviceAdded", page, "storageDeviceAdded"));
  for (const char* result : {"setTCGPasswordComplete()", "unlockTCGPasswordComplete()", "setNVMePasswordRecover()",
                             "updateNVMePasswordText(QString)", "updateTCGPasswordErrorText(QString)"})
    EXPECT_EQ(ReceiverCount::of(core, QByteArray(result)), 1) << result;
  // The report section's requests reach the core through the help page, once each, and the
  // firmware page's question after an update that needs a restart reaches the window.
  auto* report = help->findChild<HostReportSaveLogPane*>(QStringLiteral("widgetReport"));
  ASSERT_TRUE(report);
  for (const char* request : {"generateReport(qel::trestan::ReportReceiver&,qel::trestan::ProgressListener*)",
                              "saveReport(qel::trestan::Report,QString,qel::trestan::ProgressListener*)"}) {
    EXPECT_EQ(ReceiverCount::of(report, QByteArray(request)), 1) << request;
    EXPECT_EQ(ReceiverCount::of(help, QByteArray(request)), 1) << request;
  }
  EXPECT_EQ(ReceiverCount::of(firmware, QByteArrayLiteral("completeUpdateNow(bool)")), 1);

  // A connection that cannot be made is reported, not lost.
  EXPECT_FALSE(w.wireByName(&w.core(), SIGNAL(noSuchSignal(int)), &w, SLOT(displayHelp(QString))));
  ASSERT_EQ(w.brokenWiring().size(), 1);
  EXPECT_TRUE(w.brokenWiring()[0].contains(QStringLiteral("noSuchSignal")));
}

}  // namespace
}  // namespace qel::trestan
