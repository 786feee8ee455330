// The alert pages: the active alerts and history tables of a drive's Alerts page, the
// alerts summary box, the view-alerts button and the locked drive view. Most cases answer
// the pages' requests from a list, as the core answers them from its store; the last ones
// run the real core on a simulated drive whose SMART values simctl changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeySequence>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "ChildProcess.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "alerts/ActiveAlertsPane.h"
#include "alerts/AlertsHistoryPane.h"
#include "alerts/AlertsSummaryPane.h"
#include "alerts/ViewAlertsPane.h"
#include "app/ApplicationProperties.h"
#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "drive/ViewLockedDrivePane.h"
#include "support/GuiDrives.h"
#include "Machine.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

// The base for the times in these tests, which are written as offsets in seconds: 3600 is ten
// o'clock and 5400 is half past ten. Fixed values keep the expected order and texts independent of
// the day the tests run.
const QDateTime kNine = QDateTime(QDate(2026, 3, 2), QTime(9, 0));

// Builds an alert from what the tests vary: its type, its time, whether it can be dismissed and
// the drive's serial number. Only LifeEnd gets 1 as the last argument.
Alert alertAt(int type, const QDateTime& raised, bool dismissable = true, const QString& serial = "S1") {
  return Alert(type, 1, raised, "BRENMOR-GH655", serial, raised, dismissable, type == Alert::LifeEnd ? 1 : 0);
}

// Works on its own copy, so an alert passed in from a variable keeps its open end.
Alert ended(Alert a, const QDateTime& end) {
  a.setEndDateTime(end);
  return a;
}

