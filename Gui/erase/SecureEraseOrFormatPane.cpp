/*
 * Shows the erase page that suits the selected drive and passes signals between its sub-pages and
 * the rest of the program. deviceSelected stores the drive with its description and picks the
 * page, title and help; the two changeToBootmedia slots bring up the boot-media page instead, and
 * cancelBootmedia goes back by replaying the stored selection. The wiring is made once in the
 * constructor and does not depend on which page is visible. A drive has to be selected before
 * cancelBootmedia or triggerSecureEraseClicked is used, because both rely on the stored one.
 */
#include "erase/SecureEraseOrFormatPane.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "boot/BootmediaErasePane.h"
#include "device/DeviceImpl.h"
#include "erase/FormatNVMPane.h"
#include "erase/SecureErasePane.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {

// QT_TRANSLATE_NOOP yields the plain literal and only marks it for extraction under the context
// named first. A later lookup has to use that same context and the exact text, so changing a
// single word here loses the existing translation until it is made anew. The same goes for the
// four texts below.
const char* const SecureEraseOrFormatPane::kFormatNvmEnterpriseHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>NVMe\u2122 Format </h2>"
    "<p>The low-level format of an NVMe drive can be changed, and a secure erase can be made with it.</p>"
    "<p><b>Namespace</b>: where the drive has several namespaces, each can have a format of its own.</p>"
    "<p><b>Format</b>: the size of a logical block (LBA data size, for example 512 or 4096 bytes) and the "
    "metadata kept with it.</p>"
    "<p><b>Secure Erase Setting</b>: No secure erase only makes the data inaccessible to the operating system; "
    "User data erase erases the user data; Crypto erase deletes the encryption key.</p>"
    "<p><b>Protection Information</b>: the protection kept in the metadata.</p>"
    "<p>Click Format to apply the choices.</p>");
// Apart from the heading, this is the same text as kSecureEraseHelp, so a correction to one
// belongs in the other too.
const char* const SecureEraseOrFormatPane::kFormatNvmHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>NVMe\u2122 Format </h2>"
    "<p>Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.</p>"
    "<p>Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because "
    "the drive is locked, close the applications that have files open on it and try again.</p>"
    "<p>Some drive families cannot be erased from within the running system. Use bootable media for them: "
    "choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot "
    "order, boot from the stick to erase the drive, and restore the boot order afterwards.</p>");
// Handed to the header as a second text, next to the enterprise help only. As an example of the
// difference it explains, a 1 TB drive holds 10^12 bytes, which divided by 1024^3 is shown as
// about 931 GiB.
const char* const SecureEraseOrFormatPane::kCapacityNote = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<p><p>Definition of capacity: the maker counts 1 megabyte (MB) = 10^6 bytes, 1 gigabyte (GB) = 10^9 bytes "
    "and 1 terabyte (TB) = 10^12 bytes. The operating system reports capacity in powers of two: 1 KiB = 1024 "
    "bytes, 1 MiB = 1024^2 bytes, 1 GiB = 1024^3 bytes and 1 TiB = 1024^4 bytes, so it shows a smaller number.");
// Replaces kSecureEraseHelp for portable Gen2 drives, since theirs is the page that offers the
// PSID revert beside the erase.
const char* const SecureEraseOrFormatPane::kPortableGen2Help = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Secure Erase or Revert Device </h2>"
    "<p><b>Secure Erase</b> erases all data on the drive and keeps any password. The drive must be unlocked or "
    "have no password protection.</p>"
    "<p><b>Revert Device</b> erases all data and removes the password, returning the drive to its factory "
    "state. It needs the PSID printed on the drive's label and works on a locked, unlocked or unprotected "
    "drive.</p>");
const char* const SecureEraseOrFormatPane::kSecureEraseHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Secure erase  </h2>"
    "<p>Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.</p>"
    "<p>Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because "
    "the drive is locked, close the applications that have files open on it and try again.</p>"
    "<p>Some drive families cannot be erased from within the running system. Use bootable media for them: "
    "choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot "
    "order, boot from the stick to erase the drive, and restore the boot order afterwards.</p>");

