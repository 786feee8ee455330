// The over-provisioning page: ready on a drive with space already reserved, after a change,
// on a volume without a drive letter of its own, and on a drive without any volume.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "Machine.h"
#include "ScreenRegistry.h"
#include "app/ErrorCategories.h"
#include "app/ErrorCondition.h"
#include "erase/OverProvisioning.h"
#include "os/WindowsFactory.h"
#include "support/DriveOnMachine.h"

using namespace qel::trestan;

namespace {

const char* const kDataNvme = "S5GXNF0R123456B";  // nvme0: D: "Data", 1 TB
const char* const kSas = "QSS0000001";            // scsi0: no volume
const char* const kDataGuid = "{3f1c0a52-7e4b-4c1d-9a2e-5b6c7d8e9f03}";
constexpr uint64_t kGiB = 1ULL << 30;

// D: with 412 GiB in use and, once, 24 GiB left behind its partition.
void prepareData(const sim::Json& mountPoints) {
  sim::Machine::Current().Modify([&](sim::Json& m) {
    for (sim::Json& v : m["volumes"])
      if (v.value("guid", std::string()) == kDataGuid) {
        v["usedBytes"] = 412 * kGiB;
        v["mountPoints"] = mountPoints;
      }
  });
  static bool shrunk = false;
  if (shrunk) return;
  QString output;
  shrunk = WindowsFactory().shrink(QStringLiteral("D"), QStringLiteral("24576"), QStringLiteral("1"))->execute(output).succeeded();
}

// The page with its queries answered at once by diskpart, as the core would answer them.
std::unique_ptr<OverProvisioning> page(const char* serial) {
  auto page = std::make_unique<OverProvisioning>();
  OverProvisioning* p = page.get();
  QObject::connect(p, &OverProvisioning::VolumeDesize, p,
                   [p](Device device, QString volume, QString size, ProvCommand command, bool, ProgressListener*) {
                     if (command != ProvCommand::QueryShrinkMax) return;
                     QString reply;
                     if (WindowsFactory().queryShrinkMax(volume, size, QStringLiteral("1"))->execute(reply).succeeded())
                       p->queryMaxResponse(device, volume, reply);
                   });
  p->deviceSelected(testing_support::openDriveWithVolumes(serial), QString());
  return page;
}

}  // namespace

TRESTAN_SCREEN("over-provisioning") {
  prepareData(sim::Json::array({"D:\\"}));
  return page(kDataNvme);
}

// The page after a change: the new reservation chosen and the result shown.
class ChangedPage : public OverProvisioning {
 protected:
  void showEvent(QShowEvent* event) override {
    OverProvisioning::showEvent(event);
    findChild<QSpinBox*>(QStringLiteral("newProvSpinBox"))->setValue(40);
    taskComplete(QCoreApplication::translate("qel::trestan::WorkItemVolumeDesize", "Over Provisioning was unsuccessful"),
                 ErrorCondition(43, TrestanCategory()));
  }
};

TRESTAN_SCREEN("over-provisioning-error") {
  prepareData(sim::Json::array({"D:\\"}));
  auto changed = std::make_unique<ChangedPage>();
  changed->deviceSelected(testing_support::openDriveWithVolumes(kDataNvme), QString());
  OverProvisioning* p = changed.get();
  QObject::connect(p, &OverProvisioning::VolumeDesize, p,
                   [p](Device device, QString volume, QString size, ProvCommand command, bool, ProgressListener*) {
                     QString reply;
                     if (command == ProvCommand::QueryShrinkMax &&
                         WindowsFactory().queryShrinkMax(volume, size, QStringLiteral("1"))->execute(reply).succeeded())
                       p->queryMaxResponse(device, volume, reply);
                   });
  return changed;
}

TRESTAN_SCREEN("over-provisioning-folder-mounted") {
  prepareData(sim::Json::array({"C:\\Mount\\Data\\"}));
  auto shown = page(kDataNvme);
  // The page keeps the volume as it was read; the later screens find D: where it was.
  prepareData(sim::Json::array({"D:\\"}));
  return shown;
}

TRESTAN_SCREEN("over-provisioning-no-partition") { return page(kSas); }
