#pragma once
// A work item that does nothing but report that it ran: the core's check that an item on a
// thread of its own starts, is counted and relays its result. No page asks for it.
#include <QString>

#include "app/WorkItem.h"

namespace qel::trestan {

class WorkItemTestHackery : public WorkItem {
  Q_OBJECT

 public:
  // The name tells the items of one check apart ("task1", "task2").
  explicit WorkItemTestHackery(QString name);
  ~WorkItemTestHackery() override;

  const QString& name() const { return m_name; }

 protected:
  // taskComplete with "Job done" and success; nothing else.
  void doWork() override;

 private:
  const QString m_name;
};

}  // namespace qel::trestan
