#include "firmware/ImageVersionForm.h"

namespace qel::zazorucore::ImageVersionForm {

namespace {

constexpr size_t kRevisionLength = 8;

// "LLFAnnnn": the header form of the HS755, Scbdrj, RB8 and VB4 families.
bool IsLettersThenFA(const std::string& v) { return v[2] == 'F' && v[3] == 'A'; }
// "LLFnnn.n": the header form of the GH655 family.
bool IsLettersThenFDotted(const std::string& v) { return v[2] == 'F' && v[6] == '.'; }

}  // namespace

std::optional<std::string> AsRevision(const std::string& imageVersion, const std::string& revision) {
  if (imageVersion.size() != revision.size()) return std::nullopt;
  if (imageVersion.size() != kRevisionLength || imageVersion == revision) return imageVersion;
  const bool headerForm = IsLettersThenFA(imageVersion) || IsLettersThenFDotted(imageVersion);
  // A drive that reports its revision in the header form itself compares as it stands.
  if (!headerForm || revision[2] == 'F') return imageVersion;
  if (OfAnotherFamily(imageVersion, revision)) return std::nullopt;
  const std::string family = revision.substr(0, 4);
  if (IsLettersThenFA(imageVersion)) return family + imageVersion.substr(4);
  return family + imageVersion.substr(3, 3) + imageVersion.substr(7, 1);
}

bool OfAnotherFamily(const std::string& imageVersion, const std::string& revision) {
  if (imageVersion.size() != kRevisionLength || revision.size() != kRevisionLength) return false;
  const bool headerForm = IsLettersThenFA(imageVersion) || IsLettersThenFDotted(imageVersion);
  if (!headerForm || revision[2] == 'F') return false;
  return imageVersion.compare(0, 2, revision, 0, 2) != 0;
}

}  // namespace qel::zazorucore::ImageVersionForm
