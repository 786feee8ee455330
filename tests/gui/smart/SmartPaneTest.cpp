/*
 * Checks the SMART page and its table model against simulated ATA and NVMe drives. Where a test
 * needs certain attributes, it edits the drive's description in the simulated machine before
 * opening the drive and showing a page on it. What the page shows is read back through the table's
 * source model, the view and the accessibility interface. Changes made while a page is shown reach
 * it in two steps: refreshSmart() on another thread, then event processing on the GUI thread. The
 * last test works on the model alone, without a page.
 */
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QAccessible>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <thread>

#include "ChildProcess.h"
#include "TestMachine.h"
#include "device/DeviceImpl.h"
#include "device/SmartAttributes.h"
#include "smart/AtaSmartFormatters.h"
#include "smart/AtaSmartTable.h"
#include "smart/SmartPane.h"
#include "support/GuiDrives.h"

namespace qel::trestan {
namespace {

using zazorucore::AtaSmartTable;

// The default machine, with drives renamed so that the RWAE drive and the two WL4 families
// are the maker's drives whose configuration the drive object reads (as a GH655 controller).
std::string machineText() {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  machine["drives"]["sata-maker"]["model"] = "BRENMOR-GH655";
  // Both WL4 drives have the same model name and differ in firmware: JYAE0705 is expected to use
  // the WL4 table and JYAED705 the WL4D one.
  machine["drives"]["sata-zq755"]["model"] = "BRENMOR-GH655 WL4";
  machine["drives"]["sata-zq755"]["firmware"] = "JYAE0705";
  machine["drives"]["sata-uq6j"]["model"] = "BRENMOR-GH655 WL4";
  machine["drives"]["sata-uq6j"]["firmware"] = "JYAED705";
  return machine.dump();
}

// The machine is a member, so each test starts from a fresh one and its drive edits do not carry
// over. The static helpers reach it through Machine::Current().
class SmartPaneTest : public testing::Test {
 protected:
  testing_support::TestMachine machine_{machineText()};

  // Returns a copy, so a state read before modifyDrive() keeps the old values.
  static sim::Json driveState(const char* id) {
    return sim::Machine::Current().Read([&](const sim::Json& m) { return m["drives"][id]; });
  }
  static void modifyDrive(const char* id, const std::function<void(sim::Json&)>& change) {
    sim::Machine::Current().Modify([&](sim::Json& m) { change(m["drives"][id]); });
  }

  // A shown page on the drive, its table's model filled.
  struct Shown {
    // Owns the page; the two pointers below are borrowed from it and are good only while it lives.
    // Selecting another drive on the same page may change the model, so it is then fetched again
    // with attributesOf().
    std::unique_ptr<SmartPane> page;
    QTableView* table = nullptr;
    QAbstractItemModel* model = nullptr;
  };
  static Shown show(const MutableDevice& device) {
    Shown shown;
    shown.page = std::make_unique<SmartPane>();
    shown.page->resize(900, 520);
    shown.page->deviceSelected(device, QString());
    shown.page->show();
    // Runs the events that showing the page has queued, so that layout and visibility are settled
    // before a test looks at them.
    QCoreApplication::processEvents();
    shown.table = shown.page->findChild<QTableView*>(QStringLiteral("tableViewAttributes"));
    shown.model = attributesOf(shown.table);
    return shown;
  }
  // The drive's SMART table behind the columns the view shows.
  static QAbstractItemModel* attributesOf(QTableView* table) {
    // Rows and columns read through the result are those of the source model: column 2 is the name
    // and column 7 the raw value, even where the view leaves columns out. The cast gives null for
    // a model that is no proxy, and the table's own model is returned.
    auto* shown = qobject_cast<QAbstractProxyModel*>(table->model());
    return shown ? shown->sourceModel() : table->model();
  }
  // The columns a screen reader is offered, by their descriptions, which carry no blanks.
  static std::vector<std::string> readColumns(QTableView* table) {
    std::vector<std::string> names;
    // Asks the accessibility interface rather than the header, so a column that is hidden on
    // screen but still announced would show up here.
    QAccessibleTableInterface* face = QAccessible::queryAccessibleInterface(table)->tableInterface();
    for (int column = 0; column < face->columnCount(); ++column) {
      const QString description = face->columnDescription(column);
      EXPECT_EQ(description, description.trimmed()) << column;
      names.push_back(description.toStdString());
    }
    return names;
  }

