/*
 * Formats or erases one namespace of an NVMe drive. populate() fills the namespace list from the
 * selected drive; choosing a namespace fills the format list, and choosing a format fills the
 * protection list, each through the change slot of the list before it. A click copies the
 * selection, asks eraseConfirmDialog() and then emits either a format request or a switch to
 * bootable media, as bootMediaChosen says. Progress and result come back through progressListener.
 * populate() reads the drive at once, so a drive has to be selected before the page is shown.
 */
#include "erase/FormatNVMPane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/GlobalSettings.h"
#include "app/LogRecord.h"
#include "app/LogStream.h"
#include "app/LoggerNames.h"
#include "device/DeviceImpl.h"
#include "erase/EraseSafety.h"
#include "widgets/QELComboBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {

// The result code for which formatNVMComplete() advises bootable media instead of showing the
// error text.
constexpr int kUnsupportedDriver = -34;

// Protection word of a namespace: bits 2..4 types 1..3 supported, bits 8..10 the type
// enabled, bit 11 protection information in the first eight bytes of metadata.
bool supportsType(const Namespace& ns, int type) { return (ns.metadataSettings >> (1 + type)) & 1; }
// Example for these three helpers: 0x90C has bits 2, 3, 8 and 11 set, so types 1 and 2 are
// supported, type 1 is enabled and the protection information comes first.
int enabledType(const Namespace& ns) { return (ns.metadataSettings >> 8) & 7; }
bool piFirst(const Namespace& ns) { return (ns.metadataSettings >> 11) & 1; }

// A format of 512 bytes with 8 bytes of metadata reads "512+8", one without metadata just "512".
// applyModelRule() compares against this text, so a change here must be made there too.
QString formatText(const LbaFormat& f) {
  QString text = QString::number(f.dataSize);
  if (f.metadataSize != 0) text += QLatin1Char('+') + QString::number(f.metadataSize);
  return text;
}

#define GUI_LOG(level, ...) TRESTAN_LOG(namedLogger(LoggerNames::kGui), level, __VA_ARGS__)

}  // namespace

