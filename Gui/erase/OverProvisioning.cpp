/*
 * Shows the used, free and reserved space of a drive's largest volume and turns a new reserve
 * chosen by the user into a shrink or expand request. Showing the page or selecting a drive
 * reloads the volumes, picks the largest and emits a query for how far it can shrink;
 * queryMaxResponse then sets the limits and reveals the Apply row. The requests leave through the
 * VolumeDesize signal, and results come back through the slots and the ProgressListener. The
 * selection is remembered by mount point because the records are rebuilt on every refresh. The
 * loading flag spans the time from a reload to its answer, and valueChanged marks an edit not yet
 * applied.
 */
#include "erase/OverProvisioning.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QShowEvent>
#include <algorithm>
#include <memory>

#include "app/LogStream.h"
#include "app/ProgressListener.h"
#include "device/DeviceImpl.h"
#include "ui_OverProvisioning.h"
#include "widgets/GuiConstants.h"

namespace qel::trestan {

namespace {

// Signed 64-bit, so that dividing a signed byte count by it stays signed.
constexpr int64_t kGiB = int64_t{1} << 30;
constexpr int kFreeSpaceKept = 5;  // GiB the volume keeps free whatever diskpart allows

// QT_TRANSLATE_NOOP only marks the text for extraction under this context and leaves it
// untranslated here, so a later lookup has to use the same context.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Over provisioning </h2><p>To improve the lifetime and performance of your SSD you can reserve additional "
    "space in the largest partition on your SSD, up to the amount your operating system permits. <p>This feature is "
    "only supported in Windows for a partition using the NTFS file system. <p>The largest partition is automatically "
    "selected. The amount of used and free space is shown, along with any space already allocated for over "
    "provisioning. <p>Use the slider bar to set the amount of space you want to reserve for additional over "
    "provisioning, or enter the amount in GiB, then click <b>Apply</b>. The process can take several minutes; a "
    "message is shown when it is complete. <p>");

// A decimal that fits a signed 32-bit integer, else 0.
int toInt(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? value : 0;
}

// Each figure is cut to whole GiB on its own, so the parts may add up to less than the volume:
// 60.4 GiB used and 40.5 GiB free become "60" and "40". The two byte fields keep the exact values,
// and sizeWithUnallocated is what the partitions are ranked by.
PartitionCapacity capacityOf(const Volume& volume) {
  PartitionCapacity record;
  record.mountPoint = QString::fromUtf8(volume.record().mountPoint.c_str());
  record.displayName = volume.displayName();
  record.volumeName = QString::fromUtf8(volume.record().volumeName.c_str());
  const uint64_t total = volume.totalBytes();
  const uint64_t free = volume.freeBytes();
  const uint64_t after = volume.freeBytesAfterPartition();
  // The subtraction is done on signed values: should free exceed total, the result is negative
  // instead of wrapping to a huge number.
  record.usedGiB = QString::number((static_cast<int64_t>(total) - static_cast<int64_t>(free)) / kGiB);
  record.freeGiB = QString::number(free >> 30);
  record.overProvisioningGiB = QString::number(static_cast<int64_t>(after) / kGiB);
  record.totalBytes = static_cast<int64_t>(total);
  record.sizeWithUnallocated = static_cast<int64_t>(total + after);
  return record;
}

// What the partition line shows: its mount point and label, or its volume name when it
// has neither.
QString shownName(const PartitionCapacity& record) {
  // displayName still holds the blank between mount point and label when both are missing, hence
  // the trim before the test for empty.
  const QString name = record.displayName.trimmed();
  return name.isEmpty() ? record.volumeName : name;
}

}  // namespace

