#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <array>

#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "app/Logger.h"
#include "ProfileSandbox.h"
#include "app/SmartTestOverrides.h"

using namespace qel::trestan;

namespace {

using Settings = ProfileSandbox;

const QStringList kSavedKeys = {
    QStringLiteral("EnableAvailableUpdatesSettings"), QStringLiteral("EnableHealthSettings"),
    QStringLiteral("EnableReliabilitySettings"),      QStringLiteral("EnableSystemEventsSettings"),
    QStringLiteral("EnableTemperatureSettings"),      QStringLiteral("FirstRun"),
    QStringLiteral("LocaleName"),                     QStringLiteral("LogVerbose"),
    QStringLiteral("RunInBackground"),                QStringLiteral("SuppresUnsafePowerLossSettings"),
};

QStringList sortedKeys() {
  QStringList keys = QSettings().allKeys();
  keys.sort();
  return keys;
}

QVariant stored(const char* key) { return QSettings().value(QLatin1String(key)); }

void store(const char* key, const QVariant& value) {
  QSettings settings;
  settings.setValue(QLatin1String(key), value);
}

}  // namespace

TEST_F(Settings, FirstStartStoresTheDefaults) {
  GlobalSettings settings;
  settings.load();

  EXPECT_EQ(sortedKeys(), kSavedKeys);
  EXPECT_FALSE(stored("FirstRun").toBool());
  EXPECT_TRUE(stored("RunInBackground").toBool());
  EXPECT_FALSE(stored("LogVerbose").toBool());
  EXPECT_EQ(stored("LocaleName").toString(), QStringLiteral("en_EN"));
  for (const char* key : {"EnableSystemEventsSettings", "EnableAvailableUpdatesSettings", "EnableHealthSettings",
                          "EnableReliabilitySettings", "SuppresUnsafePowerLossSettings", "EnableTemperatureSettings"})
    EXPECT_TRUE(stored(key).toBool()) << key;

  EXPECT_FALSE(settings.firstRun);
  EXPECT_FALSE(settings.supportThirdPartyDevices);
  EXPECT_TRUE(settings.runInBackground());
  EXPECT_FALSE(settings.logVerbose());
  EXPECT_FALSE(settings.logToConsole);
}

TEST_F(Settings, FirstStartTakesTheLocaleTheTranslationLoaderChose) {
  qApp->setProperty(AppProperty::CURRENT_LOCALE_NAME, QStringLiteral("fr_FR"));
  GlobalSettings settings;
  settings.load();
  EXPECT_EQ(settings.localeName, QStringLiteral("fr_FR"));
  EXPECT_EQ(GlobalSettings::storedLocaleName(), QStringLiteral("fr_FR"));
}

TEST_F(Settings, StoredValuesWinAndReadOnlyKeysAreNeverWritten) {
  store("FirstRun", true);
  store("SupportThirdPartyDevices", true);
  store("RunInBackground", false);
  store("LogVerbose", true);
  store("LogToConsole", true);
  store("LocaleName", QStringLiteral("ja_JP"));
  store("EnableHealthSettings", false);

  GlobalSettings settings;
  settings.load();
  EXPECT_TRUE(settings.firstRun);
  EXPECT_TRUE(settings.supportThirdPartyDevices);
  EXPECT_FALSE(settings.runInBackground());
  EXPECT_TRUE(settings.logVerbose());
  EXPECT_TRUE(settings.logToConsole);
  EXPECT_EQ(settings.localeName, QStringLiteral("ja_JP"));
  EXPECT_FALSE(settings.notificationSettings()->health);
  EXPECT_TRUE(settings.notificationSettings()->reliability);

  // Reading them is all the program does with these two.
  settings.supportThirdPartyDevices = false;
  settings.logToConsole = false;
  EXPECT_TRUE(settings.save());
  EXPECT_TRUE(stored("SupportThirdPartyDevices").toBool());
  EXPECT_TRUE(stored("LogToConsole").toBool());
}

TEST_F(Settings, SettersSaveAtOnce) {
  GlobalSettings settings;
  settings.load();
  EXPECT_TRUE(settings.setLogVerbose(true));
  EXPECT_TRUE(settings.setRunInBackground(false));
  EXPECT_TRUE(settings.setLocaleName(QStringLiteral("de_DE")));
  EXPECT_TRUE(stored("LogVerbose").toBool());
  EXPECT_FALSE(stored("RunInBackground").toBool());
  EXPECT_EQ(stored("LocaleName").toString(), QStringLiteral("de_DE"));

  store("FirstRun", true);
  settings.load();
  ASSERT_TRUE(settings.firstRun);
  EXPECT_TRUE(settings.clearFirstRun());
  EXPECT_FALSE(stored("FirstRun").toBool());
}