FormatNVMPane::FormatNVMPane(QWidget* parent) : QWidget(parent), progressListener(new ProgressListener(this)) {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("qel__trestan__FormatNVMPane"));
  setWindowTitle(tr("Form"));
  setStyleSheet(QStringLiteral(
      "QLabel, QMessageBox { font-size: 10pt; color: black; }\n"
      "QPushButton, QComboBox { background: rgb(26, 188, 239); color: black; font-size: 12px; border-width: 2px; "
      "border-radius: 2px; padding: 4px; }\n"
      "QPushButton:pressed, QComboBox:pressed { background: rgb(18, 159, 220); }\n"
      "QPushButton:disabled, QComboBox:disabled { background: rgb(140, 140, 140); color: white; }\n"
      "#pushButtonFormat { width: 130px; }"));

  const auto makeLabel = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  const auto makeCombo = [this](const char* name) {
    auto* c = new QELComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumHeight(24);
    c->setMaximumWidth(200);
    c->setMinimumWidth(160);
    return c;
  };
  labelWhatIsErased = makeLabel("labelWhatIsErased");
  labelWhatIsErased->setTextFormat(Qt::RichText);
  labelWhatIsErased->setWordWrap(true);
  namespaceCountLabel = makeLabel("namespaceCountLabel");
  radioButtonAdvanced = new QRadioButton(tr("Advanced Format"), this);
  radioButtonAdvanced->setObjectName(QStringLiteral("radioButtonAdvanced"));
  radioButtonSecureErase = new QRadioButton(tr("Secure Erase"), this);
  radioButtonSecureErase->setObjectName(QStringLiteral("radioButtonSecureErase"));
  radioButtonSecureErase->setChecked(true);
  labelSelectNsid = makeLabel("labelSelectNsid");
  labelSelectNsid->setText(tr("Namespace: "));
  comboBoxNsid = makeCombo("comboBoxNsid");
  labelSelectLBAF = makeLabel("labelSelectLBAF");
  labelSelectLBAF->setText(tr("Format:"));
  comboBoxLBAF = makeCombo("comboBoxLBAF");
  labelSelectSES = makeLabel("labelSelectSES");
  labelSelectSES->setText(tr("Secure Erase Setting"));
  comboBoxSES = makeCombo("comboBoxSES");
  labelPI = makeLabel("labelPI");
  labelPI->setText(tr("Protection Information"));
  comboBoxPI = makeCombo("comboBoxPI");
  // A screen reader names each list after its label.
  labelSelectNsid->setBuddy(comboBoxNsid);
  labelSelectLBAF->setBuddy(comboBoxLBAF);
  labelSelectSES->setBuddy(comboBoxSES);
  labelPI->setBuddy(comboBoxPI);
  progressBar = new QProgressBar(this);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setTextVisible(false);
  progressBar->setFixedHeight(3);
  currentTask = makeLabel("currentTask");
  currentTask->setText(QStringLiteral("TextLabel"));
  pushButtonFormat = new QPushButton(tr("Format"), this);
  pushButtonFormat->setObjectName(QStringLiteral("pushButtonFormat"));
  pushButtonFormat->setMinimumWidth(130);
  status = makeLabel("status");
  status->setWordWrap(true);
  status->setText(tr("Status..."));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labelWhatIsErased);
  layout->addWidget(namespaceCountLabel);
  auto* radios = new QHBoxLayout;
  radios->addWidget(radioButtonAdvanced);
  radios->addWidget(radioButtonSecureErase);
  radios->addStretch();
  layout->addLayout(radios);
  auto* grid = new QGridLayout;
  grid->addWidget(labelSelectNsid, 0, 0);
  grid->addWidget(comboBoxNsid, 0, 1);
  grid->addWidget(labelSelectLBAF, 1, 0);
  grid->addWidget(comboBoxLBAF, 1, 1);
  grid->addWidget(labelSelectSES, 2, 0);
  grid->addWidget(comboBoxSES, 2, 1);
  grid->addWidget(labelPI, 3, 0);
  grid->addWidget(comboBoxPI, 3, 1);
  grid->setColumnStretch(2, 1);
  layout->addLayout(grid);
  layout->addWidget(progressBar);
  layout->addWidget(currentTask);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(pushButtonFormat);
  buttonRow->addStretch();
  layout->addLayout(buttonRow);
  layout->addWidget(status);
  layout->addStretch();

  // Finds the senders of the on_... slots by object name among the children that exist now. It has
  // to stay after the widgets are made and named, and a changed object name leaves its slot
  // unconnected.
  QMetaObject::connectSlotsByName(this);
  namespaceCountLabel->setText(tr("No namespaces exist"));
  connect(progressListener, &ProgressListener::startProgress, this, &FormatNVMPane::startBackgroundTask);
  connect(progressListener, &ProgressListener::stopProgress, this, &FormatNVMPane::stopBackgroundTask);
  connect(progressListener, &ProgressListener::updateProgress, progressBar, &QProgressBar::setValue);
  // The listener's third argument is dropped here, as formatNVMComplete() needs only the message
  // and the result.
  connect(progressListener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition result, QString) { formatNVMComplete(message, result); });
}

// The widgets are children of this pane, so Qt deletes them with it.
FormatNVMPane::~FormatNVMPane() = default;

// ---------------------------------------------------------------- selection

void FormatNVMPane::showEvent(QShowEvent* event) {
  // deviceSelected() only stores the drive while the page is hidden, so the lists are filled here
  // when it appears.
  QWidget::showEvent(event);
  currentTask->clear();
  status->clear();
  progressBar->setValue(0);
  populate();
}

void FormatNVMPane::deviceSelected(Device selected, QString) {
  device = selected;
  // Cleared first: populating may leave a reason why the drive cannot be erased here.
  currentTask->clear();
  status->clear();
  progressBar->setValue(0);
  // A turn to bootable media belongs to the drive it was decided for and must not carry over to
  // the next one.
  bootMediaChosen = false;
  if (isVisible()) populate();
}