// The listener is a child of the page, so Qt deletes it; the ui object has no parent and is
// deleted in the destructor. setupUi has to run before any widget is reached through ui.
OverProvisioning::OverProvisioning(QWidget* parent)
    : QWidget(parent), ui(new Ui_OverProvisioning), progressListener(new ProgressListener(this)) {
  registerProvCommand();
  ui->setupUi(this);
  ui->header->setTitle(tr("Over Provisioning"));
  ui->header->setTranslatedHelpText(kHelp, capacityDefinitionHelp);
  ui->progressBar->setValue(0);

  connect(ui->header, &HeaderWithHelp::clicked, this, &OverProvisioning::displayHelp);
  connect(ui->pushButtonApply, &QPushButton::released, this, &OverProvisioning::slotButtonApplyClicked);
  ui->pushButtonApply->setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));  // takes no focus: a shortcut for the keyboard
  ui->newOverprovLabel->setBuddy(ui->newProvSpinBox);
  ui->partitionLabel->setBuddy(ui->partionLineEdit);
  // Slider and spin box drive each other. This ends after one round, since setValue with an
  // unchanged value emits nothing.
  connect(ui->newProvSpinBox, &QSpinBox::valueChanged, ui->newProvSlider, &QSlider::setValue);
  connect(ui->newProvSlider, &QSlider::valueChanged, ui->newProvSpinBox, &QSpinBox::setValue);
  connect(ui->newProvSpinBox, &QSpinBox::valueChanged, this, &OverProvisioning::slotButtonApplyEnabled);
  connect(progressListener, &ProgressListener::startProgress, this, &OverProvisioning::startBackgroundTask);
  connect(progressListener, &ProgressListener::stopProgress, this, &OverProvisioning::stopBackgroundTask);
  connect(progressListener, &ProgressListener::updateProgress, ui->progressBar, &QProgressBar::setValue);
  // The lambda drops the listener's third argument, which the page does not use. Passing this as
  // context ends the connection with the page.
  connect(progressListener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString) { taskComplete(message, status); });
}

OverProvisioning::~OverProvisioning() { delete ui; }

