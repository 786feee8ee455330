/*
 * Runs the details page for one drive at a time, held in m_device, from which the widgets are
 * filled. setDevice stores the drive, rearranges the page buttons and opens the summary or the
 * password page that fits the lock; refresh then rewrites the summary sections. Drive events
 * arrive later and mostly check that they concern the shown drive before changing widgets.
 * Firmware answers return through a receiver object replaced at each query. The unlock link keeps
 * its state in its own label text, so the order of the calls that set, clear, withdraw and show it
 * matters.
 */
#include "drive/DriveDetailsPane.h"

#include <spdlog/spdlog.h>

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/LoggerNames.h"
#include "device/DeviceImpl.h"
#include "drive/CapacityItemPane.h"
#include "drive/DriveDetailsForm.h"
#include "update/UpdatePane.h"
#include "drive/FirmwareOffer.h"
#include "drive/InterfaceDetails.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/PasswordProtectionPane.h"
#include "security/TCGPasswordProtectionPane.h"
#include "smart/SmartPane.h"
#include "update/FirmwareSpecReceiver.h"
#include "widgets/BarChartWidget.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DrivePicture.h"
#include "widgets/FlowLayout.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/PageTabButton.h"

namespace qel::trestan {

namespace {

// These are positions in stackedWidget, so they must match the order in which the form adds its
// pages. The digits in the form's page names are no guide: stackedWidgetPage4Firmware sits at
// index 1.
enum Page {
  kSummaryPage = 0,
  kFirmwarePage = 1,
  kSataPasswordPage = 2,
  kNvmePasswordPage = 3,
  kTcgPasswordPage = 4,
  kSmartPage = 5,
  kErasePage = 6,
  kAlertsPage = 7,
  kDetailsPage = 8,
};

constexpr int kSataInterface = 1;
// 4 KiB units per MiB.
constexpr int kUnitsPerMiB = 256;

const char* const kRedBullet = ":/ssdpell_images/Red.png";
const char* const kGreenBullet = ":/ssdpell_images/Green.png";
const char* const kAmberBullet = ":/ssdpell_images/help/AmberBullet.gif";

// spdlog::get returns null when no logger of that name is registered; the message is then dropped
// instead of crashing the caller.
template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (auto log = spdlog::get(LoggerNames::kGui)) log->debug(format, std::forward<Args>(args)...);
}

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  if (auto log = spdlog::get(LoggerNames::kGui)) log->info(format, std::forward<Args>(args)...);
}

// fmt has no built-in formatter for QString, so drive texts are turned into UTF-8 std::string
// before logging.
std::string text(const QString& value) { return value.toStdString(); }

}  // namespace

DriveDetailsPane::DriveDetailsPane(QWidget* parent) : QWidget(parent), ui(new Ui_DriveDetailsPane) {
  // Must come first: the lines below use widget pointers that are null until the form is built. It
  // also connects the on_..._clicked slots by name, which is why they have no connect call here.
  ui->setupUi(this);
  auto* flow = new FlowLayout(0, 1, 1);
  flow->setGeometry(QRect(0, 0, 963, 62));
  ui->widgetButtonFlow->setLayout(flow);
  // The padding and the unlock link stand in for each other, so one is hidden while the other is
  // shown.
  ui->frameUnlockPadding->hide();
  connect(ui->labelFWUpdateAvailable, &ClickableLabel::clicked, this, &DriveDetailsPane::clickedFWUpdate);
  connect(ui->labelUnlockDrive, &ClickableLabel::clicked, this, &DriveDetailsPane::clickedUnlockDrive);
  // The ATA password page asks the page for the erase section; the main window connects
  // the pages' requests to hide the erase button.
  connect(ui->widgetSataPassword, &PasswordProtectionPane::switchToSecureErase, this, &DriveDetailsPane::switchToErase);
}

// The receiver is deleted while the page is still whole; deleting a null pointer is harmless if no
// query was made. Deleting ui frees just the struct of pointers, since it has no destructor that
// touches the widgets.
DriveDetailsPane::~DriveDetailsPane() {
  delete firmwareReceiver.data();
  delete ui;
}

// Two Device handles can stand for the same drive, so after the two quick pointer tests the unique
// ids decide. Both handles must point at a drive by the time the ids are compared.
bool DriveDetailsPane::isShownDrive(const Device& other) const {
  return &other == &m_device || other.data() == m_device.data() || other->uniqueId() == m_device->uniqueId();
}

