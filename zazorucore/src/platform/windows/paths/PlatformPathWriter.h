#pragma once
// The text form of a platform path: the tag, then each field, every one followed by the
// separator byte; integers in decimal.
#include <cstdint>
#include <string>
#include <vector>

#include "discovery/RaidSetInfo.h"

namespace qel::zazorucore {

class PlatformPathWriter {
 public:
  explicit PlatformPathWriter(const std::string& tag);
  PlatformPathWriter& Add(const std::string& field);
  PlatformPathWriter& Add(int value);
  PlatformPathWriter& Add(uint64_t value);
  // number "," name "," then each member and ",", as one field.
  PlatformPathWriter& Add(const RaidSetInfo& set);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The fields of a platform path as a line reader with the separator as delimiter sees
// them: empty fields count, text after the last separator only when it is not empty.
std::vector<std::string> SplitPlatformPath(const std::string& text, char separator);

}  // namespace qel::zazorucore