void FormatNVMPane::storageDeviceUpdated(Device updated) {
  // Equality also accepts a different object with the same unique id, so an equal drive can still
  // bring newer data. The handle is therefore replaced before the lists are rebuilt.
  if (!(updated == device)) return;
  device = updated;
  populate();
}

// Counts a namespace that has a size or is attached. Example: one attached with 1000 blocks, one
// detached with 1000 blocks and one detached without a size give 2.
int FormatNVMPane::allocatedNamespaceCount() const {
  int n = 0;
  // The list also names the ids the drive could still allocate, without a size.
  for (const Namespace& ns : device->namespaces()) n += ns.blockCount > 0 || ns.attached;
  return n;
}

// With nothing selected the data is an invalid QVariant, and the result is a default-constructed
// Namespace rather than an error.
Namespace FormatNVMPane::currentNamespace() const { return comboBoxNsid->currentData().value<Namespace>(); }

// Rebuilds the page in order of dependence: namespaces, erase settings, mode, then the special
// cases for USB bridges and for an unreadable current format. Those special cases can switch the
// button off again, so they have to stay after the line that enables it.
void FormatNVMPane::populate() {
  const QString what = allocatedNamespaceCount() >= 2 ? QStringLiteral("namespace") : tr("drive");
  labelWhatIsErased->setText(tr("Drive: <b>%1</b>, serial number <b>%2</b><br><br>")
                                 .arg(device->model().toHtmlEscaped(), device->serialNumber().toHtmlEscaped()) +
                             tr("ALL data on this %1 will be permanently erased.").arg(what));
  // Clearing reports index -1, which the namespace slot ignores. The first addItem() on the empty
  // list then makes entry 0 current, and that runs the slot that fills the format list.
  comboBoxNsid->clear();
  bool protection = false;
  int attached = 0;
  for (const Namespace& ns : device->namespaces()) {
    // Detached namespaces count for the wording but cannot be chosen.
    if (!ns.attached) continue;
    ++attached;
    QString text = tr("ns") + QString::number(ns.id);
    if (!ns.driveName.isEmpty()) text += QStringLiteral(" (") + ns.driveName + QLatin1Char(')');
    comboBoxNsid->addItem(text, QVariant::fromValue(ns));
    protection = protection || supportsType(ns, 1) || supportsType(ns, 2) || supportsType(ns, 3);
  }
  if (attached > 0) {
    namespaceCountLabel->hide();
    comboBoxNsid->setEnabled(true);
    comboBoxLBAF->setEnabled(true);
    comboBoxSES->setEnabled(true);
    // Hidden or not, the list still holds the namespace, and currentNamespace() reads it from
    // there. The count includes detached namespaces, so two allocated with one attached show a
    // list with a single entry.
    const bool several = allocatedNamespaceCount() >= 2;
    comboBoxNsid->setVisible(several);
    labelSelectNsid->setVisible(several);
    comboBoxPI->setVisible(protection);
    labelPI->setVisible(protection);
    comboBoxNsid->setCurrentIndex(0);
    comboBoxSES->clear();
    // The position in this list is what the click sends as the erase setting: 0 none, 1 user data,
    // 2 crypto. Entries must keep this order, and the optional one has to stay last.
    comboBoxSES->addItem(tr("No secure erase"));
    comboBoxSES->addItem(tr("User data erase"));
    if (device->identity().cryptoEraseSupported) comboBoxSES->addItem(tr("Crypto erase"));
  } else {
    namespaceCountLabel->setText(allocatedNamespaceCount() > 0 ? tr("No namespaces attached")
                                                               : tr("No namespaces exist"));
    namespaceCountLabel->show();
    comboBoxLBAF->clear();
    comboBoxNsid->clear();
    comboBoxPI->clear();
    comboBoxSES->clear();
    comboBoxLBAF->setEnabled(false);
    comboBoxNsid->setEnabled(false);
    comboBoxPI->setEnabled(false);
    comboBoxSES->setEnabled(false);
    pushButtonFormat->setEnabled(false);
  }

  // Users never see the two radio buttons: the kind of drive picks the mode, and the buttons only
  // hold it for the isChecked() tests.
  radioButtonAdvanced->hide();
  radioButtonSecureErase->hide();
  if (device->isEnterprise()) {
    pushButtonFormat->setText(tr("Format"));
    radioButtonAdvanced->setChecked(true);
    // Called directly as well, because setChecked() emits toggled() only on a change. The lists
    // were just rebuilt and need the mode applied even when it stays the same.
    on_radioButtonAdvanced_toggled(true);
  } else {
    radioButtonSecureErase->setChecked(true);
    on_radioButtonAdvanced_toggled(false);
  }
  if (attached > 0) pushButtonFormat->setEnabled(true);

  if (device->identity().isUsbNvmeBridge) {
    emit requestNVMeSecurityData(device);
    // A bridge drive gets the simple mode even if the enterprise branch above has just set the
    // advanced one.
    radioButtonSecureErase->setChecked(true);
    on_radioButtonAdvanced_toggled(false);
    // The portable drive's 4096-byte format, by its own number on this namespace.
    const Namespace ns = currentNamespace();
    for (const LbaFormat& f : ns.lbaFormats) {
      if (f.dataSize == 4096 && f.metadataSize == 0) {
        // The namespace slot has normally listed this format already; the search by number keeps
        // it from appearing twice.
        if (comboBoxLBAF->findData(f.index) < 0) comboBoxLBAF->addItem(tr("4096"), f.index);
        break;
      }
    }
    // A lock reported earlier through setPortableLocked() has to hold here, since the general rule
    // above has just enabled the button.
    pushButtonFormat->setEnabled(attached > 0 && !portableLocked);
  }
  // Simple mode formats with the current format only; without it there is nothing to keep.
  if (attached > 0 && !radioButtonAdvanced->isChecked() && comboBoxLBAF->currentIndex() < 0) {
    // With format index -1 a click would return without a word, so the button goes off and the
    // status line gives the reason.
    pushButtonFormat->setEnabled(false);
    status->setText(tr("The current format of this namespace could not be read, so it cannot be erased here."));
    status->show();
  }
}

