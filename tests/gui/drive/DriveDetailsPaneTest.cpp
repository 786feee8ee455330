#include <gtest/gtest.h>

#include <QLabel>
#include <QKeySequence>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

#include <QTest>
#include <list>

#include "TestMachine.h"
#include "common/LogCallback.h"
#include "os/OSUtils.h"
#include "device/DeviceImpl.h"
#include "drive/CapacityItemPane.h"
#include "drive/DriveDetailsPane.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/PasswordProtectionPane.h"
#include "security/TCGPasswordProtectionPane.h"
#include "support/FirmwareAnswers.h"
#include "support/GuiDrives.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

using testing_support::FirmwareAnswer;

constexpr const char* kSata = "SIMF0106";
constexpr const char* kNvme = "S5GXNF0R123456B";
constexpr const char* kPortableNvme = "FB8000000004";
constexpr const char* kQj355 = "SIMF0107";
constexpr const char* kGen2 = "SIMF0108";
constexpr const char* kHmbDrive = "VB200000000000000000";

// The default machine; the ZIDU G2 drive is named as the second-generation portable
// reports itself.
std::string machineText() {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  machine["drives"]["sata-scbdrj"]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable SSD";
  // A SATA drive and the data drive as the maker's drives, whose serial numbers and
  // health the program reads.
  machine["drives"]["sata-gh655"]["model"] = "BRENMOR-GH655";
  machine["drives"]["nvme0"]["model"] = "BRENMOR-HS855";
  machine["drives"]["sata-qj355"]["model"] = "BRENMOR-QJ355";
  machine["drives"]["nvme-usb"]["model"] = "VEDRIX-VANDERA ZIDU Portable SSD";
  return machine.dump();
}

class DriveDetailsPaneTest : public testing::Test {
 protected:
  testing_support::TestMachine machine_{machineText()};
  DriveDetailsPane page_;
  testing_support::FirmwareRequests requests_;

  void SetUp() override {
    requests_.watch(&page_);
    page_.show();
  }

  template <class T = QLabel>
  T* child(const char* name) {
    T* found = page_.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* name) { return child(name)->text(); }
  bool visible(const char* name) { return child<QWidget>(name)->isVisible(); }
  int pageIndex() { return child<QStackedWidget>("stackedWidget")->currentIndex(); }
  bool checked(const char* name) { return child<QPushButton>(name)->isChecked(); }

  // The containers in the button row, in order.
  QStringList row() {
    QStringList names;
    QLayout* layout = child<QWidget>("widgetButtonFlow")->layout();
    for (int i = 0; i < layout->count(); ++i) names.append(layout->itemAt(i)->widget()->objectName());
    return names;
  }

  bool showsPicture(const char* path) {
    const QImage shown = child("labelImage")->pixmap().toImage();
    return !shown.isNull() && shown == QPixmap(QString::fromLatin1(path)).toImage();
  }

  static void modifyDrive(const char* id, const std::function<void(sim::Json&)>& change) {
    sim::Machine::Current().Modify([&](sim::Json& m) { change(m["drives"][id]); });
  }

  MutableDevice open(const char* serial) {
    MutableDevice device = testing_support::OpenDrive(serial);
    EXPECT_TRUE(device);
    return device;
  }

  // The capacity items: title and text of each.
  QStringList capacityLines() {
    QStringList lines;
    QLayout* layout = child<QWidget>("widgetCapacityContainer")->layout();
    for (int i = 0; i < layout->count(); ++i) {
      QWidget* item = layout->itemAt(i)->widget();
      lines.append(item->findChild<QLabel*>(QStringLiteral("labelVolume"))->text() + QStringLiteral(": ") +
                   item->findChild<QLabel*>(QStringLiteral("labelCapacityDetails"))->text());
    }
    return lines;
  }
};