// A cell without an item gives an empty text, so a missing cell fails a comparison instead of
// crashing the test.
QString cell(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

// Every column must have a header item, because the pointer is used without a check.
QStringList headerLabels(QTableWidget* table) {
  QStringList out;
  for (int c = 0; c < table->columnCount(); ++c) out << table->horizontalHeaderItem(c)->text();
  return out;
}

// The height expected when that many rows are visible. It takes the height of row 0 for all of
// them, so the table needs at least one row and rows of equal height.
int heightForRows(QTableWidget* table, int rows) {
  return table->horizontalHeader()->sizeHint().height() + 2 + table->rowHeight(0) * rows;
}

// The button sits inside the widget placed in the cell, so it is searched for among that widget's
// children. Null means that the cell has no widget or that the widget has no button; a hidden
// button is still found.
QPushButton* dismissButton(QTableWidget* table, int row, int column) {
  QWidget* cellWidget = table->cellWidget(row, column);
  return cellWidget ? cellWidget->findChild<QPushButton*>() : nullptr;
}

// The alerts page of one drive, answered from lists as the core answers from its store.
struct AlertsPage {
  // The connections answer at once, inside the signal, so a request and its result are complete
  // when the call that caused them returns. No event loop is needed between a step and its check.
  AlertsPage() {
    QObject::connect(&active, &ActiveAlertsPane::getActiveAlertsByDevice, &active, [this](Device) {
      ++activeRequests;
      active.deviceActiveAlerts(activeList);
      // The history pane is given the active alerts as well, because the height of its table
      // depends on how many there are.
      history.deviceActiveAlerts(activeList);
    });
    QObject::connect(&history, &AlertsHistoryPane::getHistoricalAlertsBydevice, &history,
                     [this](Device) { history.historicalAlertsByDevice(historyList); });
    // A dismissal is only written down and the lists stay as they are, which lets a test look at
    // the page between the press and the answer.
    QObject::connect(&active, &ActiveAlertsPane::dismissAlert, &active, [this](Alert a) { dismissed.append(a); });
    host.resize(800, 600);
    active.setParent(&host);
    history.setParent(&host);
  }
  // Showing is kept apart from load(), so that a test can choose which comes first; what the panes
  // ask for depends on that order.
  void show() {
    host.show();
    active.show();
    history.show();
  }
  void load() {
    active.alertsLoaded();
    history.alertsLoaded();
  }
  QTableWidget* activeTable() { return active.findChild<QTableWidget*>("tableWidgetActiveAlerts"); }
  QTableWidget* historyTable() { return history.findChild<QTableWidget*>("tableWidgetAlertsHistory"); }
  QLabel* supportLabel() { return active.findChild<QLabel*>("contactSupportLabel"); }

  // Must stay declared before the two panes. Members are destroyed in reverse order, so the panes
  // leave their parent before it goes; the other way round the parent would delete children that
  // are members and not on the heap.
  QWidget host;
  ActiveAlertsPane active;
  AlertsHistoryPane history;
  QList<Alert> activeList, historyList, dismissed;
  int activeRequests = 0;
};

// Gives each test its own simulated machine, built from the default description, and a valid
// support address.
class AlertPages : public testing::Test {
 protected:
  testing_support::TestMachine machine_{sim::Machine::DefaultDescription()};

  void SetUp() override {
    // Set again for every test, since the property belongs to the application and one test below
    // changes it.
    qApp->setProperty(AppProperty::SUPPORT_URL, QStringLiteral("https://support.vedrix.example/ssd"));
  }
  // Times follow the machine's regional settings (en-US), not the test process's locale.
  static QString regionalTime(const QDateTime& t) { return QLocale(QStringLiteral("en_US")).toString(t, QLocale::ShortFormat); }
};

// A user whose regional settings are German, Japanese or Russian reads the times in that
// format on both panes, whatever the program's language and the process's locale.
TEST_F(AlertPages, TimesFollowTheUsersRegionalSettings) {
  // The same locale is written in two ways: with a hyphen for the simulated Windows setting and
  // with an underscore for QLocale.
  const struct {
    const char* windowsName;
    const char* qtName;
  } cases[] = {{"de-DE", "de_DE"}, {"ja-JP", "ja_JP"}, {"ru-RU", "ru_RU"}};
  const QDateTime raised = kNine.addSecs(3600), cleared = kNine.addSecs(5400);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windowsName);
    // The setting is changed before the page is built, so the panes find it however early they
    // read it.
    machine_.machine().Modify([&](sim::Json& m) { m["host"]["locale"]["user"]["name"] = c.windowsName; });
    AlertsPage page;
    page.activeList = {alertAt(Alert::TemperatureHigh, raised)};
    page.historyList = {ended(alertAt(Alert::TemperatureHigh, raised), cleared)};
    page.show();
    page.load();
    page.active.updateAlerts();
    page.history.updateAlerts();
    const QLocale regional{QString::fromLatin1(c.qtName)};
    const QString time = regional.toString(raised, QLocale::ShortFormat);
    // If the region wrote this time as en-US does, the comparisons below could not tell which
    // format was used.
    ASSERT_NE(time, regionalTime(raised));
    EXPECT_EQ(cell(page.activeTable(), 0, 0), time);
    // A history cell holds the raise time, a hyphen, a line break and the end time.
    EXPECT_EQ(cell(page.historyTable(), 0, 0), time + "-\n" + regional.toString(cleared, QLocale::ShortFormat));
  }
}

