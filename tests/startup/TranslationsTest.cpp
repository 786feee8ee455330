/*
 * Checks that the start-up code picks the right interface language and that the compiled-in
 * translations are complete. The fixture gives each of its tests empty settings in a temporary
 * folder, and a table of cases then sets up three sources of a language: a stored name, an
 * environment variable and the default locale. Each row loads the translations into the running
 * application and checks the recorded locale name, a translated text and the default locale. The
 * other tests load the translation files directly, without that choice.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include "alerts/Alert.h"
#include "app/ApplicationProperties.h"
#include "Translations.h"

using namespace qel::trestan;

namespace {

class TranslationLoading : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsFolder.isValid());
    // Both formats are redirected before a test creates its first QSettings, so whichever one the
    // code uses, it reads and writes the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
  }
  void TearDown() override {
    qunsetenv("QEL_TEST_LANG");
    QLocale::setDefault(QLocale::system());
    // An invalid QVariant removes a dynamic property, so the next test does not see the last row's
    // locale name.
    qApp->setProperty(AppProperty::CURRENT_LOCALE_NAME, QVariant());
  }

  QTemporaryDir settingsFolder;
};

// The rows fix an order: the stored name wins over the variable, and the variable over the default
// locale. With nothing stored, fr_FR in the variable and en_US as default, the result is fr_FR.
TEST_F(TranslationLoading, ChoosesTheLanguageByTheRules) {
  const QString german = QStringLiteral("Anwendung läuft bereits");
  const QString english = QStringLiteral("Application already running");
  const struct {
    const char* stored;
    const char* variable;
    const char* systemLocale;
    const char* current;  // CURRENT_LOCALE_NAME afterwards
    QString shown;        // how the text appears
  } cases[] = {
      {"", "fr_FR", "en_US", "fr_FR", QStringLiteral("Application déjà en cours d'exécution")},
      {"", "", "de_AT", "de_DE", german},  // matched to a supported locale
      {"", "", "en_GB", "en_EN", english},
      {"", "ru_RU", "de_DE", "ru_RU", QStringLiteral("Приложение уже запущено")},
      {"es_ES", "fr_FR", "en_US", "es_ES", QStringLiteral("La aplicación ya se está ejecutando")},  // stored wins
      {"ja_JP", "", "en_US", "ja_JP", QStringLiteral("アプリケーションは既に実行中です")},
      {"de_CH", "", "en_US", "de_DE", german},  // no Swiss file: the German one of the same language
      {"en_US", "fr_FR", "fr_FR", "en_US", english},
      {"ko_KR", "", "en_US", "ko_KR", english},  // supported, but no translation exists
      {"xx_YY", "", "en_US", "xx_YY", english},  // not a locale at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored ") + c.stored + ", variable " + c.variable + ", system " + c.systemLocale);
    QSettings settings;
    if (*c.stored)
      settings.setValue(QStringLiteral("LocaleName"), QString::fromLatin1(c.stored));
    else
      settings.remove(QStringLiteral("LocaleName"));
    settings.sync();
    // The first row's fr_FR has to be gone in the second, where only the default locale de_AT may
    // decide.
    if (*c.variable)
      qputenv("QEL_TEST_LANG", c.variable);
    else
      qunsetenv("QEL_TEST_LANG");
    QLocale::setDefault(QLocale(QString::fromLatin1(c.systemLocale)));

    // Created anew for each row: its destructor takes it out of the application, so a row that
    // expects English cannot be answered by the previous row's language.
    QTranslator translator;
    loadTranslations(translator, *qApp);
    EXPECT_EQ(qApp->property(AppProperty::CURRENT_LOCALE_NAME).toString(), QString::fromLatin1(c.current));
    // With no matching translation, translate() returns the source text, which is why the ko_KR
    // and xx_YY rows expect English.
    EXPECT_EQ(QCoreApplication::translate("qel::trestan", "Application already running"), c.shown);
    if (QString(c.current) != QLatin1String("xx_YY")) {
      // Both sides pass through QLocale, so a name such as en_EN is compared as QLocale resolves
      // it, not as raw text.
      EXPECT_EQ(QLocale().name(), QLocale(QString::fromLatin1(c.current)).name());  // dates and numbers follow
    }
  }
}

TEST_F(TranslationLoading, EveryTranslationIsCompiledIn) {
  for (const char* locale : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ru_RU"}) {
    QTranslator translator;
    EXPECT_TRUE(translator.load(QStringLiteral(":/ssdpell_") + locale + QStringLiteral(".qm"))) << locale;
    // Asked directly, a translator returns an empty string for a text it lacks; there is no
    // fallback to the source text that could hide a gap.
    EXPECT_FALSE(translator.translate("qel::trestan", "Unable to run %1 as there is already a copy running on this system")
                     .isEmpty())
        << locale;
  }
}

TEST(AlertTexts, EveryAlertTextIsTranslatedInEveryLanguage) {
  // Without a translator the table gives its English texts.
  QStringList english[Alert::kTypeCount];
  QString keys[Alert::kTypeCount];
  for (int type = 0; type < Alert::kTypeCount; ++type) {
    // The column order must match that of the list built for each language below, as texts are
    // compared by index and index 3 is taken as the notification text.
    english[type] = {AlertStringMapper::alertCategory(type), AlertStringMapper::clearReason(type),
                     AlertStringMapper::alertDescription(type), AlertStringMapper::notificationText(type)};
    keys[type] = AlertStringMapper::alertKey(type);
  }
  for (const char* locale : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ru_RU"}) {
    SCOPED_TRACE(locale);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/ssdpell_") + locale + QStringLiteral(".qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    for (int type = 0; type < Alert::kTypeCount; ++type) {
      SCOPED_TRACE(type);
      const QStringList shown = {AlertStringMapper::alertCategory(type), AlertStringMapper::clearReason(type),
                                 AlertStringMapper::alertDescription(type), AlertStringMapper::notificationText(type)};
      for (int column = 0; column < shown.size(); ++column) {
        EXPECT_FALSE(shown[column].isEmpty());
        // A text missing from the file would come back in English and so equal the one collected
        // before any translator was installed.
        EXPECT_NE(shown[column], english[type][column]);
      }
      // The notification area fills in the drive's model.
      EXPECT_EQ(shown[3].count(QStringLiteral("%1")), 1);
      // The key names file elements and is never translated.
      EXPECT_EQ(AlertStringMapper::alertKey(type), keys[type]);
    }
    QCoreApplication::removeTranslator(&translator);
  }
}

}  // namespace