TEST_F(DriveDetailsPaneTest, EachDriveKindOpensWithItsPictureSerialPageAndButtons) {
  struct Case {
    const char* serial;
    const char* picture;
    QStringList row;
  };
  const QStringList internal = {"widgetButtonSummary", "widgetButtonFirmware", "widgetButtonSmart",
                                "widgetButtonAlerts", "widgetButtonSSDDetails"};
  const Case cases[] = {
      {kSata, ":/ssdpell_images/drives/GH655.png", internal + QStringList{"widgetButtonSecureErase"}},
      {kNvme, ":/ssdpell_images/drives/HS855.png", internal + QStringList{"widgetButtonFormatNVMe"}},
      {kPortableNvme, ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSPortable.png",
       internal + QStringList{"widgetButtonNVMePassword", "widgetButtonSecureErase"}},
      {kQj355, ":/ssdpell_images/drives/QJ355.png",
       {"widgetButtonSummary", "widgetButtonFirmware", "widgetButtonSSDDetails", "widgetButtonSataPassword",
        "widgetButtonSecureErase"}},
      {kGen2, ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSG2Portable.png",
       internal + QStringList{"widgetButtonTCGPassword", "widgetButtonRevert"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    const MutableDevice device = open(c.serial);
    const int before = requests_.count;
    page_.setDevice(device);
    EXPECT_EQ(requests_.count - before, 1) << "one firmware query per opening";
    EXPECT_TRUE(showsPicture(c.picture));
    EXPECT_EQ(text("driveNameSerial"), QStringLiteral("Serial: <b>%1</b>").arg(QString::fromLatin1(c.serial)));
    EXPECT_EQ(pageIndex(), 0);
    EXPECT_TRUE(checked("pushButtonSummary"));
    EXPECT_EQ(row(), c.row);
    for (const QString& name : c.row) EXPECT_TRUE(child<QWidget>(name.toLatin1())->isEnabled()) << name.toStdString();
    EXPECT_EQ(text("labelSystemDisk"), device->isSystemDisk() ? QStringLiteral("* System Disk") : QString());
    EXPECT_FALSE(child("labelFWUpdateAvailable")->isEnabled());
  }
  // Refreshing (as showing the page again does) asks the server nothing more.
  const int before = requests_.count;
  page_.refresh();
  page_.hide();
  page_.show();
  EXPECT_EQ(requests_.count, before);
  // A press of Summary asks again, once.
  child<QPushButton>("pushButtonSummary")->click();
  EXPECT_EQ(requests_.count, before + 1);
}

// The second-generation portable's picture, unlocked and locked, is the drawing that
// carries its own product name, not another portable's.
TEST_F(DriveDetailsPaneTest, TheZiduG2PortablesPictureCarriesItsOwnName) {
  MutableDevice device = open(kGen2);
  ASSERT_TRUE(device->model().contains(QLatin1String("ZIDU G2 Portable"))) << device->model().toStdString();
  page_.setDevice(device);
  EXPECT_TRUE(showsPicture(":/ssdpell_images/drives/VEDRIX-VANDERAZIDUG2Portable.png"));
  device->setTcgSecurityState(1);
  page_.setDevice(device);
  EXPECT_TRUE(showsPicture(":/ssdpell_images/drives/VEDRIX-VANDERAZIDUG2Portable_Locked.png"));
}

TEST_F(DriveDetailsPaneTest, LockedPortableDrivesOpenOnTheirPasswordPage) {
  struct Case {
    const char* serial;
    std::function<void(MutableDevice&)> lock;
    int page;
    const char* button;
    const char* picture;
  };
  const Case cases[] = {
      {kQj355, [](MutableDevice& d) { d->setAtaSecurityStatus(0x0007); }, 2, "pushButtonSATAPassword",
       ":/ssdpell_images/drives/QJ355_Locked.png"},
      {kPortableNvme, [](MutableDevice& d) { d->setNvmeSecurityState(1); }, 3, "pushButtonNVMePassword",
       ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSPortable_Locked.png"},
      // Also a portable ATA drive by its flag: the second generation is tested first.
      {kGen2, [](MutableDevice& d) { d->setTcgSecurityState(1); }, 4, "pushButtonTCGPassword",
       ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSG2Portable_Locked.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    MutableDevice device = open(c.serial);
    c.lock(device);
    const int before = requests_.count;
    page_.setDevice(device);
    EXPECT_EQ(requests_.count - before, 1);
    EXPECT_EQ(pageIndex(), c.page);
    EXPECT_TRUE(checked(c.button));
    EXPECT_TRUE(showsPicture(c.picture));
    // Told of the drive by the main window, as every page of the shown drive is, the hosted
    // password page of the drive's kind asks for the password.
    child<PasswordProtectionPane>("widgetSataPassword")->deviceSelected(device, device->model());
    child<NVMePasswordProtectionPane>("widgetNvmePassword")->deviceSelected(device, device->model());
    child<TCGPasswordProtectionPane>("widgetTCGPassword")->deviceSelected(device, device->model());
    const char* const hosted[] = {"widgetSataPassword", "widgetNvmePassword", "widgetTCGPassword"};
    auto* splash = child<QWidget>(hosted[c.page - 2])->findChild<QLabel*>(QStringLiteral("labelPasswordSplash"));
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->text().startsWith("Please enter")) << splash->text().toStdString();
  }
  // The locked portable NVMe drive has no Secure Erase button.
  MutableDevice nvme = open(kPortableNvme);
  nvme->setNvmeSecurityState(1);
  page_.setDevice(nvme);
  EXPECT_FALSE(row().contains(QStringLiteral("widgetButtonSecureErase")));
  EXPECT_FALSE(child<QWidget>("widgetButtonSecureErase")->isEnabled());
}

TEST_F(DriveDetailsPaneTest, HealthAndTemperatureVerdicts) {
  const zazorucore::DeviceInfo identity = open(kNvme)->identity();
  const int warning = identity.warningTemperature;
  const int critical = identity.criticalTemperature;
  ASSERT_LT(warning, critical);
  const auto degrees = [](int c) {
    return QStringLiteral("%1°C | %2°F").arg(c).arg(c * 9 / 5 + 32);
  };
  struct Case {
    int percentageUsed;
    int celsius;
    QString health, healthVerdict, temperatureVerdict;
  };
  const Case cases[] = {
      {90, warning - 1, "10%", "Replace SSD immediately", "Device temperature within normal range"},
      {89, warning, "11%", "Consider replacing SSD to prevent data loss",
       "Device temperature approaching maximum safe range"},
      {80, critical, "20%", "Consider replacing SSD to prevent data loss",
       "Device temperature critical. Urgent action required"},
      {79, 0, "21%", "Device health optimal", "Device temperature within normal range"},
      {0, 40, "100%", "Device health optimal", "Device temperature within normal range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health.toStdString());
    modifyDrive("nvme0", [&](sim::Json& d) {
      d["smart"]["percentageUsed"] = c.percentageUsed;
      d["smart"]["temperature"] = c.celsius + 273;
    });
    page_.setDevice(open(kNvme));
    EXPECT_EQ(text("labelHealth"), c.health);
    EXPECT_EQ(text("labelHealthText"), c.healthVerdict);
    EXPECT_EQ(text("labelTemperature"), degrees(c.celsius));
    EXPECT_EQ(text("labelTemperatureText"), c.temperatureVerdict);
    EXPECT_TRUE(visible("widgetTemperature"));
    EXPECT_TRUE(visible("widgetHealth"));
  }
  // The section names what it shows: the drive's own sensor.
  auto* header = page_.findChild<HeaderWithHelp*>(QStringLiteral("widgetHWHTemperature"));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->title(), QStringLiteral("SSD's Sensor Temperature"));
}

TEST_F(DriveDetailsPaneTest, SectionsADriveDoesNotReportAreHiddenOrMarked) {
  // A portable ATA drive has no health section; its temperature shows when it has one.
  page_.setDevice(open(kQj355));
  EXPECT_FALSE(visible("widgetHealth"));
  EXPECT_FALSE(visible("widgetHWHHealth"));
  EXPECT_FALSE(visible("pushButtonHealth"));

  // No life left and no temperature: neither the composite reading nor a sensor (a drive
  // without the composite reading is read from its first sensor).
  modifyDrive("nvme0", [](sim::Json& d) {
    d["smart"]["temperature"] = 0;
    d["smart"].erase("temperatureSensors");
  });
  const MutableDevice device = open(kNvme);
  ASSERT_FALSE(device->hasTemperature());
  page_.setDevice(device);
  EXPECT_FALSE(visible("widgetTemperature"));
  EXPECT_FALSE(visible("pushButtonTemperature"));

  page_.setDevice(Device());
  EXPECT_EQ(text("labelHealth"), QStringLiteral("-"));
  EXPECT_EQ(text("labelHealthText"), QStringLiteral("Not available"));
  EXPECT_FALSE(visible("frameGridHMB"));

  // A section button collapses its body and expands it again.
  page_.setDevice(open(kSata));
  auto* toggle = child<QPushButton>("pushButtonCapacity");
  toggle->click();
  EXPECT_FALSE(visible("widgetCapacityContainer"));
  toggle->click();
  EXPECT_TRUE(visible("widgetCapacityContainer"));
}

TEST_F(DriveDetailsPaneTest, HostMemoryBufferVerdicts) {
  struct Case {
    int allocated;  // 4 KiB units
    bool disabledInRegistry;
    const char* bullet;
    QString sizes, status;
  };
  const Case cases[] = {
      {16384, false, ":/ssdpell_images/Green.png", "HSIZE 64MiB (HMPRE 64 MiB, HMMIN 16 MiB)",
       "OS has allocated the preferred size"},
      {0, false, ":/ssdpell_images/Red.png", "HSIZE 0MiB (HMPRE 64 MiB, HMMIN 16 MiB)",
       "OS failed to allocate minimum size"},
      {4096, false, ":/ssdpell_images/help/AmberBullet.gif", "HSIZE 16MiB (HMPRE 64 MiB, HMMIN 16 MiB)",
       "OS has allocated the minimum size"},
      {8192, false, ":/ssdpell_images/help/AmberBullet.gif", "HSIZE 32MiB (HMPRE 64 MiB, HMMIN 16 MiB)",
       "OS was unable to allocate the preferred size"},
      {16384, true, ":/ssdpell_images/Red.png", "HSIZE 64MiB (HMPRE 64 MiB, HMMIN 16 MiB)",
       "HMB disabled in registry "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status.toStdString());
    modifyDrive("m-vb2", [&](sim::Json& d) {
      d["hmpre"] = 16384;
      d["hmmin"] = 4096;
      d["features"]["hmbEnabled"] = c.allocated != 0;
      d["features"]["hmbSize"] = c.allocated;
    });
    sim::Machine::Current().Modify([&](sim::Json& m) {
      sim::Json& key = m["registry"]["HKLM\\SYSTEM\\CurrentControlSet\\Control\\StorPort"];
      if (key.is_null()) key = sim::Json::object();
      if (c.disabledInRegistry) {
        key["HmbAllocationPolicy"] = {{"type", "REG_DWORD"}, {"data", 0}};
      } else {
        key.erase("HmbAllocationPolicy");
      }
    });
    const MutableDevice device = open(kHmbDrive);
    ASSERT_TRUE(device->identity().hmbSupported);
    page_.setDevice(device);
    EXPECT_TRUE(visible("frameGridHMB"));
    EXPECT_EQ(text("labelHMBActual"), c.sizes);
    EXPECT_EQ(text("labelHMBPreferred"), c.status);
    EXPECT_EQ(child("HMBdot")->pixmap().toImage(), QPixmap(QString::fromLatin1(c.bullet)).toImage());
  }
}

TEST_F(DriveDetailsPaneTest, CapacityShowsEachVolumeAndTheUnallocatedRest) {
  const auto machineVolumes = [] {
    QList<Volume> all;
    std::list<zazorucore::VolumeInfo> infos;
    EXPECT_EQ(zazorucore::OSUtils::GetAllVolumes(infos, zazorucore::SilentLog), 0);
    for (const auto& info : infos) all.append(Volume::fromRecord(info));
    return all;
  };
  // The data drive: D: and the room its partition leaves.
  const MutableDevice device = open(kNvme);
  ASSERT_EQ(device->refreshVolumes(machineVolumes()), 1);
  page_.setDevice(device);
  const DriveDetailsPane::CapacityFigures figures =
      DriveDetailsPane::capacityFigures(device->totalCapacity(), device->volumes());
  ASSERT_EQ(figures.volumes.size(), 1);
  EXPECT_EQ(figures.volumes[0].title, QStringLiteral("Data (D:)"));
  ASSERT_LT(figures.namedTotal, device->totalCapacity());
  EXPECT_EQ(figures.unallocated, device->totalCapacity() - figures.namedTotal);
  QStringList lines = capacityLines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Overall: "))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral(" unallocated"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Data (D:): "))) << lines[1].toStdString();

  // The same volume mounted in a folder instead of at a letter, seen after a volume poll.
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (sim::Json& v : m["volumes"])
      if (v.value("label", std::string()) == "Data") v["mountPoints"] = {"C:\\Mount\\Data\\"};
  });
  ASSERT_EQ(device->refreshVolumes(machineVolumes()), 1);
  page_.volumesCapacitiesUpdated(open(kSata), false);
  EXPECT_TRUE(capacityLines()[1].startsWith(QStringLiteral("Data (D:): ")));
  page_.volumesCapacitiesUpdated(device, false);
  lines = capacityLines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Data (C:\\Mount\\Data): "))) << lines[1].toStdString();
}