TEST_F(AlertPages, ActiveAlertsAreListedNewestFirstAndTheTableFitsAtMostThreeRows) {
  AlertsPage page;
  page.show();
  page.load();
  QTableWidget* table = page.activeTable();
  EXPECT_EQ(page.active.objectName(), QStringLiteral("qel__trestan__ActiveAlertsPane"));
  EXPECT_EQ(page.active.header()->title(), QStringLiteral("Alerts"));

  // No alert: one row that says so, no button, no link.
  EXPECT_EQ(headerLabels(table), QStringList({"Time", "Type", "Alert", "Action"}));
  // The placeholder is an ordinary row, so a count of 1 does not mean one alert; the text has to
  // be looked at too.
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(cell(table, 0, 2), QStringLiteral("No active alerts"));
  EXPECT_EQ(table->cellWidget(0, 3), nullptr);
  EXPECT_TRUE(page.supportLabel()->isHidden());
  EXPECT_EQ(table->height(), heightForRows(table, 1));

  // A newer alert of another category stands above an older critical one; no raise time last.
  page.activeList = {alertAt(Alert::TemperatureHigh, kNine.addSecs(3600), false), alertAt(Alert::LifeEnd, kNine),
                     alertAt(Alert::ReadOnly, QDateTime()), alertAt(Alert::SpareLow, kNine.addSecs(7200))};
  page.active.updateAlerts();
  // The list was given as 10:00, 9:00, no time and 11:00. The rows come out as 11:00, 10:00, 9:00
  // and no time, although the alert from 9:00 is the only one built with 1 as its last argument.
  ASSERT_EQ(table->rowCount(), 4);
  EXPECT_EQ(cell(table, 0, 2), QStringLiteral("Available spare blocks is critical"));
  EXPECT_EQ(cell(table, 1, 2), QStringLiteral("Drive temperature is high"));
  EXPECT_EQ(cell(table, 1, 1), QStringLiteral("Temperature"));
  EXPECT_EQ(cell(table, 1, 0), regionalTime(kNine.addSecs(3600)));
  // Guards the line above: the text must not be the one that the C locale gives.
  EXPECT_NE(cell(table, 1, 0), QLocale::c().toString(kNine.addSecs(3600), QLocale::ShortFormat));
  EXPECT_EQ(cell(table, 2, 2), QStringLiteral("Drive at end of life"));
  EXPECT_EQ(cell(table, 3, 2), QStringLiteral("Drive is read only"));
  // Four rows are in the table but only three fit in its height; the rest has to be scrolled to.
  EXPECT_EQ(table->height(), heightForRows(table, 3));
  EXPECT_EQ(page.active.findChild<QLabel*>("activeAlertslabel")->text(),
            QStringLiteral("These alerts are currently raised against this SSD."));

  // The temperature alert cannot be dismissed: its Action cell shows nothing.
  ASSERT_NE(dismissButton(table, 1, 3), nullptr);
  // The button exists in every alert row and is merely hidden. isHidden() asks for the button's
  // own state and does not depend on whether its parents are shown.
  EXPECT_TRUE(dismissButton(table, 1, 3)->isHidden());
  EXPECT_FALSE(dismissButton(table, 0, 3)->isHidden());

  // Two alerts: exactly two rows high.
  page.activeList.resize(2);
  page.active.updateAlerts();
  EXPECT_EQ(table->height(), heightForRows(table, 2));

  // The link goes to the https support address.
  EXPECT_FALSE(page.supportLabel()->isHidden());
  EXPECT_TRUE(page.supportLabel()->text().contains("href=\"https://support.vedrix.example/ssd\""));
  EXPECT_TRUE(page.supportLabel()->text().contains("Contact VEDRIX Customer Support"));
}

TEST_F(AlertPages, DismissAsksForTheAlertOfItsRowUntilTheRefresh) {
  AlertsPage page;
  page.show();
  page.load();
  page.activeList = {alertAt(Alert::LifeLow, kNine), alertAt(Alert::ReadOnly, kNine.addSecs(60))};
  page.active.updateAlerts();
  // ReadOnly was raised a minute later and takes row 0, so row 1 holds LifeLow, the first entry of
  // the list. Had the row number been used as an index into the unsorted list, the wrong alert
  // would be asked for.
  QPushButton* second = dismissButton(page.activeTable(), 1, 3);
  ASSERT_NE(second, nullptr);
  QTest::mouseClick(second, Qt::LeftButton);
  // The button is not locked after a press, so a second press asks again, which gives the two
  // entries checked below.
  EXPECT_TRUE(second->isEnabled());
  QTest::mouseClick(second, Qt::LeftButton);
  ASSERT_EQ(page.dismissed.size(), 2);
  EXPECT_EQ(page.dismissed.front().alertId(), Alert::LifeLow);
  EXPECT_EQ(page.dismissed.back().alertId(), Alert::LifeLow);
  // The row stays until the core reports the dismissal.
  EXPECT_EQ(page.activeTable()->rowCount(), 2);
  page.activeList.removeLast();
  page.active.updateAlerts();
  EXPECT_EQ(page.activeTable()->rowCount(), 1);
}

// A screen reader reads a table's cells, not the buttons placed over them: both tables have
// names, and the cell under each Dismiss says so (the first with its key).
TEST_F(AlertPages, AScreenReaderHearsTheTablesNamesAndEachDismiss) {
  AlertsPage page;
  page.show();
  page.load();
  page.activeList = {alertAt(Alert::LifeLow, kNine), alertAt(Alert::ReadOnly, kNine.addSecs(60))};
  page.active.updateAlerts();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(page.activeTable())->text(QAccessible::Name), "Active alerts");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(page.historyTable())->text(QAccessible::Name), "Alert history");
  // The cells are reached through the table's accessible interface, the way a screen reader does,
  // and not through the widgets.
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(page.activeTable())->tableInterface();
  ASSERT_NE(cells, nullptr);
  for (int row = 0; row < 2; ++row) {
    QAccessibleInterface* action = cells->cellAt(row, 3);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(QAccessible::Name), "Dismiss") << row;
    // Only one button can own Alt+D, so row 0 names the key and the other rows have an empty
    // description. NativeText spells the key as the platform does.
    EXPECT_EQ(action->text(QAccessible::Description), row == 0 ? QKeySequence(Qt::ALT | Qt::Key_D).toString(QKeySequence::NativeText) : QString())
        << row;
  }
}

