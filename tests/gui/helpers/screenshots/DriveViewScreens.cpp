// The drive views: the SMART page of a SATA and of an NVMe drive, the interface details of
// each kind of bus, and the capacity items of the drive details page.
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "ScreenRegistry.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "drive/CapacityItemPane.h"
#include "drive/InterfaceDetails.h"
#include "factory/StorageDeviceFactory.h"
#include "smart/SmartPane.h"
#include "widgets/HeaderWithHelp.h"

using namespace qel::trestan;

namespace {

constexpr uint64_t kGiB = uint64_t{1} << 30;

// A drive of the machine by its serial number; an empty drive object when it is missing.
Device openDrive(const char* serial) {
  using namespace qel::zazorucore;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> device;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), device, SilentLog) != 0) {
    return Device();
  }
  return MutableDevice(new DeviceImpl(*device));
}

std::unique_ptr<QWidget> smartPage(const char* serial) {
  auto page = std::make_unique<QWidget>();
  page->setObjectName(QStringLiteral("smartScreen"));
  page->setStyleSheet(QStringLiteral("#smartScreen { background: white; }"));
  auto* layout = new QVBoxLayout(page.get());
  auto* pane = new SmartPane;
  layout->addWidget(pane);
  // The drive keeps its table; the page holds the drive.
  pane->deviceSelected(openDrive(serial), QString());
  page->resize(640, 540);
  return page;
}

QWidget* titled(const QString& title, QWidget* content, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* header = new HeaderWithHelp(box);
  header->setTitle(title);
  layout->addWidget(header);
  layout->addWidget(content);
  return box;
}

std::unique_ptr<QWidget> column(const QString& name, int width) {
  auto page = std::make_unique<QWidget>();
  page->setObjectName(name);
  page->setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(name));
  page->setFixedWidth(width);
  new QVBoxLayout(page.get());
  return page;
}

}  // namespace

TRESTAN_SCREEN("smart-page-sata") { return smartPage("SIMF0106"); }

TRESTAN_SCREEN("smart-page-nvme") { return smartPage("HS770000000000000003"); }

TRESTAN_SCREEN("interface-details") {
  auto page = column(QStringLiteral("interfaceScreen"), 640);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  const std::pair<const char*, const char*> drives[] = {
      {"SATA", "S3Z1NB0K123456A"},
      {"NVMe", "HTZI2550000000000000"},
      {"USB", "FB8000000004"},
      {"USB", "SIMF0108"},
      {"SAS", "QSS0000001"},
  };
  for (const auto& [bus, serial] : drives) {
    auto* details = new InterfaceDetails;
    details->deviceSelected(openDrive(serial), QString());
    layout->addWidget(titled(QString::fromLatin1(bus), details, page.get()));
  }
  layout->addStretch();
  return page;
}

TRESTAN_SCREEN("capacity-items") {
  auto page = column(QStringLiteral("capacityScreen"), 640);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  struct Item {
    QString title;
    uint64_t capacity, free, unallocated, other;
    bool volume;
  };
  const Item items[] = {
      {CapacityItemPane::tr("Overall"), 400 * kGiB, 100 * kGiB, 50 * kGiB, 20 * kGiB, false},
      {QStringLiteral("C:"), 240 * kGiB, 12 * kGiB, 0, 0, true},
      {QStringLiteral("D:"), 160 * kGiB, 160 * kGiB, 0, 0, true},
      {QStringLiteral("E:"), 100 * kGiB, 90 * kGiB, 0, 0, true},
      {QStringLiteral("F:"), 64 * kGiB, 80 * kGiB, 0, 0, true},
      {CapacityItemPane::tr("Overall"), 0, 0, 931 * kGiB, 0, false},
  };
  for (const Item& item : items) {
    auto* pane = new CapacityItemPane(page.get());
    pane->setTitle(item.title);
    if (item.volume) pane->hideDriveOnlySegments();
    pane->setCapacity(item.capacity, item.free, item.unallocated, item.other);
    layout->addWidget(pane);
  }
  layout->addStretch();
  return page;
}
