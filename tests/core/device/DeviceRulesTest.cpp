// The drive object's small rules: link texts, the predecessor model's life-left scale,
// driver versions.
#include <gtest/gtest.h>

#include "device/DeviceRules.h"
#include "device/LinkSpeedText.h"

using namespace qel::trestan;

namespace {

// Calls the static text and scale functions with fixed inputs and compares their exact results,
// with no drive object or emulated machine involved.
TEST(LinkSpeedText, SataAndPcieForms) {
  EXPECT_EQ(LinkSpeedText::sata(3), QStringLiteral("SATA 6 Gbit/s"));
  EXPECT_EQ(LinkSpeedText::sata(1), QStringLiteral("SATA 1.5 Gbit/s"));
  EXPECT_EQ(LinkSpeedText::sata(0), QStringLiteral("SATA"));
  EXPECT_EQ(LinkSpeedText::pcie(3, 4), QStringLiteral("PCIe\u00AE 3.0 (4x8 GT/s)"));
  EXPECT_EQ(LinkSpeedText::pcie(4, 4), QStringLiteral("PCIe\u00AE 4.0 (4x16 GT/s)"));
  // Generation 0 drops the lanes and the rate together, though 4 lanes are given, and the space
  // after the sign stays in the text.
  EXPECT_EQ(LinkSpeedText::pcie(0, 4), QStringLiteral("PCIe\u00AE "));
  EXPECT_EQ(LinkSpeedText::interfaceName(7), QStringLiteral("unknown"));
  EXPECT_EQ(LinkSpeedText::interfaceName(-24), QStringLiteral("unknown"));
}

TEST(DeviceRules, PredecessorLifeLeftScale) {
  const QString model = QStringLiteral("QEL-ULMAR875");
  const QString firmware = QStringLiteral("12.2");
  // Up to 10 the points fit the reported value plus 81, so 9 shows 90; above that, ten reported
  // points add about one, so 50 shows 95.
  const std::pair<int, int> checkpoints[] = {{1, 82}, {9, 90}, {10, 91}, {50, 95}, {90, 99}, {95, 100}, {100, 100}};
  for (const auto& [reported, shown] : checkpoints) {
    EXPECT_EQ(DeviceRules::normalisedLifeLeft(model, firmware, reported), shown) << reported;
  }
  // Worn out is worn out on any scale.
  EXPECT_EQ(DeviceRules::normalisedLifeLeft(model, firmware, 0), 0);
  // Model and firmware must both match exactly: another firmware or a lower-case model name leaves
  // 50 as it is.
  EXPECT_EQ(DeviceRules::normalisedLifeLeft(model, QStringLiteral("12.3"), 50), 50);
  EXPECT_EQ(DeviceRules::normalisedLifeLeft(QStringLiteral("qel-ulmar875"), firmware, 50), 50);
}

TEST(DeviceRules, DriverMajorVersion) {
  // The results fit reading the first two characters as a number: "199.1" gives 19, while "1." in
  // "1.5" is no number and gives 0.
  const std::pair<const char*, int> versions[] = {
      {"19.5.0.1", 19}, {"20.1", 20}, {"199.1", 19}, {"100.2.3", 10}, {"7", 7}, {"x1", 0}, {"", 0}, {"1.5", 0}};
  for (const auto& [text, major] : versions) {
    EXPECT_EQ(DeviceRules::driverMajorVersion(QString::fromLatin1(text)), major) << text;
  }
}

}  // namespace