TEST_F(AlertPages, TheSupportLinkIsShownOnlyForAnHttpsAddress) {
  struct Case {
    const char* address;
    bool shown;
  };
  const Case cases[] = {
      {"https://support.vedrix.example/ssd", true},
      {"http://support.vedrix.example/ssd", false},
      {"javascript:alert(1)", false},
      {"file:///C:/Windows/System32/calc.exe", false},
      {"https://x.example/\"><img src=x>", false},  // not a valid address
      {"https://x.example/help?a=1&b=2", true},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The address is changed before the page is built and filled, so each case starts with a new
    // pane.
    qApp->setProperty(AppProperty::SUPPORT_URL, QString::fromUtf8(c.address));
    AlertsPage page;
    page.show();
    page.load();
    page.activeList = {alertAt(Alert::LifeLow, kNine)};
    page.active.updateAlerts();
    EXPECT_EQ(!page.supportLabel()->isHidden(), c.shown);
    if (c.shown) {
      EXPECT_FALSE(page.supportLabel()->text().contains("<img"));
      // Exactly one link: an address containing markup must not be able to add another.
      EXPECT_EQ(page.supportLabel()->text().count("<a "), 1);
      // In the markup an ampersand has to be written as &amp;, so the raw sequence from the
      // address may not appear.
      EXPECT_FALSE(page.supportLabel()->text().contains("&b="));  // escaped in the markup
    }
  }
}

// Two conditions must hold before a selection asks for alerts: the alerts are loaded and the pane
// is visible. The two pages reach that state in opposite orders.
TEST_F(AlertPages, NothingIsAskedBeforeTheAlertsAreLoadedOrWhileHidden) {
  AlertsPage page;
  // Neither loaded nor visible, so selecting a drive asks nothing.
  page.active.deviceSelected(Device(), QString());
  page.active.alertsLoaded();  // hidden: nothing asked
  EXPECT_EQ(page.activeRequests, 0);
  page.show();  // shown after the load: asks
  // The load that happened while the pane was hidden is remembered, and showing the pane makes up
  // for the request.
  EXPECT_EQ(page.activeRequests, 1);

  // A second page for the other order, shown first and loaded later.
  AlertsPage early;
  early.show();
  early.active.deviceSelected(Device(), QString());
  EXPECT_EQ(early.activeRequests, 0);
  early.active.updateAlerts();  // visible but not yet loaded: asks and shows what there is
  EXPECT_EQ(early.activeRequests, 1);
  early.active.alertsLoaded();
  // The request made by the update does not replace the one that follows the load, so the count
  // goes up again.
  EXPECT_EQ(early.activeRequests, 2);
}