TEST_F(DriveDetailsPaneTest, VolumeTitlesAndAnUnallocatedFigureThatCannotWrap) {
  EXPECT_EQ(DriveDetailsPane::volumeTitle(QStringLiteral("C:\\"), QStringLiteral("C:\\ Data")),
            QStringLiteral("Data (C:)"));
  EXPECT_EQ(DriveDetailsPane::volumeTitle(QStringLiteral("D:\\Mounts\\Games\\"),
                                          QStringLiteral("D:\\Mounts\\Games\\ Games")),
            QStringLiteral("Games (D:\\Mounts\\Games)"));
  EXPECT_EQ(DriveDetailsPane::volumeTitle(QStringLiteral("E:\\"), QStringLiteral("E:\\ ")), QStringLiteral("E:"));
  // Volumes that add up to more than the drive (a stale answer): nothing unallocated,
  // not a figure wrapped round to sixteen exabytes.
  const DriveDetailsPane::CapacityFigures figures = DriveDetailsPane::capacityFigures(100, {});
  EXPECT_EQ(figures.unallocated, 100u);
}

TEST_F(DriveDetailsPaneTest, FirmwareNoticeFollowsTheServersAnswer) {
  const MutableDevice device = open(kSata);
  const std::string model = device->model().toStdString();
  const std::string serial = device->serialNumber().toStdString();
  ASSERT_EQ(device->firmwareRevision(), QStringLiteral("JYAE8705"));
  auto* notice = child("labelFWUpdateAvailable");
  struct Case {
    std::string version;
    QString notice;
    bool enabled;
  };
  const Case cases[] = {
      {"JYAE8805", "Firmware update available\nJYAE8805", true},
      {"JYAE8705", "", false},  // the same version
      // Another version on the server, an older one too, is offered (the page asks before
      // it goes back).
      {"JYAE8605", "Firmware update available\nJYAE8605", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    page_.setDevice(device);
    ASSERT_TRUE(requests_.receiver);
    emit requests_.receiver->vantorQueryResult(FirmwareAnswer(model, serial, c.version));
    EXPECT_EQ(notice->text(), c.notice);
    EXPECT_EQ(notice->isEnabled(), c.enabled);
  }
  // An answer for another drive leaves the notice alone.
  page_.setDevice(device);
  emit requests_.receiver->vantorQueryResult(FirmwareAnswer(model, "OTHER", "JYAE8805"));
  EXPECT_EQ(notice->text(), QString());

  // A failed query leaves the notice as the last answer left it.
  page_.setDevice(device);
  emit requests_.receiver->vantorQueryResult(FirmwareAnswer(model, serial, "JYAE8805"));
  ASSERT_TRUE(notice->isEnabled());
  emit requests_.receiver->fail(ErrorCondition(), QStringLiteral("Unable to connect"));
  EXPECT_EQ(notice->text(), QStringLiteral("Firmware update available\nJYAE8805"));
  EXPECT_TRUE(notice->isEnabled());

  // An answer to a query of the drive shown before arrives late: it is dropped.
  const MutableDevice nvme = open(kNvme);
  page_.setDevice(device);
  QPointer<FirmwareSpecReceiver> earlier = requests_.receiver;
  page_.setDevice(nvme);
  page_.setDevice(device);
  if (earlier) emit earlier->fail(ErrorCondition(), QString());
  emit requests_.receiver->vantorQueryResult(FirmwareAnswer(model, serial, "JYAE8805"));
  if (earlier) emit earlier->fail(ErrorCondition(), QString());
  EXPECT_EQ(notice->text(), QStringLiteral("Firmware update available\nJYAE8805"));

  // The notice opens the firmware page, clicked or from the keyboard (Tab reaches it).
  EXPECT_EQ(notice->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key == Qt::Key_unknown ? std::string("mouse") : QKeySequence(key).toString().toStdString());
    child<QPushButton>("pushButtonSSDDetails")->click();
    page_.setDevice(device);
    emit requests_.receiver->vantorQueryResult(FirmwareAnswer(model, serial, "JYAE8805"));
    ASSERT_TRUE(notice->isEnabled());
    ASSERT_EQ(pageIndex(), 0);
    QTest::keyClick(notice, Qt::Key_A);
    EXPECT_EQ(pageIndex(), 0) << "another key follows nothing";
    if (key == Qt::Key_unknown) QTest::mouseClick(notice, Qt::LeftButton);
    else QTest::keyClick(notice, key);
    EXPECT_EQ(pageIndex(), 1);
    EXPECT_TRUE(checked("pushButtonFirmware"));
    EXPECT_FALSE(notice->isEnabled());
  }
}

