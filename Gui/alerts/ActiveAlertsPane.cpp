/*
 * Shows the alerts raised against one drive or against all drives, and passes on the user's
 * dismissals. Requests leave as signals and answers come back through two slots, one for each
 * mode; both lead to showAlerts, which rebuilds the whole table. m_viewingAllDrives picks the
 * request, the answer that is accepted and the column layout. m_alerts keeps the list in row
 * order, so that a click on a row's button can be traced back to its alert.
 */
#include "alerts/ActiveAlertsPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidgetItem>
#include <algorithm>

#include "alerts/AlertTables.h"
#include "ui_ActiveAlertsPane.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {

namespace {
// Limits the height only: all alerts get a row, but the table is never made taller than three.
constexpr int kMostRowsShown = 3;
const char* const kLinkStyle = "color: rgb(26, 188, 239);";
}  // namespace

// The macro only marks the text for the translation tools under the HelpContent context; the
// constant itself holds the untranslated source text.
const char* const ActiveAlertsPane::kHelpText = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Alerts</h2><p>The SMART values of every drive are checked every minute while the window is shown, and "
    "every five minutes while the program runs in the notification area. A value that crosses its limit raises an "
    "alert against the drive.</p><p>Active alerts are listed newest first. Press Dismiss to move an alert to the "
    "history; temperature alerts end by themselves when the drive cools.</p>");

ActiveAlertsPane::ActiveAlertsPane(QWidget* parent) : QWidget(parent), ui(new Ui_ActiveAlertsPane) {
  ui->setupUi(this);
  ui->contactSupportLabel->hide();
  ui->widgetHWHActiveAlerts->setTitle(tr("Alerts"));
  ui->widgetHWHActiveAlerts->setTranslatedHelpText(kHelpText);
  ui->tableWidgetActiveAlerts->setAccessibleName(tr("Active alerts"));
}

ActiveAlertsPane::~ActiveAlertsPane() { delete ui; }

HeaderWithHelp* ActiveAlertsPane::header() const { return ui->widgetHWHActiveAlerts; }

// Changes nothing in the table: the old rows stay until the answer arrives in deviceActiveAlerts
// or activeAlertsForAllDevices.
void ActiveAlertsPane::requestAlerts() {
  if (m_viewingAllDrives) emit getActiveAlertsForAllDevices();
  else emit getActiveAlertsByDevice(m_device);
}

// The selection is stored even when no request goes out; showEvent then asks for this device when
// the pane appears.
void ActiveAlertsPane::deviceSelected(Device device, QString) {
  m_device = device;
  m_viewingAllDrives = false;
  if (m_storeLoaded && isVisible()) requestAlerts();
}

// The flag is set once and never cleared. A hidden pane leaves the request to showEvent.
void ActiveAlertsPane::alertsLoaded() {
  m_storeLoaded = true;
  if (isVisible()) requestAlerts();
}

void ActiveAlertsPane::updateAlerts() {
  if (isVisible()) requestAlerts();
}

void ActiveAlertsPane::onAllDrivesSelected() {
  m_viewingAllDrives = true;
  if (isVisible()) requestAlerts();
}

// Makes up for selections and updates that came while the pane was hidden, when no request was
// sent.
void ActiveAlertsPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_storeLoaded && isVisible()) requestAlerts();
}

// An answer for one drive that arrives after the switch to all drives is dropped, as its rows
// would not fit the wider layout. activeAlertsForAllDevices does the reverse.
void ActiveAlertsPane::deviceActiveAlerts(QList<Alert> deviceAlertsList) {
  if (!m_viewingAllDrives) showAlerts(deviceAlertsList);
}

void ActiveAlertsPane::activeAlertsForAllDevices(QList<Alert> allActiveAlerts) {
  if (m_viewingAllDrives) showAlerts(allActiveAlerts);
}

