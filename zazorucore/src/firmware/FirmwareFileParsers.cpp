/*
 * Picks the firmware file parser for a drive. SATA parsers are made anew on each call, as each
 * carries its own owner pointer, while the others are function-local statics, built on first use
 * and lent out as plain pointers that the caller must not delete. The two NVMe sets point into
 * separate SharedNVMeParsers instances and differ in the class that fills their ENHE slot.
 */
#include "firmware/FirmwareFileParsers.h"

#include "firmware/BrenmorWevlFirmwareFileParser.h"
#include "firmware/GH655FirmwareFileParser.h"
#include "firmware/GP855FirmwareFileParser.h"
#include "firmware/HS755FirmwareFileParser.h"
#include "firmware/HS855FirmwareFileParser.h"
#include "firmware/Htzi255FirmwareFileParser.h"
#include "firmware/NVMeFirmwareFileParser.h"
#include "firmware/QB3FirmwareFileParser.h"
#include "firmware/QB85hFirmwareFileParser.h"
#include "firmware/QN2FirmwareFileParser.h"
#include "firmware/QN4FirmwareFileParser.h"
#include "firmware/QN7FirmwareFileParser.h"
#include "firmware/RB8FirmwareFileParser.h"
#include "firmware/ScbdrjFirmwareFileParser.h"
#include "firmware/TB3hFirmwareFileParser.h"
#include "firmware/UQ6JFirmwareFileParser.h"
#include "firmware/VB4FirmwareFileParser.h"
#include "firmware/ZQ755FirmwareFileParser.h"

namespace qel::zazorucore {
namespace {

// The instances every set shares; they live until the process ends.
struct SharedNVMeParsers {
  Htzi255FirmwareFileParser htzi255_73SM{"73SM"};
  Htzi255FirmwareFileParser htzi255_73BE{"73BE"};
  Htzi255FirmwareFileParser htzi255_ENHE{"ENHE"};
  // Shares its prefix with htzi255_ENHE above; each instance holds both, and the caller of SetOf
  // decides which of the two goes into the set.
  HS855FirmwareFileParser hs855_ENHE{"ENHE"};
  HS755FirmwareFileParser hs755_TSAE{"TSAE"};
  HS755FirmwareFileParser hs755_TOAE{"TOAE"};
  // Same class and prefix as hs755_TSAE but a separate object, which SetOf leaves out of the sets.
  HS755FirmwareFileParser hs755_bridge{"TSAE"};
  VB4FirmwareFileParser vb4_TZAEU8{"TZAEU8"};
  RB8FirmwareFileParser rb8_TZAE{"TZAE"};
  QB3FirmwareFileParser qb3_EUHE{"EUHE"};
  QB3FirmwareFileParser qb3_ELHE{"ELHE"};
  QB85hFirmwareFileParser qb85h_EMHE{"EMHE"};
  TB3hFirmwareFileParser tb3h_E8HE{"E8HE"};
  QN2FirmwareFileParser qn2{"8EME", "8ETG"};
  QN7FirmwareFileParser qn7{{"8SME", "8STG", "8STT", "8SKJ"}};
  QN4FirmwareFileParser qn4{{"8TME"}};
};

// Two sets of their own, as the two driver families keep them apart.
SharedNVMeParsers& StorNVMeParsers() {
  // Must stay static: the set built from it keeps addresses of its members. C++ runs this
  // initialisation once, even when threads arrive together.
  static SharedNVMeParsers parsers;
  return parsers;
}

SharedNVMeParsers& QelNVMeParsers() {
  static SharedNVMeParsers parsers;
  return parsers;
}

// The parsers are matched to the set's slots by position. Neighbours such as hs755_TSAE and
// hs755_TOAE have the same class, so swapping them would still compile and give drives the wrong
// prefix.
NVMeFirmwareFileParserSet SetOf(SharedNVMeParsers& p, FirmwareFileParser* enhe) {
  return {&p.htzi255_73SM, &p.htzi255_73BE, enhe,         &p.hs755_TSAE, &p.hs755_TOAE,
          &p.vb4_TZAEU8,   &p.rb8_TZAE,     &p.qb3_EUHE,  &p.qb3_ELHE,   &p.qb85h_EMHE,
          &p.tb3h_E8HE,    &p.qn2,          &p.qn7,       &p.qn4};
}

}  // namespace

std::shared_ptr<AtaFirmwareFileParser> CreateAtaFirmwareFileParser(int controllerType) {
  switch (controllerType) {
    case 2: return std::make_shared<BrenmorWevlFirmwareFileParser>();
    case 3: return std::make_shared<UQ6JFirmwareFileParser>();
    case 5: return std::make_shared<ZQ755FirmwareFileParser>();
    case 6: return std::make_shared<GP855FirmwareFileParser>();
    case 7:
    case 8: return std::make_shared<GH655FirmwareFileParser>();
    case 9: return std::make_shared<ScbdrjFirmwareFileParser>();
    // A type without a case, such as 4, still gets a working parser: it pads to blocks but knows
    // no version layout.
    default: return std::make_shared<AtaFirmwareFileParser>();
  }
}

FirmwareFileParser* GetNullFirmwareFileParser() {
  static NullFirmwareFileParser parser;
  return &parser;
}

FirmwareFileParser* GetNVMeFirmwareFileParser() {
  static NVMeFirmwareFileParser parser;
  return &parser;
}

FirmwareFileParser* GetUsbBridgeFirmwareFileParser() { return &StorNVMeParsers().hs755_bridge; }

const NVMeFirmwareFileParserSet& GetStorNVMeFirmwareFileParsers() {
  // The parsers finish construction while this set is being initialised, so at process exit they
  // are destroyed after it and its pointers do not dangle before then.
  static const NVMeFirmwareFileParserSet set = SetOf(StorNVMeParsers(), &StorNVMeParsers().htzi255_ENHE);
  return set;
}

const NVMeFirmwareFileParserSet& GetQelNVMeFirmwareFileParsers() {
  static const NVMeFirmwareFileParserSet set = SetOf(QelNVMeParsers(), &QelNVMeParsers().hs855_ENHE);
  return set;
}

}  // namespace qel::zazorucore
