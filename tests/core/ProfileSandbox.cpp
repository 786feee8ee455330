#include "ProfileSandbox.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include "app/ApplicationProperties.h"
#include "app/Logger.h"
#include "app/LoggingSetup.h"

using namespace qel::trestan;

void ProfileSandbox::SetUp() {
  ASSERT_TRUE(m_root.isValid());
  const QString config = m_root.filePath(QStringLiteral("config"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
  qApp->setProperty(AppProperty::CURRENT_LOCALE_NAME, QVariant());
}

void ProfileSandbox::TearDown() {
  Logger::setLogToConsole(false);
  Logger::enableLogToFile(false);
  Logger::setDatedLogPath(QString());
  spdlog::drop_all();
  m_loggers.reset();
}

void ProfileSandbox::setUpLogging() {
  m_loggers = std::make_unique<LoggerSet>();
  qel::trestan::setUpLogging(*m_loggers);
}

void ProfileSandbox::flushLogs() {
  spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
}

QByteArray ProfileSandbox::readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QStringList ProfileSandbox::readLines(const QString& path) {
  QStringList lines = QString::fromLocal8Bit(readAll(path)).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString ProfileSandbox::appDataFolder() const { return Logger::applicationDataFolder(); }

QString ProfileSandbox::settingsFile() const { return QSettings().fileName(); }
