// One real operation of the program in a process of its own, on the machine that
// SIMULATED_MACHINE names, for the tests that kill it part way and start the core again:
//   operation_probe secure-erase SERIAL
//   operation_probe alert-write FOLDER MODEL SERIAL
//   operation_probe firmware-update SERIAL IMAGE
// It prints "running" once the drive is open and "done CODE MESSAGE" when the operation
// has ended. The alert write raises one alert of the drive in the alert store of FOLDER;
// it prints "replacing PATH" when each new file is written and about to replace the old
// one, and waits there for a line on its standard input. The firmware update programs the
// image file into the drive through the update work item; it prints "progress N" at each
// step the item reports and waits there for a line (an ended input lets it run on), so the
// test can look at the drive and kill it in between; after "done" it prints "reset K" (the
// reset the update asked for, 0 for none) and waits once more, as a program that has not
// yet been restarted.
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <iostream>
#include <functional>
#include <map>
#include <string>

#include "alerts/AlertFileWriter.h"
#include "alerts/AlertsStore.h"
#include "update/AbstractUpdate.h"
#include "update/WorkItemUpdate.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCondition.h"
#include "app/WorkItem.h"
#include "ata/AtaBasedStorageDevice.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "device/MutableDevice.h"
#include "erase/WorkItemSecureErase.h"
#include "factory/StorageDeviceFactory.h"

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
  MutableDevice drive(new DeviceImpl(*device));
  drive->refreshNamespaces();
  return drive;
}

// Runs the item on this thread and prints its outcome; the exit status is 0 when it succeeded.
int runItem(WorkItem* item) {
  int code = -1;
  QObject::connect(item, &WorkItem::taskComplete, [&](QString message, ErrorCondition error, QString) {
    code = error.code;
    std::printf("done %d %s\n", error.code, message.toUtf8().constData());
    std::fflush(stdout);
  });
  std::printf("running\n");
  std::fflush(stdout);
  item->run();
  delete item;
  return code == 0 ? 0 : 1;
}

int writeAlert(const QString& folder, const QString& model, const QString& serial) {
  AlertFileWriter::setBeforeReplace([](const QString& path) {
    std::printf("replacing %s\n", path.toUtf8().constData());
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return true;
  });
  AlertsStore store(nullptr, folder);
  if (!store.loadAlerts({DriveKey::of(model, serial)})) return 4;
  std::printf("running\n");
  std::fflush(stdout);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  store.addAlert(Alert(Alert::ReadOnly, 3, now, model, serial, now, true, 0));
  const ErrorCondition saved = store.saveActiveAlerts();
  std::printf("done %d\n", saved.code);
  return saved.succeeded() ? 0 : 1;
}

int updateFirmware(const MutableDevice& drive, const QString& image) {
  QSharedPointer<BinaryUpdate> update(new RawFirmwareUpdate(Device(drive), image));
  const ErrorCondition verified = update->verify();
  if (!verified.succeeded()) {
    std::fprintf(stderr, "the image does not fit the drive: %d %s\n", verified.code,
                 verified.message().toUtf8().constData());
    return 4;
  }
  bool held = true;
  const auto hold = [&held] {
    std::fflush(stdout);
    std::string line;
    if (held && !std::getline(std::cin, line)) held = false;
  };
  auto* item = new WorkItemUpdateFirmware(drive, update);
  int reset = 0;
  QObject::connect(item, &WorkItem::updateProgress, [&](int percent) {
    std::printf("progress %d\n", percent);
    hold();
  });
  QObject::connect(item, &WorkItem::setQappProperty, [&](const QByteArray& name, const QVariant& value) {
    if (name == AppProperty::UPDATE_RESET_ACTION) reset = value.toInt();
  });
  const int status = runItem(item);
  std::printf("reset %d\n", reset);
  hold();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  setProductProperties(application);
  setApplicationIdentity();
  // The drive's own pauses between the erase's steps are for real drives.
  AtaBasedStorageDevice::SetDefaultPauses(
      AtaOperationPauses{std::chrono::milliseconds(0), std::chrono::milliseconds(0), std::chrono::milliseconds(0), 10});
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string serial = argc > 2 ? argv[2] : "";
  if (mode == "alert-write" && argc > 4)
    return writeAlert(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
  if (mode == "firmware-update" && argc > 3) {
    const MutableDevice drive = openDrive(serial);
    if (!drive) {
      std::fprintf(stderr, "no drive %s\n", serial.c_str());
      return 3;
    }
    return updateFirmware(drive, QString::fromLocal8Bit(argv[3]));
  }
  const std::map<std::string, std::function<WorkItem*(const MutableDevice&)>> operations = {
      {"secure-erase", [](const MutableDevice& d) { return new WorkItemSecureErase(d); }},
  };
  const auto operation = operations.find(mode);
  if (operation == operations.end()) {
    std::fprintf(stderr, "usage: operation_probe secure-erase SERIAL | alert-write FOLDER MODEL SERIAL | "
                 "firmware-update SERIAL IMAGE\n");
    return 2;
  }
  const MutableDevice drive = openDrive(serial);
  if (!drive) {
    std::fprintf(stderr, "no drive %s\n", serial.c_str());
    return 3;
  }
  return runItem(operation->second(drive));
}
