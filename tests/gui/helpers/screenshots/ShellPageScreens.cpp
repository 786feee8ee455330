// The pages of the window's shell: the password pop-up in its entry and message modes, the
// settings page (also after a refused run-at-logon change), the drive details list of a
// SATA and of an NVMe drive, and the help page.
#include <QCheckBox>
#include <QCoreApplication>
#include <QSettings>
#include <QVBoxLayout>
#include <list>
#include <memory>

#include "Machine.h"
#include "ScreenRegistry.h"
#include "app/ErrorCategories.h"
#include "app/ProgressListener.h"
#include "app/GlobalSettings.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "drive/SSDDetails.h"
#include "factory/StorageDeviceFactory.h"
#include "help/HelpPane.h"
#include "os/OSUtils.h"
#include "report/HostProperties.h"
#include "report/ReportReceiver.h"
#include "report/WorkItemReportGenerator.h"
#include "settings/SettingsPane.h"
#include "support/DriveOnMachine.h"
#include "widgets/PasswordBox.h"
#include "widgets/PasswordPopUp.h"

using namespace qel::trestan;

namespace {

std::unique_ptr<QWidget> popUp(int mode, bool tcg, const char* p1 = nullptr, const char* p2 = nullptr,
                               const char* hint = nullptr) {
  auto dialog = std::make_unique<PasswordPopUp>();
  if (tcg) dialog->setTCGMode();
  dialog->setMode(mode);
  dialog->show();
  auto type = [&](const char* field, const char* text) {
    // As typed: through the field's character rule.
    if (text) dialog->findChild<PasswordBox*>(QLatin1String(field))->insert(QLatin1String(text));
  };
  type("passwordOne", p1);
  type("password2", p2);
  type("hintText", hint);
  return dialog;
}

// The drive under one of the maker's retail names, whose identity and health the program
// reads; the machine is as it was afterwards.
Device retailDrive(const char* machineName, const char* retailModel, const char* serial) {
  using namespace qel::zazorucore;
  const sim::Json saved = sim::Machine::Current().Read([](const sim::Json& m) { return m; });
  sim::Machine::Current().Modify([&](sim::Json& m) { m["drives"][machineName]["model"] = retailModel; });
  MutableDevice drive(new DeviceImpl());
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> device;
  if (it.IsValid() && it.CurrentPlatformPath(&path, SilentLog) == 0 &&
      StorageDeviceFactory::GetStorageDevice(path.c_str(), device, SilentLog) == 0) {
    drive = MutableDevice(new DeviceImpl(*device));
  }
  sim::Machine::Current().Modify([&](sim::Json& m) { m = saved; });
  return drive;
}

std::unique_ptr<QWidget> detailsList(const Device& device) {
  auto page = std::make_unique<QWidget>();
  page->setObjectName(QStringLiteral("detailsScreen"));
  page->setStyleSheet(QStringLiteral("#detailsScreen { background: rgb(238, 238, 238); }"));
  auto* layout = new QVBoxLayout(page.get());
  auto* list = new SSDDetails(page.get());
  list->deviceSelected(device, QString());
  layout->addWidget(list);
  page->setFixedWidth(947);
  return page;
}

std::unique_ptr<SettingsPane> settingsPage() {
  // The language list shows the language the screens are rendered in, as a user who chose it sees it.
  const QString language = QString::fromUtf8(qgetenv("QEL_TEST_LANG"));
  QSettings().setValue(QStringLiteral("LocaleName"),
                       GlobalSettings::supportedLocales().contains(language) ? language : QStringLiteral("en_EN"));
  auto page = std::make_unique<SettingsPane>();
  page->isHostWindows(true);
  page->show();
  // As the core answers on the default machine: monitoring on, no logon task yet.
  page->findChild<QCheckBox*>(QStringLiteral("monitoringButton"))->setChecked(true);
  page->queryRunAtStartupResult(false);
  return page;
}

}  // namespace

TRESTAN_SCREEN("password-pop-up-new") { return popUp(PasswordPopUp::kNewPassword, false, "Secret1", "Secret", "my hint"); }

TRESTAN_SCREEN("password-pop-up-new-tcg") { return popUp(PasswordPopUp::kNewPassword, true, "Secret", "Secret"); }

TRESTAN_SCREEN("password-pop-up-incorrect") { return popUp(PasswordPopUp::kPasswordIncorrect, false); }

TRESTAN_SCREEN("password-pop-up-unlocked") { return popUp(PasswordPopUp::kDeviceUnlocked, false); }

TRESTAN_SCREEN("password-pop-up-not-protected") { return popUp(PasswordPopUp::kSetFailed, false); }

TRESTAN_SCREEN("password-pop-up-file-system") { return popUp(PasswordPopUp::kFileSystemInaccessible, false); }

TRESTAN_SCREEN("settings-page") { return settingsPage(); }

TRESTAN_SCREEN("settings-page-refused") {
  auto page = settingsPage();
  page->setRunAtStartupResult(QStringLiteral("NOT OK"), ErrorCondition(30, TrestanCategory()), QString());
  page->queryRunAtStartupResult(false);
  return page;
}

TRESTAN_SCREEN("ssd-details-sata") { return detailsList(retailDrive("sata-gh655", "BRENMOR-GH655", "SIMF0106")); }

TRESTAN_SCREEN("ssd-details-nvme") {
  return detailsList(retailDrive("nvme0", "BRENMOR-HS855", "S5GXNF0R123456B"));
}

TRESTAN_SCREEN("help-page") {
  const QString version = QCoreApplication::applicationVersion();
  if (version.isEmpty()) QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  auto page = std::make_unique<HelpPane>();
  QCoreApplication::setApplicationVersion(version);
  page->resize(1010, 617);
  // The page asks for the host report when shown, as the window answers it: from two drives.
  QObject::connect(page.get(), &HelpPane::generateReport, page.get(), [](ReportReceiver& receiver, ProgressListener*) {
    static const auto host = std::make_shared<HostProperties>([] { return false; });
    QList<MutableDevice> list;
    for (const char* serial : {"SIMF0101", "HS770000000000000003"})
      list.append(MutableDevice(testing_support::openDriveWithVolumes(serial)));
    WorkItemReportGenerator item(list, host, nullptr, nullptr);
    QObject::connect(&item, &WorkItemReportGenerator::reportReady, &receiver, &ReportReceiver::ready);
    item.run();
  });
  return page;
}
