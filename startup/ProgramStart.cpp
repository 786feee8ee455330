#include "ProgramStart.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QVector>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "BuildInfo.h"
#include "QtSingleApplication.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/ErrorCondition.h"
#include "app/LogStream.h"
#include "benchmark/BenchmarkResult.h"
#include "device/Device.h"
#include "device/MutableDevice.h"
#include "device/Volume.h"
#include "report/Report.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"
#include "volumes/VolumeInfo.h"

namespace qel::trestan {

void registerValueTypes() {
  qRegisterMetaType<BenchmarkResult>("BenchmarkResult");
  qRegisterMetaType<Device>("Device");
  qRegisterMetaType<ErrorCondition>("ErrorCondition");
  qRegisterMetaType<FirmwareSpecifier>("FirmwareSpecifier");
  qRegisterMetaType<SoftwareSpecifier>("SoftwareSpecifier");
  qRegisterMetaType<Report>("Report");
  qRegisterMetaType<Volume>("Volume");
  qRegisterMetaType<MutableDevice>("MutableDevice");
  qRegisterMetaType<zazorucore::VolumeInfo>("CorelibVolume");
  qRegisterMetaType<QVector<int>>("QVector<int>");
  qRegisterMetaType<uint64_t>("uint64_t");
}

bool startHidden(int argc, char** argv, bool firstPass) {
  if (!firstPass || argc <= 1 || !argv[1]) return false;
  return std::strcmp(argv[1], "-minimise") == 0 || std::strcmp(argv[1], "--minimise") == 0;
}

int runPasses(const std::function<int(bool firstPass)>& pass, int maxPasses) {
  int code = 0;
  for (int passes = 0; passes < maxPasses; ++passes) {
    code = pass(passes == 0);
    if (code != kChangeLanguageExitCode) return code;
  }
  LogStream(1) << "The window was rebuilt " << maxPasses << " times: the program ends\n";
  return code;
}

int wakeRunningInstance(QtSingleApplication& application,
                        const std::function<void(const QString& title, const QString& text)>& showError,
                        int timeoutMs) {
  const QString productName = appPropertyString(AppProperty::PRODUCT_NAME);
  const QString replace = appPropertyString(AppProperty::PRODUCT_NAME_REPLACE);
  QString line = QCoreApplication::translate("qel::trestan", "Drive Steward is already running elsewhere, switching");
  if (!replace.isEmpty()) line.replace(replace, productName);
  std::printf("%s\n", line.toLocal8Bit().constData());
  std::fflush(stdout);
  if (application.sendMessage(QString::fromLatin1(QtSingleApplication::kWakeUpMessage), timeoutMs)) return 0;
  if (showError) {
    showError(QCoreApplication::translate("qel::trestan", "Application already running"),
              QCoreApplication::translate("qel::trestan",
                                          "Unable to run %1 as there is already a copy running on this system")
                  .arg(productName));
  }
  return kWakeUpFailedExitCode;
}

int reportInstanceCheckFailure(unsigned long error,
                               const std::function<void(const QString& title, const QString& text)>& showError) {
  const QString productName = appPropertyString(AppProperty::PRODUCT_NAME);
  const QString reason = Win32Category().message(static_cast<int>(error)).trimmed();
  LogStream(1) << "The first-instance check failed with system error " << qint64(error) << ": " << reason << "\n";
  if (showError) {
    showError(QCoreApplication::translate("qel::trestan", "Unable to start"),
              QCoreApplication::translate("qel::trestan", "%1 cannot check whether another copy is running: %2")
                  .arg(productName, reason));
  }
  return kInstanceCheckFailedExitCode;
}

std::string composeVersionString(const std::string& buildVersion, bool uncommittedChanges) {
  return uncommittedChanges ? buildVersion + "-dirty" : buildVersion;
}

std::string shortVersion(const std::string& version) { return version.substr(0, version.find('-')); }

std::string versionString() {
  static const std::string text = composeVersionString(buildinfo::kBuildVersion, buildinfo::kUncommittedChanges);
  return text;
}

std::string shortVersionString() {
  static const std::string text = shortVersion(versionString());
  return text;
}

}  // namespace qel::trestan
