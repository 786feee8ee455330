// A password setup of a portable drive as its password page runs it, in a process of its
// own, for the tests that kill it part way:
//   password_setup_probe nvme|tcg SERIAL PASSWORD
// nvme: the NVMe page of the portable NVMe drive; tcg: the TCG page of the second-generation
// portable drive. It asks the drive's security state as the page's query does, shows the
// page for the drive and presses "Create Password". When the page's password pop-up is open
// it prints "asking" and waits for a line on its standard input (the NVMe page writes its
// recovery file only once the pop-up is answered); then it enters the password, and the
// page's request runs the setup's work item: after each of its commands that succeeded
// (when the item tells the page so) the probe prints "step N" and waits again. It prints
// "done" when the setup has ended, and waits once more.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "factory/StorageDeviceFactory.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/TCGPasswordProtectionPane.h"
#include "security/WorkItemQueryNVMePassword.h"
#include "security/WorkItemQueryTCGPassword.h"
#include "security/WorkItemSetNVMePassword.h"
#include "security/WorkItemSetTCGPassword.h"
#include "widgets/PasswordBox.h"
#include "widgets/PasswordPopUp.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

MutableDevice openDrive(const std::string& serial) {
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial.c_str(), SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> device;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), device, SilentLog) != 0)
    return MutableDevice();
  return MutableDevice(new DeviceImpl(*device));
}

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  std::string answer;
  std::getline(std::cin, answer);
}

// Runs the setup's work item where the page's request would start it, and ends the probe.
// The first text tells the setup begins; each later one of the item's own, a command done.
// The tool's output comes between them in pieces, each beginning with a line end, or "."
// for a wait without output.
template <class Item>
[[noreturn]] void runSetup(Item* item) {
  int texts = 0, steps = 0;
  QObject::connect(item, &Item::textUpdate, [&texts, &steps](const QString& text) {
    const bool toolOutput = text.startsWith(QLatin1Char('\n')) || text == QLatin1String(".");
    if (texts++ > 0 && !toolOutput) say("step " + std::to_string(++steps));
  });
  item->run();
  delete item;
  say("done");
  std::_Exit(0);
}

// The page of one kind, shown for the drive with its setup wired to the work item.
struct SetupPage {
  std::unique_ptr<QWidget> widget;
  std::function<bool()> offersSetUp;  // the page shows its no-password view
  std::function<int()> state;
  std::function<void()> pressCreate;
};

template <class Page>
SetupPage showPage(std::unique_ptr<Page> page, const MutableDevice& drive) {
  page->storageDeviceAdded(Device(drive));
  page->deviceSelected(Device(drive), QString());
  page->show();
  Page* p = page.get();
  return SetupPage{std::move(page), [p] { return p->pageState() == Page::NoPassword; },
                   [p] { return p->pageState(); }, [p] { p->on_pushButtonCreatePassword_clicked(); }};
}

// Null widget when the kind is not known.
SetupPage setupPage(const std::string& kind, const MutableDevice& drive) {
  if (kind == "nvme") {
    auto* query = new WorkItemQueryNVMePassword(drive);
    query->run();
    delete query;
    auto page = std::make_unique<NVMePasswordProtectionPane>();
    QObject::connect(page.get(), &NVMePasswordProtectionPane::setNVMeNewPassword,
                     [](Device device, QString user, QString master) {
                       runSetup(new WorkItemSetNVMePassword(MutableDevice(device), user, master));
                     });
    return showPage(std::move(page), drive);
  }
  if (kind == "tcg") {
    auto* query = new WorkItemQueryTCGPassword(TcgDrive::of(Device(drive)));
    // The main window keeps the answer in the drive before the page hears it.
    QObject::connect(query, &WorkItemQueryTCGPassword::queryComplete,
                     [drive](ushort state, TcgDrive) { drive->setTcgSecurityState(state); });
    query->run();
    delete query;
    auto page = std::make_unique<TCGPasswordProtectionPane>();
    QObject::connect(page.get(), &TCGPasswordProtectionPane::setTCGNewPassword, [](Device device, QString password) {
      runSetup(new WorkItemSetTCGPassword(TcgDrive::of(device), password));
    });
    return showPage(std::move(page), drive);
  }
  return SetupPage{};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  setProductProperties(application);
  setApplicationIdentity();
  // The settings are the machine's, as the program keeps them.
  if (!GlobalSettings::keepInMachine()) {
    std::fprintf(stderr, "no machine for the settings\n");
    return 2;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: password_setup_probe nvme|tcg SERIAL PASSWORD\n");
    return 2;
  }
  const MutableDevice drive = openDrive(argv[2]);
  if (!drive) {
    std::fprintf(stderr, "no drive %s\n", argv[2]);
    return 3;
  }
  const SetupPage page = setupPage(argv[1], drive);
  if (!page.widget) {
    std::fprintf(stderr, "no password page of kind %s\n", argv[1]);
    return 2;
  }
  if (!page.offersSetUp()) {
    std::fprintf(stderr, "the page shows state %d, not the set-up view\n", page.state());
    return 4;
  }
  const QString password = QString::fromLocal8Bit(argv[3]);
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* popUp = qobject_cast<PasswordPopUp*>(QApplication::activeModalWidget());
    if (!popUp || popUp->property("answered").toBool()) return;
    popUp->setProperty("answered", true);
    say("asking");
    // Typed, as a user does: the pop-up checks each key.
    for (const char* name : {"passwordOne", "password2"}) QTest::keyClicks(popUp->findChild<PasswordBox*>(QLatin1String(name)), password);
    auto* ok = popUp->findChild<QPushButton*>(QStringLiteral("pushButtonOK"));
    if (!ok->isEnabled()) {
      std::fprintf(stderr, "the pop-up does not take the password\n");
      std::_Exit(5);
    }
    ok->click();
  });
  answerer.start(10);
  QTimer::singleShot(0, page.widget.get(), page.pressCreate);
  return application.exec();
}
