#include "app/WorkItemTestHackery.h"

#include "app/ErrorCondition.h"

namespace qel::trestan {

WorkItemTestHackery::WorkItemTestHackery(QString name) : m_name(std::move(name)) { setObjectName(m_name); }

WorkItemTestHackery::~WorkItemTestHackery() = default;

void WorkItemTestHackery::doWork() { emit taskComplete(tr("Job done"), noError(), QString()); }

}  // namespace qel::trestan
