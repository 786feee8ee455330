#include "report/WorkItemSystemDetails.h"

#include <QCoreApplication>
#include <exception>

#include "app/LogStream.h"

#include "device/DeviceImpl.h"
#include "report/HostProperties.h"
#include "report/ReportKeys.h"

namespace qel::trestan {

WorkItemSystemDetails::WorkItemSystemDetails(QList<Device> devices, std::shared_ptr<HostProperties> hostProperties)
    : devices(std::move(devices)), hostProperties(std::move(hostProperties)) {}

QVariantMap WorkItemSystemDetails::otherDriveEntry(const Device& device) {
  QVariantMap entry;
  // The bus name of a PCIe drive ends in the blank its link speed follows; here it stands
  // alone. What the drive does not tell is left out, not shown empty.
  const QString model = device->model().trimmed();
  const QString bus = device->interfaceName().trimmed();
  QString name = model;
  if (!bus.isEmpty() && bus != QLatin1String("unknown"))
    name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('(') + bus + QLatin1Char(')');
  if (!name.isEmpty()) entry.insert(QString::fromLatin1(ReportKeys::kModelName), name);
  const uint64_t bytes = device->totalCapacity();
  if (bytes > 0)  // 0: the capacity could not be read
    entry.insert(QString::fromLatin1(ReportKeys::kCapacity), QString::number(bytes / 1000000000ULL) + QStringLiteral("GB"));
  return entry;
}

void WorkItemSystemDetails::doWork() {
  const QString operation =
      QCoreApplication::translate("qel::trestan::WorkItemSystemDetails", "Processing system details...");
  // The adapter shows the operation and 0 now, 100 and the end of the display when it goes.
  WorkItemProgress progress(this, operation);
  QVariantMap properties;
  try {
    if (hostProperties) properties = hostProperties->allProperties();
  } catch (const std::exception& error) {
    // The page still shows the drives; the host tables stay away.
    LogStream(0) << "System details: host facts not read: " << error.what() << "\n";
  }
  QVariantMap others;
  for (const Device& device : devices) {
    if (!device->isSupported()) others.insert(device->diskNumbers(), otherDriveEntry(device));
  }
  emit updateProgress(100);
  content.insert(QString::fromLatin1(ReportKeys::kThirdPartyDevices), others);
  emit sendSystemDetailsMaps(properties, content);
}

}  // namespace qel::trestan
