#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/ApplicationProperties.h"
#include "ContextTranslator.h"

using namespace qel::trestan;

TEST(ApplicationProperties, ProductNames) {
  setProductProperties(*qApp);
  EXPECT_EQ(appPropertyString(AppProperty::PRODUCT_NAME), QStringLiteral("Drive Steward"));
  EXPECT_EQ(appPropertyString(AppProperty::PRODUCT_CONCAT_NAME), QStringLiteral("DriveSteward"));
  EXPECT_EQ(appPropertyString(AppProperty::PRODUCT_NAME_PREFIX), QStringLiteral("VEDRIX"));
  EXPECT_EQ(appPropertyString(AppProperty::FULL_PRODUCT_NAME), QStringLiteral("VEDRIX Drive Steward"));
  EXPECT_EQ(appPropertyString(AppProperty::PRODUCT_NAME_REPLACE), QStringLiteral("Drive Steward"));
}

TEST(ApplicationProperties, ConcatNameDropsEveryBlank) {
  EXPECT_EQ(concatProductName(QStringLiteral(" Drive  Steward Pro ")), QStringLiteral("DriveStewardPro"));
}

TEST(ApplicationProperties, FullVersionInfo) {
  EXPECT_EQ(fullVersionInfo(QStringLiteral("6.6.0.09-dirty"), QStringLiteral("zazoru-6.6.9"), QStringLiteral("3.2.3277")),
            QStringLiteral("6.6.0.09-dirty (corelib zazoru-6.6.9, hostlib 3.2.3277)"));
}

TEST(ApplicationProperties, PassProperties) {
  setPassProperties(*qApp, QStringLiteral("1.2.3.4 (corelib a, hostlib b)"));
  EXPECT_EQ(appProperty(AppProperty::CHANGE_LANGUAGE_REBOOT_EXIT_CODE).toInt(), -12345678);
  EXPECT_EQ(static_cast<uint32_t>(appProperty(AppProperty::CHANGE_LANGUAGE_REBOOT_EXIT_CODE).toInt()), 0xFF439EB2u);
  EXPECT_EQ(appPropertyString(AppProperty::FULL_VERSION_INFO), QStringLiteral("1.2.3.4 (corelib a, hostlib b)"));
  EXPECT_EQ(appProperty(AppProperty::UPDATE_RESET_ACTION).toInt(), 0);
  EXPECT_FALSE(appPropertyString(AppProperty::SUPPORT_URL).isEmpty());
}

TEST(ApplicationProperties, TranslatedWhenSet) {
  setTranslatedProperties(*qApp);
  EXPECT_EQ(appPropertyString(AppProperty::BOOTABLE_PRODUCT_NAME), QStringLiteral("Bootable Drive Steward"));
  EXPECT_EQ(appPropertyString(AppProperty::HELP_MESSAGE), QStringLiteral("Further help available online"));
  EXPECT_EQ(appPropertyString(AppProperty::PALVINT_HELP_QUERY_TYPE), QStringLiteral("hSTEWARD"));
  EXPECT_EQ(appPropertyString(AppProperty::VIDEOS_URL), QString::fromLatin1(kSupportUrl));
  {
    const ContextTranslator translation;
    setTranslatedProperties(*qApp);
  }
  // The value keeps the language it was set in.
  EXPECT_EQ(appPropertyString(AppProperty::BOOTABLE_PRODUCT_NAME), QStringLiteral("[qel::trestan] Bootable Drive Steward"));
  EXPECT_EQ(appPropertyString(AppProperty::HELP_MESSAGE), QStringLiteral("[qel::trestan] Further help available online"));
  setTranslatedProperties(*qApp);
}

TEST(ApplicationProperties, AbsentPropertyReadsEmpty) {
  EXPECT_FALSE(appProperty("NO_SUCH_PROPERTY").isValid());
  EXPECT_EQ(appPropertyString("NO_SUCH_PROPERTY"), QString());
}
