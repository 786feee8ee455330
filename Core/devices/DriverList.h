#pragma once
#include <QMap>
#include <QMutex>
#include <QString>

#include "update/Driver.h"

namespace qel::trestan {

class Device;

// The maker's storage drivers that announced drives run on, by driver file name (exact
// key), each with the version of the drive announced last. Entries are never removed.
class DriverList {
 public:
  DriverList() = default;

  // Records the driver of an announced drive; drivers of other makers are ignored.
  void addDevice(const Device& device);
  // The stored record of a vendor driver (shared with the list) into out; false when the
  // name is not stored. callerHoldsLock: the caller holds the list's lock already.
  bool find(const QString& name, Driver& out, bool callerHoldsLock = false) const;

 private:
  QMap<QString, Driver> m_drivers;
  mutable QMutex m_mutex;
};

}  // namespace qel::trestan