TEST_F(AlertPages, HistoryShowsRaiseAndEndAndTheTypesEndingWithinTheSharedRowBudget) {
  // History is filled from the list held by the page, and the active list stays empty until the
  // second half of the test.
  AlertsPage page;
  page.show();
  page.load();
  QTableWidget* table = page.historyTable();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(cell(table, 0, 2), QStringLiteral("No previous alerts"));
  EXPECT_EQ(table->height(), heightForRows(table, 1));

  const QDateTime ten = kNine.addSecs(3600);
  // The Action column gives the way each type ends, whatever ended this alert: "Changed"
  // for a high temperature (also one that ended as the drive cooled), "Cooled" for a
  // critical one, "Dismissed" for the rest.
  page.historyList = {ended(alertAt(Alert::TemperatureHigh, kNine, false), ten),
                      ended(alertAt(Alert::TemperatureCritical, ten, false), ten.addSecs(600)),
                      ended(alertAt(Alert::TemperatureHigh, ten.addSecs(1200), false), ten.addSecs(1800)),
                      ended(alertAt(Alert::LifeLow, kNine.addSecs(-60)), ten.addSecs(2400))};
  page.history.updateAlerts();
  // The rows are sorted by raise time, not by end time. LifeLow was raised at 8:59 and ended at
  // 10:40, later than the others, yet it stands last; the alert raised at 10:20 stands first.
  ASSERT_EQ(table->rowCount(), 4);
  EXPECT_EQ(headerLabels(table), QStringList({"Time", "Type", "Alert", "Action"}));
  const auto time = [](const QDateTime& t) { return regionalTime(t); };
  EXPECT_EQ(cell(table, 0, 0), time(ten.addSecs(1200)) + "-\n" + time(ten.addSecs(1800)));
  EXPECT_EQ(cell(table, 0, 2), QStringLiteral("Drive temperature is high"));
  EXPECT_EQ(cell(table, 0, 3), QStringLiteral("Changed"));
  EXPECT_EQ(cell(table, 1, 2), QStringLiteral("Drive temperature is critical"));
  EXPECT_EQ(cell(table, 1, 3), QStringLiteral("Cooled"));
  EXPECT_EQ(cell(table, 2, 2), QStringLiteral("Drive temperature is high"));
  EXPECT_EQ(cell(table, 2, 3), QStringLiteral("Changed"));
  EXPECT_EQ(cell(table, 3, 3), QStringLiteral("Dismissed"));
  EXPECT_EQ(page.history.findChild<QLabel*>("historyAlertsLabel")->text(),
            QStringLiteral("These alerts have been previously raised against this SSD."));

  // Ten ended alerts: seven rows high with no active alert, five with two, four with four.
  page.historyList.clear();
  // More entries than any of the heights below, so it is the shared budget that limits the table
  // and not the length of the list.
  for (int i = 0; i < 10; ++i) page.historyList.append(ended(alertAt(Alert::LifeLow, kNine.addSecs(i)), ten));
  struct Budget {
    int active;
    int rows;
  };
  // The expected height is 7 rows less the active alerts, of which at most 3 count: 7 - 0 = 7, 7 -
  // 2 = 5 and 7 - 3 = 4. Four and six active alerts still leave 4, because the active table never
  // grows beyond three rows.
  for (const Budget b : {Budget{0, 7}, Budget{2, 5}, Budget{3, 4}, Budget{4, 4}, Budget{6, 4}}) {
    SCOPED_TRACE(b.active);
    page.activeList.clear();
    for (int i = 0; i < b.active; ++i) page.activeList.append(alertAt(Alert::ReadOnly, kNine.addSecs(i)));
    page.active.updateAlerts();  // the active pane asks first, as the window connects them
    page.history.updateAlerts();
    EXPECT_EQ(table->height(), heightForRows(table, b.rows));
  }
}

TEST_F(AlertPages, AnswersToAHiddenHistoryAreDroppedAndAskedForAgainWhenShown) {
  AlertsPage page;
  // Loaded but never shown up to here, so the answer passed in below meets a hidden pane.
  page.load();
  page.historyList = {ended(alertAt(Alert::LifeLow, kNine), kNine.addSecs(60))};
  page.history.historicalAlertsByDevice(page.historyList);
  // No columns at all: the answer was dropped before the table was set up, not stored in an
  // invisible table.
  EXPECT_EQ(page.historyTable()->columnCount(), 0);
  page.show();
  EXPECT_EQ(page.historyTable()->rowCount(), 1);
  EXPECT_EQ(cell(page.historyTable(), 0, 2), QStringLiteral("Drive approaching end of life"));
}

