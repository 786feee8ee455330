/*
 * Turns a count of active alerts into the text and state of one button, and a press into a request
 * for the full list. The pane keeps no alerts itself: it sends getNumberOfActiveAlerts, and the
 * answer comes back through numberOfActiveAlerts. alertsLoaded sets m_loaded, which lets presses
 * and later updates through.
 */
#include "alerts/ViewAlertsPane.h"

#include "ui_ViewAlertsPane.h"

namespace qel::trestan {

ViewAlertsPane::ViewAlertsPane(QWidget* parent) : QWidget(parent), ui(new Ui_ViewAlertsPane) {
  ui->setupUi(this);
  ui->pushButtonViewAlerts->setEnabled(false);
  connect(ui->pushButtonViewAlerts, &QPushButton::released, this, &ViewAlertsPane::slotButtonViewAllAlertsClicked);
}

ViewAlertsPane::~ViewAlertsPane() { delete ui; }

QString ViewAlertsPane::buttonText() const { return ui->pushButtonViewAlerts->text(); }
bool ViewAlertsPane::buttonEnabled() const { return ui->pushButtonViewAlerts->isEnabled(); }

void ViewAlertsPane::numberOfActiveAlerts(int numberOfActiveAlerts) {
  // A count of 3 reads "View Alerts ( 3 )"; zero also clears the caption, so no old count or
  // loading text stays behind.
  if (numberOfActiveAlerts != 0) {
    ui->pushButtonViewAlerts->setText(tr("View Alerts ( ") + QString::number(numberOfActiveAlerts) + QLatin1String(" )"));
    ui->pushButtonViewAlerts->setEnabled(true);
  } else {
    ui->pushButtonViewAlerts->setText(QString());
    ui->pushButtonViewAlerts->setEnabled(false);
  }
}

void ViewAlertsPane::alertsLoaded() {
  m_loaded = true;
  emit getNumberOfActiveAlerts();
}

void ViewAlertsPane::updateAlerts() {
  if (m_loaded) emit getNumberOfActiveAlerts();
}

void ViewAlertsPane::onViewingAllAlerts(bool isViewing) {
  // Only the end of the full view matters here. The button is enabled at once, and a returned
  // count of zero disables it again.
  if (isViewing) return;
  ui->pushButtonViewAlerts->setEnabled(true);
  emit getNumberOfActiveAlerts();
}

void ViewAlertsPane::slotButtonViewAllAlertsClicked() {
  if (m_loaded) emit viewAllAlerts();
}

void ViewAlertsPane::deviceSelected(Device, QString) {}

void ViewAlertsPane::onAllDrivesSelected() {}

void ViewAlertsPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_loaded) emit getNumberOfActiveAlerts();
  else ui->pushButtonViewAlerts->setText(tr("Loading Alerts ..."));
}

}  // namespace qel::trestan
