#include "update/Driver.h"

#include <QMutex>
#include <QMutexLocker>

#include "app/CoreLog.h"

namespace qel::trestan {

struct Driver::Record {
  mutable QMutex lock;
  QString name;
  QString version;
  uint8_t flags = 0;
  bool resetRequired = false;
};

Driver::Driver() : m_record(std::make_shared<Record>()) {}

Driver::Driver(const QString& name, const QString& version, bool resetRequired) : Driver() {
  m_record->name = name;
  m_record->version = version;
  m_record->resetRequired = resetRequired;
}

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

void Driver::setResetRequired() {
  logDebug("Driver::setResetRequired()");
  QMutexLocker guard(&m_record->lock);
  m_record->resetRequired = true;
}

}  // namespace qel::trestan