TEST_F(AlertPages, AllDrivesModeAddsTheDriveColumnToBothTables) {
  AlertsPage page;
  // The constructor of the page answers only the requests for one drive, so the two requests for
  // all drives are answered here.
  QObject::connect(&page.active, &ActiveAlertsPane::getActiveAlertsForAllDevices, &page.active,
                   [&] { page.active.activeAlertsForAllDevices({alertAt(Alert::LifeLow, kNine, true, "S2")}); });
  QObject::connect(&page.history, &AlertsHistoryPane::getHistoricalAlertsForAllDevices, &page.history,
                   [&] { page.history.historicalAlertsForAllDevices({}); });
  QSignalSpy viewing(&page.active, &ActiveAlertsPane::onViewingAllAlerts);
  page.show();
  page.load();
  page.active.onAllDrivesSelected();
  page.history.onAllDrivesSelected();
  EXPECT_EQ(headerLabels(page.activeTable()), QStringList({"Drive", "Time", "Type", "Alert", "Action"}));
  // The added column holds the model and the serial number on two lines, and the other columns
  // move one place to the right.
  EXPECT_EQ(cell(page.activeTable(), 0, 0), QStringLiteral("BRENMOR-GH655\nS2"));
  // The placeholder moves with them: column 3 here, where the view of one drive has it in column
  // 2.
  EXPECT_EQ(cell(page.historyTable(), 0, 3), QStringLiteral("No previous alerts"));
  // Must stop the test when it fails, since last() needs a list that is not empty.
  ASSERT_FALSE(viewing.isEmpty());
  EXPECT_TRUE(viewing.last().at(0).toBool());
}

