#pragma once
#include <QMetaType>
#include <QString>
#include <memory>

#include "app/ErrorCondition.h"
#include "update/SoftwareSpecifier.h"

namespace qel::trestan {

class HostProperties;
class Progress;

// One storage driver installed on the computer: its name and version as a drive reports
// them and whether updating it needs a restart. A handle: copies share the record, and
// every access to the record takes the record's own lock, so a handle kept in the driver
// list may be read on one thread while another thread sets its version.
class Driver {
 public:
  // Empty texts, reset-required false.
  Driver();
  Driver(const QString& name, const QString& version, bool resetRequired);

  // Whether a driver name is one of the maker's own driver services (by the service name
  // it contains, letter case as the services spell it).
  static bool isVendorDriver(const QString& name);

  QString name() const;
  QString version() const;
  // Replaces the version of the shared record: every copy sees the new text.
  void setVersion(const QString& version);
  bool isResetRequired() const;
  void setResetRequired();

  // The newest release of this driver on the server: the answer held from an earlier
  // question, else queryLatest. The result is of the update client's category.
  ErrorCondition latestSpec(SoftwareSpecifier& out, HostProperties& host, Progress& progress, bool& changed);
  // Asks the server (dir "latest"); changed is set when the answer differs (name and
  // version) from the one held. A failed question is returned as it failed and leaves the
  // held answer as it was; the driver counts as asked either way. On an Oracle Linux 6.0 host
  // nothing is asked: success, and the driver does not count as asked.
  ErrorCondition queryLatest(SoftwareSpecifier& out, HostProperties& host, Progress& progress, bool& changed);
  bool isQueried() const;

  // The same record.
  bool sharesRecordWith(const Driver& other) const { return m_record == other.m_record; }

 private:
  struct Record;
  std::shared_ptr<Record> m_record;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::Driver)