// Starts a new query for the shown drive and gives up the one before it, so at most one receiver
// is connected to the page.
void DriveDetailsPane::queryLatestFirmware() {
  if (firmwareReceiver) {
    // Disconnecting comes before deleteLater because the old receiver lives until the event loop
    // runs again; an answer for the earlier drive arriving in between must not write into this
    // page.
    disconnect(firmwareReceiver, nullptr, this, nullptr);
    firmwareReceiver->deleteLater();
  }
  firmwareReceiver = new FirmwareSpecReceiver(this);
  // A failed query is not connected: the notice stays as the last fill left it.
  connect(firmwareReceiver, &FirmwareSpecReceiver::vantorQueryResult, this, &DriveDetailsPane::firmwareQueryResult);
  emit requestLatestUpdate(m_device, *firmwareReceiver);
}

void DriveDetailsPane::clearFirmwareNotice() {
  ui->labelFWUpdateAvailable->setEnabled(false);
  ui->labelFWUpdateAvailable->setText(tr(""));
}

// Hides the link but leaves its text alone. That text is what lets showUnlockLinkIfLocked bring
// the link back when the user moves to another page.
void DriveDetailsPane::withdrawUnlockLink() {
  ui->labelUnlockDrive->hide();
  ui->frameUnlockPadding->show();
}

// The label text doubles as the locked flag, so this string has to stay identical to the one
// lockedDeviceAdded sets. If the two differed, the link would not return after being withdrawn.
void DriveDetailsPane::showUnlockLinkIfLocked() {
  if (ui->labelUnlockDrive->text() != tr("Unlock Device")) return;
  ui->labelUnlockDrive->show();
  ui->frameUnlockPadding->hide();
}

// Emptying the text resets the locked flag, after which showUnlockLinkIfLocked does nothing.
// Visibility is not changed here; withdrawUnlockLink does that.
void DriveDetailsPane::clearUnlockLink() {
  ui->labelUnlockDrive->setText(tr(""));
  ui->labelUnlockDrive->setEnabled(false);
}

void DriveDetailsPane::showPage(int index) { ui->stackedWidget->setCurrentIndex(index); }

// Switches the page to another drive. m_device is assigned before the helpers run because they
// read it rather than take the drive as an argument.
void DriveDetailsPane::setDevice(Device device) {
  logDebug("setDevice {0}", text(device->serialNumber()));
  m_device = device;
  withdrawUnlockLink();

  const LockKind lock = lockKindOf(m_device);
  ui->labelImage->setPixmap(
      QPixmap(lock == LockKind::None ? unlockedPictureOf(m_device) : lockedPictureOfKind(m_device)));
  ui->labelImage->setAccessibleDescription(m_device->model());
  clearFirmwareNotice();
  ui->scrollAreaSummary->verticalScrollBar()->setValue(0);
  arrangeButtons(lock == LockKind::Nvme);
  // The hosted pages get the drive from the main window, which tells every page that
  // follows the shown drive.

  if (lock == LockKind::None) {
    // Called directly because setChecked does not emit clicked: checking the button alone would
    // highlight it without changing the page. The same pairing of a page change and setChecked
    // recurs throughout the file.
    on_pushButtonSummary_clicked();
    ui->pushButtonSummary->setChecked(true);
    // The summary handler ends by showing the link again if its text is still set. This further
    // refresh withdraws it for a portable drive whose security state says it is not locked.
    refresh();
    return;
  }
  withdrawUnlockLink();
  // A locked drive opens on the password page of its lock type, so the summary handler is skipped
  // and the serial, firmware query and refresh follow separately.
  switch (lock) {
    case LockKind::Ata:
      showPage(kSataPasswordPage);
      ui->pushButtonSATAPassword->setChecked(true);
      break;
    case LockKind::Nvme:
      showPage(kNvmePasswordPage);
      ui->pushButtonNVMePassword->setChecked(true);
      break;
    case LockKind::Tcg:
      showPage(kTcgPasswordPage);
      ui->pushButtonTCGPassword->setChecked(true);
      break;
    case LockKind::None: break;
  }
  writeSerialAndSystemDisk();
  queryLatestFirmware();
  refresh();
}

void DriveDetailsPane::writeSerialAndSystemDisk() {
  ui->driveNameSerial->setText(tr("Serial: <b>") + m_device->serialNumber() + tr("</b>"));
  ui->labelSystemDisk->setText(m_device->isSystemDisk() ? tr("* System Disk") : tr(""));
}