SecureEraseOrFormatPane::SecureEraseOrFormatPane(QWidget* parent) : QWidget(parent) {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("qel__trestan__SecureEraseOrFormatPane"));
  resize(663, 315);
  setWindowTitle(tr("Form"));
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName(QStringLiteral("verticalLayout"));
  layout->setContentsMargins(0, 0, 0, 0);
  header = new HeaderWithHelp(this);
  header->setObjectName(QStringLiteral("header"));
  // Equal minimum and maximum heights pin the header, so switching pages does not move it.
  header->setMinimumHeight(34);
  header->setMaximumHeight(34);
  line = new QFrame(this);
  line->setObjectName(QStringLiteral("line"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  formatNVM = new FormatNVMPane(this);
  formatNVM->setObjectName(QStringLiteral("formatNVM"));
  secureErase = new SecureErasePane(this);
  secureErase->setObjectName(QStringLiteral("secureErase"));
  bootmediaErase = new BootmediaErasePane(this);
  bootmediaErase->setObjectName(QStringLiteral("bootmediaErase"));
  layout->addWidget(header);
  layout->addWidget(line);
  layout->addWidget(formatNVM);
  layout->addWidget(secureErase, 1);
  layout->addWidget(bootmediaErase);
  // Takes up the spare height when the secure erase page, the only one with a stretch factor, is
  // hidden; the other pages then stay at the top.
  layout->addStretch();
  // Leaves the secure erase page as the one on view until deviceSelected makes its choice.
  formatNVM->hide();
  bootmediaErase->hide();

  // Most of these connections join a signal to a signal: a sub-page's request leaves under this
  // class's own signal with its arguments unchanged, so the receivers need to know this class
  // alone. The two changeToBootmedia signals and cancelBootmedia end in slots here instead, as
  // they change the page shown.
  connect(header, &HeaderWithHelp::clicked, this, &SecureEraseOrFormatPane::displayHelp);
  connect(secureErase, &SecureErasePane::requestSecureErase, this, &SecureEraseOrFormatPane::requestSecureErase);
  connect(secureErase, &SecureErasePane::requestPSIDRevert, this, &SecureEraseOrFormatPane::requestPSIDRevert);
  connect(secureErase, &SecureErasePane::PSIDRevert, this, &SecureEraseOrFormatPane::PSIDRevert);
  connect(secureErase, &SecureErasePane::rescanDrives, this, &SecureEraseOrFormatPane::rescanDrives);
  connect(secureErase, &SecureErasePane::requestOverwriteMedia, this, &SecureEraseOrFormatPane::requestOverwriteMedia);
  connect(secureErase, &SecureErasePane::suspendResumeErase, this, &SecureEraseOrFormatPane::suspendResumeErase);
  // This direction runs inward: the signal is emitted from outside on this object and reaches the
  // slot of the erase page.
  connect(this, &SecureEraseOrFormatPane::setControlAbortTrue, secureErase, &SecureErasePane::setControlAbortTrue);
  connect(this, &SecureEraseOrFormatPane::receiveNVMeSecurityData, secureErase,
          &SecureErasePane::receiveNVMeSecurityData);
  connect(secureErase, &SecureErasePane::requestNVMeSecurityData, this,
          &SecureEraseOrFormatPane::requestNVMeSecurityData);
  connect(secureErase, &SecureErasePane::requestSecurityData, this, &SecureEraseOrFormatPane::requestSecurityData);
  connect(secureErase, &SecureErasePane::requestTCGSecurityData, this,
          &SecureEraseOrFormatPane::requestTCGSecurityData);
  connect(formatNVM, &FormatNVMPane::requestFormatNVM, this, &SecureEraseOrFormatPane::requestFormatNVM);
  connect(formatNVM, &FormatNVMPane::changeToBootmediaFormatNVM, this,
          &SecureEraseOrFormatPane::changeToBootmediaFormatNVM);
  connect(secureErase, &SecureErasePane::changeToBootmediaSecureErase, this,
          &SecureEraseOrFormatPane::changeToBootmediaSecureErase);
  // Both the format page and the erase page send this request out through the same signal.
  connect(formatNVM, &FormatNVMPane::requestNVMeSecurityData, this, &SecureEraseOrFormatPane::requestNVMeSecurityData);
  // The signal carries a drive but the slot takes no argument, so Qt drops it; the erase page goes
  // by the drive its own revert began with.
  connect(this, &SecureEraseOrFormatPane::cancelRevert, secureErase, &SecureErasePane::cancelRevert);
  connect(this, &SecureEraseOrFormatPane::revertTCGPasswordComplete, secureErase,
          &SecureErasePane::revertTCGPasswordComplete);
  connect(this, &SecureEraseOrFormatPane::revertTCGPasswordError, secureErase,
          &SecureErasePane::revertTCGPasswordError);
  connect(this, &SecureEraseOrFormatPane::storageDeviceRemoved, secureErase, &SecureErasePane::storageDeviceRemoved);
  connect(bootmediaErase, &BootmediaErasePane::createMediaFormatNVMe, this,
          &SecureEraseOrFormatPane::createMediaFormatNVMe);
  connect(bootmediaErase, &BootmediaErasePane::createMediaSecureErase, this,
          &SecureEraseOrFormatPane::createMediaSecureErase);
  connect(bootmediaErase, &BootmediaErasePane::cancelBootmedia, this, &SecureEraseOrFormatPane::cancelBootmedia);
}

SecureEraseOrFormatPane::~SecureEraseOrFormatPane() = default;

// Both arguments come by value, so cancelBootmedia can pass the stored members back in without
// trouble. They are stored before the check for running boot media, which is what lets a later
// cancelBootmedia show the newest selection although this call returned early.
void SecureEraseOrFormatPane::deviceSelected(Device selected, QString text) {
  device = selected;
  description = text;
  // Media being created stay in view until they have ended: their Cancel and their result
  // are shown there. The page's Cancel afterwards shows the drive selected now.
  if (bootmediaErase->isRunning()) {
    bootmediaErase->deviceSelected(device, description);
    return;
  }
  if (device->isNVMe()) {
    header->setTitle(tr("NVMe\u2122 Format"));
    if (device->isEnterprise()) header->setTranslatedHelpText(kFormatNvmEnterpriseHelp, kCapacityNote);
    else header->setTranslatedHelpText(kFormatNvmHelp);
    formatNVM->show();
    secureErase->hide();
    formatNVM->deviceSelected(device, description);
  } else {
    header->setTitle(tr("Secure Erase"));
    header->setTranslatedHelpText(device->isPortableGen2() ? kPortableGen2Help : kSecureEraseHelp);
    formatNVM->hide();
    secureErase->show();
    secureErase->deviceSelected(device, description);
    // The format page is told of a non-NVMe drive too, although it is hidden, so it does not hold
    // on to the drive selected before.
    formatNVM->deviceSelected(device, description);
  }
  bootmediaErase->deviceSelected(device, description);
  // Selecting a drive leaves the boot-media page, whichever mode it was in; only media being
  // created keep it open, through the early return above.
  bootmediaErase->hide();
  updateGeometry();
}

// Passed to the format page alone; the drive stored here changes only through deviceSelected.
void SecureEraseOrFormatPane::storageDeviceUpdated(Device updated) { formatNVM->storageDeviceUpdated(updated); }

// Takes the format choices as they stand and gives the same seven values to the boot-media page
// and to the signal, so both describe one job. The values are set before the page is shown, and
// the signal goes out last, when the view has already changed. The header keeps the help text of
// the page left.
void SecureEraseOrFormatPane::changeToBootmediaFormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                                                         bool simpleUser) {
  header->setTitle(tr("Create Bootable Format NVMe\u2122 Tool"));
  formatNVM->hide();
  secureErase->hide();
  bootmediaErase->setFormatNVMeParams(nsid, lbaf, ms, pi, pil, ses, simpleUser);
  bootmediaErase->show();
  emit bootmediaFormatNVMChosen(nsid, lbaf, ms, pi, pil, ses, simpleUser);
}