// The list comes by value, so sorting leaves the caller's list alone. The row order is the one
// Alert's less-than operator defines.
void ActiveAlertsPane::showAlerts(QList<Alert> alerts) {
  std::sort(alerts.begin(), alerts.end());
  QStringList labels;
  if (m_viewingAllDrives) {
    labels << tr("Drive");
    ui->activeAlertslabel->setText(tr("These alerts are currently raised against all SSDs."));
  } else {
    ui->activeAlertslabel->setText(tr("These alerts are currently raised against this SSD."));
  }
  ui->tableWidgetActiveAlerts->setAccessibleDescription(ui->activeAlertslabel->text());
  labels << tr("Time") << tr("Type") << tr("Alert") << tr("Action");
  // Must match the labels above: Time, Type, Alert puts the alert text in column 2, and a leading
  // Drive column moves it to 3.
  const int alertColumn = m_viewingAllDrives ? 3 : 2;
  emit onViewingAllAlerts(m_viewingAllDrives);

  QTableWidget* table = ui->tableWidgetActiveAlerts;
  table->clear();
  // Going through zero columns discards the old header sections with their resize modes. Otherwise
  // the Stretch set below on column 2 would remain there when the alert text moves to column 3.
  table->setColumnCount(0);
  table->setColumnCount(labels.size());
  table->setHorizontalHeaderLabels(labels);
  table->setRowCount(0);
  // Stored after sorting, so that row n of the table is m_alerts.at(n); onDismissButtonClicked
  // relies on this.
  m_alerts = alerts;

  if (alerts.isEmpty()) {
    ui->contactSupportLabel->hide();
    // The placeholder row has no entry in m_alerts and no button.
    table->setRowCount(1);
    table->setItem(0, alertColumn, new QTableWidgetItem(tr("No active alerts")));
  } else {
    alertTables::showSupportLink(ui->contactSupportLabel, QLatin1String(kLinkStyle),
                                 tr("Contact VEDRIX Customer Support"));
  }
  for (int row = 0; row < alerts.size(); ++row) addAlertRow(row, alerts.at(row));
  // Needs all rows in place, because it looks for the first usable button from the top.
  alertTables::giveDismissShortcut(ui->tableWidgetActiveAlerts);

  table->resizeColumnsToContents();
  // Set after the columns are fitted to their contents, so that the alert text takes the width the
  // others leave.
  table->horizontalHeader()->setSectionResizeMode(alertColumn, QHeaderView::Stretch);
  table->setCurrentItem(nullptr);  // nothing is marked: the table is read, not worked in
  // No alerts give 1 row for the placeholder, two alerts give 2, and five give 3.
  const int shown = alerts.isEmpty() ? 1 : std::min<int>(alerts.size(), kMostRowsShown);
  alertTables::fixHeightForRows(table, shown);
}

// Rows must be added in ascending order from 0: setting the row count to row + 1 would cut off any
// rows below. The table takes ownership of the items and of the cell widget.
void ActiveAlertsPane::addAlertRow(int row, const Alert& alert) {
  auto* cell = new QWidget;
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setAlignment(Qt::AlignCenter);
  auto* button = new QPushButton(tr("Dismiss"), cell);
  button->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(button);
  connect(button, &QPushButton::clicked, this, &ActiveAlertsPane::onDismissButtonClicked);

  QTableWidget* table = ui->tableWidgetActiveAlerts;
  table->setRowCount(row + 1);
  // Counts up as cells are filled, so the button lands in column 3 for one drive and in column 4
  // when the Drive column comes first.
  int column = 0;
  if (m_viewingAllDrives)
    table->setItem(row, column++, new QTableWidgetItem(alert.model() + QLatin1Char('\n') + alert.serial()));
  table->setItem(row, column++, new QTableWidgetItem(alertTables::shortTime(alert.dateTime())));
  table->setItem(row, column++, new QTableWidgetItem(AlertStringMapper::alertCategory(alert.alertId())));
  table->setItem(row, column++, new QTableWidgetItem(AlertStringMapper::alertDescription(alert.alertId())));
  table->setCellWidget(row, column, cell);
  // The disabled, hidden button stays in its cell, where giveDismissShortcut passes over it; the
  // cell gets no item to announce an action.
  if (!alert.isDismissable()) {
    button->setEnabled(false);
    button->hide();
    return;
  }
  // A screen reader reads the table's cells, not the widgets placed over them: the cell
  // under the button says what it does.
  auto* action = new QTableWidgetItem;
  action->setData(Qt::AccessibleTextRole, button->text());
  table->setItem(row, column, action);
}

void ActiveAlertsPane::onDismissButtonClicked() {
  // Works only when called through a button's clicked signal, as sender returns null otherwise.
  auto* button = qobject_cast<QPushButton*>(sender());
  if (button == nullptr || !button->isEnabled()) return;
  QTableWidget* table = ui->tableWidgetActiveAlerts;
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      // The table holds the wrapper widget, not the button, so the button's parent is what
      // identifies the row.
      if (table->cellWidget(row, column) != button->parentWidget()) continue;
      if (row >= m_alerts.size()) return;
      // The row and its button stay until the core reports the dismissal and the table is
      // rebuilt; the store dismisses an alert once, however often it is asked.
      emit dismissAlert(m_alerts.at(row));
      return;
    }
  }
}

}  // namespace qel::trestan