TEST_F(Settings, NotificationHandleOutlivesTheSettings) {
  std::shared_ptr<GlobalSettings::Notifications> handle;
  {
    GlobalSettings settings;
    handle = settings.notificationSettings();
    EXPECT_EQ(handle, settings.notificationSettings());
  }
  EXPECT_TRUE(handle->temperature);
}

// The settings page hands the six switches over by position; each lands in its own
// member, key and query.
struct SwitchPosition {
  int position;
  bool GlobalSettings::Notifications::*member;
  const char* key;
  bool (*query)();
};

class NotificationSwitches : public ProfileSandbox, public testing::WithParamInterface<SwitchPosition> {};

TEST_P(NotificationSwitches, OnlyTheSwitchAtItsPositionIsOff) {
  const SwitchPosition& row = GetParam();
  std::array<bool, 6> on;
  on.fill(true);
  on[row.position - 1] = false;

  GlobalSettings settings;
  settings.load();
  const auto notifications = settings.notificationSettings();
  ASSERT_TRUE(notifications->set(on[0], on[1], on[2], on[3], on[4], on[5]));

  EXPECT_FALSE(notifications.get()->*row.member);
  EXPECT_FALSE(stored(row.key).toBool());
  EXPECT_FALSE(row.query());
  int offKeys = 0;
  for (const QString& key : kSavedKeys)
    if (key.startsWith(QStringLiteral("Enable")) || key.startsWith(QStringLiteral("Suppres")))
      offKeys += QSettings().value(key).toBool() ? 0 : 1;
  EXPECT_EQ(offKeys, 1);

  GlobalSettings reloaded;
  reloaded.load();
  EXPECT_FALSE(reloaded.notificationSettings().get()->*row.member);
}

INSTANTIATE_TEST_SUITE_P(
    ByArgumentPosition, NotificationSwitches,
    testing::Values(
        SwitchPosition{1, &GlobalSettings::Notifications::systemEvents, "EnableSystemEventsSettings",
                       &GlobalSettings::systemEventNotifications},
        SwitchPosition{2, &GlobalSettings::Notifications::availableUpdates, "EnableAvailableUpdatesSettings",
                       &GlobalSettings::updateNotifications},
        SwitchPosition{3, &GlobalSettings::Notifications::health, "EnableHealthSettings",
                       &GlobalSettings::healthNotifications},
        SwitchPosition{4, &GlobalSettings::Notifications::reliability, "EnableReliabilitySettings",
                       &GlobalSettings::reliabilityNotifications},
        SwitchPosition{5, &GlobalSettings::Notifications::suppressUnsafePowerLoss, "SuppresUnsafePowerLossSettings",
                       &GlobalSettings::suppressUnsafePowerLoss},
        SwitchPosition{6, &GlobalSettings::Notifications::temperature, "EnableTemperatureSettings",
                       &GlobalSettings::temperatureNotifications}),
    [](const auto& info) { return "position" + std::to_string(info.param.position); });

TEST_F(Settings, QueriesReadTheStoreNotTheMemory) {
  GlobalSettings settings;
  settings.load();
  EXPECT_TRUE(GlobalSettings::healthNotifications());
  QSettings().remove(QStringLiteral("EnableHealthSettings"));
  EXPECT_TRUE(settings.notificationSettings()->health);
  EXPECT_FALSE(GlobalSettings::healthNotifications());
}

// A change that does not reach the store must not pass unnoticed.
TEST_F(Settings, FailedWriteIsReportedAndLogged) {
  setUpLogging();
  GlobalSettings settings;
  settings.load();
  // A folder where the store's file belongs makes every write fail.
  ASSERT_TRUE(QFile::remove(settingsFile()));
  ASSERT_TRUE(QDir().mkpath(settingsFile()));

  EXPECT_FALSE(settings.setLogVerbose(true));
  EXPECT_FALSE(settings.notificationSettings()->set(true, true, true, true, true, false));
  flushLogs();
  const QString trace = QString::fromLocal8Bit(readAll(Logger::traceLogPath()));
  EXPECT_TRUE(trace.contains(QStringLiteral("[core_log:error]"))) << trace.toStdString();
  EXPECT_TRUE(trace.contains(QStringLiteral("Settings could not be saved to ") + settingsFile())) << trace.toStdString();
}

struct LocaleMatch {
  const char* name;
  const char* expected;
};

class LocaleMatching : public testing::TestWithParam<LocaleMatch> {};

