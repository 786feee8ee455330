#include "app/GlobalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <iterator>

#include "MachineFiles.h"
#include "app/ApplicationProperties.h"
#include "app/LogStream.h"
#include "app/SettingsKeys.h"
#include "shlobj.h"
#include "windows.h"

namespace qel::trestan {

namespace {

constexpr const char* kDefaultLocale = "en_EN";
// The suspend-and-resume tool's file in the system folder, which only administrators can
// change: the program runs it with its own (administrator) rights.
constexpr const char16_t* kSuspendResumeToolName = u"\\qel_suspend_resume.exe";

// The maker's retail models as the drives report them.
constexpr const char* kRetailModels[] = {
    "VEDRIX-VANDERA SATA",
    "VEDRIX-VANDERA SATA SSD",
    "VEDRIX-VANDERA S100",
    "VEDRIX-VANDERA S100 SSD",
    "VEDRIX-VANDERA S300",
    "VEDRIX-VANDERA S300 SSD",
    "VEDRIX-VANDERA X500",
    "VEDRIX-VANDERA X500 SSD",
    "VEDRIX-VANDERA X700",
    "VEDRIX-VANDERA X700 SSD",
    "VEDRIX-VANDERA QJ355",
    "VEDRIX-VANDERA QJ355 SSD",
    "VEDRIX-VANDERA GH655",
    "VEDRIX-VANDERA GH655 SSD",
    "VEDRIX-VANDERA GP855",
    "VEDRIX-VANDERA GP855 SSD",
    "VEDRIX-VANDERA ZQ755",
    "VEDRIX-VANDERA ZQ755 SSD",
    "VEDRIX-VANDERA QB3",
    "VEDRIX-VANDERA QB3 SSD",
    "VEDRIX-VANDERA QB9",
    "VEDRIX-VANDERA QB9 SSD",
    "VEDRIX-VANDERA HS755",
    "VEDRIX-VANDERA HS755 SSD",
    "VEDRIX-VANDERA HS855",
    "VEDRIX-VANDERA HS855 SSD",
    "VEDRIX-VANDERA QN2",
    "VEDRIX-VANDERA QN2 SSD",
    "VEDRIX-VANDERA QN7",
    "VEDRIX-VANDERA QN7 SSD",
    "VEDRIX-VANDERA ZIDU Portable",
    "VEDRIX-VANDERA ZIDU Portable SSD",
    "VEDRIX-VANDERA ZIDU G2 Portable",
    "VEDRIX-VANDERA ZIDU G2 Portable SSD",
    // Older models still carrying the former parent company's prefix.
    "BRENMOR-GH655",
    "BRENMOR-QJ355",
    "BRENMOR-GP855",
    "BRENMOR-HS855",
};
static_assert(std::size(kRetailModels) == 38);

// Settings writes fail silently in the toolkit; this makes a lost change visible.
bool commit(QSettings& store) {
  store.sync();
  if (store.status() == QSettings::NoError) return true;
  LogStream(0) << "Settings could not be saved to " << store.fileName() << " (status " << int(store.status()) << ")";
  return false;
}

void readBool(const QSettings& store, const char* key, bool& value) {
  if (store.contains(QLatin1String(key))) value = store.value(QLatin1String(key)).toBool();
}

bool storedBool(const char* key) { return QSettings().value(QLatin1String(key)).toBool(); }

QLocale::Language languageOf(const QString& name) { return QLocale(name).language(); }

}  // namespace

bool GlobalSettings::Notifications::set(bool systemEvents, bool availableUpdates, bool health, bool reliability,
                                        bool suppressUnsafePowerLoss, bool temperature) {
  this->systemEvents = systemEvents;
  this->availableUpdates = availableUpdates;
  this->health = health;
  this->reliability = reliability;
  this->suppressUnsafePowerLoss = suppressUnsafePowerLoss;
  this->temperature = temperature;
  return save();
}

void GlobalSettings::Notifications::load() {
  const QSettings store;
  readBool(store, SettingsKeys::kSystemEvents, systemEvents);
  readBool(store, SettingsKeys::kAvailableUpdates, availableUpdates);
  readBool(store, SettingsKeys::kHealth, health);
  readBool(store, SettingsKeys::kReliability, reliability);
  readBool(store, SettingsKeys::kSuppressUnsafePowerLoss, suppressUnsafePowerLoss);
  readBool(store, SettingsKeys::kTemperature, temperature);
}

bool GlobalSettings::Notifications::save() const {
  QSettings store;
  store.setValue(QLatin1String(SettingsKeys::kSystemEvents), systemEvents);
  store.setValue(QLatin1String(SettingsKeys::kAvailableUpdates), availableUpdates);
  store.setValue(QLatin1String(SettingsKeys::kHealth), health);
  store.setValue(QLatin1String(SettingsKeys::kReliability), reliability);
  store.setValue(QLatin1String(SettingsKeys::kSuppressUnsafePowerLoss), suppressUnsafePowerLoss);
  store.setValue(QLatin1String(SettingsKeys::kTemperature), temperature);
  return commit(store);
}

GlobalSettings::GlobalSettings() : m_notifications(std::make_shared<Notifications>()) {}

void GlobalSettings::load() {
  {
    const QSettings store;
    readBool(store, SettingsKeys::kFirstRun, firstRun);
    readBool(store, SettingsKeys::kSupportThirdPartyDevices, supportThirdPartyDevices);
    readBool(store, SettingsKeys::kRunInBackground, m_runInBackground);
    readBool(store, SettingsKeys::kLogVerbose, m_logVerbose);
    readBool(store, SettingsKeys::kLogToConsole, logToConsole);
    if (store.contains(QLatin1String(SettingsKeys::kLocaleName)))
      localeName = store.value(QLatin1String(SettingsKeys::kLocaleName)).toString();
  }
  if (localeName.isEmpty()) {
    const QString current = appPropertyString(AppProperty::CURRENT_LOCALE_NAME);
    localeName = current.isEmpty() ? QString::fromLatin1(kDefaultLocale) : current;
  }
  m_notifications->load();
  save();
}

bool GlobalSettings::save() const {
  QSettings store;
  store.setValue(QLatin1String(SettingsKeys::kFirstRun), firstRun);
  store.setValue(QLatin1String(SettingsKeys::kRunInBackground), m_runInBackground);
  store.setValue(QLatin1String(SettingsKeys::kLogVerbose), m_logVerbose);
  store.setValue(QLatin1String(SettingsKeys::kLocaleName), localeName);
  const bool saved = commit(store);
  return m_notifications->save() && saved;
}

bool GlobalSettings::setLogVerbose(bool enable) {
  m_logVerbose = enable;
  return save();
}

bool GlobalSettings::setLocaleName(const QString& name) {
  localeName = name;
  return save();
}

bool GlobalSettings::clearFirstRun() {
  firstRun = false;
  return save();
}

bool GlobalSettings::setRunInBackground(bool enable) {
  m_runInBackground = enable;
  return save();
}

bool GlobalSettings::systemEventNotifications() { return storedBool(SettingsKeys::kSystemEvents); }
bool GlobalSettings::updateNotifications() { return storedBool(SettingsKeys::kAvailableUpdates); }
bool GlobalSettings::healthNotifications() { return storedBool(SettingsKeys::kHealth); }
bool GlobalSettings::reliabilityNotifications() { return storedBool(SettingsKeys::kReliability); }
bool GlobalSettings::suppressUnsafePowerLoss() { return storedBool(SettingsKeys::kSuppressUnsafePowerLoss); }
bool GlobalSettings::temperatureNotifications() { return storedBool(SettingsKeys::kTemperature); }

QString GlobalSettings::storedLocaleName() {
  return QSettings().value(QLatin1String(SettingsKeys::kLocaleName)).toString();
}

const QStringList& GlobalSettings::supportedLocales() {
  static const QStringList locales = {
      QStringLiteral("en_EN"), QStringLiteral("de_DE"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
      QStringLiteral("ja_JP"), QStringLiteral("ko_KR"), QStringLiteral("ru_RU"), QStringLiteral("zh_CN"),
  };
  return locales;
}

QString GlobalSettings::matchSupportedLocale(const QString& name) {
  const QLocale::Language language = languageOf(name);
  for (const QString& supported : supportedLocales()) {
    if (languageOf(supported) == language) return supported;
  }
  return QString::fromLatin1(kDefaultLocale);
}

bool GlobalSettings::isConsumerModel(const QString& model) {
  for (const char* retail : kRetailModels) {
    if (model.compare(QLatin1String(retail), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool GlobalSettings::isInstalledInProgramFiles() {
  const QString path = programWindowsPath();
  return !path.isEmpty() && isProgramFilesPath(path);
}

QString GlobalSettings::programWindowsPath() {
  // The program's file as Windows names it, which is where it was installed.
  WCHAR path[32768];
  const DWORD length = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
  if (length == 0 || length >= sizeof path / sizeof path[0]) return QString();
  return QString::fromUtf16(path, static_cast<qsizetype>(length));
}

namespace {

// A Windows path with "/" separators, "." and ".." resolved, and an upper-case drive letter.
QString resolvedPath(const QString& path) {
  QString p = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
  if (p.size() >= 2 && p.at(1) == QLatin1Char(':')) p[0] = p.at(0).toUpper();
  return p;
}

}  // namespace

bool GlobalSettings::keepInMachine() {
  const QString user = win32qt::MachineUserSettingsFolder();
  const QString system = win32qt::MachineSystemSettingsFolder();
  if (user.isEmpty() || system.isEmpty()) return false;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user);
  // The fallbacks a store reads are the machine's too, never the host's.
  QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system);
  return true;
}

bool GlobalSettings::isProgramFilesPath(const QString& programPath) {
  const QString program = resolvedPath(programPath);
  for (const int folderId : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86}) {
    WCHAR folder[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, folder))) continue;
    const QString root = resolvedPath(QString::fromUtf16(folder));
    if (!root.isEmpty() && program.startsWith(root + QLatin1Char('/'), Qt::CaseSensitive)) return true;
  }
  return false;
}

QString suspendResumeToolPath() {
  WCHAR folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return QString();
  QString path = QString::fromUtf16(folder, static_cast<qsizetype>(length));
  // Only a full path (drive letter and root) names the system's own folder; anything else
  // would be looked for relative to a place other users may write to.
  if (path.size() < 3 || path.at(1) != QLatin1Char(':') || path.at(2) != QLatin1Char('\\')) return QString();
  while (path.endsWith(QLatin1Char('\\'))) path.chop(1);
  return path + QString::fromUtf16(kSuspendResumeToolName);
}

bool isSuspendResumeToolPresent() {
  const QString path = suspendResumeToolPath();
  if (path.isEmpty()) return false;
  const std::u16string wide = path.toStdU16String();
  const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(wide.c_str()));
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace qel::trestan
