#pragma once
#include <QByteArray>

#include "app/WorkItem.h"

namespace qel::trestan {

class ActiveDeviceList;

// Runs once at start-up on the worker thread: shows the start-up progress, starts device
// detection and asks the update server for the support and help addresses, which it
// hands to the GUI side as the application properties SUPPORT_URL and VIDEOS_URL. Only
// https addresses are kept; no answer leaves the properties as they are.
class WorkItemInitialScan : public WorkItem {
  Q_OBJECT

 public:
  // Built on the GUI thread, where the help query word is read from the application.
  explicit WorkItemInitialScan(ActiveDeviceList* list);

 protected:
  void doWork() override;

 private:
  // 0 with an address that may be kept, else the query's result (or -1 for an address
  // refused as unsafe).
  int fetchAddress(const char* query, const char* what, QString& address);

  ActiveDeviceList* m_list;  // not owned
  QByteArray m_helpQuery;
};

}  // namespace qel::trestan
