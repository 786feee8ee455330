// The firmware update page: an update offered by the server (with its importance and
// release notes), a drive that is up to date, a drive that waits for the restart its update
// asked for, a failed query, and the page's confirmation boxes.
#include <QCoreApplication>
#include <QTimer>

#include "Machine.h"
#include "ScreenRegistry.h"
#include "app/ErrorCategories.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "factory/StorageDeviceFactory.h"
#include "update/UpdatePane.h"
#include "widgets/QELMessageBox.h"

using namespace qel::trestan;

namespace {

const char* const kNvme = "HS770000000000000003";  // HS855 on the in-box driver

Device drive(const char* serial) {
  using namespace qel::zazorucore;
  static const bool renamed = [] {
    sim::Machine::Current().Modify([](sim::Json& m) { m["drives"]["nvme3"]["model"] = "VEDRIX-VANDERA HS855"; });
    return true;
  }();
  (void)renamed;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> d;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), d, SilentLog) != 0)
    return Device();
  return Device(MutableDevice(new DeviceImpl(*d)));
}

FirmwareSpecifier answer(const Device& d, const char* version, const char* category) {
  FirmwareSpecifier specifier(d->firmwareFileName().toUtf8().constData(), version, d->model().toUtf8().constData(),
                         d->serialNumber().toUtf8().constData(), "hs855_8800");
  LibNetFirmwareInfoX r = specifier.snapshot();
  std::snprintf(r.releaseNotes, sizeof r.releaseNotes, "%s", "notes.html");
  std::snprintf(r.category, sizeof r.category, "%s", category);
  specifier.assign(r);
  return specifier;
}

// The page with the drive selected, its query already answered (no server is asked).
std::unique_ptr<UpdatePane> page(const std::function<void(UpdatePane*, const Device&)>& then) {
  auto p = std::make_unique<UpdatePane>();
  p->resize(480, 320);
  const Device d = drive(kNvme);
  p->deviceSelected(d, d->model());
  UpdatePane* raw = p.get();
  QTimer::singleShot(0, raw, [raw, d, then] {
    raw->stopBackgroundTask();
    then(raw, d);
  });
  return p;
}

QString tr(const char* text) { return QCoreApplication::translate("qel::trestan::UpdatePane", text); }

}  // namespace

TRESTAN_SCREEN("firmware-update-available") {
  return page([](UpdatePane* p, const Device& d) { p->queryResult(answer(d, "TSAE8800", "2")); });
}

TRESTAN_SCREEN("firmware-update-up-to-date") {
  return page([](UpdatePane* p, const Device& d) { p->queryResult(answer(d, "TSAE8700", "1")); });
}

TRESTAN_SCREEN("firmware-update-query-failed") {
  return page([](UpdatePane* p, const Device&) {
    p->queryFail(ErrorCondition(7, LibnetCategory()),
                 QCoreApplication::translate("qel::trestan::WorkItemQueryFirmwareUpdates", "Unable to check"));
  });
}

TRESTAN_SCREEN("firmware-update-restart-pending") {
  return page([](UpdatePane* p, const Device& d) {
    p->queryResult(answer(d, "TSAE8800", "3"));
    qApp->setProperty("UPDATE_RESET_ACTION", 1);
    QObject::connect(p, &UpdatePane::completeUpdateNow, p, [] {});
    p->updateComplete(QCoreApplication::translate("qel::trestan::WorkItemUpdate", "Update programmed successfully"),
                      noError(), QString());
    qApp->setProperty("UPDATE_RESET_ACTION", 0);
  });
}

TRESTAN_SCREEN("firmware-update-confirm") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning, tr("Confirm"),
      tr("CAUTION: Firmware updates may result in loss of ALL data and we recommend you back up important and "
         "necessary data before updating the Firmware. Do not power off your system until the operation is "
         "complete. Are you sure you want to continue?  Press OK to start update."),
      QMessageBox::Ok | QMessageBox::Cancel);
}

TRESTAN_SCREEN("firmware-update-confirm-downgrade") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning, tr("Confirm downgrade"),
      tr("CAUTION: The Firmware will be downgraded from current version %1 to version %2.").arg("TSAE8700", "TSAE8600") +
          tr(" Do you still want to downgrade?"),
      QMessageBox::Ok | QMessageBox::Cancel);
}

TRESTAN_SCREEN("firmware-update-portable-caution") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning, tr("Confirm Firmware Update"),
      tr("Caution: A successful firmware update may cause the device to power cycle. <br><br>If your device is "
         "password protected, this may potentially lock the drive, so that a password will be required to unlock "
         "the updated drive."),
      QMessageBox::Ok | QMessageBox::Cancel);
}
