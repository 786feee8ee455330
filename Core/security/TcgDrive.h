#pragma once
#include <QMetaType>
#include <QString>

#include "device/Device.h"

namespace qel::trestan {

// What the TCG password work items need of a drive: its operating-system device path
// (the last argument of every sedutil-cli command), its serial number (log lines) and its
// platform path (debug lines).
struct TcgDrive {
  QString osPath;
  QString serialNumber;
  QString uniqueId;

  static TcgDrive of(const Device& device);
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::TcgDrive)
