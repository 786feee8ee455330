// The password pages in their views (the drive's security state set as a query would
// store it) and their pop-ups: the new-password, change, remove, master-password and
// master-remove pop-ups and the progress window.
#include <QCoreApplication>
#include <QLabel>
#include <QTextBrowser>

#include "Machine.h"
#include "ScreenRegistry.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "factory/StorageDeviceFactory.h"
#include "security/ChangePasswordPopUp.h"
#include "security/MasterRemovePasswordPopUp.h"
#include "security/NVMePasswordProtectionPane.h"
#include "widgets/PasswordPopUp.h"
#include "security/PasswordProtectionPane.h"
#include "security/PasswordStringFeedPopUp.h"
#include "security/RemovePasswordPopUp.h"
#include "security/TCGPasswordProtectionPane.h"
#include "security/UnfinishedPasswordSetups.h"
#include "widgets/PasswordBox.h"

using namespace qel::trestan;

namespace {

const char* const kAta = "SIMF0107";               // the portable drive on ATA security
const char* const kNvme = "FB8000000004";   // the portable drive of the NVMe kind
const char* const kTcg = "SIMF0108";               // renamed to the second-generation model

MutableDevice drive(const char* serial) {
  using namespace qel::zazorucore;
  static const bool renamed = [] {
    sim::Machine::Current().Modify([](sim::Json& m) {
      m["drives"]["nvme-usb"]["model"] = "VEDRIX-VANDERA ZIDU Portable";
      m["drives"]["sata-scbdrj"]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable SSD";
      m["drives"]["sata-qj355"]["model"] = "BRENMOR-QJ355";
    });
    return true;
  }();
  (void)renamed;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> d;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), d, SilentLog) != 0)
    return MutableDevice(new DeviceImpl());
  return MutableDevice(new DeviceImpl(*d));
}

std::unique_ptr<QWidget> ataPage(ushort word) {
  auto page = std::make_unique<PasswordProtectionPane>();
  page->resize(663, 480);
  MutableDevice d = drive(kAta);
  d->setAtaSecurityStatus(word);
  page->deviceSelected(Device(d), QString());
  return page;
}

// unfinishedSetup: as a setup of an earlier run left the drive, recorded until the page goes.
std::unique_ptr<QWidget> tcgPage(int state, bool unfinishedSetup = false) {
  auto page = std::make_unique<TCGPasswordProtectionPane>();
  page->resize(663, 560);
  MutableDevice d = drive(kTcg);
  d->setTcgSecurityState(state);
  if (unfinishedSetup) {
    UnfinishedPasswordSetups::set(Device(d), true);
    QObject::connect(page.get(), &QObject::destroyed, [d] { UnfinishedPasswordSetups::set(Device(d), false); });
  }
  page->deviceSelected(Device(d), QString());
  return page;
}

std::unique_ptr<QWidget> nvmePage(int state) {
  auto page = std::make_unique<NVMePasswordProtectionPane>();
  page->resize(663, 480);
  MutableDevice d = drive(kNvme);
  d->setNvmeSecurityState(state);
  page->deviceSelected(Device(d), QString());
  return page;
}

}  // namespace

TRESTAN_SCREEN("password-ata-none") { return ataPage(0x0001); }
TRESTAN_SCREEN("password-ata-set") { return ataPage(0x0103); }
TRESTAN_SCREEN("password-ata-locked") { return ataPage(0x0107); }
TRESTAN_SCREEN("password-ata-retries") { return ataPage(0x0117); }
TRESTAN_SCREEN("password-ata-frozen") { return ataPage(0x0009); }

TRESTAN_SCREEN("password-tcg-none") { return tcgPage(7); }
TRESTAN_SCREEN("password-tcg-set") { return tcgPage(2); }
TRESTAN_SCREEN("password-tcg-locked") { return tcgPage(1); }
TRESTAN_SCREEN("password-tcg-nolocking") { return tcgPage(4); }
TRESTAN_SCREEN("password-tcg-unknown") { return tcgPage(5); }
TRESTAN_SCREEN("password-tcg-unfinished") { return tcgPage(2, true); }

