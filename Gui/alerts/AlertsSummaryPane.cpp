/*
 * Shows a small box that holds either the active alerts of an internal drive or, for other kinds
 * of drive, a hint about password protection. setDevice chooses between the two through
 * m_passwordMode, which then blocks alert requests and answers alike. In alert mode the pane asks
 * by signal, and each answer rebuilds the table and m_alerts together, so that a Dismiss click can
 * be matched to its alert by row. The password texts are set from outside through the two
 * switchAlertsToPassword methods.
 */
#include "alerts/AlertsSummaryPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidgetItem>

#include "alerts/AlertTables.h"
#include "drive/DriveKind.h"
#include "ui_AlertsSummaryPane.h"

namespace qel::trestan {

namespace {
// Width in pixels; the height is worked out from the rows in addAlertRow.
constexpr int kTableWidth = 300;
const char* const kLinkStyle = "color: rgb(55, 181, 232);";
}  // namespace

AlertsSummaryPane::AlertsSummaryPane(QWidget* parent) : QWidget(parent), ui(new Ui_AlertsSummaryPane) {
  ui->setupUi(this);
  // Table, button and link start hidden, since neither the kind of drive nor its alerts are known
  // yet.
  ui->alertsSummuryTable->hide();
  ui->pushButtonSetChange->hide();
  ui->contactSupportLabel->hide();
}

AlertsSummaryPane::~AlertsSummaryPane() { delete ui; }

void AlertsSummaryPane::setDevice(Device device, QString) {
  m_device = device;
  // Any kind other than Internal ends here without a request, and the alert widgets are hidden so
  // that the previous drive's alerts do not remain on view.
  if (driveKindOf(device) != DriveKind::Internal) {
    m_passwordMode = true;
    ui->progressLabel->hide();
    ui->alertsSummuryTable->hide();
    ui->contactSupportLabel->hide();
    return;
  }
  m_passwordMode = false;
  // If the pane is hidden or the store not loaded, the request is left to showEvent or
  // alertsLoaded.
  if (isVisible() && m_storeLoaded) emit getActiveAlertsByDevice(m_device);
}

void AlertsSummaryPane::alertsLoaded() {
  m_storeLoaded = true;
  if (isVisible() && !m_passwordMode) emit getActiveAlertsByDevice(m_device);
}

void AlertsSummaryPane::updateAlerts() {
  if (isVisible() && !m_passwordMode) emit getActiveAlertsByDevice(m_device);
}

void AlertsSummaryPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Nothing is asked for in password mode, and the loading text must not overwrite the hint.
  if (m_passwordMode) return;
  if (m_storeLoaded) emit getActiveAlertsByDevice(m_device);
  else ui->progressLabel->setText(tr("Loading alerts ....."));
}

void AlertsSummaryPane::deviceActiveAlerts(QList<Alert> deviceAlertsList) {
  // Drops an answer to a request made before the user moved to a drive in password mode.
  if (!m_passwordMode) showAlerts(deviceAlertsList);
}

// Rows keep the order in which the list arrives, with no sorting here. m_alerts takes the same
// order, which onDismissButtonClicked depends on.
void AlertsSummaryPane::showAlerts(const QList<Alert>& alerts) {
  QTableWidget* table = ui->alertsSummuryTable;
  table->clear();
  table->setColumnCount(2);
  table->setHorizontalHeaderLabels({tr("    Alert Detail   "), tr("    Action  ")});
  table->setRowCount(0);
  m_alerts = alerts;
  if (!alerts.isEmpty()) {
    table->show();
    ui->progressLabel->hide();
    for (int row = 0; row < alerts.size(); ++row) addAlertRow(row, alerts.at(row));
    // Runs after the loop because only the first button that can be used gets the key.
    alertTables::giveDismissShortcut(ui->alertsSummuryTable);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    alertTables::showSupportLink(ui->contactSupportLabel, QLatin1String(kLinkStyle),
                                 tr("Contact VEDRIX Customer Support"));
  } else {
    ui->progressLabel->setText(tr("There are no alerts"));
    ui->progressLabel->show();
    table->hide();
    ui->contactSupportLabel->hide();
  }
  // The button belongs to the password hint; hiding it here clears it away after a change from
  // password mode to an internal drive.
  ui->pushButtonSetChange->hide();
}

// Call with row rising from 0, since the row count is set to row + 1. The table owns the item and
// the cell widget once they are set.
void AlertsSummaryPane::addAlertRow(int row, const Alert& alert) {
  auto* cell = new QWidget;
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setAlignment(Qt::AlignCenter);
  auto* button = new QPushButton(tr("Dismiss"), cell);
  button->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(button);
  connect(button, &QPushButton::clicked, this, &AlertsSummaryPane::onDismissButtonClicked);

  QTableWidget* table = ui->alertsSummuryTable;
  table->setRowCount(row + 1);
  table->setItem(row, 0, new QTableWidgetItem(AlertStringMapper::alertDescription(alert.alertId())));
  table->setCellWidget(row, 1, cell);
  // The button is kept but disabled and hidden, so neither a click nor the shortcut can reach it.
  if (!alert.isDismissable()) {
    button->setEnabled(false);
    button->hide();
  }
  // Recalculated from the header and all rows so far each time a row is added, with no upper
  // limit: a header of 24 and two rows of 30 give 84.
  int height = table->horizontalHeader()->isHidden() ? 0 : table->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  table->setFixedSize(kTableWidth, height);
}

void AlertsSummaryPane::onDismissButtonClicked() {
  auto* button = qobject_cast<QPushButton*>(sender());
  // sender is null unless a signal led here, so a direct call does nothing.
  if (button == nullptr || !button->isEnabled()) return;
  QTableWidget* table = ui->alertsSummuryTable;
  for (int row = 0; row < table->rowCount(); ++row) {
    // Buttons sit only in column 1, inside a wrapper widget, so the wrapper is what gets compared.
    // The size check keeps the index within m_alerts.
    if (table->cellWidget(row, 1) != button->parentWidget() || row >= m_alerts.size()) continue;
    // As on the Alerts page, the row and its button stay until the core reports the
    // dismissal and the box is rebuilt; the store dismisses an alert once.
    emit dismissAlert(m_alerts.at(row));
    return;
  }
}

// Shared by both password states, which differ only in their texts. The button stays visible until
// the next showAlerts hides it.
void AlertsSummaryPane::showPasswordHint(const QString& buttonText, const QString& labelText) {
  ui->pushButtonSetChange->setText(buttonText);
  ui->progressLabel->setText(labelText);
  ui->pushButtonSetChange->show();
}

void AlertsSummaryPane::switchAlertsToPasswordSet() {
  showPasswordHint(tr("Create Password"), tr("Device has no password protection"));
}

void AlertsSummaryPane::switchAlertsToPasswordChange() {
  showPasswordHint(tr("Manage Password"), tr("Device is password protected"));
}

// The name follows Qt's pattern of "on", object name and signal name, by which setupUi connects
// slots; renaming the button or this method would break the connection without a compile error.
void AlertsSummaryPane::on_pushButtonSetChange_clicked() { emit switchToPasswordPane(); }

}  // namespace qel::trestan
