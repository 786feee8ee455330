// The drive details page of a SATA drive, of an NVMe drive with its volumes and a firmware
// offer, of a drive using a host memory buffer and of a locked portable drive; and the
// overview cards of the main page.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <list>
#include <memory>

#include "Machine.h"
#include "ScreenRegistry.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveOverviewPane.h"
#include "factory/StorageDeviceFactory.h"
#include "os/OSUtils.h"
#include "support/FirmwareAnswers.h"
#include "update/FirmwareSpecReceiver.h"

using namespace qel::trestan;

namespace {

// The machine's drives under the model names of the maker's retail drives, whose serial
// numbers and health the program reads, while the drive objects are built; the machine is
// as it was afterwards.
class RetailNames {
 public:
  RetailNames() {
    saved_ = sim::Machine::Current().Read([](const sim::Json& m) { return m; });
    sim::Machine::Current().Modify([](sim::Json& m) {
      m["drives"]["sata-gh655"]["model"] = "BRENMOR-GH655";
      m["drives"]["nvme0"]["model"] = "BRENMOR-HS855";
      m["drives"]["sata-qj355"]["model"] = "BRENMOR-QJ355";
      m["drives"]["nvme-usb"]["model"] = "VEDRIX-VANDERA ZIDU Portable SSD";
      m["drives"]["m-vb2"]["model"] = "BRENMOR-HS855";
      m["drives"]["m-vb2"]["hmpre"] = 16384;
      m["drives"]["m-vb2"]["hmmin"] = 4096;
      m["drives"]["m-vb2"]["features"] = {{"hmbEnabled", 1}, {"hmbSize", 8192}};
    });
  }
  ~RetailNames() {
    sim::Machine::Current().Modify([this](sim::Json& m) { m = saved_; });
  }

 private:
  sim::Json saved_;
};

MutableDevice openDrive(const char* serial) {
  using namespace qel::zazorucore;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> device;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), device, SilentLog) != 0) {
    return MutableDevice(new DeviceImpl());
  }
  MutableDevice drive(new DeviceImpl(*device));
  QList<Volume> all;
  std::list<VolumeInfo> infos;
  if (OSUtils::GetAllVolumes(infos, SilentLog) == 0) {
    for (const VolumeInfo& info : infos) all.append(Volume::fromRecord(info));
    drive->refreshVolumes(all);
  }
  return drive;
}

// The update server's answer for the drive, as a query would bring it.
FirmwareSpecifier answerFor(const Device& device, const char* version) {
  return testing_support::FirmwareAnswer(device->model().toStdString(), device->serialNumber().toStdString(),
                                         version);
}

std::unique_ptr<QWidget> detailsPage(const char* serial, const std::function<void(MutableDevice&)>& prepare,
                                     const char* offered) {
  RetailNames names;
  MutableDevice device = openDrive(serial);
  if (prepare) prepare(device);
  auto page = std::make_unique<DriveDetailsPane>();
  FirmwareSpecReceiver* receiver = nullptr;
  QObject::connect(page.get(), &DriveDetailsPane::requestLatestUpdate, page.get(),
                   [&receiver](Device, FirmwareSpecReceiver& r) { receiver = &r; });
  page->setDevice(device);
  if (offered && receiver) emit receiver->vantorQueryResult(answerFor(device, offered));
  return page;
}

}  // namespace

TRESTAN_SCREEN("drive-details-sata") { return detailsPage("SIMF0106", nullptr, nullptr); }

TRESTAN_SCREEN("drive-details-nvme") { return detailsPage("S5GXNF0R123456B", nullptr, "EUHE2200"); }

TRESTAN_SCREEN("drive-details-hmb") {
  auto page = detailsPage("VB200000000000000000", nullptr, nullptr);
  // The user folds the capacity, health and temperature sections of the shown page to see
  // the buffer's.
  page->show();
  QCoreApplication::processEvents();
  for (const char* name : {"pushButtonCapacity", "pushButtonHealth", "pushButtonTemperature"})
    page->findChild<QPushButton*>(QString::fromLatin1(name))->click();
  return page;
}

TRESTAN_SCREEN("drive-details-locked") {
  return detailsPage("SIMF0107", [](MutableDevice& d) { d->setAtaSecurityStatus(0x0007); }, nullptr);
}

TRESTAN_SCREEN("drive-overview-cards") {
  RetailNames names;
  auto page = std::make_unique<QWidget>();
  page->setObjectName(QStringLiteral("cardsScreen"));
  page->setStyleSheet(QStringLiteral("#cardsScreen { background: white; }"));
  auto* layout = new QVBoxLayout(page.get());
  layout->setSpacing(8);
  struct Card {
    const char* serial;
    const char* offered;  // null: the query failed
    bool locked;
  };
  const Card cards[] = {
      {"SIMF0106", "JYAE8705", false},
      {"S5GXNF0R123456B", "EUHE2200", false},
      {"SIMF0107", "JYAE8026", true},
      {"FB8000000004", nullptr, false},
  };
  for (const Card& c : cards) {
    MutableDevice device = openDrive(c.serial);
    auto* card = new DriveOverviewPane(page.get());
    FirmwareSpecReceiver* receiver = nullptr;
    QObject::connect(card, &DriveOverviewPane::requestLatestUpdate, card,
                     [&receiver](Device, FirmwareSpecReceiver& r) { receiver = &r; });
    card->setDevice(device);
    if (receiver) {
      if (c.offered) {
        emit receiver->vantorQueryResult(answerFor(device, c.offered));
      } else {
        emit receiver->fail(ErrorCondition(), QString());
      }
    }
    if (c.locked) card->lockedDeviceAdded(device, true);
    layout->addWidget(card);
  }
  page->setFixedWidth(1030);
  return page;
}
