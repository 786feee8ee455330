/*
 * Lists the ended alerts of one drive or of all drives in a table without buttons. A request goes
 * out as a signal when the selection or the store changes while the pane is visible, or when it is
 * shown, and the answer that fits m_viewingAllDrives rebuilds the table. The active alerts also
 * arrive here, but only their number is used, to decide how many history rows the table is made
 * high enough to show.
 */
#include "alerts/AlertsHistoryPane.h"

#include <QHeaderView>
#include <QTableWidgetItem>
#include <algorithm>

#include "alerts/AlertTables.h"
#include "ui_AlertsHistoryPane.h"

namespace qel::trestan {

namespace {
// Both tables of the Alerts page show at most seven alert rows together.
constexpr int kSharedRowBudget = 7;
// Rows the history may still use when the active alerts take their full share: 7 - 4 leaves three
// for them.
constexpr int kLeastHistoryRows = 4;
}  // namespace

AlertsHistoryPane::AlertsHistoryPane(QWidget* parent) : QWidget(parent), ui(new Ui_AlertsHistoryPane) {
  ui->setupUi(this);
  ui->tableWidgetAlertsHistory->setAccessibleName(tr("Alert history"));
}

AlertsHistoryPane::~AlertsHistoryPane() { delete ui; }

// Only asks; the table is rebuilt when historicalAlertsByDevice or historicalAlertsForAllDevices
// receives the list.
void AlertsHistoryPane::requestAlerts() {
  if (m_viewingAllDrives) emit getHistoricalAlertsForAllDevices();
  else emit getHistoricalAlertsBydevice(m_device);
}

void AlertsHistoryPane::deviceSelected(Device device, QString) {
  m_device = device;
  m_viewingAllDrives = false;
  // The count belongs to the drive selected before; kept, it would shrink the new drive's history
  // until its own active alerts arrive.
  m_activeAlerts.clear();
  if (m_storeLoaded && isVisible()) requestAlerts();
}

void AlertsHistoryPane::alertsLoaded() {
  m_storeLoaded = true;
  if (isVisible()) requestAlerts();
}

void AlertsHistoryPane::updateAlerts() {
  if (isVisible()) requestAlerts();
}

void AlertsHistoryPane::onAllDrivesSelected() {
  m_viewingAllDrives = true;
  if (isVisible()) requestAlerts();
}

void AlertsHistoryPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Catches up on whatever was skipped while the pane was hidden, since both requests and answers
  // are ignored then.
  if (m_storeLoaded) requestAlerts();
}

void AlertsHistoryPane::historicalAlertsByDevice(QList<Alert> deviceAlertsList) {
  // The answer must fit the current mode and find the pane visible. One that comes while it is
  // hidden can be dropped, because showEvent asks again.
  if (!m_viewingAllDrives && isVisible()) showAlerts(deviceAlertsList);
}

void AlertsHistoryPane::historicalAlertsForAllDevices(QList<Alert> allHistoricalAlertsList) {
  if (m_viewingAllDrives && isVisible()) showAlerts(allHistoricalAlertsList);
}

// Only stores the list and does not touch the table; the new count takes effect at the next
// showAlerts.
void AlertsHistoryPane::deviceActiveAlerts(QList<Alert> deviceAlertsList) { m_activeAlerts = deviceAlertsList; }

void AlertsHistoryPane::showAlerts(QList<Alert> alerts) {
  // Sorts the pane's own copy in the order defined by Alert.
  std::sort(alerts.begin(), alerts.end());
  ui->historyAlertsLabel->setText(m_viewingAllDrives
                                      ? tr("These alerts have been previously raised against all SSDs.")
                                      : tr("These alerts have been previously raised against this SSD."));
  ui->tableWidgetAlertsHistory->setAccessibleDescription(ui->historyAlertsLabel->text());
  QStringList labels;
  if (m_viewingAllDrives) labels << tr("Drive");
  labels << tr("Time") << tr("Type") << tr("Alert") << tr("Action");
  // Index of "Alert" in the labels above, which moves from 2 to 3 when the Drive column comes
  // first.
  const int alertColumn = m_viewingAllDrives ? 3 : 2;

  QTableWidget* table = ui->tableWidgetAlertsHistory;
  table->clear();
  // Removing every column first also removes the Stretch mode given to one of them in the last
  // rebuild, which could now be the wrong column.
  table->setColumnCount(0);
  table->setColumnCount(labels.size());
  table->setHorizontalHeaderLabels(labels);
  table->setRowCount(0);

  if (alerts.isEmpty()) {
    table->setRowCount(1);
    // This row survives because the loop below does not run for an empty list.
    table->setItem(0, alertColumn, new QTableWidgetItem(tr("No previous alerts")));
  }
  for (int row = 0; row < alerts.size(); ++row) addAlertRow(row, alerts.at(row));

  table->resizeColumnsToContents();
  table->horizontalHeader()->setSectionResizeMode(alertColumn, QHeaderView::Stretch);
  const int active = static_cast<int>(m_activeAlerts.size());
  // The history gets what the active alerts leave of seven, but at least four: 0 active give 7, 1
  // gives 6, 2 give 5, and 3 or more give 4.
  const int budget = active < kSharedRowBudget - kLeastHistoryRows ? kSharedRowBudget - active : kLeastHistoryRows;
  // The budget is an upper limit: two ended alerts with a budget of 6 still give a height of two
  // rows.
  const int shown = alerts.isEmpty() ? 1 : std::min<int>(alerts.size(), budget);
  alertTables::fixHeightForRows(table, shown);
}

// The Action column names the way an alert of the type ends, not what ended this one.
void AlertsHistoryPane::addAlertRow(int row, const Alert& alert) {
  QTableWidget* table = ui->tableWidgetAlertsHistory;
  // Also drops any rows past this one, so rows have to be added in order from 0.
  table->setRowCount(row + 1);
  int column = 0;
  if (m_viewingAllDrives)
    table->setItem(row, column++, new QTableWidgetItem(alert.model() + QLatin1Char('\n') + alert.serial()));
  // Raise and end time share one cell on two lines, with a dash closing the first.
  table->setItem(row, column++,
                 new QTableWidgetItem(alertTables::shortTime(alert.dateTime()) + QLatin1String("-\n") +
                                      alertTables::shortTime(alert.endDateTime())));
  table->setItem(row, column++, new QTableWidgetItem(AlertStringMapper::alertCategory(alert.alertId())));
  table->setItem(row, column++, new QTableWidgetItem(AlertStringMapper::alertDescription(alert.alertId())));
  table->setItem(row, column, new QTableWidgetItem(AlertStringMapper::clearReason(alert.alertId())));
}

}  // namespace qel::trestan
