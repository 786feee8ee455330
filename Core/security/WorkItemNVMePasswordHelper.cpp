#include "security/WorkItemNVMePasswordHelper.h"

#include "security/SedutilRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include "app/CoreLog.h"
#include "app/LogRecord.h"
#include "app/LoggerNames.h"
#include "device/DeviceImpl.h"
#include "security/SedutilOutput.h"

namespace qel::trestan {

WorkItemNVMePasswordHelper::WorkItemNVMePasswordHelper(MutableDevice device)
    : MutableDeviceWorkItem(std::move(device)), sedUtilHelper(&ownSedUtilHelper) {}

QString WorkItemNVMePasswordHelper::devicePath() const {
  const char* path = mutableDevice()->osPath();
  return path ? QString::fromUtf8(path) : QString();
}

QByteArray WorkItemNVMePasswordHelper::uniqueIdText() const { return mutableDevice()->uniqueId().toUtf8(); }

void WorkItemNVMePasswordHelper::logOutcome(spdlog::source_loc at, const char* text) const {
  logRecord(namedLogger(LoggerNames::kGui), at, spdlog::level::info, fmt::runtime(text),
            mutableDevice()->serialNumber().toStdString());
}

bool WorkItemNVMePasswordHelper::runSedutil(QStringList arguments, QString* errorOutput) {
  const SedutilRun run = runSedutilStreaming(*sedUtilHelper, this, arguments, timeLimitMs,
                                             [this](const QString& piece) { emit textUpdate(piece); });
  const QString& all = run.output;
  const QString& allErrors = run.errors;
  if (!allErrors.isEmpty()) {
    logDebug("%s\n", allErrors.toUtf8().constData());
    if (errorOutput) *errorOutput = allErrors;
    emit textUpdateError(allErrors);
    return false;
  }
  // Output with a failing exit code is a failure too: the tool's status is its answer.
  const int code = run.exitCode;
  if (!all.isEmpty() && code == 0) return true;
  if (!all.isEmpty()) logWarning("sedutil exited with code %d\n", code);
  const QString text = QStringLiteral("sedutil failed to execute correctly");
  if (errorOutput) *errorOutput = text;
  emit textUpdateError(text);
  return false;
}

int WorkItemNVMePasswordHelper::queryState() {
  if (!QFileInfo::exists(ConcreteSedUtilHelper::programPath())) return 8;
  // The query's output is read whole, not streamed to the page.
  sedUtilHelper->start(this, withDevice({QStringLiteral("--query")}));
  QString output;
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    QString piece, errors;
    const bool ended = sedUtilHelper->waitForOutput(piece, errors);
    output += piece;
    if (ended) break;
    if (clock.elapsed() >= timeLimitMs) {
      sedUtilHelper->stop();
      logWarning("sedutil --query did not finish within %d ms and was ended\n", timeLimitMs);
      return 8;
    }
  }
  logDebug("Query response \n %s", output.toUtf8().constData());
  if (sedUtilHelper->exitCode() != 0) return 8;
  const QByteArray text = output.toUtf8();
  return SedutilOutput::nvmeStateFromQuery(std::string_view(text.constData(), text.size()));
}

bool WorkItemNVMePasswordHelper::reverter(const QString& masterPassword, const QString& admin1Password) {
  logDebug("WorkItemNVMePasswordHelper::reverter for %s\n", uniqueIdText().constData());
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemNVMePasswordHelper", "Removing password settings.\n"));
  QString errors;
  if (!runSedutil(withDevice({QStringLiteral("--revertNoErase"), admin1Password}), &errors)) {
    // Invalid parameter is what a Locking SP that was never activated answers: then
    // reverting the TPer erases nothing. Any other failure leaves the Locking SP as it is,
    // and the TPer revert would erase the drive's data.
    const QByteArray text = errors.toUtf8();
    if (SedutilOutput::classifyErrorOutput(std::string_view(text.constData(), text.size())) !=
        SedutilOutput::kInvalidParameter) {
      logWarning("Failed to recover after Set Password failure\n");
      return false;
    }
    const int state = queryState();
    // The owner's password was never set: there is nothing left to undo.
    if (state == 0) return true;
    if (state != 4) {
      logWarning("Failed to recover after Set Password failure\n");
      return false;
    }
  }
  return runSedutil(withDevice({QStringLiteral("--revertTPer"), masterPassword}));
}

}  // namespace qel::trestan
