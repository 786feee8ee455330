#pragma once
// Gives each test its own settings store and application-data folder in a temporary
// folder, and leaves no loggers or logging switches behind.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/LoggerSet.h"

class ProfileSandbox : public testing::Test {
 public:
  // Writes out what the loggers hold.
  static void flushLogs();
  // Lines of a file (without their line ends); empty when it does not exist.
  static QStringList readLines(const QString& path);
  static QByteArray readAll(const QString& path);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets up the application's loggers into this test's application-data folder.
  void setUpLogging();
  QString appDataFolder() const;
  QString settingsFile() const;

  QTemporaryDir m_root;
  std::unique_ptr<qel::trestan::LoggerSet> m_loggers;
};