TRESTAN_SCREEN("password-nvme-none") { return nvmePage(7); }
TRESTAN_SCREEN("password-nvme-set") { return nvmePage(2); }
TRESTAN_SCREEN("password-nvme-locked") { return nvmePage(1); }
TRESTAN_SCREEN("password-nvme-nolocking") { return nvmePage(4); }

TRESTAN_SCREEN("password-popup-new-ata") {
  auto popUp = std::make_unique<PasswordPopUp>();
  popUp->setWindowTitle(QCoreApplication::translate("qel::trestan::PasswordProtectionPane", "Create Password"));
  popUp->setMode(1);
  popUp->findChild<PasswordBox*>(QStringLiteral("passwordOne"))->setText(QStringLiteral("Secret12"));
  popUp->findChild<PasswordBox*>(QStringLiteral("password2"))->setText(QStringLiteral("Secret1"));
  return popUp;
}

TRESTAN_SCREEN("password-popup-incorrect") {
  auto popUp = std::make_unique<PasswordPopUp>();
  popUp->setWindowTitle(QCoreApplication::translate("qel::trestan::TCGPasswordProtectionPane", "Password Rejected"));
  popUp->setMode(2);
  return popUp;
}

TRESTAN_SCREEN("password-popup-protected") {
  auto popUp = std::make_unique<PasswordPopUp>();
  popUp->setWindowTitle(QCoreApplication::translate("qel::trestan::PasswordProtectionPane", "New Password Set"));
  popUp->setMode(7);
  return popUp;
}

TRESTAN_SCREEN("password-popup-filesystem") {
  auto popUp = std::make_unique<PasswordPopUp>();
  popUp->setMode(9);
  return popUp;
}

TRESTAN_SCREEN("password-change-popup") {
  auto popUp = std::make_unique<ChangePasswordPopUp>();
  popUp->oldPassword->setText(QStringLiteral("Current1"));
  popUp->newPassword->setText(QStringLiteral("Current1"));
  popUp->labelNoMatch->setText(
      QCoreApplication::translate("qel::trestan::ChangePasswordPopUp", "New password is the same as current password"));
  popUp->labelNoMatch->show();
  return popUp;
}

TRESTAN_SCREEN("password-remove-popup") {
  auto popUp = std::make_unique<RemovePasswordPopUp>();
  popUp->prepare();
  popUp->labelWrongPassword->show();
  return popUp;
}

TRESTAN_SCREEN("password-master-popup") {
  auto popUp = std::make_unique<MasterPasswordPopUp>();
  popUp->setMasterPassword(QStringLiteral("FB8000000004ExAmPlEoNlYxYzAbCdEf"));
  popUp->onPushButtonCloseClicked();  // the warning of the first Close
  return popUp;
}

TRESTAN_SCREEN("password-master-remove-popup") {
  auto popUp = std::make_unique<MasterRemovePasswordPopUp>();
  popUp->setPsidTexts();
  popUp->showFailure();
  return popUp;
}

TRESTAN_SCREEN("password-progress") {
  auto popUp = std::make_unique<PasswordStringFeedPopUp>();
  popUp->startSetPassword();
  popUp->appendText(QCoreApplication::translate("qel::trestan::WorkItemSetNVMePassword", "Initial Setup commencing.\n"));
  popUp->appendText(QStringLiteral("\nsedutil-cli: initial setup of /dev/sdb"));
  popUp->appendText(QStringLiteral("."));
  popUp->appendText(QStringLiteral("."));
  return popUp;
}

TRESTAN_SCREEN("password-progress-failed") {
  auto popUp = std::make_unique<PasswordStringFeedPopUp>();
  popUp->startRemovePassword();
  popUp->appendErrorText(QStringLiteral("\nSession start failed rc = 1\n"));
  popUp->removePasswordFailed();
  return popUp;
}