  // The row whose Attribute cell reads `name`; -1 for none.
  static int rowNamed(const QAbstractItemModel* model, const QString& name) {
    for (int r = 0; r < model->rowCount(); ++r)
      if (model->index(r, 2).data().toString() == name) return r;
    return -1;
  }

  static QString cell(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
  }

  // Icons have no comparison of their own, so both sides are drawn at the same size and in the
  // same pixel format and compared as images.
  static QImage iconImage(const QVariant& decoration) {
    return decoration.value<QIcon>().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  }
  static QImage pictureImage(const char* path) {
    return QIcon(QString::fromLatin1(path)).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  }
};

const char* iconOfCategory(int category) {
  // Categories 1 and 2 have pictures of their own; 3 and every other value get the information
  // picture. wordOfCategory() has to keep the same split.
  switch (category) {
    case 1: return ":ssdpell_images/endurance.png";
    case 2: return ":ssdpell_images/functionality.png";
    default: return ":ssdpell_images/information.png";
  }
}

const char* wordOfCategory(int category) {
  switch (category) {
    case 1: return "Endurance";
    case 2: return "Functionality";
    default: return "Information";
  }
}

// Takes a position in the shown table. The caller passes a row of the source model, which relies
// on the view keeping the rows in the same order.
QAccessibleInterface* tableCell(QTableView* table, int row, int column) {
  return QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(row, column);
}

// Each ATA table with a drive of its family, reporting every attribute the table names.
TEST_F(SmartPaneTest, AnAtaDriveOfEachTableShowsEveryAttributeItReportsAndFollowsSmartSet) {
  struct Case {
    const char* drive;
    const char* serial;
    const AtaSmartTable* table;
  };
  const Case cases[] = {
      {"sata-gh655", "SIMF0106", &AtaSmartTable::DefaultSata()},
      {"sata-maker", "SIMF0101", &AtaSmartTable::RwaeFamily()},
      {"sata-wevl2", "SIMF0103", &AtaSmartTable::ZeroTtgFamily()},
      {"sata-gp855", "SIMF0105", &AtaSmartTable::GP855()},
      {"sata-zq755", "SIMF0104", &AtaSmartTable::WL4()},
      {"sata-uq6j", "SIMF0102", &AtaSmartTable::WL4D()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    // One attribute for every entry of the table, with values of its own, as many as the
    // 30 entries of a SMART data block hold.
    sim::Json attributes = sim::Json::array();
    std::vector<const zazorucore::AtaSmartTableEntry*> shown;
    int n = 0;
    for (const auto& entry : c.table->Entries()) {
      if (entry.id == 0 || n == 30) continue;
      ++n;
      // The numbers follow from n so that neighbouring rows differ: a third entry with id 5 gets
      // flags 0x33, value 97, worst 87, raw 5003 and threshold 7. At n = 30 the value is still 70
      // and the worst 60, so nothing goes negative.
      attributes.push_back({{"id", entry.id}, {"flags", n % 2 ? 0x33 : 0x32}, {"value", 100 - n}, {"worst", 90 - n},
                            {"raw", 1000 * entry.id + n}, {"threshold", n % 3 == 0 ? 7 : 0}});
      // The drive reports hidden entries as well; leaving them out here makes the row count below
      // prove that the page drops them.
      if (!entry.hidden) shown.push_back(&entry);
    }
    modifyDrive(c.drive, [&](sim::Json& d) { d["smart"]["attributes"] = attributes; });

    const MutableDevice device = testing_support::OpenDrive(c.serial);
    ASSERT_TRUE(device);
    Shown page = show(device);
    ASSERT_NE(page.model, nullptr);
    EXPECT_EQ(page.model->rowCount(), static_cast<int>(shown.size()));
    // A supported drive without a known life left hides its table, yet the model is filled, so the
    // cells below are checked either way.
    const bool visible = device->lifeLeft() >= 0 || !device->isSupported();
    EXPECT_EQ(page.table->isVisible(), visible);

    for (const auto* entry : shown) {
      const int row = rowNamed(page.model, QString::fromStdString(entry->name));
      ASSERT_GE(row, 0) << entry->name;
      const sim::Json* reported = nullptr;
      for (const sim::Json& a : attributes)
        if (a["id"] == entry->id) reported = &a;
      ASSERT_NE(reported, nullptr);
      EXPECT_EQ(cell(page.model, row, 1), QString::number(entry->id));
      EXPECT_EQ(cell(page.model, row, 3), QString::number(reported->at("flags").get<int>()));
      EXPECT_EQ(cell(page.model, row, 4), QString::number(reported->at("value").get<int>()));
      EXPECT_EQ(cell(page.model, row, 5), QString::number(reported->at("worst").get<int>()));
      EXPECT_EQ(cell(page.model, row, 6), QString::number(reported->at("threshold").get<int>()));
      const QString raw = cell(page.model, row, 7);
      // With FormatU48 the cell is the raw number in decimal; for the other formatters the test
      // asks only for some text.
      if (entry->formatter == &zazorucore::FormatU48) {
        EXPECT_EQ(raw, QString::number(reported->at("raw").get<uint64_t>())) << entry->name;
      } else {
        EXPECT_FALSE(raw.isEmpty()) << entry->name;
      }
      EXPECT_EQ(iconImage(page.model->index(row, 0).data(Qt::DecorationRole)),
                pictureImage(iconOfCategory(entry->category)))
          << entry->name;
      // A screen reader reads the category the picture shows.
      EXPECT_EQ(tableCell(page.table, row, 0)->text(QAccessible::Name), QLatin1String(wordOfCategory(entry->category)))
          << entry->name;
    }
    // The column's header shows no word; a screen reader names it by this one.
    EXPECT_EQ(page.model->headerData(0, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "Type");

    // Hexadecimal, as the user picks it; the raw text stays.
    const int first = rowNamed(page.model, QString::fromStdString(shown.front()->name));
    const QString rawBefore = cell(page.model, first, 7);
    auto* hex = page.page->findChild<QRadioButton*>(QStringLiteral("radioButtonHex"));
    // isHidden() tells whether the button itself was hidden, where isVisible() would also be false
    // when one of its parents is hidden.
    ASSERT_FALSE(hex->isHidden());
    hex->setChecked(true);
    // The id is not padded: 194 reads 0xc2 and 9 reads 0x9.
    EXPECT_EQ(cell(page.model, first, 1), QStringLiteral("0x%1").arg(shown.front()->id, 1, 16, QLatin1Char('0')));
    sim::Json firstReported;
    for (const sim::Json& a : attributes)
      if (a["id"] == shown.front()->id) firstReported = a;
    // The value is padded to three digits, so 99 reads 0x063; the flags below take four, so 0x33
    // reads 0x0033.
    EXPECT_EQ(cell(page.model, first, 4),
              QStringLiteral("0x%1").arg(firstReported["value"].get<int>(), 3, 16, QLatin1Char('0')));
    EXPECT_EQ(cell(page.model, first, 3),
              QStringLiteral("0x%1").arg(firstReported["flags"].get<int>(), 4, 16, QLatin1Char('0')));
    EXPECT_EQ(cell(page.model, first, 7), rawBefore);
    page.page->findChild<QRadioButton*>(QStringLiteral("radioButtonDecimal"))->setChecked(true);
    EXPECT_EQ(cell(page.model, first, 1), QString::number(shown.front()->id));

    // A change from outside while the page is shown reaches it with the next poll.
    const int id = shown.front()->id;
    // A separate process sets the raw value to 77 and the current value to 41, as the cells
    // checked below show. It must have finished before the poll reads the drive.
    testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"),
                                         {"smart-set", c.drive, std::to_string(id), "77", "41"});
    ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
    // Created after the switch to hexadecimal and back, whose notices would otherwise be counted.
    QSignalSpy changed(page.model, &QAbstractItemModel::dataChanged);
    std::thread poll([&] { device->refreshSmart(); });
    // Joining first makes the order certain: the poll is complete, yet the model is untouched
    // until the GUI thread handles its events.
    poll.join();
    EXPECT_EQ(changed.count(), 0);  // not before the GUI thread applies it
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cell(page.model, first, 4), QStringLiteral("41"));
    if (shown.front()->formatter == &zazorucore::FormatU48) { EXPECT_EQ(cell(page.model, first, 7), QStringLiteral("77")); }
    EXPECT_EQ(page.model->rowCount(), static_cast<int>(shown.size()));
  }
}

// NVMe drives on the maker's driver, the inbox driver and Intel RST.
TEST_F(SmartPaneTest, NvmeDrivesOnEachDriverShowTheirHealthValuesInDecimalOnly) {
  struct Case {
    const char* drive;
    const char* serial;
  };
  const Case cases[] = {
      {"m-hs755", "HS755000000000000000"},
      {"nvme3", "HS770000000000000003"},
      {"nvme-rst", "KB20000000000000003"},
  };
  // Hexadecimal chosen on an ATA drive first: the NVMe drive switches back to decimal.
  const MutableDevice sata = testing_support::OpenDrive("SIMF0101");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    modifyDrive(c.drive, [](sim::Json& d) {
      d["smart"]["powerOnHours"] = 14900;
      d["smart"]["dataUnitsWritten"] = 118000000;
    });
    const MutableDevice device = testing_support::OpenDrive(c.serial);
    ASSERT_TRUE(device);
    // Each pass starts from a new page on the ATA drive, so that hexadecimal can be chosen before
    // the same page is moved to the NVMe drive.
    Shown page = show(sata);
    auto* hex = page.page->findChild<QRadioButton*>(QStringLiteral("radioButtonHex"));
    auto* decimal = page.page->findChild<QRadioButton*>(QStringLiteral("radioButtonDecimal"));
    hex->setChecked(true);
    page.page->deviceSelected(device, QString());
    QCoreApplication::processEvents();
    // The pointer taken for the ATA drive may no longer be the model behind the table, so it is
    // looked up again.
    page.model = attributesOf(page.table);
    EXPECT_TRUE(hex->isHidden());
    EXPECT_TRUE(decimal->isChecked());
    // No normalized values: neither shown nor offered to a screen reader.
    const std::vector<std::string> nvmeColumns{"Type", "ID", "Attribute", "Raw"};
    EXPECT_EQ(readColumns(page.table), nvmeColumns);

    const sim::Json smart = driveState(c.drive)["smart"];
    ASSERT_GT(page.model->rowCount(), 0);
    // These flags make a missing row fail the test; without them the checks inside the loop would
    // simply be skipped.
    bool hoursShown = false;
    bool writtenShown = false;
    for (int r = 0; r < page.model->rowCount(); ++r) {
      const QString name = cell(page.model, r, 2);
      // Health values have no ATA id: a dash in every number column.
      for (int column : {1, 3, 4, 5, 6}) EXPECT_EQ(cell(page.model, r, column), QStringLiteral("-")) << name.toStdString();
      EXPECT_FALSE(page.model->index(r, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
      if (name.compare(QStringLiteral("Power on hours"), Qt::CaseInsensitive) == 0) {
        hoursShown = true;
        EXPECT_EQ(cell(page.model, r, 7), QString::number(smart["powerOnHours"].get<uint64_t>()));
      }
      if (name.contains(QStringLiteral("written"), Qt::CaseInsensitive) && name.contains(QStringLiteral("Units"))) {
        writtenShown = true;
        EXPECT_EQ(cell(page.model, r, 7), QString::number(smart["dataUnitsWritten"].get<uint64_t>()));
      }
    }
    EXPECT_TRUE(hoursShown);
    EXPECT_TRUE(writtenShown);

    // The drive counts on while it is shown.
    const int row = [&] {
      for (int r = 0; r < page.model->rowCount(); ++r)
        if (cell(page.model, r, 2).compare(QStringLiteral("Power on hours"), Qt::CaseInsensitive) == 0) return r;
      return -1;
    }();
    ASSERT_GE(row, 0);
    const int rows = page.model->rowCount();
    modifyDrive(c.drive, [](sim::Json& d) { d["smart"]["powerOnHours"] = 20001; });
    std::thread poll([&] { device->refreshSmart(); });
    poll.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(page.model, row, 7), QStringLiteral("20001"));
    EXPECT_EQ(page.model->rowCount(), rows);
  }
  // Back on a SATA drive the choice is offered again, still decimal.
  Shown page = show(sata);
  EXPECT_FALSE(page.page->findChild<QRadioButton*>(QStringLiteral("radioButtonHex"))->isHidden());
  EXPECT_FALSE(page.page->findChild<QRadioButton*>(QStringLiteral("radioButtonHex"))->isChecked());
}

TEST_F(SmartPaneTest, SelectingARowSendsItsDescriptionAndLeavingThePageHidesIt) {
  const MutableDevice device = testing_support::OpenDrive("SIMF0101");
  Shown page = show(device);
  ASSERT_GT(page.model->rowCount(), 1);
  QSignalSpy described(page.page.get(), &SmartPane::displaySMARTDescription);
  QSignalSpy hidden(page.page.get(), &SmartPane::hideSMARTDescription);
  // visualRect() takes an index of the view's own model, not of the source model in page.model. It
  // answers in viewport coordinates, which is why the click below goes to the viewport.
  const QRect second = page.table->visualRect(page.table->model()->index(1, 2));
  QTest::mouseClick(page.table->viewport(), Qt::LeftButton, {}, second.center());
  ASSERT_EQ(described.count(), 1);
  const QString title = described.at(0).at(1).toString();
  EXPECT_EQ(title, cell(page.model, 1, 2));
  const QString explanation = page.model->index(1, 0).data(Qt::UserRole).toString();
  // The signal carries the explanation first and the title second; an attribute without an
  // explanation sends its title in both places.
  EXPECT_EQ(described.at(0).at(0).toString(), explanation.isEmpty() ? title : explanation);
  // The Status column is neither shown nor offered to a screen reader.
  const std::vector<std::string> ataColumns{"Type", "ID", "Attribute", "Current", "Worst", "Threshold", "Raw"};
  EXPECT_EQ(readColumns(page.table), ataColumns);
  page.page->hide();
  EXPECT_EQ(hidden.count(), 1);
}

TEST_F(SmartPaneTest, ASupportedDriveWithoutLifeLeftShowsNoTableUntilItsLifeLeftIsKnown) {
  // The maker's drive reports hours, power cycles and temperature, and no attribute its
  // family reads life left from.
  modifyDrive("sata-maker", [](sim::Json& d) {
    d["smart"]["attributes"] = sim::Json::parse(R"([{"id": 9, "flags": 50, "value": 99, "worst": 99, "raw": 410},
      {"id": 12, "flags": 50, "value": 99, "worst": 99, "raw": 37},
      {"id": 194, "flags": 34, "value": 65, "worst": 52, "raw": 35}])");
  });
  const MutableDevice device = testing_support::OpenDrive("SIMF0101");
  const MutableDevice other = testing_support::OpenDrive("S3Z1NB0K123456A");
  // Both checks are preconditions: with an unsupported drive or a known life left the table would
  // be shown from the start.
  ASSERT_TRUE(device->isSupported());
  ASSERT_LT(device->lifeLeft(), 0);
  Shown page = show(device);
  auto* frame = page.page->findChild<QWidget*>(QStringLiteral("frameDecHex"));
  auto* hint = page.page->findChild<QLabel*>(QStringLiteral("labelSmartDescription"));
  const QString hintText = QStringLiteral("Click on an attribute for more information");
  // A supported drive hides its table; the hint line keeps its text.
  EXPECT_FALSE(page.table->isVisible());
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(hint->text(), hintText);
  EXPECT_TRUE(hint->isVisible());
  page.page->lifeLeftChanged(device, -1);
  EXPECT_FALSE(page.table->isVisible());
  page.page->lifeLeftChanged(other, 80);  // another drive: nothing changes
  EXPECT_FALSE(page.table->isVisible());
  page.page->lifeLeftChanged(device, 80);
  EXPECT_TRUE(page.table->isVisible());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(hint->text(), hintText);
}

TEST_F(SmartPaneTest, TheTableHasRoomForItsHeaderAndRowsUpToThirteen) {
  // One attribute: its row shows in full under the header.
  modifyDrive("sata-gh655", [](sim::Json& d) {
    d["smart"]["attributes"] = sim::Json::parse(R"([{"id": 9, "flags": 50, "value": 99, "worst": 99, "raw": 410}])");
  });
  const MutableDevice one = testing_support::OpenDrive("SIMF0106");
  Shown page = show(one);
  ASSERT_EQ(page.model->rowCount(), 1);
  const int header = page.table->horizontalHeader()->height();
  EXPECT_GE(page.table->height(), header + page.table->rowHeight(0));
  EXPECT_FALSE(page.table->verticalScrollBar()->isVisible());

  // Thirty attributes: thirteen rows fit, the rest scroll.
  sim::Json many = sim::Json::array();
  for (int id = 1; id <= 30; ++id) many.push_back({{"id", id}, {"flags", 50}, {"value", 100}, {"worst", 100}, {"raw", id}});
  modifyDrive("sata-gh655", [&](sim::Json& d) { d["smart"]["attributes"] = many; });
  // Opened anew after the edit so that the device has the thirty attributes; the page already
  // shown is then moved to it.
  const MutableDevice full = testing_support::OpenDrive("SIMF0106");
  page.page->deviceSelected(full, QString());
  QCoreApplication::processEvents();
  // More than thirteen rows must be left after hiding, or there would be nothing to scroll and the
  // checks below would not test the limit.
  ASSERT_GT(page.table->model()->rowCount(), 13);  // the table hides a few ids
  // With a header of 25 and rows of 20 pixels, for example, the height must be at least 285 and
  // less than 305: room for thirteen whole rows but not for a fourteenth.
  EXPECT_GE(page.table->height(), header + 13 * page.table->rowHeight(0));
  EXPECT_LT(page.table->height(), header + 14 * page.table->rowHeight(0));
  EXPECT_TRUE(page.table->verticalScrollBar()->isVisible());
}

TEST_F(SmartPaneTest, TheModelAnswersHeadersAndEdgeRowsAsTheTableShowsThem) {
  SmartAttributes model;
  EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral(" Current"));
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
  EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Current normalized value"));
  EXPECT_FALSE(model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
  EXPECT_FALSE(model.headerData(1, Qt::Vertical).isValid());
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.hexDisplay(true);  // empty: nothing to tell the views
  EXPECT_EQ(changed.count(), 0);
  model.hexDisplay(false);

  zazorucore::SmartAttributeRecord temperature;
  temperature.id = 194;
  temperature.name = "Temperature";
  temperature.flags = 0x32;
  temperature.normalized = 100;
  temperature.worst = 90;
  temperature.valueText = "35 (Min/Max 20/50)";
  temperature.rawParts = {35};
  temperature.kind = 3;
  temperature.category = 3;
  // This record is given no id, like the NVMe health values, which is why its ID cell reads as a
  // dash below, even in hexadecimal.
  zazorucore::SmartAttributeRecord hours;
  hours.name = "Power on hours";
  hours.valueText = "1200";
  hours.rawParts = {1200};
  // The map pairs an attribute id with its threshold. Id 194 is present with 0, which still counts
  // as having a threshold; the hours record has no entry, so its hasThreshold is false.
  model.update({temperature, hours}, {{194, 0}});
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.index(0, 7).data().toString(), QStringLiteral("35 (Min/Max 20/50)"));
  // 0x82 is Qt's AlignRight (0x02) combined with AlignVCenter (0x80).
  EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), 0x82);
  EXPECT_FALSE(model.index(0, 2).data(Qt::TextAlignmentRole).isValid());
  EXPECT_TRUE(model.row(0).hasThreshold);
  EXPECT_FALSE(model.row(1).hasThreshold);
  changed.clear();
  model.hexDisplay(true);
  // One notice for the number columns of every row, naming no roles.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 1));
  // Column 7 lies outside the range because the raw text does not change with the number base.
  EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), model.index(1, 6));
  // In Qt an empty role list tells the views that any role may have changed.
  EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().isEmpty());
  EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("0xc2"));
  EXPECT_EQ(model.index(0, 3).data().toString(), QStringLiteral("0x0032"));
  EXPECT_EQ(model.index(0, 4).data().toString(), QStringLiteral("0x064"));
  EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("-"));
  // The model holds two rows, so row 2 is one past the end and must give an invalid value.
  EXPECT_FALSE(model.index(2, 0).data(Qt::ToolTipRole).isValid());

  // Only the value in words changed: the tooltip follows it.
  changed.clear();
  const QString tipBefore = model.index(0, 4).data(Qt::ToolTipRole).toString();
  // The value text still says 35, so only the parts behind the tooltip differ from the update
  // before.
  temperature.rawParts = {36};
  model.update({temperature}, {{194, 0}});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_NE(model.index(0, 4).data(Qt::ToolTipRole).toString(), tipBefore);
  // The same values again: no notification.
  model.update({temperature}, {{194, 0}});
  EXPECT_EQ(changed.count(), 1);
  // A record whose name differs but whose id is the same is the same row.
  temperature.name = "Airflow";
  // The hours record is missing from these later updates but its row stays: update() matches
  // records to the rows it holds and does not remove the others. The first name is kept as well,
  // so "Airflow" does not replace "Temperature".
  model.update({temperature}, {});
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.attributeList().at(0).name, QStringLiteral("Temperature"));
}

}  // namespace
}  // namespace qel::trestan
