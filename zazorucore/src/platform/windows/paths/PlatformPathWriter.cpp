/*
 * Writes and splits the text form of platform paths. Add calls chain and append in call order,
 * which must match the field positions the parsers index.
 */
#include "paths/PlatformPathWriter.h"

#include "paths/DevicePath.h"

namespace qel::zazorucore {

PlatformPathWriter::PlatformPathWriter(const std::string& tag) { Add(tag); }

// Fields are not escaped, so one containing the separator byte would be read back as two.
PlatformPathWriter& PlatformPathWriter::Add(const std::string& field) {
  text_ += field;
  text_ += kPlatformPathSeparator;
  return *this;
}

PlatformPathWriter& PlatformPathWriter::Add(int value) { return Add(std::to_string(value)); }

PlatformPathWriter& PlatformPathWriter::Add(uint64_t value) { return Add(std::to_string(value)); }

// Set 2 named "Vol" with member 65536 becomes the single field "2,Vol,65536,".
PlatformPathWriter& PlatformPathWriter::Add(const RaidSetInfo& set) {
  std::string field = std::to_string(set.number) + "," + set.name + ",";
  for (uint64_t member : set.members) field += std::to_string(member) + ",";
  return Add(field);
}

std::vector<std::string> SplitPlatformPath(const std::string& text, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  // With ',' as separator, "a,b," and "a,b" both give two fields, "a,,b" gives three, and an empty
  // text gives none.
  while (start < text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) {
      fields.push_back(text.substr(start));
      break;
    }
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

}  // namespace qel::zazorucore
