#pragma once
// The version a firmware file parser reads from an image is not always written the way the
// drive reports its revision. Several families build it from fixed places of the image
// header: the family's two letters and the four characters of its numbering, with fixed
// characters between them (an image of TSAE8612 reads "TSFA8612"; one of the GH655
// family's JYAE8705 reads "JYF870.5"). Compared as they stand, such a version is older
// than every revision of the drive. This puts it into the drive's form first.
#include <optional>
#include <string>

namespace qel::zazorucore::ImageVersionForm {

// The image's version written as the drive with this revision would report it; the
// version unchanged when it is already in the drive's form; nullopt when the two are of
// forms that no comparison can order (another length, or the header form of another
// family).
std::optional<std::string> AsRevision(const std::string& imageVersion, const std::string& revision);

// Whether the image's version is in the header form of a family other than the drive's:
// its two letters are not those of the drive's revision.
bool OfAnotherFamily(const std::string& imageVersion, const std::string& revision);

}  // namespace qel::zazorucore::ImageVersionForm
