// A version read from a firmware image, written in the form of the drive's revision before
// the two are compared.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "firmware/ImageVersionForm.h"

using namespace qel::zazorucore;

TEST(ImageVersionForm, HeaderFormsTakeTheDrivesFamilyLettersOtherFormsStayOrCannotBeCompared) {
  const std::optional<std::string> none;
  const struct {
    const char* image;
    const char* revision;
    std::optional<std::string> asRevision;
  } cases[] = {
      // The header forms: the family's two letters and its numbering.
      {"TSFA8700", "TSAE8612", "TSAE8700"},  // HS755, on every driver and the USB bridge
      {"TOFA8500", "TOAE8512", "TOAE8500"},  // the same parser for TOAE drives
      {"TZFAGH02", "TZAEGH01", "TZAEGH02"},  // RB8
      {"TZFAU811", "TZAEU812", "TZAEU811"},  // VB4
      {"JYFA2001", "JYAE2001", "JYAE2001"},  // the portable SATA drive's family
      {"JYF870.6", "JYAE8705", "JYAE8706"},  // GH655: numbering around a dot
      {"RWF100.1", "RWAE1001", "RWAE1001"},
      // Already in the drive's form.
      {"8SME9999", "8SME1234", "8SME9999"},
      {"JYAM3199", "JYAM3104", "JYAM3199"},
      {"TSAE8800", "TSAE8612", "TSAE8800"},
      {"TSFA8800", "TSFA8612", "TSFA8800"},  // a drive that reports the header form itself
      // Another family's header, or a form of another length: nothing to order them by.
      {"TSFA8612", "TOAE8512", none},
      {"V.12", "ENHE1001", none},  // HS855 on the maker's driver
      {"0.03", "UCSQ2003", none},  // ZQ755
      {"UMT", "0TTG1002", none},   // WEVL2
      {"", "TSAE8612", none},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ImageVersionForm::AsRevision(c.image, c.revision), c.asRevision) << c.image << " / " << c.revision;
}
