#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace qel::trestan {

// The user's persistent choices, kept in the per-user settings store of the
// organisation and application names. Used on the GUI thread only.
//
// Writes are checked: a save that does not reach the store is logged as an error and
// reported by the return value, so a lost change does not go unnoticed.
class GlobalSettings {
 public:
  // The six notification switches; shared, so a handle outlives the settings object.
  class Notifications {
   public:
    // Arguments in the order of the settings page.
    bool set(bool systemEvents, bool availableUpdates, bool health, bool reliability, bool suppressUnsafePowerLoss,
             bool temperature);
    // Reads each switch whose key is present; the others keep their values.
    void load();
    // Writes the six notification keys only.
    bool save() const;

    bool temperature = true;
    bool availableUpdates = true;
    bool health = true;
    bool reliability = true;
    bool suppressUnsafePowerLoss = true;
    bool systemEvents = true;
  };

  GlobalSettings();

  // Points the program's settings store (every default-constructed QSettings) at the
  // current simulated machine, as Windows keeps them in that machine's registry, so each
  // machine has its own and nothing reaches the host's home folder. Call once the machine
  // is known and before the first setting is read; false (store unchanged) without one.
  static bool keepInMachine();

  // Reads every present key (absent keys keep the defaults), fills an empty locale name,
  // then saves, so that after a first start the store holds the saved keys.
  void load();
  // Writes FirstRun, RunInBackground, LogVerbose, LocaleName, then the notification keys.
  // SupportThirdPartyDevices and LogToConsole are only ever read.
  bool save() const;

  bool setLogVerbose(bool enable);
  bool setLocaleName(const QString& name);
  bool clearFirstRun();
  bool setRunInBackground(bool enable);

  bool logVerbose() const { return m_logVerbose; }
  bool runInBackground() const { return m_runInBackground; }
  std::shared_ptr<Notifications> notificationSettings() const { return m_notifications; }

  // Read straight from the store at every call; false when the key is absent, so a
  // change takes effect at the next alert.
  static bool systemEventNotifications();
  static bool updateNotifications();
  static bool healthNotifications();
  static bool reliabilityNotifications();
  static bool suppressUnsafePowerLoss();
  static bool temperatureNotifications();

  // The "LocaleName" value in the store, empty when absent.
  static QString storedLocaleName();
  // The eight locales of the user interface; the first is also the default.
  static const QStringList& supportedLocales();
  // The first supported locale of the same language as name, else "en_EN".
  static QString matchSupportedLocale(const QString& name);

  // Whether a drive model name is one of the maker's retail models (ignoring case).
  static bool isConsumerModel(const QString& model);
  static bool isSupportedModel(const QString& model) { return isConsumerModel(model); }

  // Whether the program lies in one of the system's Program Files folders. Only there is
  // it safe from other users, which its highest-privilege logon task relies on.
  static bool isInstalledInProgramFiles();
  // Whether a path lies in a Program Files folder, after "." and ".." are resolved; the
  // folder names compare case-sensitively, the drive letter in either case.
  static bool isProgramFilesPath(const QString& programPath);
  // The program's own file as Windows names it ("C:\...\DriveSteward.exe"), empty when
  // it cannot be told.
  static QString programWindowsPath();

  bool firstRun = false;
  bool supportThirdPartyDevices = false;
  bool logToConsole = false;
  QString localeName;

 private:
  bool m_runInBackground = true;
  bool m_logVerbose = false;
  std::shared_ptr<Notifications> m_notifications;
};

// The suspend-and-resume tool's full Windows path: the file "qel_suspend_resume.exe" in the
// system folder (GetSystemDirectory); empty when the system folder cannot be told.
QString suspendResumeToolPath();
// Whether the suspend-and-resume tool is installed on this system (a file at that path).
bool isSuspendResumeToolPresent();

}  // namespace qel::trestan
