// Boot media: the boot-media erase page inside the erase page (idle, and after a failed
// creation), its confirmation naming the stick and the drive, and the bootable USB page
// (idle, creating, and its confirmation). The default machine has one stick, U: "STICK".
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "Machine.h"
#include "ScreenRegistry.h"
#include "app/ErrorCategories.h"
#include "boot/BootMediaWorkItems.h"
#include "boot/BootTools.h"
#include "boot/BootableSSDPellPane.h"
#include "boot/BootmediaErasePane.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "erase/SecureEraseOrFormatPane.h"
#include "factory/StorageDeviceFactory.h"
#include "widgets/QELComboBox.h"
#include "widgets/QELMessageBox.h"

using namespace qel::trestan;

namespace {

// Gives an empty Device if the serial number isn't found or the drive can't be opened.
Device drive(const char* serial) {
  using namespace qel::zazorucore;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> d;
  // The order matters: the iterator is checked before it is used, and the path is filled in before
  // the drive is opened by it. Both calls return 0 on success.
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), d, SilentLog) != 0)
    return Device();
  return Device(MutableDevice(new DeviceImpl(*d)));
}

// The drive is selected before the page changes to its boot-media part, so that part is opened
// with a drive already chosen.
std::unique_ptr<SecureEraseOrFormatPane> erasePage() {
  auto p = std::make_unique<SecureEraseOrFormatPane>();
  p->resize(663, 560);
  const Device d = drive("SIMF0101");
  p->deviceSelected(d, d->model());
  p->changeToBootmediaSecureErase();
  return p;
}

}  // namespace

TRESTAN_SCREEN("boot-media-erase") { return erasePage(); }

TRESTAN_SCREEN("boot-media-erase-result") {
  auto p = erasePage();
  BootmediaErasePane* page = p->bootmediaErase;
  // Runs on the first turn of the event loop, after the finished page has been handed to the
  // caller. With the inner page as context, the call is dropped if that page is destroyed first.
  QTimer::singleShot(0, page, [page] {
    page->bootMediaComplete(
        QCoreApplication::translate("qel::trestan::WorkItemCreateMedia", "Failed to create bootable media"),
        ErrorCondition(4, TrestanCategory()));
  });
  return p;
}

// Cancel pressed while media are created: the page says how the stop takes effect.
TRESTAN_SCREEN("boot-media-erase-stopping") {
  auto p = erasePage();
  BootmediaErasePane* page = p->bootmediaErase;
  QTimer::singleShot(0, page, [page] {
    // The same sequence as in real use: a task begins, makes some progress, then Cancel is
    // pressed. Cancelling before the start would leave no task under way to stop.
    page->startBackgroundTask(QCoreApplication::translate("qel::trestan::WorkItemCreateMedia", "Creating bootable media"));
    page->progressBar->setValue(40);
    page->on_pushButtonCancel_clicked();
  });
  return p;
}

// A creation stopped during the raw write: the result says what the stick holds.
TRESTAN_SCREEN("boot-media-erase-stopped") {
  auto p = erasePage();
  BootmediaErasePane* page = p->bootmediaErase;
  QTimer::singleShot(0, page, [page] {
    // The message function takes the stick's state as a number, hence the cast. The wording comes
    // from the work item itself, so the picture follows any change to it.
    page->bootMediaComplete(WorkItemCreateMedia::stoppedMessage(static_cast<int>(BootTools::StickState::PartlyWritten)),
                            ErrorCondition(41, TrestanCategory()));
  });
  return p;
}

TRESTAN_SCREEN("boot-media-erase-confirm") {
  const Device d = drive("SIMF0101");
  // The box is returned without being executed, so it doesn't block waiting for an answer. Its
  // text comes from the page's own functions and needs the drive only for its description.
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning,
      QCoreApplication::translate("qel::trestan::BootmediaErasePane", "Confirm bootable media creation"),
      BootmediaErasePane::confirmationText(QStringLiteral("U: STICK"), BootmediaErasePane::driveText(d)),
      QMessageBox::Ok | QMessageBox::Cancel);
}

TRESTAN_SCREEN("bootable-usb") {
  auto p = std::make_unique<BootableSSDPellPane>();
  p->resize(400, 250);
  return p;
}

TRESTAN_SCREEN("bootable-usb-creating") {
  auto p = std::make_unique<BootableSSDPellPane>();
  p->resize(400, 250);
  BootableSSDPellPane* page = p.get();
  QTimer::singleShot(0, page, [page] {
    // The controls are set by hand instead of pressing the create button, so the screen shows a
    // creation under way without starting one. A change to how the page looks while it works has
    // to be repeated here.
    page->pushButtonCreate->setText(QCoreApplication::translate("qel::trestan::BootableSSDPellPane", "Cancel"));
    page->pushButtonBrowse->setEnabled(false);
    page->comboUSBDrives->setEnabled(false);
    page->pushButtonRefreshUSB->setEnabled(false);
    // The name is put in after the translation lookup, because the lookup needs the source text
    // with its %1 intact.
    page->startBackgroundTask(QCoreApplication::translate("qel::trestan::WorkItemCreateBootableSSDPell", "Creating %1")
                                  .arg(QStringLiteral("Bootable Drive Steward")));
    page->progressBar->setValue(40);
  });
  return p;
}

// Only the stick is named here, unlike the erase confirmation, which also describes the drive, so
// no drive has to be opened.
TRESTAN_SCREEN("bootable-usb-confirm") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning,
      QCoreApplication::translate("qel::trestan::BootableSSDPellPane", "Confirm overwriting the USB drive"),
      BootableSSDPellPane::confirmationText(QStringLiteral("U: STICK")), QMessageBox::Ok | QMessageBox::Cancel);
}