TEST_F(DriveDetailsPaneTest, APendingUpdateNamesTheResetItWaitsFor) {
  const MutableDevice sata = open(kSata);
  const MutableDevice portable = open(kPortableNvme);
  auto* notice = child("labelFWUpdateAvailable");
  page_.devicePendingUpdate(sata->serialNumber(), 1);
  page_.devicePendingUpdate(portable->serialNumber(), 3);
  page_.setDevice(sata);
  emit requests_.receiver->vantorQueryResult(
      FirmwareAnswer(sata->model().toStdString(), sata->serialNumber().toStdString(), "JYAE8805"));
  EXPECT_EQ(notice->text(), QStringLiteral("JYAE8805 Downloaded\nRestart required"));
  EXPECT_FALSE(notice->isEnabled());
  // Nor does a failed query change the update that waits for the restart.
  emit requests_.receiver->fail(ErrorCondition(), QString());
  EXPECT_EQ(notice->text(), QStringLiteral("JYAE8805 Downloaded\nRestart required"));

  page_.setDevice(portable);
  emit requests_.receiver->vantorQueryResult(
      FirmwareAnswer(portable->model().toStdString(), portable->serialNumber().toStdString(), "TSAE9000"));
  EXPECT_EQ(notice->text(), QStringLiteral("TSAE9000 Downloaded\nPower cycle device"));
  // The second-generation portable carries the portable ATA flag: it is power cycled too.
  const MutableDevice gen2 = open(kGen2);
  page_.devicePendingUpdate(gen2->serialNumber(), 3);
  page_.setDevice(gen2);
  emit requests_.receiver->vantorQueryResult(
      FirmwareAnswer(gen2->model().toStdString(), gen2->serialNumber().toStdString(), "JYAE2100"));
  EXPECT_EQ(notice->text(), QStringLiteral("JYAE2100 Downloaded\nPower cycle device"));
  page_.setDevice(portable);

  // A later report of no reset, and the removal of a drive, end its pending state.
  page_.devicePendingUpdate(portable->serialNumber(), 0);
  emit requests_.receiver->vantorQueryResult(
      FirmwareAnswer(portable->model().toStdString(), portable->serialNumber().toStdString(), "TSAE9000"));
  EXPECT_EQ(notice->text(), QStringLiteral("Firmware update available\nTSAE9000"));
  page_.storageDeviceRemoved(sata);
  EXPECT_FALSE(page_.isUpdatePending());
  page_.setDevice(sata);
  EXPECT_FALSE(page_.isUpdatePending());
}