TEST_P(LocaleMatching, FirstSupportedLocaleOfTheSameLanguage) {
  EXPECT_EQ(GlobalSettings::matchSupportedLocale(QString::fromLatin1(GetParam().name)),
            QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, LocaleMatching,
                         testing::Values(LocaleMatch{"de_AT", "de_DE"}, LocaleMatch{"de-CH", "de_DE"},
                                         LocaleMatch{"de", "de_DE"}, LocaleMatch{"pt_BR", "en_EN"},
                                         LocaleMatch{"zh_TW", "zh_CN"}, LocaleMatch{"zh_Hant_TW", "zh_CN"},
                                         LocaleMatch{"en_US", "en_EN"}, LocaleMatch{"en_EN", "en_EN"},
                                         LocaleMatch{"ko_KR", "ko_KR"}, LocaleMatch{"ru-RU", "ru_RU"},
                                         LocaleMatch{"es_MX", "es_ES"}, LocaleMatch{"fr_CA", "fr_FR"},
                                         LocaleMatch{"ja", "ja_JP"}, LocaleMatch{"xx_YY", "en_EN"},
                                         LocaleMatch{"not a locale", "en_EN"}, LocaleMatch{"", "en_EN"}));

TEST(GlobalSettingsLists, SupportedLocalesInOrder) {
  EXPECT_EQ(GlobalSettings::supportedLocales(),
            QStringList({"en_EN", "de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "ru_RU", "zh_CN"}));
}

TEST(GlobalSettingsLists, ConsumerModelsIgnoreCaseOnly) {
  EXPECT_TRUE(GlobalSettings::isConsumerModel(QStringLiteral("VEDRIX-VANDERA QJ355")));
  EXPECT_TRUE(GlobalSettings::isConsumerModel(QStringLiteral("vedrix-vandera qj355 ssd")));
  EXPECT_TRUE(GlobalSettings::isConsumerModel(QStringLiteral("brenmor-gh655")));
  EXPECT_FALSE(GlobalSettings::isConsumerModel(QStringLiteral("VEDRIX-VANDERA QJ355 ")));
  EXPECT_FALSE(GlobalSettings::isConsumerModel(QStringLiteral("VANDERA QJ355")));
  EXPECT_FALSE(GlobalSettings::isConsumerModel(QString()));
}

TEST(GlobalSettingsLists, ProgramFilesIsCaseSensitive) {
  EXPECT_TRUE(GlobalSettings::isProgramFilesPath(QStringLiteral("C:/Program Files/VEDRIX/DriveSteward.exe")));
  EXPECT_TRUE(GlobalSettings::isProgramFilesPath(QStringLiteral("C:/Program Files (x86)/DriveSteward.exe")));
  EXPECT_FALSE(GlobalSettings::isProgramFilesPath(QStringLiteral("C:/program files/VEDRIX/DriveSteward.exe")));
  EXPECT_FALSE(GlobalSettings::isProgramFilesPath(QStringLiteral("C:/Users/me/Downloads/DriveSteward.exe")));
  // The tests themselves do not run from there.
  EXPECT_FALSE(GlobalSettings::isInstalledInProgramFiles());
}

TEST_F(Settings, TestOverridesAreReadOnlyWhenPresent) {
  const SmartTestOverrides none = SmartTestOverrides::read();
  EXPECT_FALSE(none.temperature || none.lifeLeft || none.outOfWarranty || none.crcCount || none.unsafePowerLossCount ||
               none.powerLossProtectionFailed || none.availableSpareBelowThreshold || none.reliabilityDegraded ||
               none.readOnly);

  store("Test__OverrideTemperature", QStringLiteral("71"));
  store("Test__OverrideLifeLeft", 3);
  store("Test__OverrideOutOfWarranty", QStringLiteral("2"));
  store("Test__OverrideReadOnly", 0);
  const SmartTestOverrides some = SmartTestOverrides::read();
  EXPECT_EQ(some.temperature, 71);
  EXPECT_EQ(some.lifeLeft, 3);
  EXPECT_EQ(some.outOfWarranty, true);
  EXPECT_EQ(some.readOnly, false);
  EXPECT_FALSE(some.crcCount);
  EXPECT_FALSE(some.reliabilityDegraded);
}

TEST_F(Settings, LoadAndSaveLeaveTestOverridesAlone) {
  GlobalSettings settings;
  settings.load();
  EXPECT_TRUE(sortedKeys().filter(QStringLiteral("Test__")).isEmpty());
  store("Test__OverrideCrcCount", 12);
  settings.load();
  settings.setLogVerbose(true);
  EXPECT_EQ(stored("Test__OverrideCrcCount").toInt(), 12);
}

// The override keys change what the user is shown about a drive; one reader, and no other
// code that names them.
TEST(TestOverrideKeys, ReadInOnePlaceOnly) {
  const QDir root(QStringLiteral(TRESTAN_SOURCE_ROOT));
  QStringList readers;
  QDirIterator files(root.path(), {"*.cpp", "*.h", "*.hpp", "*.c", "*.ui", "*.qml"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = root.relativeFilePath(files.next());
    if (path.startsWith(QStringLiteral("build/")) || path.startsWith(QStringLiteral("tests/"))) continue;
    QFile file(root.filePath(path));
    if (file.open(QIODevice::ReadOnly) && file.readAll().contains("Test__Override")) readers << path;
  }
  EXPECT_EQ(readers, QStringList{QStringLiteral("Core/app/SmartTestOverrides.cpp")});
}