// Searches by the drive's own format number, kept as item data, because list positions can differ
// from it: if format 1 has size 0 and is left out, format 2 stands at position 1. A negative or
// unlisted number leaves nothing selected and returns false.
bool FormatNVMPane::selectCurrentFormat(const Namespace& ns) {
  const int at = ns.currentLbaFormat < 0 ? -1 : comboBoxLBAF->findData(ns.currentLbaFormat);
  comboBoxLBAF->setCurrentIndex(at);
  return at >= 0;
}

void FormatNVMPane::on_radioButtonAdvanced_toggled(bool checked) {
  if (checked) {
    pushButtonFormat->setText(tr("Format"));
    labelSelectLBAF->show();
    labelSelectSES->show();
    comboBoxLBAF->show();
    comboBoxSES->show();
    comboBoxSES->setCurrentIndex(0);
    applyModelRule();
    return;
  }
  // The format list is about to be hidden, so a choice left in it from the advanced mode must not
  // decide what gets formatted.
  selectCurrentFormat(currentNamespace());
  pushButtonFormat->setText(tr("Erase"));
  labelSelectLBAF->hide();
  labelSelectSES->hide();
  comboBoxLBAF->hide();
  comboBoxSES->hide();
  // Entry 1 is "User data erase". When populate() found no attached namespace the list is empty,
  // and -1 selects nothing.
  comboBoxSES->setCurrentIndex(comboBoxSES->count() > 1 ? 1 : -1);
}

// The text must match exactly, so only the format without metadata is concerned; "4096+8" does not
// match.
void FormatNVMPane::applyModelRule() {
  if (device->model() == QLatin1String("BRENMOR-HS855") && comboBoxLBAF->currentText() == QLatin1String("4096"))
    pushButtonFormat->setEnabled(false);
}

