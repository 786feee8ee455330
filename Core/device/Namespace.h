#pragma once
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <cstdint>

#include "device/LbaFormat.h"

namespace qel::trestan {

using LbaFormat = zazorucore::LbaFormat;

// One NVMe namespace of a drive as the namespace and capacity pages show it.
struct Namespace {
  uint32_t id = 0;
  uint64_t blockCount = 0;
  uint64_t utilisation = 0;  // blocks in use
  uint32_t blockSize = 0;
  uint64_t eui64 = 0;
  uint64_t nguid[2] = {0, 0};
  QList<LbaFormat> lbaFormats;
  int currentLbaFormat = -1;
  uint16_t metadataSettings = 0;
  QMap<QString, QString> blockDevices;  // path to name of every disk object Windows shows for it
  QString driveName;                    // "Drive 3"
  bool attached = true;

  // What identifies the namespace and its layout; usage figures do not take part, so a
  // refresh that only sees new utilisation reports no change.
  bool operator==(const Namespace& other) const {
    return id == other.id && blockCount == other.blockCount && eui64 == other.eui64 && nguid[0] == other.nguid[0] &&
           nguid[1] == other.nguid[1] && currentLbaFormat == other.currentLbaFormat &&
           driveName == other.driveName && attached == other.attached;
  }
  bool operator!=(const Namespace& other) const { return !(*this == other); }
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::Namespace)