TEST_F(AlertPages, SummaryBoxListsTheAlertsInStoreOrderWithOneDismissEach) {
  AlertsSummaryPane box;
  QList<Alert> alerts;
  int requests = 0;
  QList<Alert> dismissed;
  // Answers at once, like the page above, from a list that the test changes between the steps.
  QObject::connect(&box, &AlertsSummaryPane::getActiveAlertsByDevice, &box, [&](Device) {
    ++requests;
    box.deviceActiveAlerts(alerts);
  });
  QObject::connect(&box, &AlertsSummaryPane::dismissAlert, &box, [&](Alert a) { dismissed.append(a); });
  auto* table = box.findChild<QTableWidget*>("alertsSummuryTable");
  auto* label = box.findChild<QLabel*>("progressLabel");
  box.setDevice(Device(), QString());
  box.show();
  EXPECT_EQ(label->text(), QStringLiteral("Loading alerts ....."));
  // The box is visible and has a drive, but nothing is asked until the alerts are loaded.
  EXPECT_EQ(requests, 0);
  box.alertsLoaded();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(label->text(), QStringLiteral("There are no alerts"));
  // With no alerts the box hides its table and uses the label, unlike the two tables of the page,
  // which show a placeholder row.
  EXPECT_TRUE(table->isHidden());

  alerts = {alertAt(Alert::LifeLow, kNine), alertAt(Alert::TemperatureHigh, kNine.addSecs(60), false)};
  box.updateAlerts();
  ASSERT_FALSE(table->isHidden());
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(cell(table, 0, 0), QStringLiteral("Drive approaching end of life"));  // not sorted
  // This table has only two columns, the alert in column 0 and its button in column 1.
  EXPECT_TRUE(dismissButton(table, 1, 1)->isHidden());
  // Dismiss asks for the alert of its row at every press; the row and its enabled button
  // stay until the core's answer rebuilds the box.
  QTest::mouseClick(dismissButton(table, 0, 1), Qt::LeftButton);
  EXPECT_TRUE(dismissButton(table, 0, 1)->isEnabled());
  QTest::mouseClick(dismissButton(table, 0, 1), Qt::LeftButton);
  ASSERT_EQ(dismissed.size(), 2);
  EXPECT_EQ(dismissed.front().alertId(), Alert::LifeLow);
  EXPECT_EQ(dismissed.back().alertId(), Alert::LifeLow);
  EXPECT_EQ(table->rowCount(), 2);
  // Removes LifeLow, the alert that was dismissed, as the core would before it reports the change.
  alerts.removeFirst();
  box.updateAlerts();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(cell(table, 0, 0), QStringLiteral("Drive temperature is high"));

  QSignalSpy toPassword(&box, &AlertsSummaryPane::switchToPasswordPane);
  // Turns the box from alerts to a notice about the password: the label and the button get new
  // texts, and a press sends the signal that leads to the password page.
  box.switchAlertsToPasswordSet();
  auto* button = box.findChild<QPushButton*>("pushButtonSetChange");
  EXPECT_EQ(button->text(), QStringLiteral("Create Password"));
  EXPECT_EQ(label->text(), QStringLiteral("Device has no password protection"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(toPassword.count(), 1);
  box.updateAlerts();  // a rebuild hides the password button again
  EXPECT_TRUE(button->isHidden());
}

TEST_F(AlertPages, ViewAlertsButtonCountsOnceLoaded) {
  ViewAlertsPane pane;
  // Counting the questions separately from the answer shows when the pane asks, not only what it
  // displays.
  int count = 0, asked = 0;
  QObject::connect(&pane, &ViewAlertsPane::getNumberOfActiveAlerts, &pane, [&] {
    ++asked;
    pane.numberOfActiveAlerts(count);
  });
  QSignalSpy view(&pane, &ViewAlertsPane::viewAllAlerts);
  auto* button = pane.findChild<QPushButton*>("pushButtonViewAlerts");
  pane.show();
  EXPECT_EQ(pane.buttonText(), QStringLiteral("Loading Alerts ..."));
  EXPECT_FALSE(pane.buttonEnabled());
  pane.updateAlerts();
  // The slot is called directly, so that the pane's own check is tested and not just the disabled
  // button.
  pane.slotButtonViewAllAlertsClicked();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(view.count(), 0);

  struct Case {
    int count;
    const char* text;
    bool enabled;
  };
  for (const Case c : {Case{0, "", false}, Case{1, "View Alerts ( 1 )", true}, Case{12, "View Alerts ( 12 )", true}}) {
    count = c.count;
    // Called once for each case: every load asks for the number again, so the button follows the
    // new count.
    pane.alertsLoaded();
    // With no alerts the text is empty and not "View Alerts ( 0 )".
    EXPECT_EQ(pane.buttonText(), QString::fromUtf8(c.text));
    EXPECT_EQ(pane.buttonEnabled(), c.enabled);
  }
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(view.count(), 1);
  // The loop has already asked several times, so only the change from here on is compared.
  const int before = asked;
  pane.onViewingAllAlerts(true);
  EXPECT_EQ(asked, before);
  count = 0;
  pane.onViewingAllAlerts(false);
  // Leaving the view of all alerts asks for the number again, and the answer of 0 disables the
  // button; entering the view asked nothing.
  EXPECT_EQ(asked, before + 1);
  EXPECT_FALSE(pane.buttonEnabled());
}

TEST_F(AlertPages, LockedDriveViewLeadsToTheOldestLockedDrive) {
  const MutableDevice a = testing_support::OpenDrive("SIMF0101");
  ASSERT_TRUE(a.data() != nullptr);
  // No drive is opened behind this object; it serves only to be told apart from the first one.
  const MutableDevice b(new DeviceImpl);  // another drive object: another unique id
  ViewLockedDrivePane pane;
  EXPECT_EQ(pane.objectName(), QStringLiteral("qel__trestan__ViewLockedDrivePane"));
  QSignalSpy focus(&pane, &ViewLockedDrivePane::changeFocusOfMainWindow);
  EXPECT_FALSE(pane.buttonEnabled());
  EXPECT_EQ(pane.buttonText(), QString());
  pane.on_pushButtonViewLockedDrive_clicked();  // nothing known: nothing asked
  EXPECT_EQ(focus.count(), 0);

  pane.lockedDeviceAdded(Device(a), true);
  pane.lockedDeviceAdded(Device(b), true);
  EXPECT_EQ(pane.buttonText(), QStringLiteral("View locked device"));
  // The first drive is unlocked again, so the second becomes the oldest one still locked and the
  // button must lead to it.
  pane.lockedDeviceAdded(Device(a), false);
  EXPECT_TRUE(pane.buttonEnabled());
  QTest::mouseClick(pane.findChild<QPushButton*>("pushButtonViewLockedDrive"), Qt::LeftButton);
  ASSERT_EQ(focus.count(), 1);
  // Compares the objects themselves, so another drive with equal values would not pass.
  EXPECT_EQ(focus.front().at(0).value<Device>().data(), Device(b).data());

  // Twice locked, once unlocked: both entries go.
  pane.lockedDeviceAdded(Device(b), true);
  pane.lockedDeviceAdded(Device(b), false);
  // If only one entry had been removed, the button would still lead to a drive that is no longer
  // locked.
  EXPECT_FALSE(pane.buttonEnabled());
  EXPECT_EQ(pane.buttonText(), QString());
  pane.lockedDeviceAdded(Device(a), false);  // not in the list, list empty: still blank
  EXPECT_FALSE(pane.buttonEnabled());
}

}  // namespace
}  // namespace qel::trestan