void FormatNVMPane::on_comboBoxNsid_currentIndexChanged(int index) {
  // Index -1 comes from clearing the list and names no namespace.
  if (index < 0) return;
  const Namespace ns = comboBoxNsid->itemData(index).value<Namespace>();
  comboBoxLBAF->clear();
  for (const LbaFormat& f : ns.lbaFormats) {
    // A data size of 0 marks an entry that cannot be chosen. Skipping it is why the format number
    // travels as item data.
    if (f.dataSize == 0) continue;
    comboBoxLBAF->addItem(formatText(f), f.index);
  }
  // Filling the emptied list made its first entry current; this moves the choice to the format in
  // use, so a click without further changes keeps it.
  selectCurrentFormat(ns);
}

void FormatNVMPane::on_comboBoxLBAF_currentIndexChanged(int index) {
  comboBoxPI->setEnabled(false);
  if (index >= 0) {
    const Namespace ns = currentNamespace();
    comboBoxPI->clear();
    comboBoxPI->addItem(tr("Type 0: no protection"), 0);
    // The list position is turned back into the drive's format number, by which the loop below
    // finds the format.
    const int number = comboBoxLBAF->itemData(index).toInt();
    const LbaFormat* chosen = nullptr;
    for (const LbaFormat& f : ns.lbaFormats)
      if (f.index == number) chosen = &f;
    // Protection information is stored in the metadata, so a format without metadata offers type 0
    // alone and the list stays disabled.
    if (chosen && chosen->metadataSize != 0) {
      // Unsupported types are left out, so the type is carried as item data: with types 1 and 3
      // supported, type 3 stands at position 2.
      if (supportsType(ns, 1)) comboBoxPI->addItem(tr("Type 1: LBA guard + ref"), 1);
      if (supportsType(ns, 2)) comboBoxPI->addItem(tr("Type 2: LBA guard + ref(-1st)"), 2);
      if (supportsType(ns, 3)) comboBoxPI->addItem(tr("Type 3: LBA guard"), 3);
      comboBoxPI->setEnabled(comboBoxPI->count() > 1);
      // If the enabled type is not in the list, nothing is selected, and the click then sends type
      // 0.
      comboBoxPI->setCurrentIndex(comboBoxPI->findData(enabledType(ns)));
    } else {
      LogStream(2) << "No supported formats in namespace\n";
    }
  }
  applyModelRule();
}

// ---------------------------------------------------------------- format

void FormatNVMPane::triggerFormatClicked() { on_pushButtonFormat_clicked(); }

void FormatNVMPane::on_pushButtonFormat_clicked() {
  // What this click formats, whatever is selected while a box below is open.
  const Device target = device;
  const Namespace ns = currentNamespace();
  const int lbafAt = comboBoxLBAF->currentIndex();
  const bool simpleUser = !radioButtonAdvanced->isChecked();
  // Without a namespace or a format there is nothing to send, so the click ends before any box
  // opens.
  if (comboBoxNsid->currentIndex() < 0 || lbafAt < 0) return;
  const int lbaf = comboBoxLBAF->itemData(lbafAt).toInt();
  const int pi = comboBoxPI->currentIndex() < 0 ? 0 : comboBoxPI->currentData().toInt();
  // The place of the protection information is not offered as a choice: it is taken from the
  // namespace as it is now, and is false when no protection is chosen.
  const bool pil = pi != 0 && piFirst(ns);
  const int ses = comboBoxSES->currentIndex();
  if (!eraseConfirmDialog(target, ns.id)) return;
  // Read only after eraseConfirmDialog() has returned, because that call resets the flag and may
  // set it.
  if (bootMediaChosen) emit changeToBootmediaFormatNVM(ns.id, lbaf, false, pi, pil, ses, simpleUser);
  else emit requestFormatNVM(target, ns.id, lbaf, false, pi, pil, ses, simpleUser, progressListener);
}

