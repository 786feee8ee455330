#pragma once
#include <QString>

namespace qel::trestan {

// The interface and link texts of the drive pages.
struct LinkSpeedText {
  // "SATA", "SAS", "PCIe® ", "USB", "SCSI"; "unknown" for any other bus kind.
  static QString interfaceName(int kind);
  // "SATA 6 Gbit/s"; "SATA" alone for a generation of 0 or less.
  static QString sata(int generation);
  // "PCIe® 3.0 (4x8 GT/s)"; "PCIe® " alone for a generation of 0 or less.
  static QString pcie(int generation, int width);
};

}  // namespace qel::trestan
