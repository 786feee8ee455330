/*
 * Keeps what is known about an installed driver and asks the update server for its newest release.
 * The data sits in a Record that copies of a Driver share, and its lock is held only for short
 * reads and writes. latestSpec answers from the record once a question has been asked and
 * otherwise calls queryLatest, which copies its inputs out, asks without the lock and then stores
 * the answer.
 */
#include "update/Driver.h"

#include <QMutex>
#include <QMutexLocker>

#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "update/NetQt.h"
#include "report/HostProperties.h"
#include "update/WorkItemQueryUpdates.h"

namespace qel::trestan {

// The lock guards all the other fields. QMutex is not recursive, so a method holding it must not
// call another one that takes it.
struct Driver::Record {
  mutable QMutex lock;
  QString name;
  QString version;
  uint8_t flags = 0;
  bool resetRequired = false;
  SoftwareSpecifier latest;
  bool queried = false;
};

Driver::Driver() : m_record(std::make_shared<Record>()) {}

// Written without the lock, since no other handle can share the new record yet.
Driver::Driver(const QString& name, const QString& version, bool resetRequired) : Driver() {
  m_record->name = name;
  m_record->version = version;
  m_record->resetRequired = resetRequired;
}

// A substring match, so "qelnvme.sys" counts as the maker's driver while "QELNVME.SYS" does not.
bool Driver::isVendorDriver(const QString& name) {
  for (const char* service : {"qelnvme", "qelpcie", "qel10xx", "hs855nvme"}) {
    if (name.contains(QLatin1String(service), Qt::CaseSensitive)) return true;
  }
  return false;
}

QString Driver::name() const {
  QMutexLocker guard(&m_record->lock);
  return m_record->name;
}

QString Driver::version() const {
  QMutexLocker guard(&m_record->lock);
  return m_record->version;
}

void Driver::setVersion(const QString& version) {
  QMutexLocker guard(&m_record->lock);
  m_record->version = version;
}

bool Driver::isResetRequired() const {
  bool required = false;
  {
    QMutexLocker guard(&m_record->lock);
    required = m_record->resetRequired;
  }
  logDebug("Driver::isResetRequired(): resetRequired_ = %s", required ? "true" : "false");
  return required;
}

// One way only: nothing in this class sets the flag back to false.
void Driver::setResetRequired() {
  logDebug("Driver::setResetRequired()");
  QMutexLocker guard(&m_record->lock);
  m_record->resetRequired = true;
}

bool Driver::isQueried() const {
  QMutexLocker guard(&m_record->lock);
  return m_record->queried;
}

ErrorCondition Driver::latestSpec(SoftwareSpecifier& out, HostProperties& host, Progress& progress, bool& changed) {
  {
    // The inner scope releases the lock before queryLatest, which locks the same mutex and would
    // otherwise deadlock.
    QMutexLocker guard(&m_record->lock);
    if (m_record->queried) {
      out = m_record->latest;
      return ErrorCondition(0, LibnetCategory());
    }
  }
  return queryLatest(out, host, progress, changed);
}

// changed is only ever set to true, so the caller must initialise it. out is written on an
// answered question only.
ErrorCondition Driver::queryLatest(SoftwareSpecifier& out, HostProperties& host, Progress& progress, bool& changed) {
  const QString architecture = serverArchitecture(host);
  const QString system = host.operatingSystem();
  // Nothing is asked on such a host, and the driver is not marked as asked either.
  if (system.contains(QLatin1String("Oracle Linux Server release 6.0"))) return ErrorCondition(0, LibnetCategory());
  QString name, version;
  {
    QMutexLocker guard(&m_record->lock);
    // Keeps the text before the first dot: "qelnvme.sys" is asked for as "qelnvme".
    name = m_record->name.section(QLatin1Char('.'), 0, 0);
    version = m_record->version;
  }
  SoftwareSpecifier question(name.toUtf8().constData(), version.toUtf8().constData(), "windows",
                             system.toUtf8().constData(), architecture.toUtf8().constData());
  // question goes in as the query and comes back holding the answer. No lock is held meanwhile, so
  // other threads can read the driver during a slow request.
  const int result = NetQt::instance().queryLatestDriver(question, &progress);
  QMutexLocker guard(&m_record->lock);
  m_record->queried = true;
  if (result != 0) {
    guard.unlock();
    LogStream(1) << "palvint driver query updates do not support Oracle 6.0 \n";
    LogStream(1) << "The newest release of driver " << name << " could not be asked for: "
                 << ErrorCondition(result, LibnetCategory()).message() << " (" << result << ")\n";
    // The failure is passed on: a success would read as "no newer driver" for a question
    // that was never answered.
    return ErrorCondition(result, LibnetCategory());
  }
  // Compared before the record is overwritten; after the next line the two would be equal.
  if (question != m_record->latest) changed = true;
  m_record->latest = question;
  out = question;
  return ErrorCondition(0, LibnetCategory());
}

}  // namespace qel::trestan
