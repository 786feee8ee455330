#pragma once
#include "firmware/FirmwareFileParser.h"

namespace qel::zazorucore {

// The process-wide parser instances that the NVMe drive classes hand out, one per drive
// family and revision prefix. Two sets exist, one for the classes on the operating
// system's NVMe driver and one for those on the maker's driver; they differ only in the
// parser of the "ENHE" family.
struct NVMeFirmwareFileParserSet {
  FirmwareFileParser* htzi255_73SM;
  FirmwareFileParser* htzi255_73BE;
  FirmwareFileParser* enhe;  // Htzi255 on the operating system's driver, HS855 on the maker's
  FirmwareFileParser* hs755_TSAE;
  FirmwareFileParser* hs755_TOAE;
  FirmwareFileParser* vb4_TZAEU8;
  FirmwareFileParser* rb8_TZAE;
  FirmwareFileParser* qb3_EUHE;
  FirmwareFileParser* qb3_ELHE;
  FirmwareFileParser* qb85h_EMHE;
  FirmwareFileParser* tb3h_E8HE;
  FirmwareFileParser* qn2;
  FirmwareFileParser* qn7;
  FirmwareFileParser* qn4;
};

}  // namespace qel::zazorucore
