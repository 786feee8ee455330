/*
 * Lets the user write a bootable USB stick that erases or formats one drive at the next start. The
 * mode and the drive are set from outside; create() then asks for confirmation and sends one of
 * two signals, which carry the page's own listener and stop control. The listener's signals drive
 * the progress display and end in bootMediaComplete. The running flag ties this together: it is
 * set before the request leaves, keeps the page from being reset, and turns Cancel from a plain
 * signal into a stop request.
 */
#include "boot/BootmediaErasePane.h"

#include <QKeySequence>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/LogStream.h"
#include "boot/BootTools.h"
#include "device/DeviceImpl.h"
#include "widgets/QELComboBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

BootmediaErasePane::BootmediaErasePane(QWidget* parent)
    : QWidget(parent), progressListener(new ProgressListener(this)) {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("qel__trestan__BootmediaErasePane"));
  resize(445, 554);
  setWindowTitle(tr("Form"));
  setStyleSheet(QStringLiteral(
      "QWidget { background: rgb(192, 225, 244); }\n"
      "QLabel { font-size: 8pt; color: black; }\n"
      "QPushButton, QComboBox { background: rgb(26, 188, 239); color: black; font-size: 12px; border-width: 2px; "
      "border-radius: 2px; padding: 4px; }\n"
      "QPushButton:pressed, QComboBox:pressed { background: rgb(28, 132, 183); }\n"
      "QPushButton:disabled, QComboBox:disabled { background: rgb(140, 140, 140); color: white; }\n"
      "QComboBox QAbstractItemView { background: white; color: black; selection-background-color: rgb(55, 181, 231); }"));

  // Three nested frames; every control below belongs to the innermost one, so the object names of
  // the outer two can be styled without touching the controls.
  frameGridErase = new QFrame(this);
  frameGridErase->setObjectName(QStringLiteral("frameGridErase"));
  frameGridErase->setMinimumWidth(290);
  frameBootMedia = new QFrame(frameGridErase);
  frameBootMedia->setObjectName(QStringLiteral("frameBootMedia"));
  frameBootMedia->setMinimumWidth(280);
  frame = new QFrame(frameBootMedia);
  frame->setObjectName(QStringLiteral("frame"));
  frame->setMinimumWidth(280);

  labelUpdatePrimaryDrive = new QLabel(tr("This drive cannot be erased from within the operating system"), frame);
  labelUpdatePrimaryDrive->setObjectName(QStringLiteral("labelUpdatePrimaryDrive"));
  labelUpdatePrimaryDrive->setStyleSheet(QStringLiteral("font-weight: bold;"));
  labelUpdatePrimaryDrive->setWordWrap(true);
  labelUpdatePrimaryDrive->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  labelCreateBootableMedia =
      new QLabel(tr("You can create a bootable USB drive which will perform the erase on boot"), frame);
  labelCreateBootableMedia->setObjectName(QStringLiteral("labelCreateBootableMedia"));
  labelCreateBootableMedia->setWordWrap(true);
  labelBootUSBDrive = new QLabel(tr("USB Drive"), frame);
  labelBootUSBDrive->setObjectName(QStringLiteral("labelBootUSBDrive"));
  comboUSBDrives = new QELComboBox(frame);
  comboUSBDrives->setObjectName(QStringLiteral("comboUSBDrives"));
  comboUSBDrives->setFixedHeight(24);
  comboUSBDrives->setMaximumWidth(200);
  comboUSBDrives->setMinimumWidth(140);
  pushButtonRefreshUSB = new QPushButton(frame);
  pushButtonRefreshUSB->setObjectName(QStringLiteral("pushButtonRefreshUSB"));
  pushButtonRefreshUSB->setFixedSize(24, 24);
  pushButtonRefreshUSB->setIcon(QIcon(QStringLiteral(":/ssdpell_images/refreshWhiteArrows.png")));
  pushButtonRefreshUSB->setToolTip(tr("Refresh"));
  pushButtonRefreshUSB->setAccessibleName(pushButtonRefreshUSB->toolTip());
  labelBootUSBDrive->setBuddy(comboUSBDrives);
  progressBar = new QProgressBar(frame);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setValue(0);
  // The sample text is not seen: the first showEvent runs resetPage, which clears it.
  currentTask = new QLabel(QStringLiteral("TextLabel"), frame);
  currentTask->setObjectName(QStringLiteral("currentTask"));
  pushButtonCreate = new ShortcutButton(tr("Create"), frame);
  pushButtonCreate->setObjectName(QStringLiteral("pushButtonCreate"));
  pushButtonCreate->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));  // takes no focus: a shortcut for the keyboard
  pushButtonCreate->setFlat(false);
  pushButtonCancel = new QPushButton(tr("Cancel"), frame);
  pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
  status = new QLabel(frame);
  status->setObjectName(QStringLiteral("status"));
  status->setWordWrap(true);
  status->setText(QString());

  auto* usbRow = new QHBoxLayout;
  usbRow->addWidget(labelBootUSBDrive);
  usbRow->addWidget(comboUSBDrives, 1);
  usbRow->addWidget(pushButtonRefreshUSB);
  usbRow->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(3);
  buttons->addWidget(pushButtonCreate, 4);
  buttons->addSpacing(5);
  buttons->addWidget(pushButtonCancel, 4);
  buttons->addStretch(3);
  auto* inner = new QVBoxLayout(frame);
  inner->addWidget(labelUpdatePrimaryDrive);
  inner->addWidget(labelCreateBootableMedia);
  inner->addLayout(usbRow);
  inner->addWidget(progressBar);
  inner->addWidget(currentTask);
  inner->addStretch();
  inner->addLayout(buttons);
  inner->addWidget(status);
  (new QVBoxLayout(frameBootMedia))->addWidget(frame);
  (new QVBoxLayout(frameGridErase))->addWidget(frameBootMedia);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frameGridErase);

  // Measured from the translated caption, so a longer translation widens the button; the 16 pixels
  // leave room beside the text.
  const QFontMetrics metrics(pushButtonCreate->font());
  pushButtonCreate->setMinimumWidth(metrics.horizontalAdvance(pushButtonCreate->text()) + 16);

  // The way back from a running creation. The bar keeps its default range of 0 to 100, and
  // QProgressBar ignores a value outside it. The third argument of taskComplete is dropped, as the
  // page shows just the message and the error.
  connect(progressListener, &ProgressListener::startProgress, this, &BootmediaErasePane::startBackgroundTask);
  connect(progressListener, &ProgressListener::stopProgress, this, &BootmediaErasePane::stopBackgroundTask);
  connect(progressListener, &ProgressListener::updateProgress, progressBar, &QProgressBar::setValue);
  connect(progressListener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition error, QString) { bootMediaComplete(message, error); });
  // Connected by hand, since nothing here calls connectSlotsByName. Adding that call would run the
  // two on_ button slots twice for each click.
  connect(pushButtonCreate, &QPushButton::clicked, this, &BootmediaErasePane::create);
  connect(pushButtonRefreshUSB, &QPushButton::clicked, this, &BootmediaErasePane::on_pushButtonRefreshUSB_clicked);
  connect(pushButtonCancel, &QPushButton::clicked, this, &BootmediaErasePane::on_pushButtonCancel_clicked);
  connect(comboUSBDrives, &QComboBox::textActivated, this, &BootmediaErasePane::on_comboUSBDrives_activated);
}