QString OverProvisioning::parseVolumePath(const QString& mountPoint) {
  // Only a drive root names the volume itself: the letter before a folder mount point
  // ("D:\mnt\x\") is the letter of another volume.
  static const QRegularExpression kDriveRoot(QStringLiteral("^([A-Za-z]):\\\\$"));
  const QRegularExpressionMatch match = kDriveRoot.match(mountPoint);
  return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

// Leaves out volumes whose block device has more than one parent. The checks run in order and stop
// at the first failure; a volume that cannot be queried is logged and left out as well, while one
// with two parents is skipped without a log line.
QList<Volume> OverProvisioning::singleDiskVolumes() const {
  QList<Volume> list;
  for (const Volume& volume : device->volumes()) {
    std::shared_ptr<zazorucore::BlockDevice> block;
    int parents = 0;
    if (volume.record().GetBlockDevice(block, DeviceImpl::logCallback()) == 0 && block &&
        block->GetBlockSize(DeviceImpl::logCallback()) >= 0 &&
        block->GetNumberOfParents(parents, DeviceImpl::logCallback()) == 0) {
      if (parents <= 1) list.append(volume);
      continue;
    }
    LogStream(0) << "Warning: failed to get the NumberOfParents for blockDevice " << "\n";
  }
  return list;
}

void OverProvisioning::rebuildPartitions(const QList<Volume>& list) {
  partitions.clear();
  for (const Volume& volume : list) partitions.append(capacityOf(volume));
}

// The cap is 30 % of the usable capacity, so 1000 GiB gives 300 GiB. It is stored before the query
// goes out because the answer is evaluated against it.
void OverProvisioning::reloadVolumes() {
  const QList<Volume> list = singleDiskVolumes();
  maxOverProvisioningBytes = static_cast<int64_t>(static_cast<double>(device->usableCapacity()) * 0.3);
  if (list.isEmpty()) {
    showNoPartition();
    return;
  }
  // Set before the selection, which reads it: while it is true the Apply row stays hidden, the
  // spin box is left alone and the query is sent with disableGUI false.
  loading = true;
  selectLargestPartition(list);
}

// The list must not be empty, since the first record is read unchecked; both callers test for
// that.
void OverProvisioning::selectLargestPartition(const QList<Volume>& list) {
  volumeCount = static_cast<int>(list.size());
  ui->waitLabel->show();
  rebuildPartitions(list);
  // A stable sort keeps volumes of equal size in the drive's order, so repeated refreshes do not
  // switch between them.
  std::stable_sort(partitions.begin(), partitions.end(), [](const PartitionCapacity& a, const PartitionCapacity& b) {
    return a.sizeWithUnallocated > b.sizeWithUnallocated;
  });
  const PartitionCapacity& largest = partitions.front();
  currentPartition = largest.mountPoint;
  ui->partionLineEdit->setText(shownName(largest));
  showPartitionCapacity(currentPartition);
  // Comes after showPartitionCapacity, so that the figures are still shown, and so that a status
  // text cleared by a spin box change there is written afterwards.
  if (parseVolumePath(largest.mountPoint).isEmpty()) {
    refusePartition(largest);
    return;
  }
  requestVolumeDesize(largest.mountPoint, QStringLiteral("0"), ProvCommand::QueryShrinkMax, !loading);
}

// The pointer leads into partitions and holds only until the list is next rebuilt or cleared.
const PartitionCapacity* OverProvisioning::findPartition(const QString& mountPoint) const {
  for (const PartitionCapacity& record : partitions)
    if (record.mountPoint == mountPoint) return &record;
  return nullptr;
}

void OverProvisioning::setApplyRowShown(bool shown) {
  ui->ApplyWidget->setVisible(shown);
  ui->ApplyWidget->setEnabled(shown);
}

void OverProvisioning::showPartitionCapacity(const QString& mountPoint) {
  const PartitionCapacity* record = findPartition(mountPoint);
  if (!record) return;
  if (loading) setApplyRowShown(false);
  ui->usedLabel->setText(tr("Used: ") + record->usedGiB + tr(" GiB"));
  ui->freeLabel->setText(tr("Free: ") + record->freeGiB + tr(" GiB"));
  ui->overProvisioningLabel->setText(tr("Over Provisioning: ") + record->overProvisioningGiB + tr(" GiB"));
  ui->barWidgetLabel->setValues(toInt(record->usedGiB), toInt(record->freeGiB), toInt(record->overProvisioningGiB));
  // A pending edit keeps its Apply button when a poll refreshes the figures.
  if (!valueChanged) ui->pushButtonApply->setEnabled(false);
  const int reserved = toInt(record->overProvisioningGiB);
  // The spin box follows the reserve only when that has changed since it was last recorded;
  // otherwise each poll would overwrite what the user is typing.
  if (reserved != currentOverProvisioning && !loading) {
    ui->newProvSpinBox->setValue(reserved);
    currentOverProvisioning = reserved;
  }
}

// Brings all four inputs to whole GiB. With 3 GiB free the margin is 0, not -2, and a reply that
// is not a number counts as 0 and allows no growth.
void OverProvisioning::computeMaxOverProvisioning(const PartitionCapacity& record, const QString& responds) {
  const int cap = static_cast<int>(maxOverProvisioningBytes / kGiB);
  const int margin = std::max(toInt(record.freeGiB) - kFreeSpaceKept, 0);
  const int u = toInt(record.overProvisioningGiB);
  const int w = toInt(responds.trimmed());
  maxOverProvisioning = maximumOverProvisioning(cap, u, margin, w);
}

int OverProvisioning::maximumOverProvisioning(int cap, int u, int margin, int w) {
  // 64-bit sums: a reply near the top of the 32-bit range must not wrap.
  const int64_t grown = int64_t{u} + w;
  // The cap limits the result here. With cap 300, u 50, margin 100 and w 400, grown is 450 and the
  // result is min(300, 150) = 150. With u 320 the cap is already exceeded, so the result stays 320
  // and the present reserve remains selectable.
  if (cap < grown) return cap < u ? u : static_cast<int>(std::min<int64_t>(cap, int64_t{u} + margin));
  // The whole reclaimable size fits under the cap, so only the margin can cut it: u 50, w 80 and
  // margin 100 give 130, while margin 20 gives 70.
  return static_cast<int>(u + std::min<int64_t>(w, margin));
}

// Completes a query sent by selectLargestPartition or one of the refresh methods. An answer is
// ignored when no partition is selected or the selected one has no drive letter.
void OverProvisioning::queryMaxResponse(Device dev, QString volume, QString responds) {
  const PartitionCapacity* record = findPartition(currentPartition);
  if (!record || parseVolumePath(record->mountPoint).isEmpty()) return;
  // The user may have chosen another drive or volume since the question was asked: its
  // limit is not this answer's.
  if (dev != device || volume.compare(parseVolumePath(record->mountPoint), Qt::CaseInsensitive) != 0) {
    LogStream(2) << "Over provisioning: dropped a stale maximum-shrink answer for volume " << volume << "\n";
    return;
  }
  computeMaxOverProvisioning(*record, responds);
  const int u = toInt(record->overProvisioningGiB);
  ui->maxOverProLabel->setText(QString::number(maxOverProvisioning) + tr(" GiB"));
  // Updated before the widgets, because a value change runs slotButtonApplyEnabled, which compares
  // the spin box with it.
  currentOverProvisioning = u;
  // Both widgets need the same range: the narrower one would clamp a value passed to it and send
  // the clamped value back.
  ui->newProvSlider->setRange(0, maxOverProvisioning);
  ui->newProvSpinBox->setRange(0, maxOverProvisioning);
  if (loading) {
    ui->waitLabel->hide();
    setApplyRowShown(true);
    ui->newProvSpinBox->setValue(u);
    loading = false;
  }
  // Stays last, since a smaller range can clamp the spin box, and the slot run by that change may
  // enable the button.
  ui->pushButtonApply->setEnabled(false);
}

// Sends the difference to the present reserve, not the new total, in MiB. Going from 30 to 50 GiB
// asks for Shrink by 20480, and from 50 back to 30 for Expand by 20480.
void OverProvisioning::slotButtonApplyClicked() {
  valueChanged = false;
  const PartitionCapacity* record = findPartition(currentPartition);
  if (!record) return;
  const int delta = ui->newProvSpinBox->value() - toInt(record->overProvisioningGiB);
  const ProvCommand command = delta >= 0 ? ProvCommand::Shrink : ProvCommand::Expand;
  const QString size = QString::number(int64_t{std::abs(delta)} * 1024);
  requestVolumeDesize(record->mountPoint, size, command, true);
}

bool OverProvisioning::requestVolumeDesize(const QString& mountPoint, const QString& size, ProvCommand command,
                                           bool disableGUI) {
  const QString parsedVolumePath = parseVolumePath(mountPoint);
  if (parsedVolumePath.isEmpty()) {
    if (const PartitionCapacity* record = findPartition(mountPoint)) refusePartition(*record);
    return false;
  }
  emit VolumeDesize(device, parsedVolumePath, size, command, disableGUI, progressListener);
  return true;
}

// Runs on every spin box change, whether made by the user, the slider or the code, and so also
// wipes the status text of the last task. Returning to the recorded reserve disables Apply again.
void OverProvisioning::slotButtonApplyEnabled() {
  clearProgressBarAndTexts();
  valueChanged = true;
  ui->pushButtonApply->setEnabled(ui->newProvSpinBox->value() != currentOverProvisioning);
}

// With isClicked the selected partition is refreshed even while the page is hidden. Otherwise the
// update counts only for the drive shown on a visible page, and an empty volume list leaves the
// display as it was.
void OverProvisioning::volumesCapacitiesUpdated(Device dev, bool isClicked) {
  if (isClicked) {
    refreshAfterChange();
    return;
  }
  if (dev != device || !isVisible()) return;
  const QList<Volume> list = singleDiskVolumes();
  if (!list.isEmpty()) refreshFromPoll(list);
}

void OverProvisioning::refreshAfterChange() {
  // Empty when nothing is selected or the selected volume has no mount point, and then there is
  // nothing to ask for.
  if (currentPartition.isEmpty()) return;
  requestVolumeDesize(currentPartition, QStringLiteral("0"), ProvCommand::QueryShrinkMax, true);
  rebuildPartitions(singleDiskVolumes());
  showPartitionCapacity(currentPartition);
}

void OverProvisioning::refreshFromPoll(const QList<Volume>& list) {
  rebuildPartitions(list);
  const PartitionCapacity* record = findPartition(currentPartition);
  // Starts over when the selected volume is gone or the known maximum no longer covers the
  // reserve, for example a maximum of 40 with 45 GiB now reserved. That also holds before the
  // first answer, while the maximum is still 0 and some space is reserved.
  if (!record || maxOverProvisioning < toInt(record->overProvisioningGiB)) {
    selectLargestPartition(list);
  } else {
    // A volume added or removed may change how far the selected one can shrink, so the limit is
    // asked for again.
    if (list.size() != volumeCount) {
      requestVolumeDesize(record->mountPoint, QStringLiteral("0"), ProvCommand::QueryShrinkMax, true);
      volumeCount = static_cast<int>(list.size());
    }
    showPartitionCapacity(currentPartition);
  }
  // During a reload the label stays until the answer, a refusal or the end of the task hides it.
  if (!loading) ui->waitLabel->hide();
}

void OverProvisioning::deviceSelected(Device device_, QString) {
  device = device_;
  clearProgressBarAndTexts();
  // Whatever was shown belongs to the previous drive.
  clearPartitions();
  // A hidden page loads nothing here; showEvent does it when the page appears.
  if (isVisible()) reloadVolumes();
}

void OverProvisioning::clearPartitions() {
  partitions.clear();
  currentPartition.clear();
  volumeCount = 0;
  maxOverProvisioning = 0;
  currentOverProvisioning = 0;
  valueChanged = false;
  loading = false;
  ui->pushButtonApply->setEnabled(false);
  setApplyRowShown(false);
}

void OverProvisioning::showNoPartition() {
  // Also ends loading and hides the Apply row, so only the visible texts and the bar remain to be
  // reset.
  clearPartitions();
  ui->partionLineEdit->clear();
  const QString zero = QStringLiteral("0");
  ui->usedLabel->setText(tr("Used: ") + zero + tr(" GiB"));
  ui->freeLabel->setText(tr("Free: ") + zero + tr(" GiB"));
  ui->overProvisioningLabel->setText(tr("Over Provisioning: ") + zero + tr(" GiB"));
  ui->barWidgetLabel->setValues(0, 0, 0);
  ui->waitLabel->hide();
  ui->status->setText(tr("This drive has no partition whose over provisioning can be adjusted."));
}

void OverProvisioning::refusePartition(const PartitionCapacity& record) {
  // No query follows a refusal, so loading has to end here.
  loading = false;
  valueChanged = false;
  ui->pushButtonApply->setEnabled(false);
  setApplyRowShown(false);
  ui->waitLabel->hide();
  ui->status->setText(tr("The partition %1 has no drive letter. Assign a drive letter to it to adjust its over "
                         "provisioning.")
                          .arg(shownName(record)));
}

void OverProvisioning::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  clearProgressBarAndTexts();
  reloadVolumes();
}

void OverProvisioning::clearProgressBarAndTexts() {
  ui->currentTask->clear();
  ui->progressBar->setValue(0);
  ui->status->clear();
}

// Disables the whole page, which stays so until stopBackgroundTask runs; each start needs its
// stop.
void OverProvisioning::startBackgroundTask(QString operation) {
  ui->currentTask->setText(operation);
  setEnabled(false);
}

void OverProvisioning::stopBackgroundTask() {
  ui->currentTask->clear();
  ui->progressBar->setValue(0);
  setEnabled(true);
}

void OverProvisioning::taskComplete(QString message, ErrorCondition status) {
  if (status.code == 0) {
    ui->status->setText(message);
  } else {
    LogStream(2) << "taskComplete" << " message: " << message << " error message: " << status.message() << "\n";
    ui->status->setText(tr("Error: ") + message + QStringLiteral(" - ") + status.message());
  }
  // Done on failure too, so that a query ending in an error does not leave the page waiting.
  ui->waitLabel->hide();
  loading = false;
}

}  // namespace qel::trestan