// Rereads the shown drive into the summary and unfolds its sections, undoing any folding by the
// user. It can withdraw the unlock link but does not show it; callers that want it back call
// showUnlockLinkIfLocked afterwards.
void DriveDetailsPane::refresh() {
  logDebug("Drive Details refresh for device {0}", text(m_device->serialNumber()));
  const DriveKind kind = driveKindOf(m_device);
  if (kind == DriveKind::PortableNvme && m_device->nvmeSecurityState() != 1) withdrawUnlockLink();
  if (kind == DriveKind::PortableGen2) {
    if (m_device->tcgSecurityState() != 1) withdrawUnlockLink();
  } else if (kind == DriveKind::PortableAta && !ataWordLocked(m_device->ataSecurityStatus())) {
    withdrawUnlockLink();
  }
  writeSerialAndSystemDisk();
  fillHostMemoryBuffer();

  if (m_device->hasTemperature()) {
    updateTemperature();
  } else {
    for (QWidget* w : {static_cast<QWidget*>(ui->line_Temperature), static_cast<QWidget*>(ui->widgetHWHTemperature),
                       ui->widgetTemperature, static_cast<QWidget*>(ui->pushButtonTemperature)})
      w->hide();
  }

  // The health section is left out for this kind of portable. lifeLeftChanged makes the same test,
  // so the two must change together.
  const bool health = kind != DriveKind::PortableAta;
  for (QWidget* w : {static_cast<QWidget*>(ui->line_Health), static_cast<QWidget*>(ui->widgetHWHHealth),
                     ui->widgetHealth, static_cast<QWidget*>(ui->pushButtonHealth)})
    w->setVisible(health);
  if (health) {
    updateHealth();
    ui->pushButtonHealth->setChecked(false);
  }

  rebuildCapacity();
  ui->pushButtonCapacity->setChecked(false);
  ui->widgetCapacityContainer->show();
  ui->widgetInterface->show();
  ui->pushButtonInterface->setChecked(false);
}

// Rebuilds the button strip from nothing for the shown drive: the row is emptied into a hidden
// holder, the common buttons are placed, then those the drive calls for. The order of the place
// calls is the order on screen. hideSecureErase is consulted in the model block and the
// PortableNvme block, not in the SATA one.
void DriveDetailsPane::arrangeButtons(bool hideSecureErase) {
  auto* row = static_cast<FlowLayout*>(ui->widgetButtonFlow->layout());
  QVBoxLayout* holder = ui->verticalLayoutForHiding;
  const auto park = [&](QWidget* container) {
    row->removeWidget(container);
    holder->addWidget(container);
  };
  // Removing the container from both layouts first lets place be called again for a button already
  // in the row: it moves to the end instead of being listed twice.
  const auto place = [&](QWidget* container) {
    holder->removeWidget(container);
    row->removeWidget(container);
    row->addWidget(container);
  };
  // takeAt hands over the layout item but not the widget, so the item is deleted and the widget is
  // kept in the holder for a later drive.
  while (QLayoutItem* item = row->takeAt(0)) {
    if (QWidget* w = item->widget()) holder->addWidget(w);
    delete item;
  }
  place(ui->widgetButtonSummary);
  place(ui->widgetButtonFirmware);
  place(ui->widgetButtonSmart);
  ui->pushButtonSmart->setEnabled(true);
  place(ui->widgetButtonAlerts);
  ui->pushButtonAlerts->setEnabled(true);
  place(ui->widgetButtonSSDDetails);
  ui->pushButtonNVMePassword->setEnabled(false);
  ui->pushButtonTCGPassword->setEnabled(false);
  for (QWidget* w : {ui->widgetButtonSataPassword, ui->widgetButtonSecureErase, ui->widgetButtonFormatNVMe,
                     ui->widgetButtonRevert})
    w->setEnabled(false);

  const QString model = m_device->model();
  // These drives get no SMART or alerts button, so the two placed above are taken out again and
  // disabled. The blocks that follow are not exclusive: a drive can match several, and each adds
  // its own buttons.
  if (model.contains(QLatin1String("QJ355"))) {
    park(ui->widgetButtonSmart);
    park(ui->widgetButtonAlerts);
    ui->pushButtonSmart->setEnabled(false);
    ui->pushButtonAlerts->setEnabled(false);
    place(ui->widgetButtonSataPassword);
    ui->widgetButtonSataPassword->setEnabled(true);
    if (hideSecureErase) {
      park(ui->widgetButtonSecureErase);
      ui->widgetButtonSecureErase->setEnabled(false);
    } else {
      place(ui->widgetButtonSecureErase);
      ui->widgetButtonSecureErase->setEnabled(true);
    }
  }
  if (m_device->interfaceType() == kSataInterface) {
    place(ui->widgetButtonSecureErase);
    ui->widgetButtonSecureErase->setEnabled(true);
    clearUnlockLink();
  }
  if (m_device->isNVMe()) {
    place(ui->widgetButtonFormatNVMe);
    ui->widgetButtonFormatNVMe->setEnabled(true);
    clearUnlockLink();
  }
  const DriveKind kind = driveKindOf(m_device);
  // Unlike the blocks around it, this one leaves the unlock text alone. A drive for which isNVMe
  // is also true has already had it cleared above.
  if (kind == DriveKind::PortableNvme) {
    place(ui->widgetButtonNVMePassword);
    ui->pushButtonNVMePassword->setEnabled(true);
    if (hideSecureErase) {
      park(ui->widgetButtonSecureErase);
      ui->widgetButtonSecureErase->setEnabled(false);
    } else {
      place(ui->widgetButtonSecureErase);
      ui->widgetButtonSecureErase->setEnabled(true);
    }
  }
  if (kind == DriveKind::PortableGen2) {
    place(ui->widgetButtonTCGPassword);
    ui->pushButtonTCGPassword->setEnabled(true);
    place(ui->widgetButtonRevert);
    ui->widgetButtonRevert->setEnabled(true);
    clearUnlockLink();
  }
  // Lays the row out at once in the strip's present size, so the new order shows without waiting
  // for a resize.
  row->setGeometry(ui->widgetButtonFlow->rect());
  // Tab follows the buttons in the order the row shows them.
  QWidget* previous = nullptr;
  PageTabButton* first = nullptr;
  PageTabButton* checked = nullptr;
  for (int i = 0; i < row->count(); ++i) {
    // This holder is the widget around one button and hides the layout of the same name declared
    // above. A container without a PageTabButton is skipped and breaks no link in the Tab chain.
    QWidget* holder = row->itemAt(i)->widget();
    auto* button = holder ? holder->findChild<PageTabButton*>() : nullptr;
    if (!button) continue;
    if (previous) QWidget::setTabOrder(previous, button);
    previous = button;
    if (!first) first = button;
    if (button->isChecked()) checked = button;
  }
  // The row's Tab stop is one of the tabs it shows, never one parked for another drive.
  if (PageTabButton* stop = checked ? checked : first) stop->takeTabStop();
}