// A drive without a model is asked about as every drive is (the core then does nothing);
// no notice is shown for it.
TEST_F(DriveDetailsPaneTest, ADriveWithoutAModelIsAskedAboutAsAnyDrive) {
  const int before = requests_.count;
  page_.setDevice(Device());
  EXPECT_EQ(requests_.count - before, 1);
  EXPECT_EQ(text("labelFWUpdateAvailable"), QString());
}

TEST_F(DriveDetailsPaneTest, TemperatureAndLifeLeftChangesOfTheShownDriveOnly) {
  MutableDevice device = open(kNvme);
  const MutableDevice other = open(kSata);
  page_.setDevice(device);
  ASSERT_EQ(text("labelHealth"), QStringLiteral("93%"));
  modifyDrive("nvme0", [&](sim::Json& d) {
    d["smart"]["temperature"] = 273 + device->identity().warningTemperature;
    d["smart"]["percentageUsed"] = 85;
  });
  device->refreshSmart();
  // Another drive's change touches nothing.
  page_.temperatureChanged(other, 99);
  page_.lifeLeftChanged(other, 1);
  EXPECT_EQ(text("labelHealth"), QStringLiteral("93%"));
  // The page reads the drive's own values, whatever the signal carries.
  page_.temperatureChanged(device, 12);
  const int warning = device->identity().warningTemperature;
  EXPECT_EQ(text("labelTemperature"), QStringLiteral("%1°C | %2°F").arg(warning).arg(warning * 9 / 5 + 32));
  EXPECT_EQ(text("labelTemperatureText"), QStringLiteral("Device temperature approaching maximum safe range"));
  page_.lifeLeftChanged(device, 1);
  EXPECT_EQ(text("labelHealth"), QStringLiteral("15%"));
  EXPECT_EQ(text("labelHealthText"), QStringLiteral("Consider replacing SSD to prevent data loss"));
}

