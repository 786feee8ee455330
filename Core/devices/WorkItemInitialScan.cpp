#include "devices/WorkItemInitialScan.h"

#include <QCoreApplication>
#include <QVariant>

#include "app/ApplicationProperties.h"
#include "app/LogStream.h"
#include "devices/ActiveDeviceList.h"
#include "devices/WebsiteAddress.h"
#include "update/NetQt.h"

namespace qel::trestan {

WorkItemInitialScan::WorkItemInitialScan(ActiveDeviceList* list) : m_list(list) {
  if (const QCoreApplication* application = QCoreApplication::instance()) {
    m_helpQuery = application->property(AppProperty::PALVINT_HELP_QUERY_TYPE).toString().toUtf8();
  }
}

int WorkItemInitialScan::fetchAddress(const char* query, const char* what, QString& address) {
  const int result = NetQt::instance().getWebsiteAddress(query, address);
  if (result != 0) {
    LogStream(1) << "Failed to fetch " << what << " URL: " << result << "\n";
    return result;
  }
  if (!isAcceptableWebsiteAddress(address)) {
    // The server's text goes into the log only as a length: it may be anything.
    LogStream(1) << "Refused " << what << " URL: not an https address (" << int(address.size()) << " characters)\n";
    return -1;
  }
  LogStream(3) << "Fetched " << what << " URL: " << address << "\n";
  return 0;
}

void WorkItemInitialScan::doWork() {
  {
    WorkItemProgress progress(this, tr("Scanning network"));
    progress.update(0);
  }
  {
    WorkItemProgress progress(this, tr("Detecting devices"));
    progress.update(50);
  }
  // After the detection phase's own display has ended: from here on the drives' progress
  // belongs to the device list, which starts and stops its display itself.
  if (m_list) m_list->registerHotplug();

  QString support;
  if (fetchAddress("support", "support", support) != 0) return;
  emit setQappProperty(QByteArray(AppProperty::SUPPORT_URL), QVariant(support));

  QString help;
  if (fetchAddress(m_helpQuery.constData(), "help", help) != 0) return;
  emit setQappProperty(QByteArray(AppProperty::VIDEOS_URL), QVariant(help));
}

}  // namespace qel::trestan