BootmediaErasePane::~BootmediaErasePane() = default;

// Stores the values untouched and switches the mode; create() reads them when it sends the
// request, so they have to be set before the user confirms.
void BootmediaErasePane::setFormatNVMeParams(uint32_t n, int l, bool m, int p, bool pl, int s, bool su) {
  nsid = n;
  lbaf = l;
  ms = m;
  pi = p;
  pil = pl;
  ses = s;
  simpleUser = su;
  formatNVMe = true;
}

// The stored format values stay as they were, which is harmless to the request: create() does not
// pass them in this mode.
void BootmediaErasePane::setSecureEraseMode() { formatNVMe = false; }

// A page that is hidden and shown again during a creation keeps its progress and its disabled
// controls.
void BootmediaErasePane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!running) resetPage();
}

// Leaves the status text alone, so the last result can still be read when the page is shown again;
// deviceSelected is what clears it.
void BootmediaErasePane::resetPage() {
  currentTask->clear();
  progressBar->setValue(0);
  comboUSBDrives->setEnabled(true);
  refreshStickList();
  pushButtonCreate->setText(tr("Create"));
  progressBar->show();
}

// Each entry shows drive and label but carries the drive alone as its data, and that data is what
// create() sends as the destination. With an empty list currentData() is invalid and reads as an
// empty string, so Create stays off.
void BootmediaErasePane::refreshStickList() {
  comboUSBDrives->clear();
  // The list leaves out the system's disk and the maker's drives.
  for (const auto& [drive, label] : BootTools::usbStickList())
    comboUSBDrives->addItem(drive + QLatin1Char(' ') + label, drive);
  pushButtonCreate->setEnabled(comboUSBDrives->count() > 0 && !comboUSBDrives->currentData().toString().isEmpty());
}

void BootmediaErasePane::deviceSelected(Device selected, QString text) {
  device = std::move(selected);
  description = std::move(text);
  status->clear();
  // A hidden page needs no reset here, because showEvent does it later.
  if (isVisible() && !running) resetPage();
}

void BootmediaErasePane::clearProgressBarAndTexts() {
  currentTask->clear();
  progressBar->setValue(0);
}

// Passing true does not promise that Create is enabled: it also needs a current entry with a drive
// behind it. Cancel is left out on purpose of the callers, who set it themselves.
void BootmediaErasePane::setStartControlsEnabled(bool enabled) {
  comboUSBDrives->setEnabled(enabled);
  pushButtonRefreshUSB->setEnabled(enabled);
  pushButtonCreate->setEnabled(enabled && comboUSBDrives->count() > 0 &&
                               !comboUSBDrives->currentData().toString().isEmpty());
}

