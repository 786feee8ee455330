#pragma once
// The SMART attribute sets a drive serves when its entry gives none. Real drives differ
// by controller family: the maker's families each report their own ids (some carry life
// left in attribute 173, some temperature with its min/max in 194, some neither), other
// makers' drives report sets of their own. The family is told by the model and firmware
// revision, as the drive's own firmware decides it; the values are those of a used drive
// and differ from drive to drive (they follow the serial number), so no two look alike.
#include <string>

#include "AtaRequest.h"

namespace sim {

class AtaSmartSets {
 public:
  enum class Family { Default, Rwae, Gp855, ZeroTtg, Wl4, Wl4D, OtherQel, OtherMaker };

  static Family FamilyOf(const std::string& model, const std::string& firmware);
  // The attribute list (as in a drive's "smart"."attributes") of a drive entry.
  static Json For(const Json& drive);
  static Json For(Family family, const std::string& serial);
};

}  // namespace sim