// The counterpart for a plain erase, which has no values to carry: setSecureEraseMode takes the
// place of the format parameters. The page stays until cancelBootmedia or a new selection replaces
// it.
void SecureEraseOrFormatPane::changeToBootmediaSecureErase() {
  header->setTitle(tr("Create Bootable Erase Tool"));
  formatNVM->hide();
  secureErase->hide();
  bootmediaErase->setSecureEraseMode();
  bootmediaErase->show();
  emit bootmediaSecureEraseChosen();
}

// Replaying the selection restores title, help and page together. If media are still being
// created, deviceSelected returns early and the boot-media page remains.
void SecureEraseOrFormatPane::cancelBootmedia() { deviceSelected(device, description); }

void SecureEraseOrFormatPane::triggerSecureEraseClicked() {
  // The erase of the drive's own page: the secure erase, or for an NVMe drive its format.
  if (device->isNVMe()) {
    // Calling the handler directly bypasses the button, so its enabled state has to be tested
    // here; otherwise a drive whose button was disabled could still be formatted. The erase button
    // below is tested for the same reason.
    if (formatNVM->pushButtonFormat->isEnabled()) formatNVM->triggerFormatClicked();
    return;
  }
  if (secureErase->pushButtonSecureErase->isEnabled()) secureErase->on_pushButtonSecureErase_clicked();
}

void SecureEraseOrFormatPane::disableFormatButtonOnPortable(bool locked) { formatNVM->setPortableLocked(locked); }

}  // namespace qel::trestan