// ---- summary sections

void DriveDetailsPane::updateHealth() {
  const int life = m_device->lifeLeft();
  ui->labelHealth->setText(QString::number(life) + QStringLiteral("%"));
  // The bands are 0 to 10 red, 11 to 20 orange and 21 to 100 green. Anything outside 0 to 100
  // counts as no reading, and the number written just above is replaced by a dash.
  if (life < 0 || life > 100) {
    ui->labelHealth->setText(QStringLiteral("-"));
    ui->labelHealth->setStyleSheet(QStringLiteral("color: darkgrey"));
    ui->labelHealthText->setText(tr("Not available"));
    ui->labelHealthText->setStyleSheet(QStringLiteral("font-weight: normal;"));
  } else if (life <= 10) {
    ui->labelHealth->setStyleSheet(QStringLiteral("color: red"));
    ui->labelHealthText->setText(tr("Replace SSD immediately"));
    ui->labelHealthText->setStyleSheet(QStringLiteral("font-weight: bold;"));
  } else if (life > 20) {
    ui->labelHealth->setStyleSheet(QStringLiteral("color: green"));
    ui->labelHealthText->setText(tr("Device health optimal"));
    ui->labelHealthText->setStyleSheet(QStringLiteral("font-weight: normal;"));
  } else {
    ui->labelHealth->setStyleSheet(QStringLiteral("color: orange"));
    ui->labelHealthText->setText(tr("Consider replacing SSD to prevent data loss"));
    ui->labelHealthText->setStyleSheet(QStringLiteral("font-weight: bold;"));
  }
  // The bar gets the raw figure, including one outside 0 to 100, so it has to cope with such
  // values itself.
  ui->widgetHealthBar->setLifeLeft(life);
}