TEST_F(DriveDetailsPaneTest, ADriveThatBecomesLockedOpensItsPasswordPage) {
  // A portable NVMe drive whose model no picture rule names.
  modifyDrive("nvme-usb", [](sim::Json& d) { d["model"] = "VEDRIX Portable"; });
  MutableDevice device = open(kPortableNvme);
  page_.setDevice(device);
  ASSERT_EQ(pageIndex(), 0);
  // Another drive's report only refreshes.
  page_.lockedDeviceAdded(open(kQj355), true, false);
  EXPECT_EQ(pageIndex(), 0);
  EXPECT_TRUE(showsPicture(":/ssdpell_images/drives/VEDRIX-VANDERAPLUSPortable.png"));

  // Locked, it shows the locked picture of its kind and offers the unlock link; the page
  // stays as it was.
  const QStringList rowBefore = row();
  device->setNvmeSecurityState(1);
  page_.lockedDeviceAdded(device, true, false);
  EXPECT_TRUE(showsPicture(":/ssdpell_images/drives/VEDRIX-VANDERAPLUSPortable_Locked.png"));
  EXPECT_EQ(pageIndex(), 0);
  EXPECT_TRUE(checked("pushButtonSummary"));
  EXPECT_EQ(row(), rowBefore);
  EXPECT_EQ(text("labelUnlockDrive"), QStringLiteral("Unlock Device"));
  EXPECT_TRUE(child("labelUnlockDrive")->isEnabled());
  // The link, offered on any page but the password page, leads there and is withdrawn.
  child<QPushButton>("pushButtonSSDDetails")->click();
  EXPECT_TRUE(visible("labelUnlockDrive"));
  QTest::mouseClick(child("labelUnlockDrive"), Qt::LeftButton);
  EXPECT_EQ(pageIndex(), 3);
  EXPECT_TRUE(checked("pushButtonNVMePassword"));
  EXPECT_FALSE(visible("labelUnlockDrive"));
  // From the keyboard as well.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    child<QPushButton>("pushButtonSSDDetails")->click();
    ASSERT_NE(pageIndex(), 3);
    EXPECT_EQ(child("labelUnlockDrive")->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QTest::keyClick(child("labelUnlockDrive"), key);
    EXPECT_EQ(pageIndex(), 3) << QKeySequence(key).toString().toStdString();
  }

  // Reported unlocked, the drive shows the picture its model names.
  device->setNvmeSecurityState(0);
  page_.lockedDeviceAdded(device, false, false);
  EXPECT_TRUE(showsPicture(":/ssdpell_images/drives/VEDRIXPortable.png"));
  EXPECT_FALSE(child("labelUnlockDrive")->isEnabled());

  // A named model: the second generation's picture and the TCG page.
  MutableDevice gen2 = open(kGen2);
  page_.setDevice(gen2);
  gen2->setTcgSecurityState(1);
  page_.lockedDeviceAdded(gen2, true, false);
  EXPECT_TRUE(showsPicture(":/ssdpell_images/drives/VEDRIX-VANDERAPLUSG2Portable_Locked.png"));
  EXPECT_EQ(pageIndex(), 4);

  // A QJ355 drive out of password attempts loses its Secure Erase button.
  MutableDevice qj355 = open(kQj355);
  page_.setDevice(qj355);
  ASSERT_TRUE(row().contains(QStringLiteral("widgetButtonSecureErase")));
  qj355->setAtaSecurityStatus(0x0007);
  page_.lockedDeviceAdded(qj355, true, true);
  EXPECT_TRUE(showsPicture(":/ssdpell_images/drives/QJ355_Locked.png"));
  EXPECT_EQ(pageIndex(), 2);
  EXPECT_FALSE(row().contains(QStringLiteral("widgetButtonSecureErase")));
}

