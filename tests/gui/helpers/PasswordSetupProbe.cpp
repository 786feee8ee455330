// A password setup of a portable NVMe drive as its password page runs it, in a process of
// its own, for the tests that kill it part way:
//   password_setup_probe SERIAL PASSWORD
// It asks the drive's security state as the page's query does, shows the page for the
// drive and presses "Create Password". When the page's password pop-up is open it prints
// "asking" and waits for a line on its standard input (the page writes its recovery file
// only once the pop-up is answered); then it enters the password, and the page's request
// runs the setup's work item: after each of its commands that succeeded (when the item
// tells the page so) the probe prints "step N" and waits again. It prints "done" when the
// setup has ended, and waits once more.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "factory/StorageDeviceFactory.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/WorkItemQueryNVMePassword.h"
#include "security/WorkItemSetNVMePassword.h"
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
  if (argc < 3) {
    std::fprintf(stderr, "usage: password_setup_probe SERIAL PASSWORD\n");
    return 2;
  }
  const MutableDevice drive = openDrive(argv[1]);
  if (!drive) {
    std::fprintf(stderr, "no drive %s\n", argv[1]);
    return 3;
  }
  auto* query = new WorkItemQueryNVMePassword(drive);
  query->run();
  delete query;
  NVMePasswordProtectionPane page;
  page.storageDeviceAdded(Device(drive));
  page.deviceSelected(Device(drive), QString());
  page.show();
  if (page.pageState() != NVMePasswordProtectionPane::NoPassword) {
    std::fprintf(stderr, "the page shows state %d, not the set-up view\n", page.pageState());
    return 4;
  }
  QObject::connect(&page, &NVMePasswordProtectionPane::setNVMeNewPassword,
                   [](Device device, QString user, QString master) {
                     auto* item = new WorkItemSetNVMePassword(MutableDevice(device), user, master);
                     int texts = 0, steps = 0;
                     // The first text tells the setup begins; each later one of the item's
                     // own, a command done. The tool's output comes between them in pieces,
                     // each beginning with a line end, or "." for a wait without output.
                     QObject::connect(item, &WorkItemNVMePasswordHelper::textUpdate,
                                      [&texts, &steps](const QString& text) {
                                        const bool toolOutput =
                                            text.startsWith(QLatin1Char('\n')) || text == QLatin1String(".");
                                        if (texts++ > 0 && !toolOutput) say("step " + std::to_string(++steps));
                                      });
                     item->run();
                     delete item;
                     say("done");
                     std::_Exit(0);
                   });
  const QString password = QString::fromLocal8Bit(argv[2]);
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
  QTimer::singleShot(0, &page, [&page] { page.on_pushButtonCreatePassword_clicked(); });
  return application.exec();
}
