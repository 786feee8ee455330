#pragma once

// Keys of the per-user settings store; all at its top level.
namespace qel::trestan::SettingsKeys {

inline constexpr const char* kFirstRun = "FirstRun";
inline constexpr const char* kSupportThirdPartyDevices = "SupportThirdPartyDevices";
inline constexpr const char* kRunInBackground = "RunInBackground";
inline constexpr const char* kLogVerbose = "LogVerbose";
inline constexpr const char* kLogToConsole = "LogToConsole";
inline constexpr const char* kLocaleName = "LocaleName";
// The private folders of downloaded installers that are still to be removed.
inline constexpr const char* kInstallerFolders = "InstallerFolders";
// The drives (by their drive key) whose Opal password setup began and did not tell that it
// ended: their locking cannot be told from the drive until it shows itself locked.
inline constexpr const char* kUnfinishedPasswordSetups = "UnfinishedPasswordSetups";

inline constexpr const char* kSystemEvents = "EnableSystemEventsSettings";
inline constexpr const char* kAvailableUpdates = "EnableAvailableUpdatesSettings";
inline constexpr const char* kHealth = "EnableHealthSettings";
inline constexpr const char* kReliability = "EnableReliabilitySettings";
// Spelled so in stores written by earlier versions.
inline constexpr const char* kSuppressUnsafePowerLoss = "SuppresUnsafePowerLossSettings";
inline constexpr const char* kTemperature = "EnableTemperatureSettings";

}  // namespace qel::trestan::SettingsKeys