void DriveDetailsPane::updateTemperature() {
  const int celsius = m_device->temperature();
  const zazorucore::DeviceInfo identity = m_device->identity();
  const int warning = identity.warningTemperature;
  const int critical = identity.criticalTemperature;
  // Integer arithmetic drops the fraction: 37 °C gives 333 / 5 = 66, plus 32 = 98 °F, where the
  // exact value is 98.6.
  const int fahrenheit = celsius * 9 / 5 + 32;
  ui->labelTemperature->setText(QString::number(celsius) + tr("°C") + QStringLiteral(" | ") +
                                QString::number(fahrenheit) + tr("°F"));
  // Tested before the thresholds because celsius means nothing without a reading. Critical is then
  // tested before warning, since a temperature over the critical limit normally passes the warning
  // limit too.
  if (!m_device->hasTemperature()) {
    // A reading the drive did not give (its SMART read failed) is not the last one shown,
    // nor a verdict on it.
    ui->labelTemperature->setText(QStringLiteral("-"));
    ui->labelTemperature->setStyleSheet(QStringLiteral("color: darkgrey"));
    ui->labelTemperatureText->setText(tr("Not available"));
    ui->labelTemperatureText->setStyleSheet(QStringLiteral("font-weight: normal;"));
  } else if (celsius >= critical) {
    ui->labelTemperature->setStyleSheet(QStringLiteral("color: red"));
    ui->labelTemperatureText->setText(tr("Device temperature critical. Urgent action required"));
    ui->labelTemperatureText->setStyleSheet(QStringLiteral("font-weight: bold;"));
  } else if (celsius >= warning) {
    ui->labelTemperature->setStyleSheet(QStringLiteral("color: orange"));
    ui->labelTemperatureText->setText(tr("Device temperature approaching maximum safe range"));
    ui->labelTemperatureText->setStyleSheet(QStringLiteral("font-weight: bold;"));
  } else {
    ui->labelTemperature->setStyleSheet(QStringLiteral("color: green"));
    ui->labelTemperatureText->setText(tr("Device temperature within normal range"));
    ui->labelTemperatureText->setStyleSheet(QStringLiteral("font-weight: normal;"));
  }
  for (QWidget* w : {static_cast<QWidget*>(ui->line_Temperature), static_cast<QWidget*>(ui->widgetHWHTemperature),
                     ui->widgetTemperature, static_cast<QWidget*>(ui->pushButtonTemperature)})
    w->show();
  // A checked heading button means a folded section, so it is unchecked whenever the section is
  // shown.
  ui->pushButtonTemperature->setChecked(false);
  // Here -1 tells the bar that there is no reading.
  ui->widgetTemperatureBar->setTemperature(m_device->hasTemperature() ? celsius : -1, warning, critical);
}

QString DriveDetailsPane::volumeTitle(const QString& path, const QString& displayName) {
  // The display name is the mount path, a blank and the label, whatever the path's length
  // (a drive letter or a folder).
  QString label = displayName;
  if (label.startsWith(path)) label = label.mid(path.size());
  label = label.trimmed();
  QString shownPath = path;
  // The length test keeps a path that is a single slash from being cut to nothing.
  if (shownPath.size() > 1 && (shownPath.endsWith(QLatin1Char('\\')) || shownPath.endsWith(QLatin1Char('/'))))
    shownPath.chop(1);
  return label.isEmpty() ? shownPath : label + QStringLiteral(" (") + shownPath + QStringLiteral(")");
}

// Splits the drive's capacity for the bars. Volumes without a mount path get no line of their own
// and are summed in unnamedTotal; the others are listed and added to the named totals.
DriveDetailsPane::CapacityFigures DriveDetailsPane::capacityFigures(uint64_t driveCapacity,
                                                                    const QList<Volume>& volumes) {
  CapacityFigures figures;
  for (const Volume& volume : volumes) {
    const QString path = volume.mountPath();
    if (path.isEmpty()) {
      figures.unnamedTotal += volume.totalBytes();
      continue;
    }
    figures.volumes.append({volumeTitle(path, volume.displayName()), volume.totalBytes(), volume.freeBytes()});
    figures.namedTotal += volume.totalBytes();
    figures.namedFree += volume.freeBytes();
  }
  const uint64_t taken = figures.namedTotal + figures.unnamedTotal;
  // With a capacity of 1000, named volumes of 600 and unnamed ones of 100, 300 is unallocated. The
  // comparison matters because the figures are unsigned: volumes adding up to more than the
  // capacity would otherwise wrap to a huge number.
  figures.unallocated = taken < driveCapacity ? driveCapacity - taken : 0;
  return figures;
}

