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
  // The texts as the drive object holds them, empty ones too: the brackets and the unit
  // stay, and a capacity under 10^9 bytes reads 0GB.
  QVariantMap entry;
  entry.insert(QString::fromLatin1(ReportKeys::kModelName),
               device->model() + QStringLiteral(" (") + device->interfaceName() + QLatin1Char(')'));
  entry.insert(QString::fromLatin1(ReportKeys::kCapacity),
               QString::number(device->totalCapacity() / 1000000000ULL) + QStringLiteral("GB"));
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