bool FormatNVMPane::confirmation(const Device& target) {
  // The box shows rich text, so model and serial number are escaped; a "<" in them would otherwise
  // be read as markup.
  QString text = tr("Drive: <b>%1</b>, serial number <b>%2</b><br><br>")
                     .arg(target->model().toHtmlEscaped(), target->serialNumber().toHtmlEscaped());
  if (target->identity().isUsbNvmeBridge) {
    text += tr("CAUTION: Format will completely erase ALL data on this drive.<br><br>Please ensure no applications "
               "currently have files or folders open on this SSD before proceeding. Failure to do so may cause your "
               "operating system to refuse the operation.<br><br>The Portable SSD must be connected to a host PC "
               "that is plugged directly to a power source/electrical outlet.<br><br>Performing a secure "
               "erase/format on battery is highly discouraged.<br><br>Press OK to start the format.");
  } else {
    const QString what = allocatedNamespaceCount() >= 2 ? QStringLiteral("namespace") : tr("drive");
    text += tr("CAUTION: Format will permanently erase ALL data on this %1.<br><br>Please ensure no applications "
               "currently have files or folders open on this SSD before proceeding. Failure to do so may cause your "
               "operating system to refuse the operation.<br><br>Press OK to start the format.")
                .arg(what);
  }
  // Cancel is the default button, so pressing Enter at once does not start the erase. An answer
  // other than Ok counts as no.
  return QELMessageBox::warning(this, tr("Confirm NVMe\u2122 Format"), text, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Cancel) == QMessageBox::Ok;
}