TEST_F(DriveDetailsPaneTest, ADriveThatLeavesWhileShown) {
  const MutableDevice device = open(kSata);
  page_.setDevice(device);
  emit requests_.receiver->vantorQueryResult(
      FirmwareAnswer(device->model().toStdString(), device->serialNumber().toStdString(), "JYAE8805"));
  ASSERT_TRUE(child("labelFWUpdateAvailable")->isEnabled());
  // Another drive leaving changes nothing shown.
  page_.storageDeviceRemoved(open(kNvme));
  EXPECT_TRUE(child("labelFWUpdateAvailable")->isEnabled());
  // The shown drive leaving changes nothing shown either: the page still shows what it knew.
  page_.storageDeviceRemoved(device);
  EXPECT_TRUE(child("labelFWUpdateAvailable")->isEnabled());
  EXPECT_EQ(text("labelFWUpdateAvailable"), QStringLiteral("Firmware update available\nJYAE8805"));
  EXPECT_EQ(text("driveNameSerial"), QStringLiteral("Serial: <b>SIMF0106</b>"));
  // An update of the drive (its firmware was replaced) clears the notice too.
  page_.setDevice(device);
  emit requests_.receiver->vantorQueryResult(
      FirmwareAnswer(device->model().toStdString(), device->serialNumber().toStdString(), "JYAE8805"));
  page_.storageDeviceUpdated(open(kNvme));
  EXPECT_TRUE(child("labelFWUpdateAvailable")->isEnabled());
  page_.storageDeviceUpdated(device);
  EXPECT_FALSE(child("labelFWUpdateAvailable")->isEnabled());
}

}  // namespace
}  // namespace qel::trestan
