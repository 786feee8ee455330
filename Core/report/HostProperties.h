#pragma once
// The application's cache of host facts: named tables of labelled texts, each filled from
// the host-information component on first use. One instance per core; any thread may ask.
//
// Component calls run outside the lock, so a caller that needs a table already filled, or a
// different one, is not held up behind another caller's slow WMI query. A table whose fill
// failed is filled again the next time it is asked for.
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace qel::trestan {

class HostProperties {
 public:
  HostProperties();
  // Whether the suspend-and-resume tool counts as present (tests); the other constructor
  // asks isSuspendResumeToolPresent.
  explicit HostProperties(std::function<bool()> suspendResumeToolPresent);
  HostProperties(const HostProperties&) = delete;
  HostProperties& operator=(const HostProperties&) = delete;

  QString operatingSystem() const;
  QString osVersion() const;
  // The WMI text ("64-bit"): callers test for "64" rather than compare it whole.
  QString osArchitecture() const;
  QString userLocale() const;
  QString systemLocale() const;
  QString computerName() const;
  QString biosName() const;
  QString biosVersion() const;
  QString biosDate() const;
  QString motherboardProduct() const;
  QString motherboardManufacturer() const;
  QString manufacturerName() const;
  QString manufacturerModel() const;

  void systemMemorySize() const;
  // Query again and replace "Processor Info" / "Network Info".
  void refreshProcessorInfo() const;
  void refreshNetworkInfo() const;
  // Every table, filled first: table name to table.
  QVariantMap allProperties() const;

 private:
  using Fill = std::function<int(QVariantMap&)>;

  // The table filled once (again while its last fill failed).
  QVariantMap table(const QString& name, const Fill& fill) const;
  QString value(const QString& tableName, const QString& label, const Fill& fill) const;
  void replace(const QString& tableName, const QVariant& table) const;

  Fill osFill() const;
  Fill biosFill() const;
  Fill motherboardFill() const;
  Fill manufacturerFill() const;
  Fill machineFill() const;
  Fill memoryFill() const;

  std::function<bool()> toolPresent_;
  mutable QMutex mutex_;
  mutable QVariantMap tables_;
  mutable QSet<QString> filled_;
};

}  // namespace qel::trestan
