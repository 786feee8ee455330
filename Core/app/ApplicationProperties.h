#pragma once
// The product's names, version texts and addresses, published as dynamic properties of
// the one application object and read back by name everywhere.
#include <QString>
#include <QVariant>

class QCoreApplication;

namespace qel::trestan {

namespace AppProperty {
inline constexpr const char* PRODUCT_NAME = "PRODUCT_NAME";
inline constexpr const char* PRODUCT_CONCAT_NAME = "PRODUCT_CONCAT_NAME";
inline constexpr const char* PRODUCT_NAME_PREFIX = "PRODUCT_NAME_PREFIX";
inline constexpr const char* FULL_PRODUCT_NAME = "FULL_PRODUCT_NAME";
inline constexpr const char* PRODUCT_NAME_REPLACE = "PRODUCT_NAME_REPLACE";
inline constexpr const char* CHANGE_LANGUAGE_REBOOT_EXIT_CODE = "CHANGE_LANGUAGE_REBOOT_EXIT_CODE";
inline constexpr const char* FULL_VERSION_INFO = "FULL_VERSION_INFO";
inline constexpr const char* UPDATE_RESET_ACTION = "UPDATE_RESET_ACTION";
inline constexpr const char* SUPPORT_URL = "SUPPORT_URL";
inline constexpr const char* BOOTABLE_PRODUCT_NAME = "BOOTABLE_PRODUCT_NAME";
inline constexpr const char* VIDEOS_URL = "VIDEOS_URL";
inline constexpr const char* PALVINT_HELP_QUERY_TYPE = "PALVINT_HELP_QUERY_TYPE";
inline constexpr const char* HELP_MESSAGE = "HELP_MESSAGE";
inline constexpr const char* CURRENT_LOCALE_NAME = "CURRENT_LOCALE_NAME";
}  // namespace AppProperty

inline constexpr const char* kProductName = "Drive Steward";
inline constexpr const char* kProductNamePrefix = "VEDRIX";
inline constexpr const char* kOrganizationName = "VEDRIX Corporation";
inline constexpr const char* kOrganizationDomain = "vedrix.example";
inline constexpr const char* kSupportUrl = "https://www.vedrix.example/support";
inline constexpr const char* kHelpQueryType = "hSTEWARD";
// The event loop's exit code that asks for the user interface to be rebuilt in a new
// language (0xFF439EB2 as an unsigned 32-bit value).
inline constexpr int kChangeLanguageExitCode = -12345678;

// The product name with every blank removed ("Drive Steward" gives "DriveSteward").
QString concatProductName(const QString& productName);

// versionString + " (corelib " + library version + ", hostlib " + host-information version + ")".
QString fullVersionInfo(const QString& version, const QString& corelibVersion, const QString& hostlibVersion);

// The names, set once before the restart loop: PRODUCT_NAME, PRODUCT_CONCAT_NAME,
// PRODUCT_NAME_PREFIX, FULL_PRODUCT_NAME, PRODUCT_NAME_REPLACE.
void setProductProperties(QCoreApplication& application);

// The organisation and application names under which settings and application data
// are found. Every pass, before the translation.
void setApplicationIdentity();

// Every pass: CHANGE_LANGUAGE_REBOOT_EXIT_CODE, FULL_VERSION_INFO, SUPPORT_URL; and
// UPDATE_RESET_ACTION (0) when it is not set yet, so a pending reset survives a pass.
void setPassProperties(QCoreApplication& application, const QString& fullVersion);

// Every pass, after the translation is installed (they are translated in the context
// "qel::trestan" when set): BOOTABLE_PRODUCT_NAME, VIDEOS_URL, PALVINT_HELP_QUERY_TYPE,
// HELP_MESSAGE.
void setTranslatedProperties(QCoreApplication& application);

// Reads a property of the application object; empty without one.
QVariant appProperty(const char* name);
QString appPropertyString(const char* name);

}  // namespace qel::trestan