void BootmediaErasePane::startBackgroundTask(QString operation) {
  running = true;
  currentTask->setText(operation);
  // A further step can still be announced after Cancel was clicked; the text about stopping must
  // then stay instead of being replaced by the progress text.
  if (!control.isAbortRequested()) status->setText(tr("Bootable media creation in progress"));
  setStartControlsEnabled(false);
}

void BootmediaErasePane::stopBackgroundTask() {
  running = false;
  currentTask->clear();
  progressBar->setValue(0);
  setStartControlsEnabled(true);
  // on_pushButtonCancel_clicked disabled the button if a stop was asked for. From here on a click
  // emits cancelBootmedia again, since running is false.
  pushButtonCancel->setEnabled(true);
}

QString BootmediaErasePane::stoppingText() {
  return tr("Stopping at the next safe point: a download stops at once, while a write to the USB drive first "
            "finishes the block it is writing. What the USB drive holds is shown when the creation has stopped.");
}

void BootmediaErasePane::bootMediaComplete(QString message, ErrorCondition error) {
  // Also a request the core refused at once: no progress precedes its answer.
  running = false;
  // Undoes what create() switched off, for a result that comes without a preceding
  // stopBackgroundTask.
  setStartControlsEnabled(true);
  pushButtonCancel->setEnabled(true);
  if (error.succeeded()) {
    status->setText(message);
    return;
  }
  if (!comboUSBDrives->currentData().toString().isEmpty())
    LogStream(2) << "bootMediaComplete" << " message: " << message << " error message: " << error.message() << "\n";
  // For example, the message "Copy failed" with the error "Disk full" is shown as "Error: Copy
  // failed - Disk full".
  status->setText(tr("Error: ") + message + QStringLiteral(" - ") + error.message());
}

// Choosing a stick needs no work: create() reads the current entry when it is clicked.
void BootmediaErasePane::on_comboUSBDrives_activated(QString) {}

void BootmediaErasePane::on_pushButtonRefreshUSB_clicked() { refreshStickList(); }

void BootmediaErasePane::on_pushButtonCancel_clicked() {
  if (!running) {
    emit cancelBootmedia();
    return;
  }
  // The creation stops by itself at its next safe point and reports what it left behind.
  LogStream(2) << "Boot media: stop requested\n";
  // Just sets the request; running stays true until the creation itself reports its end, so no new
  // one can start meanwhile. The button goes off because a second click would add nothing.
  control.requestAbort();
  pushButtonCancel->setEnabled(false);
  status->setText(stoppingText());
}

// A model "X100" with serial number "S1" gives "X100 (S1)"; without a model the serial number
// stands alone, without brackets.
QString BootmediaErasePane::driveText(const Device& d) {
  return d->model().isEmpty() ? d->serialNumber()
                              : d->model() + QStringLiteral(" (") + d->serialNumber() + QLatin1Char(')');
}

// The text holds br tags and is shown as rich text, so both names are escaped: a label "A<B" would
// otherwise be read as markup. Both go into one arg() call, which replaces the markers in a single
// pass; with two calls, a stick label containing "%2" would receive the drive's name.
QString BootmediaErasePane::confirmationText(const QString& stick, const QString& drive) {
  return tr("CAUTION: Everything on the USB drive %1 will be overwritten.<br>When the computer is started from it, "
            "the USB bootable media will attempt to erase all user data from %2.<br>")
      .arg(stick.toHtmlEscaped(), drive.toHtmlEscaped());
}

void BootmediaErasePane::create() {
  const QString destination = comboUSBDrives->currentData().toString();
  if (destination.isEmpty() || device->serialNumber().isEmpty()) return;
  // The box names what is overwritten now and what is erased at the next start.
  const QString text = confirmationText(comboUSBDrives->currentText(), driveText(device));
  // Cancel is the default button, so pressing Enter without reading does not start the overwrite.
  if (QELMessageBox::warning(this, tr("Confirm bootable media creation"), text,
                             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
    return;
  const QString serial = device->serialNumber();
  // A stop requested during an earlier creation would otherwise end this one at once. Relaxed
  // order is enough for this store, since the flag announces no other data.
  control.abortRequested.store(false, std::memory_order_relaxed);
  // Running from now on: no second creation before this one has ended.
  running = true;
  // Done before the signal goes out: a receiver may refuse within the emit, and bootMediaComplete
  // then resets this state. Setting it afterwards would leave the page locked with nothing
  // running.
  setStartControlsEnabled(false);
  // The listener and the control remain members of this page, so it has to outlive the work that
  // was given them.
  if (formatNVMe)
    emit createMediaFormatNVMe(serial, nsid, lbaf, ms, pi, pil, ses, simpleUser, destination, progressListener,
                               control);
  else
    emit createMediaSecureErase(serial, destination, progressListener, control);
}

}  // namespace qel::trestan
