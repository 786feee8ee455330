// The system details page and the host report page on the default machine: the host's
// tables, its drives of other makers, and the host report of a few drives.
#include <QTimer>
#include <memory>

#include "ScreenRegistry.h"
#include "device/DeviceImpl.h"
#include "report/HostProperties.h"
#include "report/ReportReceiver.h"
#include "report/WorkItemReportGenerator.h"
#include "report/WorkItemSystemDetails.h"
#include "support/DriveOnMachine.h"
#include "system/HostReportSaveLogPane.h"
#include "system/SystemDetails.h"

using namespace qel::trestan;

namespace {

// Drives of other makers on the default machine, and two of the maker's.
const char* const kOthers[] = {"S3Z1NB0K123456A", "S5GXNF0R123456B", "SIMF0100", "OTHER000000000000000"};
const char* const kMakers[] = {"SIMF0101", "HS770000000000000003"};

std::shared_ptr<HostProperties> host() {
  static const auto properties = std::make_shared<HostProperties>([] { return false; });
  return properties;
}

QList<Device> drives(std::initializer_list<const char*> serials) {
  QList<Device> list;
  for (const char* serial : serials) list.append(testing_support::openDriveWithVolumes(serial));
  return list;
}

}  // namespace

TRESTAN_SCREEN("system-details") {
  auto page = std::make_unique<SystemDetails>();
  SystemDetails* p = page.get();
  QObject::connect(p, &SystemDetails::getSystemDetails, p, [p](ProgressListener*) {
    auto item = std::make_shared<WorkItemSystemDetails>(drives({kOthers[0], kOthers[1], kOthers[2], kOthers[3], kMakers[0]}),
                                                        host());
    QObject::connect(item.get(), &WorkItemSystemDetails::sendSystemDetailsMaps, p, &SystemDetails::receivePropertiesMap);
    item->run();
  });
  return page;
}

TRESTAN_SCREEN("host-report") {
  auto page = std::make_unique<HostReportSaveLogPane>();
  page->resize(806, 527);
  HostReportSaveLogPane* p = page.get();
  QObject::connect(p, &HostReportSaveLogPane::generateReport, p, [](ReportReceiver& receiver, ProgressListener*) {
    QList<MutableDevice> list;
    for (const Device& device : drives({kMakers[0], kMakers[1], kOthers[0]})) list.append(MutableDevice(device));
    WorkItemReportGenerator item(list, host(), nullptr, nullptr);
    QObject::connect(&item, &WorkItemReportGenerator::reportReady, &receiver, &ReportReceiver::ready);
    item.run();
  });
  return page;
}

// A report that has not come within its limit: the page says so.
TRESTAN_SCREEN("host-report-late") {
  auto page = std::make_unique<HostReportSaveLogPane>();
  page->resize(806, 527);
  page->setRequestTimeLimit(1);  // the request goes unanswered
  return page;
}
