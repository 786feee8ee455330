// The alert pages: a drive's Alerts page with active and ended alerts and without any, the
// alerts summary box with alerts and with its password hint, and the view-alerts and
// locked-drive strips.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "ScreenRegistry.h"
#include "alerts/ActiveAlertsPane.h"
#include "alerts/AlertsHistoryPane.h"
#include "alerts/AlertsSummaryPane.h"
#include "alerts/ViewAlertsPane.h"
#include "app/ApplicationProperties.h"
#include "device/DeviceImpl.h"
#include "drive/ViewLockedDrivePane.h"
#include "support/DriveOnMachine.h"

using namespace qel::trestan;

namespace {

const char* const kPortableNvme = "FB8000000004";  // nvme-usb
// Taken once at start-up, so the alerts of one run keep fixed distances from each other while
// their dates follow the day of the run.
const QDateTime kRaised = QDateTime::currentDateTime().addDays(-1);

// Minutes count from kRaised: 300 gives an alert five hours after it, about 19 hours before the
// program started. Negative values lie further back.
Alert alert(int type, int minutes, bool dismissable = true) {
  const QDateTime when = kRaised.addSecs(60 * minutes);
  return Alert(type, 1, when, "BRENMOR-GH655", "SIMF0101", when, dismissable, type == Alert::LifeEnd ? 1 : 0);
}

// The end is counted from the alert's own start, not from kRaised: -600 with 25 begins ten hours
// before kRaised and ends at minute -575.
Alert ended(int type, int minutes, int lastedMinutes, bool dismissable = true) {
  Alert a = alert(type, minutes, dismissable);
  a.setEndDateTime(a.dateTime().addSecs(60 * lastedMinutes));
  return a;
}

// Newest first, at 300, 120 and 30 minutes. The temperature alert is the one that can't be
// dismissed, so both kinds appear in the list.
QList<Alert> someActive() {
  return {alert(Alert::TemperatureHigh, 300, false), alert(Alert::LifeLow, 120), alert(Alert::UnsafePowerLoss, 30)};
}

// Each of these ends before the next newer one begins, at minutes -575, -1100 and -1940, and all
// end before the first active alert starts at minute 30.
QList<Alert> someEnded() {
  return {ended(Alert::TemperatureCritical, -600, 25, false), ended(Alert::SpareLow, -1400, 300),
          ended(Alert::ReadOnly, -2000, 60)};
}

// The Alerts page of a drive, its requests answered from the lists as the core answers them.
std::unique_ptr<QWidget> alertsPage(QList<Alert> active, QList<Alert> history) {
  qApp->setProperty(AppProperty::SUPPORT_URL, QString::fromLatin1(kSupportUrl));
  auto page = std::make_unique<QWidget>();
  page->setObjectName(QStringLiteral("alertsPage"));
  // The selector names this one widget, so the white background isn't handed down to the panes
  // inside it.
  page->setStyleSheet(QStringLiteral("#alertsPage { background: white; }"));
  page->resize(760, 440);
  auto* layout = new QVBoxLayout(page.get());
  layout->setContentsMargins(20, 0, 20, 0);
  auto* activePane = new ActiveAlertsPane(page.get());
  auto* historyPane = new AlertsHistoryPane(page.get());
  layout->addWidget(activePane, 0, Qt::AlignTop);
  layout->addWidget(historyPane, 0, Qt::AlignTop);
  // Takes up the spare height, which keeps both panes together at the top.
  layout->addStretch();
  // One request feeds both panes, as the history pane is given the active alerts too. The lists
  // and pointers are captured by value because the locals are gone once the page has been
  // returned.
  QObject::connect(activePane, &ActiveAlertsPane::getActiveAlertsByDevice, activePane, [=](Device) {
    activePane->deviceActiveAlerts(active);
    historyPane->deviceActiveAlerts(active);
  });
  QObject::connect(historyPane, &AlertsHistoryPane::getHistoricalAlertsBydevice, historyPane,
                   [=](Device) { historyPane->historicalAlertsByDevice(history); });
  // Called only after both connections are made, since a request raised with nothing connected
  // would be lost and the lists would stay unfilled.
  activePane->alertsLoaded();
  historyPane->alertsLoaded();
  return page;
}

std::unique_ptr<QWidget> summaryBox(QList<Alert> alerts, bool passwordHint) {
  qApp->setProperty(AppProperty::SUPPORT_URL, QString::fromLatin1(kSupportUrl));
  auto box = std::make_unique<AlertsSummaryPane>();
  // The lambda needs a plain pointer, because the unique_ptr gives up the box on return while the
  // connection lives on with it.
  AlertsSummaryPane* b = box.get();
  QObject::connect(b, &AlertsSummaryPane::getActiveAlertsByDevice, b, [=](Device) { b->deviceActiveAlerts(alerts); });
  b->alertsLoaded();
  if (passwordHint) {
    // A portable drive with password protection: the box offers its password page.
    b->setDevice(testing_support::openDriveWithVolumes(kPortableNvme), QString());
    // The drive is set first, so the box already has it when it turns to the password hint.
    b->switchAlertsToPasswordChange();
  }
  return box;
}

}  // namespace

TRESTAN_SCREEN("alerts-page") { return alertsPage(someActive(), someEnded()); }

// Empty lists still go through the same requests and answers, so this shows panes that were told
// there is nothing, not panes still waiting.
TRESTAN_SCREEN("alerts-page-empty") { return alertsPage({}, {}); }

TRESTAN_SCREEN("alerts-summary") { return summaryBox({alert(Alert::LifeLow, 0), alert(Alert::TemperatureHigh, 5, false)}, false); }

TRESTAN_SCREEN("alerts-summary-password") { return summaryBox({}, true); }

// The two strips, each as it looks with something to show and with nothing.
TRESTAN_SCREEN("alerts-view-and-locked-strips") {
  auto page = std::make_unique<QWidget>();
  page->setObjectName(QStringLiteral("strips"));
  page->setStyleSheet(QStringLiteral("#strips { background: white; }"));
  auto* layout = new QVBoxLayout(page.get());
  auto* counted = new ViewAlertsPane(page.get());
  QObject::connect(counted, &ViewAlertsPane::getNumberOfActiveAlerts, counted, [counted] { counted->numberOfActiveAlerts(3); });
  counted->alertsLoaded();
  // Gets neither a connection nor alertsLoaded(), so it stays as it was constructed.
  auto* loading = new ViewAlertsPane(page.get());
  auto* locked = new ViewLockedDrivePane(page.get());
  // A default Device is enough here, while the strip created next gets no call and shows the state
  // without a locked drive.
  locked->lockedDeviceAdded(Device(), true);
  auto* none = new ViewLockedDrivePane(page.get());
  // The casts give the list a single element type, which a braced list in a range-for needs.
  for (QWidget* w : {static_cast<QWidget*>(counted), static_cast<QWidget*>(loading), static_cast<QWidget*>(locked),
                     static_cast<QWidget*>(none)}) {
    w->setFixedHeight(40);
    layout->addWidget(w);
  }
  page->resize(380, 200);
  return page;
}
