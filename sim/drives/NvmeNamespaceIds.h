#pragma once
// A namespace's IEEE identifiers as Identify Namespace carries them, both big-endian: the
// EUI-64 (bytes 120-127) is the IEEE OUI in its three most significant bytes and a
// five-byte extension; the NGUID (bytes 104-119) is an eight-byte vendor specific
// extension identifier, then the OUI (bytes 112-114) and the extension (115-119), so
// that its low half is the EUI-64, as makers fill it.
//
// What the machine file names ("eui64", "nguid" of the namespace) is kept; for a drive
// with an "ieeeOui" the others are made from the OUI, the serial number and the namespace
// id. A namespace the host creates gets its own at creation (`Assign`), so one made again
// under a used id is named anew.
#include <cstdint>

#include "Machine.h"
#include "NvmeBytes.h"

namespace sim::nvme {

class NvmeNamespaceIds {
 public:
  static Bytes Eui64(const Json& drive, const Json& ns);
  static Bytes Nguid(const Json& drive, const Json& ns);
  // Writes "eui64" and "nguid" into a namespace being created; `generation` counts the
  // drive's creations. A drive without an OUI takes one from its serial number.
  static void Assign(const Json& drive, Json& ns, uint64_t generation);
};

}  // namespace sim::nvme
