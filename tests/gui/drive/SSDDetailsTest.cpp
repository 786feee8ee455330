#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include "Machine.h"
#include "TestMachine.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "drive/DriveDetailsPane.h"
#include "drive/SSDDetails.h"
#include "support/GuiDrives.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

// On the default machine: its drives of every kind.
class SSDDetailsTest : public testing::Test {
 protected:
  testing_support::TestMachine machine_{sim::Machine::DefaultDescription()};
};

QTableWidget* table(SSDDetails& list) { return list.findChild<QTableWidget*>(QStringLiteral("tableWidgetDriveDetails")); }

QStringList column(SSDDetails& list, int c) {
  QStringList texts;
  for (int r = 0; r < table(list)->rowCount(); ++r) texts.append(table(list)->item(r, c)->text());
  return texts;
}

QString valueOf(SSDDetails& list, const char* label) {
  const int row = column(list, 0).indexOf(QLatin1String(label));
  return row < 0 ? QString() : table(list)->item(row, 1)->text();
}

// Every row shown, none empty, and the table exactly as high as its rows.
void expectWholeTable(SSDDetails& list) {
  QTableWidget* t = table(list);
  for (const QString& v : column(list, 1)) EXPECT_FALSE(v.isEmpty());
  const int expected = t->rowCount() > 0 ? t->rowHeight(0) * t->rowCount() + 2 : 2;
  EXPECT_EQ(t->minimumHeight(), expected);
  EXPECT_EQ(t->maximumHeight(), expected);
}

TEST_F(SSDDetailsTest, SataDriveListsItsFactsInOrderWithItsWwn) {
  // Under a retail model name of the maker, whose identity the program reads in full.
  sim::Machine::Current().Modify([](sim::Json& m) { m["drives"]["sata-gh655"]["model"] = "BRENMOR-GH655"; });
  SSDDetails list;
  const MutableDevice drive = testing_support::OpenDrive("SIMF0106");
  ASSERT_TRUE(drive);
  list.deviceSelected(drive, QString());
  list.show();
  const QStringList labels = column(list, 0);
  ASSERT_GE(labels.size(), 6);
  EXPECT_EQ(labels.first(), QStringLiteral("Model"));
  EXPECT_EQ(valueOf(list, "Model"), drive->model());
  EXPECT_EQ(valueOf(list, "Serial number"), QStringLiteral("SIMF0106"));
  EXPECT_EQ(valueOf(list, "Firmware version"), QStringLiteral("JYAE8705"));
  // 1953525168 sectors of 512 bytes.
  EXPECT_EQ(valueOf(list, "Raw capacity"), QStringLiteral("1.00 TB"));
  EXPECT_EQ(valueOf(list, "Formatted capacity"), QStringLiteral("931.51 GiB"));
  EXPECT_EQ(labels.indexOf(QStringLiteral("WWN")), labels.indexOf(QStringLiteral("Firmware version")) + 1);
  EXPECT_FALSE(valueOf(list, "WWN").isEmpty());
  // No RAID membership: no row for it.
  EXPECT_FALSE(labels.contains(QStringLiteral("RAID array names")));
  expectWholeTable(list);
}

// An NVMe drive shows no WWN; one at the end of its life shows "0%", the value that
// matters most.
TEST_F(SSDDetailsTest, NvmeDriveWithoutLifeLeftShowsZeroPercentAndNoWwn) {
  sim::Machine::Current().Modify([](sim::Json& m) {
    m["drives"]["nvme0"]["smart"]["percentageUsed"] = 100;
    m["drives"]["nvme0"]["smart"]["temperature"] = 308;
  });
  MutableDevice drive = testing_support::OpenDrive("S5GXNF0R123456B");
  ASSERT_TRUE(drive);
  ASSERT_EQ(drive->lifeLeft(), 0);
  SSDDetails list;
  list.deviceSelected(drive, QString());
  list.show();
  EXPECT_FALSE(column(list, 0).contains(QStringLiteral("WWN")));
  EXPECT_EQ(valueOf(list, "Lifetime remaining"), QStringLiteral("0%"));
  EXPECT_EQ(valueOf(list, "Temperature"), QStringLiteral("35\u00b0C"));
  expectWholeTable(list);
}

// Before any selection the empty drive lists only its capacities, each "0"; a selection
// made while hidden waits for the next show.
TEST_F(SSDDetailsTest, ListsTheSelectedDriveOnlyWhenShown) {
  SSDDetails list;
  list.show();
  EXPECT_EQ(column(list, 0), (QStringList{QStringLiteral("Formatted capacity"), QStringLiteral("Raw capacity")}));
  EXPECT_EQ(column(list, 1), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
  expectWholeTable(list);
  list.hide();
  sim::Machine::Current().Modify([](sim::Json& m) { m["drives"]["sata-gh655"]["model"] = "BRENMOR-GH655"; });
  list.deviceSelected(testing_support::OpenDrive("SIMF0106"), QString());
  EXPECT_EQ(table(list)->rowCount(), 2);
  list.show();
  EXPECT_EQ(valueOf(list, "Serial number"), QStringLiteral("SIMF0106"));
}

TEST_F(SSDDetailsTest, HelpButtonPassesTheCapacityDefinitionOn) {
  SSDDetails list;
  QSignalSpy help(&list, &SSDDetails::displayHelp);
  auto* header = list.findChild<HeaderWithHelp*>(QStringLiteral("tableHeaderWidget"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->title(), QStringLiteral("SSD Details "));
  emit header->clicked(header->helpText());
  ASSERT_EQ(help.count(), 1);
  const QString text = help.at(0).at(0).toString();
  EXPECT_TRUE(text.startsWith(QStringLiteral("<h2>SSD details </h2>")));
  EXPECT_TRUE(text.contains(QStringLiteral("a gibibyte (GiB) means 2<sup>30</sup>, or 1,073,741,824 bytes")));
  EXPECT_FALSE(text.contains(QStringLiteral("1,073,471,824")));
}

// The drive details page holds the list as the page its "SSD Details" button opens, under
// the name the window looks it up by.
TEST_F(SSDDetailsTest, DriveDetailsPageHostsTheList) {
  DriveDetailsPane page;
  auto* list = page.findChild<SSDDetails*>(QStringLiteral("widgetSSDDetails"));
  ASSERT_TRUE(list);
  page.show();
  page.findChild<QPushButton*>(QStringLiteral("pushButtonSSDDetails"))->click();
  EXPECT_TRUE(list->isVisible());
}

}  // namespace
}  // namespace qel::trestan
