#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>

#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"

namespace qel::trestan {

namespace {

const QString kRoot = QStringLiteral(":/");
const QString kPrefix = QStringLiteral("ssdpell_");

QString chosenLocaleName() {
  QString name = qEnvironmentVariable("QEL_TEST_LANG");
  if (!name.isEmpty())
    qDebug().noquote() << "localeName set from env var. QEL_TEST_LANG: localeName = " + name;
  else
    name = QLocale().name();
  return GlobalSettings::matchSupportedLocale(name);
}

void useLocale(QCoreApplication& application, const QString& name) {
  application.setProperty(AppProperty::CURRENT_LOCALE_NAME, name);
  QLocale::setDefault(QLocale(name));
}

// Another translation of the same language, in name order.
bool loadSameLanguage(QTranslator& translator, QCoreApplication& application, const QString& localeName) {
  const QString filter = kPrefix + localeName.left(2) + QStringLiteral("*.qm");
  for (const QString& entry : QDir(kRoot).entryList({filter}, QDir::Files, QDir::Name)) {
    const QString base = entry.chopped(3);
    if (!translator.load(base, kRoot)) continue;
    application.installTranslator(&translator);
    useLocale(application, base.mid(kPrefix.size()));
    return true;
  }
  return false;
}

}  // namespace

void loadTranslations(QTranslator& translator, QCoreApplication& application) {
  QString localeName = GlobalSettings::storedLocaleName();
  if (localeName.isEmpty()) {
    localeName = chosenLocaleName();
    if (localeName.isEmpty()) return;
  }
  useLocale(application, localeName);
  if (QLocale(localeName).language() == QLocale::English) return;
  if (translator.load(kPrefix + localeName, kRoot)) {
    application.installTranslator(&translator);
    return;
  }
  loadSameLanguage(translator, application, localeName);
}

}  // namespace qel::trestan
