// The over-provisioning page as a user meets it, on a copy of the default machine, with
// its requests carried out by the volume desize work item against the diskpart stand-in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest/QTest>
#include <chrono>

#include "HangGuard.h"
#include "Machine.h"
#include "TestMachine.h"
#include "app/ProgressListener.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "erase/OverProvisioning.h"
#include "erase/WorkItemVolumeDesize.h"
#include "support/DriveOnMachine.h"
#include "widgets/BarWidget.h"
#include "widgets/GuiConstants.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

constexpr uint64_t kGiB = 1ULL << 30;
const char* const kDataNvme = "S5GXNF0R123456B";  // nvme0: D: "Data" alone, 1 TB, disk 1
const char* const kSas = "QSS0000001";            // scsi0: no partition at all
const char* const kGamesNvme = "QN7A0000000000000001";  // nvme-qel: E: "Games", disk 6
const char* const kDataGuid = "{3f1c0a52-7e4b-4c1d-9a2e-5b6c7d8e9f03}";

std::string defaultMachine() {
  QFile file(QStringLiteral(TRESTAN_SOURCE_ROOT "/sim/machines/default.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll().toStdString();
}

Device openDrive(const char* serial) {
  const Device device = testing_support::openDriveWithVolumes(serial);
  EXPECT_TRUE(device->isValid() && !device->uniqueId().isEmpty()) << "no drive " << serial;
  return device;
}

// What the core does with the page's requests: one work item each, on its own thread,
// reporting to the page's listener and to the page itself.
class Core : public QObject {
 public:
  explicit Core(OverProvisioning& page) : page(page) {
    connect(&page, &OverProvisioning::VolumeDesize, this, &Core::volumeDesize);
  }
  void volumeDesize(Device device, QString volume, QString size, ProvCommand command, bool, ProgressListener* listener) {
    requests << QStringLiteral("%1 %2 %3").arg(volume, size).arg(static_cast<int>(command));
    auto* item = new WorkItemVolumeDesize(MutableDevice(device), volume, size, command);
    connect(item, &WorkItem::startProgress, listener, &ProgressListener::startProgress);
    connect(item, &WorkItem::updateProgress, listener, &ProgressListener::updateProgress);
    connect(item, &WorkItem::stopProgress, listener, &ProgressListener::stopProgress);
    connect(item, &WorkItem::taskComplete, listener, &ProgressListener::taskComplete);
    connect(item, &WorkItemVolumeDesize::queryMaxResponse, &page, &OverProvisioning::queryMaxResponse);
    connect(item, &WorkItemVolumeDesize::volumesCapacitiesUpdated, &page, &OverProvisioning::volumesCapacitiesUpdated);
    connect(item, &WorkItem::finished, this, [this] { ++finished; });
    item->start();
  }
  // Lets the requests made so far run to their end and their signals arrive.
  bool settle() {
    const auto end = std::chrono::steady_clock::now() + testing_support::hangGuard();
    while (finished < requests.size() && std::chrono::steady_clock::now() < end) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return finished == requests.size();
  }

  OverProvisioning& page;
  QStringList requests;  // "letter size command"
  qsizetype finished = 0;
};

class OverProvisioningTest : public testing::Test {
 protected:
  template <class T>
  T* child(const char* name) {
    T* found = page.findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  QString text(const char* label) { return child<QLabel>(label)->text(); }
  bool applyRowShown() { return child<QWidget>("ApplyWidget")->isVisible(); }
  void setVolume(const char* guid, const sim::Json& mountPoints) {
    machine.machine().Modify([&](sim::Json& m) {
      for (sim::Json& v : m["volumes"])
        if (v.value("guid", std::string()) == guid) v["mountPoints"] = mountPoints;
    });
  }
  uint64_t dataPartitionLength() {
    return machine.machine().Read([](const sim::Json& m) {
      for (const sim::Json& d : m["devices"])
        if (d.value("id", std::string()) == "nvme0") return d["layout"]["partitions"][0]["length"].get<uint64_t>();
      return uint64_t{0};
    });
  }
  void showOn(const Device& device) {
    page.deviceSelected(device, QString());
    page.show();
    ASSERT_TRUE(core.settle());
  }
  void apply(int gib) {
    child<QSpinBox>("newProvSpinBox")->setValue(gib);
    ASSERT_TRUE(child<QPushButton>("pushButtonApply")->isEnabled());
    QTest::mouseClick(child<QPushButton>("pushButtonApply"), Qt::LeftButton);
    ASSERT_TRUE(core.settle());
  }

  testing_support::TestMachine machine{defaultMachine()};
  OverProvisioning page;
  Core core{page};
};

TEST_F(OverProvisioningTest, ShrinkAndExtendMoveTheBarsWithTheMachine) {
  // The page and the core run on the GUI thread; only the work items have threads of their own.
  bool disabledWhileRunning = false;
  auto* listener = page.findChild<ProgressListener*>();
  ASSERT_TRUE(listener);
  QObject::connect(listener, &ProgressListener::updateProgress, &page,
                   [&](int percent) { disabledWhileRunning |= percent == 0 && !page.isEnabled(); });

  const uint64_t length = dataPartitionLength();
  const Device data = openDrive(kDataNvme);
  showOn(data);
  ASSERT_EQ(core.requests, QStringList{QStringLiteral("D 0 2")});
  EXPECT_EQ(child<QLineEdit>("partionLineEdit")->text(), QStringLiteral("D:\\ Data"));
  EXPECT_EQ(text("usedLabel"), QStringLiteral("Used: 0 GiB"));
  EXPECT_EQ(text("freeLabel"), QStringLiteral("Free: 931 GiB"));
  EXPECT_EQ(text("overProvisioningLabel"), QStringLiteral("Over Provisioning: 0 GiB"));
  // diskpart would give all 931 GiB; 30 % of the drive is the limit.
  EXPECT_EQ(text("maxOverProLabel"), QStringLiteral("279 GiB"));
  EXPECT_TRUE(applyRowShown());
  EXPECT_FALSE(child<QLabel>("waitLabel")->isVisible());
  EXPECT_FALSE(child<QPushButton>("pushButtonApply")->isEnabled());

  // The slider and the spin box show one value; back at the current value Apply is off.
  child<QSlider>("newProvSlider")->setValue(7);
  EXPECT_EQ(child<QSpinBox>("newProvSpinBox")->value(), 7);
  EXPECT_TRUE(child<QPushButton>("pushButtonApply")->isEnabled());
  child<QSpinBox>("newProvSpinBox")->setValue(0);
  EXPECT_EQ(child<QSlider>("newProvSlider")->value(), 0);
  EXPECT_FALSE(child<QPushButton>("pushButtonApply")->isEnabled());

  apply(10);
  EXPECT_EQ(core.requests.mid(1, 2), (QStringList{QStringLiteral("D 10240 0"), QStringLiteral("D 0 2")}));
  EXPECT_TRUE(disabledWhileRunning);
  EXPECT_TRUE(page.isEnabled());
  EXPECT_EQ(text("status"), QStringLiteral("Over Provisioning completed successfully"));
  EXPECT_EQ(dataPartitionLength(), length - 10 * kGiB);
  EXPECT_EQ(text("freeLabel"), QStringLiteral("Free: 921 GiB"));
  EXPECT_EQ(text("overProvisioningLabel"), QStringLiteral("Over Provisioning: 10 GiB"));
  auto* bar = child<BarWidget>("barWidgetLabel");
  EXPECT_EQ(bar->freeValue(), 921);
  EXPECT_EQ(bar->overProvisioningValue(), 10);
  EXPECT_EQ(child<QSpinBox>("newProvSpinBox")->value(), 10);

  apply(4);
  EXPECT_EQ(core.requests.mid(3, 2), (QStringList{QStringLiteral("D 6144 1"), QStringLiteral("D 0 2")}));
  EXPECT_EQ(text("status"), QStringLiteral("Over Provisioning completed successfully"));
  EXPECT_EQ(dataPartitionLength(), length - 4 * kGiB);
  EXPECT_EQ(text("overProvisioningLabel"), QStringLiteral("Over Provisioning: 4 GiB"));
  EXPECT_EQ(bar->freeValue(), 927);
  EXPECT_EQ(bar->overProvisioningValue(), 4);

  // A reply that is no number gives no room to grow; a small one is the limit.
  page.queryMaxResponse(data, "D", QStringLiteral("The maximum number of reclaimable bytes is: 900 MB"));
  EXPECT_EQ(text("maxOverProLabel"), QStringLiteral("4 GiB"));
  page.queryMaxResponse(data, "D", QStringLiteral("12"));
  EXPECT_EQ(text("maxOverProLabel"), QStringLiteral("16 GiB"));
}

// A volume is named to diskpart by its own drive letter only: the letter in front of a
// folder mount point belongs to another volume (here C:, the system volume).
TEST_F(OverProvisioningTest, VolumesWithoutALetterOfTheirOwnAreRefusedWithAMessage) {
  const struct {
    sim::Json mountPoints;
    const char* shown;
    const char* request;  // empty: refused
  } cases[] = {
      {sim::Json::array({"C:\\Mount\\Data\\"}), "C:\\Mount\\Data\\ Data", ""},
      {sim::Json::array(), "Data", ""},
      {sim::Json::array({"K:\\", "C:\\Mount\\Data\\"}), "K:\\ Data", "K 0 2"},
  };
  for (const auto& c : cases) {
    setVolume(kDataGuid, c.mountPoints);
    core.requests.clear();
    core.finished = 0;
    page.hide();
    showOn(openDrive(kDataNvme));
    EXPECT_EQ(child<QLineEdit>("partionLineEdit")->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(text("freeLabel"), QStringLiteral("Free: 931 GiB")) << c.shown;
    if (*c.request) {
      EXPECT_EQ(core.requests, QStringList{QString::fromLatin1(c.request)});
      EXPECT_TRUE(applyRowShown());
      continue;
    }
    EXPECT_TRUE(core.requests.isEmpty()) << core.requests.join(',').toStdString();
    EXPECT_EQ(text("status"), QStringLiteral("The partition %1 has no drive letter. Assign a drive letter to it to "
                                             "adjust its over provisioning.")
                                  .arg(QString::fromLatin1(c.shown)));
    EXPECT_FALSE(applyRowShown());
    EXPECT_FALSE(child<QLabel>("waitLabel")->isVisible());
    // Nothing to apply, and a change elsewhere brings no request either.
    QTest::mouseClick(child<QPushButton>("pushButtonApply"), Qt::LeftButton);
    page.volumesCapacitiesUpdated(Device(), true);
    EXPECT_TRUE(core.requests.isEmpty());
  }
}

TEST_F(OverProvisioningTest, ADriveWithoutAnAdjustablePartitionClearsThePage) {
  const Device data = openDrive(kDataNvme);
  showOn(data);
  ASSERT_TRUE(applyRowShown());

  page.deviceSelected(openDrive(kSas), QString());
  ASSERT_TRUE(core.settle());
  EXPECT_TRUE(child<QLineEdit>("partionLineEdit")->text().isEmpty());
  EXPECT_EQ(text("freeLabel"), QStringLiteral("Free: 0 GiB"));
  EXPECT_EQ(child<BarWidget>("barWidgetLabel")->freeValue(), 0);
  EXPECT_EQ(text("status"), QStringLiteral("This drive has no partition whose over provisioning can be adjusted."));
  EXPECT_FALSE(applyRowShown());
  EXPECT_FALSE(child<QLabel>("waitLabel")->isVisible());

  // Nothing of the previous drive can be applied or re-queried any more.
  const qsizetype before = core.requests.size();
  child<QSpinBox>("newProvSpinBox")->setValue(5);
  QTest::mouseClick(child<QPushButton>("pushButtonApply"), Qt::LeftButton);
  page.queryMaxResponse(data, "D", QStringLiteral("50"));
  page.volumesCapacitiesUpdated(data, false);
  page.volumesCapacitiesUpdated(data, true);
  EXPECT_EQ(core.requests.size(), before);
  EXPECT_FALSE(applyRowShown());
  EXPECT_TRUE(child<QLineEdit>("partionLineEdit")->text().isEmpty());
}

// The user picks another drive while the question for the first is still out: whenever the
// first answer comes, it does not set the second drive's limit, nor does an answer for
// another volume of the drive shown.
TEST_F(OverProvisioningTest, AnAnswerForAnotherDriveOrVolumeIsDropped) {
  const Device games = openDrive(kGamesNvme);
  const Device data = openDrive(kDataNvme);
  page.deviceSelected(games, QString());
  page.show();
  page.deviceSelected(data, QString());  // the question for E has not been answered yet
  ASSERT_TRUE(core.settle());
  ASSERT_EQ(core.requests, (QStringList{QStringLiteral("E 0 2"), QStringLiteral("D 0 2")}));
  ASSERT_EQ(child<QLineEdit>("partionLineEdit")->text(), QStringLiteral("D:\\ Data"));
  EXPECT_EQ(text("maxOverProLabel"), QStringLiteral("279 GiB"));

  // Answers that arrive late, each naming what it was asked for: diskpart's room of 0 GiB
  // would leave D nothing to reserve.
  page.queryMaxResponse(games, "E", QStringLiteral("0"));
  EXPECT_EQ(text("maxOverProLabel"), QStringLiteral("279 GiB"));
  page.queryMaxResponse(data, "E", QStringLiteral("0"));
  EXPECT_EQ(text("maxOverProLabel"), QStringLiteral("279 GiB"));
  EXPECT_EQ(child<QSpinBox>("newProvSpinBox")->maximum(), 279);
  // The drive's own answer still counts, the volume's letter in either case.
  page.queryMaxResponse(data, "d", QStringLiteral("0"));
  EXPECT_EQ(text("maxOverProLabel"), QStringLiteral("0 GiB"));
}

TEST(OverProvisioningLimit, GrowsByDiskpartsRoomWithinTheCapAndTheFreeSpace) {
  const struct {
    int cap, reserved, margin, reclaimable, expected;
  } cases[] = {
      {60, 0, 20, 50, 20},   // the free space beyond 5 GiB
      {10, 0, 20, 50, 10},   // 30 % of the drive
      {60, 0, 20, 12, 12},   // what diskpart can reclaim
      {10, 15, 20, 50, 15},  // more than the cap is reserved already: it stays choosable
      {60, 10, 0, 50, 10},   // 4 GiB free: no growth
      {60, 10, 20, 0, 10},   // a reply that is no number
      {279, 0, 926, 2147483647, 279},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OverProvisioning::maximumOverProvisioning(c.cap, c.reserved, c.margin, c.reclaimable), c.expected)
        << c.cap << " " << c.reserved << " " << c.margin << " " << c.reclaimable;
  }
}

TEST(OverProvisioningBar, SegmentsShareTheWidthAndNothingIsDrawnForNothing) {
  BarWidget bar;
  bar.resize(400, 30);
  const auto painted = [&] {
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  QImage image = painted();
  for (int x = 0; x < 400; x += 7) EXPECT_EQ(qAlpha(image.pixel(x, 10)), 0) << x;

  bar.setValues(1, 1, 2);
  image = painted();
  const auto width = [&](QColor colour) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, 10) == colour;
    return n;
  };
  EXPECT_NEAR(width(bar.usedColour), 100, 1);
  EXPECT_NEAR(width(bar.freeColour), 100, 1);
  EXPECT_NEAR(width(BarChartBase::overProvisionColour()), 200, 1);
  EXPECT_EQ(image.pixelColor(0, 10), bar.usedColour);
  EXPECT_EQ(image.pixelColor(399, 10), BarChartBase::overProvisionColour());
  // 20 pixels high, whatever the widget's height.
  EXPECT_EQ(qAlpha(image.pixel(50, 25)), 0);
}

// Every text of the page, of its work item and of its help has a translation in each
// language; the help texts are looked up by the very text the page holds.
TEST(OverProvisioningTexts, AreTranslatedInEveryLanguage) {
  const struct {
    const char* context;
    const char* text;
  } texts[] = {
      {"qel::trestan::OverProvisioning", "Over Provisioning"},
      {"qel::trestan::OverProvisioning", "Partition to be adjusted:"},
      {"qel::trestan::OverProvisioning", "Over provisioning (GiB):"},
      {"qel::trestan::OverProvisioning", "Used: "},
      {"qel::trestan::OverProvisioning", " GiB"},
      {"qel::trestan::OverProvisioning", "This drive has no partition whose over provisioning can be adjusted."},
      {"qel::trestan::OverProvisioning",
       "The partition %1 has no drive letter. Assign a drive letter to it to adjust its over provisioning."},
      {"qel::trestan::WorkItemVolumeDesize", "The over provisioning on this drive cannot be modified. diskpart: %1"},
      {"qel::trestan::WorkItemVolumeDesize", "Over Provisioning completed successfully"},
      {"qel::trestan::ErrorHandler", "Shrink size too big, try a smaller adjustment"},
      {"qel::trestan::HelpContent", capacityDefinitionHelp},
  };
  OverProvisioning page;
  const QString english = page.findChild<HeaderWithHelp*>(QStringLiteral("header"))->helpText();
  EXPECT_TRUE(english.contains(QLatin1String("enter the amount in GiB")));
  EXPECT_TRUE(english.contains(QLatin1String("a gibibyte (GiB) means 2<sup>30</sup>, or 1,073,741,824 bytes")));
  for (const char* language : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ru_RU"}) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("ssdpell_") + QLatin1String(language), QStringLiteral(":/")));
    for (const auto& t : texts) EXPECT_FALSE(translator.translate(t.context, t.text).isEmpty()) << language << ": " << t.text;
    QCoreApplication::installTranslator(&translator);
    OverProvisioning translated;
    const QString help = translated.findChild<HeaderWithHelp*>(QStringLiteral("header"))->helpText();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_NE(help.left(40), english.left(40)) << language;
    EXPECT_NE(help.right(40), english.right(40)) << language;
  }
}

}  // namespace
}  // namespace qel::trestan
