/*
 * Publishes names, version texts and addresses as dynamic properties of the application object and
 * reads them back by name. The setters build on each other: setProductProperties has to run first,
 * since the application name and the translated texts are made from the product name it stores.
 * The pass setters may run repeatedly and overwrite their values, except for the pending reset
 * action.
 */
#include "app/ApplicationProperties.h"

#include <QCoreApplication>

namespace qel::trestan {

QString concatProductName(const QString& productName) {
  QString concat = productName;
  // remove() changes the string in place, hence the copy.
  return concat.remove(QLatin1Char(' '));
}

QString fullVersionInfo(const QString& version, const QString& corelibVersion, const QString& hostlibVersion) {
  return version + QStringLiteral(" (corelib ") + corelibVersion + QStringLiteral(", hostlib ") + hostlibVersion +
         QStringLiteral(")");
}

void setProductProperties(QCoreApplication& application) {
  // Set first, because the joined name and the full name below are derived from this property.
  application.setProperty(AppProperty::PRODUCT_NAME, QString::fromLatin1(kProductName));
  const QString productName = application.property(AppProperty::PRODUCT_NAME).toString();
  application.setProperty(AppProperty::PRODUCT_CONCAT_NAME, concatProductName(productName));
  application.setProperty(AppProperty::PRODUCT_NAME_PREFIX, QString::fromLatin1(kProductNamePrefix));
  const QString prefix = application.property(AppProperty::PRODUCT_NAME_PREFIX).toString();
  application.setProperty(AppProperty::FULL_PRODUCT_NAME, prefix + QLatin1Char(' ') + productName);
  // The product name as it is written inside translatable texts.
  application.setProperty(AppProperty::PRODUCT_NAME_REPLACE, QString::fromLatin1(kProductName));
}

void setApplicationIdentity() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
  QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganizationDomain));
  // Reads the property back, so it would be empty if the product name had not been published yet.
  QCoreApplication::setApplicationName(appPropertyString(AppProperty::PRODUCT_NAME));
}

void setPassProperties(QCoreApplication& application, const QString& fullVersion) {
  application.setProperty(AppProperty::CHANGE_LANGUAGE_REBOOT_EXIT_CODE, kChangeLanguageExitCode);
  application.setProperty(AppProperty::FULL_VERSION_INFO, fullVersion);
  // A reset an update has asked for stays pending across a rebuild of the window: only the
  // first pass sets the initial value.
  if (!application.property(AppProperty::UPDATE_RESET_ACTION).isValid())
    application.setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
  application.setProperty(AppProperty::SUPPORT_URL, QString::fromLatin1(kSupportUrl));
}

// translate() picks the language at the moment of the call and the property keeps the finished
// text. After a language change it stays in the old language until this runs again.
void setTranslatedProperties(QCoreApplication& application) {
  const QString productName = application.property(AppProperty::PRODUCT_NAME).toString();
  application.setProperty(AppProperty::BOOTABLE_PRODUCT_NAME,
                          QCoreApplication::translate("qel::trestan", "Bootable %1").arg(productName));
  application.setProperty(AppProperty::VIDEOS_URL, QString::fromLatin1(kSupportUrl));
  application.setProperty(AppProperty::PALVINT_HELP_QUERY_TYPE, QString::fromLatin1(kHelpQueryType));
  application.setProperty(AppProperty::HELP_MESSAGE,
                          QCoreApplication::translate("qel::trestan", "Further help available online"));
}

// An unset property also gives an invalid QVariant, so callers cannot tell it from a missing
// application object; as a string both are empty.
QVariant appProperty(const char* name) {
  const QCoreApplication* application = QCoreApplication::instance();
  return application ? application->property(name) : QVariant();
}

QString appPropertyString(const char* name) { return appProperty(name).toString(); }

}  // namespace qel::trestan