// Returns true if the click may go on; bootMediaChosen then tells where. With the
// suspend-and-resume tool, or with a driver not named below, the disk check and confirmation()
// decide. stornvme.sys leads to bootable media, iaStorVD.sys to bootable media or a refusal
// depending on the controller, and iaStorAC.sys to a refusal.
bool FormatNVMPane::eraseConfirmDialog(const Device& target, uint32_t nsid) {
  // Reset for each click, so the route taken by an earlier one cannot decide this one.
  bootMediaChosen = false;
  const QString title = tr("Format NVMe\u2122");
  const QString driver = target->driverName();
  // Asked first, also when the suspend-and-resume tool is installed: a namespace that
  // holds the system is never formatted from here.
  const auto safe = [&]() {
    bool answer = false;
    const ErrorCondition asked = target->isNamespaceSafeToErase(nsid, answer);
    if (!asked.succeeded()) {
      LogStream(0) << "WARNING: Failed to determine if disk is safe to erase: " << asked.message() << "\n";
      // A failed query counts as in use: when the state is unknown, the namespace is not formatted
      // from here.
      answer = false;
    }
    if (!answer) {
      // A namespace without a disk is not the system's: it only cannot be checked.
      QELMessageBox::information(this, title,
                                 namespaceHasNoDisk(*target, nsid)
                                     ? tr("Windows shows no disk for this namespace, so whether it is in use cannot "
                                          "be checked. Please use USB bootable media to perform the format.")
                                     : tr("Format is not supported on primary drives or drives in use. Please use "
                                          "USB bootable media to perform the format."),
                                 QMessageBox::Ok);
      bootMediaChosen = true;
    }
    return answer;
  };
  // The order matters: the user is asked to confirm only after the namespace has passed the check.
  if (isSuspendResumeToolPresent()) return safe() && confirmation(target);

  // Stays 0 with other drivers, for which the controller is not asked.
  uint16_t controller = 0;
  if (driver == QLatin1String("stornvme.sys") || driver == QLatin1String("iaStorVD.sys")) {
    controller = target->intelControllerDeviceId();
    GUI_LOG(spdlog::level::debug, "Controller Id = {0:x}", controller);
  }
  // These ids make a difference only under iaStorVD.sys. Example: 0xA77F skips the two
  // iaStorVD.sys branches below and gets the plain hint about bootable media, while an id outside
  // the three gets the warning that even this may fail.
  const bool supported = controller == 0xA77F || controller == 0x467F || controller == 0x9A0B;
  const auto ok = [](int answer) { return answer == QMessageBox::Ok; };
  // Has to come before the next test: 0xAD0B is not among the supported ids either, so it would
  // otherwise be offered bootable media instead of being refused.
  if (driver == QLatin1String("iaStorVD.sys") && controller == 0xAD0B) {
    GUI_LOG(spdlog::level::info, "Controller {0:x} Blocked", controller);
    QELMessageBox::information(this, title,
                               tr("Your device driver does not allow Format NVMe\u2122 to be performed directly on "
                                  "this drive."),
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    // Both answers to the box end here. The button stays off until populate() or
    // setPortableLocked() switches it on again.
    pushButtonFormat->setEnabled(false);
    return false;
  }
  if (driver == QLatin1String("iaStorVD.sys") && !supported) {
    GUI_LOG(spdlog::level::info, "Controller {0:x} Not Supported", controller);
    bootMediaChosen = true;
    return ok(QELMessageBox::warning(
        this, title,
        tr("CAUTION: Your system configuration may not allow secure erase to be performed on this drive.<br><br>You "
           "may use USB bootable media to attempt the secure erase, but it may fail.<br><br><b>Are you sure you "
           "want to continue?</b>"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel));
  }
  // iaStorVD.sys gets this far only with one of the three supported controllers.
  if (driver == QLatin1String("stornvme.sys") || driver == QLatin1String("iaStorVD.sys")) {
    GUI_LOG(spdlog::level::debug, "stornvme.sys or Controller Supported");
    // Set before the box opens, yet it takes effect only on Ok: after Cancel the click stops
    // before it reads the flag.
    bootMediaChosen = true;
    return ok(QELMessageBox::information(
        this, title,
        tr("Your device driver does not allow Format NVMe\u2122 to be performed directly on this drive. <br>Please "
           "use USB bootable media to perform the format."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel));
  }
  if (driver == QLatin1String("iaStorAC.sys")) {
    GUI_LOG(spdlog::level::info, "Secure Erase not supported for NVMe on iaStorAC.sys");
    QELMessageBox::information(this, title,
                               tr("Your device driver does not allow Format NVMe\u2122 to be performed directly on "
                                  "this drive."),
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    pushButtonFormat->setEnabled(false);
    return false;
  }
  // The remaining drivers take the format directly, so the disk check and the confirmation are all
  // that stands before it.
  return safe() && confirmation(target);
}

QString FormatNVMPane::cannotStopText() {
  return tr("A format cannot be stopped once it has begun: the drive carries it out as one command. Keep the "
            "computer running until it has ended.");
}

void FormatNVMPane::startBackgroundTask(QString operation) {
  currentTask->setText(operation);
  // The bar stands at 20 until the listener's first updateProgress value.
  progressBar->setValue(20);
  // The page offers no stop, and says why; the result replaces this text.
  status->setText(cannotStopText());
  // Disables the whole page, so no second format can be started from it meanwhile.
  // stopBackgroundTask() has to follow, or the page stays disabled.
  setEnabled(false);
}

void FormatNVMPane::stopBackgroundTask() {
  currentTask->clear();
  progressBar->setValue(0);
  // The status text is left alone, as the result may already stand there. A button that was
  // switched off by itself stays off, because enabling the page does not undo that.
  setEnabled(true);
}

void FormatNVMPane::formatNVMComplete(QString message, ErrorCondition result) {
  if (result.succeeded()) {
    status->setText(message);
    return;
  }
  LogStream(2) << "formatNVMComplete" << " message: " << message << " error message: " << result.message() << "\n";
  // This one code gets advice the user can act on; other failures show the message together with
  // the error's own text.
  if (result.code == kUnsupportedDriver)
    status->setText(tr("Error: Format NVM is not supported by your device driver. Please use USB bootable media to "
                       "perform the format."));
  else status->setText(tr("Error: ") + message + QStringLiteral(" - ") + result.message());
}

void FormatNVMPane::setPortableLocked(bool locked) {
  // Kept as well as applied, because populate() decides about the button anew for bridge drives
  // and needs the last known state.
  portableLocked = locked;
  pushButtonFormat->setEnabled(!locked);
  if (locked) status->setText(tr("Unable to erase/format locked NVMe\u2122 device"));
  else status->clear();
  status->show();
}

}  // namespace qel::trestan
