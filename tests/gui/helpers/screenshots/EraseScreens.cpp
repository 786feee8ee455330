// The erase and format page: the secure erase page of a SATA drive, its confirmation naming
// the drive, the Format NVM page of an NVMe drive (simple and advanced), and the PSID pop-up.
#include <QCoreApplication>
#include <QRadioButton>
#include <QTimer>

#include "Machine.h"
#include "app/ErrorCategories.h"
#include "ScreenRegistry.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "erase/FormatNVMPane.h"
#include "erase/SecureEraseOrFormatPane.h"
#include "erase/SecureErasePane.h"
#include "factory/StorageDeviceFactory.h"
#include "security/MasterRemovePasswordPopUp.h"
#include "widgets/QELMessageBox.h"

using namespace qel::trestan;

namespace {

const char* const kSata = "SIMF0101";              // the maker's SATA drive
const char* const kNvme = "HS855000000000000000";  // NVMe on the maker's driver

Device drive(const char* serial) {
  using namespace qel::zazorucore;
  // Models of the maker's line, whose serial numbers the drive object reads.
  static const bool renamed = [] {
    sim::Machine::Current().Modify([](sim::Json& m) {
      m["drives"]["sata-maker"]["model"] = "BRENMOR-GH655";
      m["drives"]["m-hs855"]["model"] = "VEDRIX-VANDERA HS855";
      m["drives"]["sata-scbdrj"]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable SSD";
    });
    return true;
  }();
  (void)renamed;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> d;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), d, SilentLog) != 0)
    return Device();
  MutableDevice device(new DeviceImpl(*d));
  device->refreshNamespaces();
  return Device(device);
}

std::unique_ptr<SecureEraseOrFormatPane> page(const char* serial) {
  auto p = std::make_unique<SecureEraseOrFormatPane>();
  p->resize(663, 560);
  const Device d = drive(serial);
  p->deviceSelected(d, d->model());
  return p;
}

}  // namespace

TRESTAN_SCREEN("erase-secure-erase") { return page(kSata); }

TRESTAN_SCREEN("erase-secure-erase-result") {
  auto p = page(kSata);
  SecureErasePane* erase = p->secureErase;
  QTimer::singleShot(0, erase, [erase] {
    erase->secureEraseComplete(QCoreApplication::translate("qel::trestan::WorkItemSecureErase", "Erase SSD failed"),
                               qel::trestan::ErrorCondition(-24, qel::trestan::CorelibCategory()));
  });
  return p;
}

// An erase running: the page says why it cannot be stopped.
TRESTAN_SCREEN("erase-secure-erase-running") {
  auto p = page(kSata);
  SecureErasePane* erase = p->secureErase;
  QTimer::singleShot(0, erase, [erase] {
    erase->startBackgroundTask(QCoreApplication::translate("qel::trestan::WorkItemSecureErase", "Erasing SSD"));
  });
  return p;
}

// The second-generation portable drive: the portable notes and the revert section.
TRESTAN_SCREEN("erase-secure-erase-portable") { return page("SIMF0108"); }

TRESTAN_SCREEN("erase-format-nvm") { return page(kNvme); }

TRESTAN_SCREEN("erase-format-nvm-running") {
  auto p = page(kNvme);
  FormatNVMPane* format = p->formatNVM;
  QTimer::singleShot(0, format, [format] {
    format->startBackgroundTask(QCoreApplication::translate("qel::trestan::WorkItemFormatNVM", "Formatting"));
  });
  return p;
}

TRESTAN_SCREEN("erase-format-nvm-advanced") {
  auto p = page(kNvme);
  FormatNVMPane* format = p->formatNVM;
  QTimer::singleShot(0, format, [format] {
    format->radioButtonAdvanced->setChecked(true);
    format->radioButtonAdvanced->hide();
    format->radioButtonSecureErase->hide();
  });
  return p;
}

TRESTAN_SCREEN("erase-confirm-secure-erase") {
  const Device d = drive(kSata);
  const QString text =
      QCoreApplication::translate("qel::trestan::SecureErasePane", "Drive: <b>%1</b>, serial number <b>%2</b><br><br>")
          .arg(d->model(), d->serialNumber()) +
      QCoreApplication::translate(
          "qel::trestan::SecureErasePane",
          "CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted "
          "state.<br><br>Please ensure no applications currently have files or folders open on this SSD before "
          "proceeding. Failure to do so may cause your operating system to refuse the operation.<br><br>") +
      QCoreApplication::translate(
          "qel::trestan::SecureErasePane",
          "<b>This process may take approximately ten minutes to complete. Drive Steward may report it has become "
          "unresponsive, however do NOT close the application until secure erase has been reported as complete. "
          "</b><br><br>") +
      QCoreApplication::translate("qel::trestan::SecureErasePane", "Press OK to start the secure erase.");
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning, QCoreApplication::translate("qel::trestan::SecureErasePane", "Confirm Secure Erase"), text,
      QMessageBox::Ok | QMessageBox::Cancel);
}

TRESTAN_SCREEN("erase-psid-pop-up") {
  auto popUp = std::make_unique<MasterRemovePasswordPopUp>();
  popUp->setRevertMode();
  popUp->setWindowTitle(QCoreApplication::translate("qel::trestan::SecureErasePane", "Revert Device"));
  popUp->setPsidTexts();
  popUp->LineEditMaster->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
  popUp->showFailure();
  return popUp;
}
