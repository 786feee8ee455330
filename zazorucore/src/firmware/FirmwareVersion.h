#pragma once
#include <vector>

namespace qel::zazorucore {

// A firmware or software revision in a normalised form that two revisions of different
// spellings can be compared in. Equality is byte equality of the normalised form. Ordering
// compares the forms character by character, except that runs of digits compare as
// numbers, so 10.10 is newer than 10.2 (byte order would call 10.2 the newer and offer it
// as an update over 10.10).
class FirmwareVersion {
 public:
  // Throws std::logic_error for a null revision.
  explicit FirmwareVersion(const char* revision);

  bool operator==(const FirmwareVersion& other) const;
  bool operator<(const FirmwareVersion& other) const;
  bool operator>(const FirmwareVersion& other) const;

  const std::vector<char>& Normalised() const { return version; }

 private:
  std::vector<char> version;
};

}  // namespace qel::zazorucore