void DriveDetailsPane::rebuildCapacity() {
  QVBoxLayout* layout = ui->verticalLayout_17;
  // The old panes are destroyed immediately, so no pointer to one may be kept across a rebuild.
  while (QLayoutItem* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // Added to the layout before the volumes so that it stays on top, although its figures are
  // filled in last.
  auto* overall = new CapacityItemPane(ui->widgetCapacityContainer);
  layout->addWidget(overall);
  const CapacityFigures figures = capacityFigures(m_device->totalCapacity(), m_device->volumes());
  for (const CapacityLine& line : figures.volumes) {
    auto* item = new CapacityItemPane(ui->widgetCapacityContainer);
    item->setTitle(line.title);
    // Unallocated and unnamed space belong to the drive as a whole, so a volume's bar hides those
    // segments and passes zero for both.
    item->hideDriveOnlySegments();
    layout->addWidget(item);
    item->setCapacity(line.total, line.free, 0, 0);
  }
  overall->setTitle(tr("Overall"));
  overall->setCapacity(figures.namedTotal, figures.namedFree, figures.unallocated, figures.unnamedTotal);
}

void DriveDetailsPane::fillHostMemoryBuffer() {
  const zazorucore::DeviceInfo identity = m_device->identity();
  QWidget* const section[] = {ui->frameGridHMB, ui->widgetHWHHmb, ui->line_HMB, ui->pushButtonHMB};
  if (!identity.hmbSupported) {
    for (QWidget* w : section) w->hide();
    return;
  }
  // The drive's counts are 4 KiB units; a failed read leaves all ones, read as -1.
  const int allocated = static_cast<int32_t>(identity.hmb.featureValue);
  const int preferred = static_cast<int32_t>(identity.hmb.preferredSize);
  const int minimum = static_cast<int32_t>(identity.hmb.minimumSize);
  // Division by 256 turns units into whole MiB and drops the rest: 16384 units show as 64 MiB, 300
  // as 1 MiB.
  ui->labelHMBActual->setText(QStringLiteral("HSIZE ") + QString::number(allocated / kUnitsPerMiB) +
                              QStringLiteral("MiB") +
                              QStringLiteral(" (HMPRE %1 MiB, HMMIN %2 MiB)")
                                  .arg(preferred / kUnitsPerMiB)
                                  .arg(minimum / kUnitsPerMiB));
  // Amber is the default and stays for the two cases below that set no bullet: the minimum size,
  // and any other amount that differs from the preferred one.
  const char* bullet = kAmberBullet;
  QString status;
  // The order decides which message wins. The registry setting comes before the sizes, and the
  // preferred size before zero and the minimum, so a drive whose minimum equals its preferred size
  // is reported as having the preferred size.
  if (identity.hmbDisabledInRegistry) {
    bullet = kRedBullet;
    status = tr("HMB disabled in registry ");
  } else if (allocated == preferred) {
    bullet = kGreenBullet;
    status = tr("OS has allocated the preferred size");
  } else if (allocated == 0) {
    bullet = kRedBullet;
    status = tr("OS failed to allocate minimum size");
  } else if (allocated == minimum) {
    status = tr("OS has allocated the minimum size");
  } else {
    status = tr("OS was unable to allocate the preferred size");
  }
  ui->labelHMBPreferred->setText(status);
  ui->HMBdot->setPixmap(QPixmap(QString::fromLatin1(bullet)));
  ui->HMBdot->setAccessibleDescription(status);
  for (QWidget* w : section) w->show();
  ui->pushButtonHMB->setChecked(false);
}

// ---- firmware notice

bool DriveDetailsPane::isUpdatePending() const { return pendingUpdates.value(m_device->serialNumber(), 0) != 0; }

void DriveDetailsPane::firmwareQueryResult(FirmwareSpecifier specifier) {
  // An answer that is no update for the shown drive is ignored, leaving the notice as it was.
  if (specifier.isUpdateFor(m_device)) receiveVersionNumber(FirmwareOffer::version(specifier));
}

// The notice has two forms. With an update already pending it is a disabled text telling the user
// how to finish; otherwise it is a clickable offer that clickedFWUpdate answers.
void DriveDetailsPane::receiveVersionNumber(QString version) {
  if (isUpdatePending()) {
    ui->labelFWUpdateAvailable->setEnabled(false);
    // Either portable flag: the second-generation portable, which carries the ATA one, is
    // power cycled too.
    const zazorucore::DeviceInfo identity = m_device->identity();
    const bool portable = identity.isUsbNvmeBridge || identity.isUsbSataBridge;
    ui->labelFWUpdateAvailable->setText(portable ? tr("%1 Downloaded\nPower cycle device").arg(version)
                                                 : tr("%1 Downloaded\nRestart required").arg(version));
    return;
  }
  ui->labelFWUpdateAvailable->setEnabled(true);
  ui->labelFWUpdateAvailable->setText(tr("Firmware update available\n%1").arg(version));
}

// Kept by serial number, so the entry survives switching to another drive and back. An action of 0
// reads the same as no entry in isUpdatePending. The notice itself changes at the next firmware
// answer, not here.
void DriveDetailsPane::devicePendingUpdate(QString serial, int resetAction) { pendingUpdates[serial] = resetAction; }

// ---- page buttons

void DriveDetailsPane::on_pushButtonSummary_clicked() {
  ui->scrollAreaSummary->verticalScrollBar()->setValue(0);
  showPage(kSummaryPage);
  queryLatestFirmware();
  refresh();
  // Has to follow refresh, which may have withdrawn the link; here the label text has the last
  // word.
  showUnlockLinkIfLocked();
}

void DriveDetailsPane::on_pushButtonFirmware_clicked() {
  clearFirmwareNotice();
  showPage(kFirmwarePage);
  showUnlockLinkIfLocked();
}

void DriveDetailsPane::on_pushButtonSATAPassword_clicked() {
  // The link leads to a password page, so it is withdrawn while one is open. Handlers of the other
  // pages offer it again.
  withdrawUnlockLink();
  showPage(kSataPasswordPage);
}

void DriveDetailsPane::on_pushButtonNVMePassword_clicked() {
  withdrawUnlockLink();
  showPage(kNvmePasswordPage);
}

void DriveDetailsPane::on_pushButtonTCGPassword_clicked() {
  withdrawUnlockLink();
  showPage(kTcgPasswordPage);
}

void DriveDetailsPane::on_pushButtonSmart_clicked() {
  showPage(kSmartPage);
  showUnlockLinkIfLocked();
}

void DriveDetailsPane::on_pushButtonSecureEraseSata_clicked() {
  showPage(kErasePage);
  showUnlockLinkIfLocked();
}

void DriveDetailsPane::on_pushButtonFormatNVMe_clicked() {
  showPage(kErasePage);
  showUnlockLinkIfLocked();
}

// The SATA erase, NVMe format and revert buttons all open the same stacked page.
void DriveDetailsPane::on_pushButtonRevert_clicked() {
  showPage(kErasePage);
  showUnlockLinkIfLocked();
}

void DriveDetailsPane::on_pushButtonAlerts_clicked() {
  showPage(kAlertsPage);
  showUnlockLinkIfLocked();
}

void DriveDetailsPane::on_pushButtonSSDDetails_clicked() {
  showPage(kDetailsPage);
  showUnlockLinkIfLocked();
}

// The heading button has already flipped by the time its clicked slot runs, so checked is the new
// state, and checked means folded.
void DriveDetailsPane::toggleSection(bool checked, QWidget* body) { body->setVisible(!checked); }

void DriveDetailsPane::on_pushButtonCapacity_clicked() {
  toggleSection(ui->pushButtonCapacity->isChecked(), ui->widgetCapacityContainer);
}

void DriveDetailsPane::on_pushButtonHealth_clicked() {
  toggleSection(ui->pushButtonHealth->isChecked(), ui->widgetHealth);
}

void DriveDetailsPane::on_pushButtonTemperature_clicked() {
  toggleSection(ui->pushButtonTemperature->isChecked(), ui->widgetTemperature);
}

void DriveDetailsPane::on_pushButtonInterface_clicked() {
  toggleSection(ui->pushButtonInterface->isChecked(), ui->widgetInterface);
}

void DriveDetailsPane::on_pushButtonHMB_clicked() { toggleSection(ui->pushButtonHMB->isChecked(), ui->frameGridHMB); }

void DriveDetailsPane::clickedFWUpdate() {
  clearFirmwareNotice();
  showPage(kFirmwarePage);
  ui->pushButtonFirmware->setChecked(true);
}

// The page is picked by the kind of drive, not by its current lock. An internal drive has no page
// here, so the click just withdraws the link.
void DriveDetailsPane::clickedUnlockDrive() {
  withdrawUnlockLink();
  switch (driveKindOf(m_device)) {
    case DriveKind::PortableGen2:
      showPage(kTcgPasswordPage);
      ui->pushButtonTCGPassword->setChecked(true);
      break;
    case DriveKind::PortableNvme:
      showPage(kNvmePasswordPage);
      ui->pushButtonNVMePassword->setChecked(true);
      break;
    case DriveKind::PortableAta:
      showPage(kSataPasswordPage);
      ui->pushButtonSATAPassword->setChecked(true);
      break;
    case DriveKind::Internal: break;
  }
}

// Answers the ATA password page's request. The button is checked by hand because the user did not
// click it.
void DriveDetailsPane::switchToErase() {
  ui->pushButtonSecureEraseSata->setChecked(true);
  showPage(kErasePage);
  showUnlockLinkIfLocked();
}

// ---- drive events

void DriveDetailsPane::storageDeviceUpdated(Device device) {
  if (isShownDrive(device)) clearFirmwareNotice();
}

// The pending entry is dropped for whichever drive was removed, so if that drive returns, a
// firmware answer is shown as a fresh offer. The refresh redraws the shown drive, which may be a
// different one.
void DriveDetailsPane::storageDeviceRemoved(Device device) {
  logInfo("Drive Details device removed {0}", text(device->serialNumber()));
  pendingUpdates.remove(device->serialNumber());
  refresh();
}

void DriveDetailsPane::temperatureChanged(Device device, int) {
  // Also when the drive no longer gives a reading: the section says so instead of keeping
  // the last one.
  if (isShownDrive(device)) updateTemperature();
}

void DriveDetailsPane::lifeLeftChanged(Device device, int) {
  if (isShownDrive(device) && driveKindOf(m_device) != DriveKind::PortableAta) updateHealth();
}

void DriveDetailsPane::volumesCapacitiesUpdated(Device device, bool) {
  if (isShownDrive(device)) rebuildCapacity();
}

void DriveDetailsPane::lockedDeviceAdded(Device lockedDevice, bool isLocked) {
  lockedDeviceAdded(lockedDevice, isLocked, false);
}

// Handles a drive that appears or changes its lock. For the shown drive it picks the page, picture
// and link text from isLocked; for another drive it just refreshes.
void DriveDetailsPane::lockedDeviceAdded(Device lockedDevice, bool isLocked, bool maxPasswordExceeded) {
  logDebug("Drive Details device added, added device {0}", text(lockedDevice->serialNumber()));
  logDebug("Drive Details current device {0}", text(m_device->serialNumber()));
  if (!isShownDrive(lockedDevice)) {
    refresh();
    return;
  }
  QString picture;
  if (isLocked) {
    struct Rule {
      const char* modelPart;
      int page;
      QPushButton* button;
      bool nvme;
    };
    // Matched by substring, with no break after a hit, so a later match would override an earlier
    // one. The last two entries do not collide: "G2" stands in the middle of the longer name, so
    // it does not contain the shorter one.
    const Rule rules[] = {
        {"VEDRIX-VANDERA QJ355", kSataPasswordPage, ui->pushButtonSATAPassword, false},
        {"BRENMOR-QJ355", kSataPasswordPage, ui->pushButtonSATAPassword, false},
        {"VEDRIX-VANDERA ZIDU Portable", kNvmePasswordPage, ui->pushButtonNVMePassword, true},
        {"VEDRIX-VANDERA ZIDU G2 Portable", kTcgPasswordPage, ui->pushButtonTCGPassword, false},
    };
    const QString model = lockedDevice->model();
    for (const Rule& rule : rules) {
      if (!model.contains(QLatin1String(rule.modelPart))) continue;
      withdrawUnlockLink();
      showPage(rule.page);
      rule.button->setChecked(true);
      // Rearranges the strip without the secure erase button while the drive is locked.
      if (rule.nvme) arrangeButtons(true);
    }
    picture = lockedPictureOfModel(model);
    // A model no rule names shows the locked picture of its drive's kind; the page stays
    // as it was.
    if (picture.isEmpty()) picture = lockedPictureOfKind(m_device);
    // Set after the loop because arrangeButtons can clear this text. It marks the drive as locked;
    // the link itself appears when the user moves to a page whose handler calls
    // showUnlockLinkIfLocked.
    ui->labelUnlockDrive->setText(tr("Unlock Device"));
    ui->labelUnlockDrive->setEnabled(true);
  } else {
    // Unlocked, the drive shows the picture of its model, whatever its kind.
    picture = getClosestDriveFilename(m_device->model());
    clearUnlockLink();
  }
  ui->labelImage->setPixmap(QPixmap(picture));
  // Comes after the link text is set, so that the clearing inside hideSecureErase holds and the
  // link is not offered again.
  if (maxPasswordExceeded) hideSecureErase(true);
  writeSerialAndSystemDisk();
  refresh();
}

// Hiding applies to models with this name part; for others the strip is rebuilt with
// hideSecureErase off, whatever was asked.
void DriveDetailsPane::hideSecureErase(bool hide) {
  if (hide && m_device->model().contains(QLatin1String("QJ355"))) {
    arrangeButtons(true);
    clearUnlockLink();
  } else {
    arrangeButtons(false);
  }
}

// Requests are ignored unless a PortableNvme drive is shown, since a page's request may come while
// another kind is on display.
void DriveDetailsPane::hideSecureEraseButton(bool hide) {
  if (driveKindOf(m_device) == DriveKind::PortableNvme) arrangeButtons(hide);
}

// Drive data may have changed while the page was hidden, so it is reread each time the page is
// shown.
void DriveDetailsPane::showEvent(QShowEvent* event) {
  logDebug("Calling refresh from DriveDetails showEvent()");
  refresh();
  QWidget::showEvent(event);
}

}  // namespace qel::trestan
