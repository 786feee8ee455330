/*
 * Runs sedutil-cli for the TCG password items and turns its output into result codes and drive
 * states. runSedutil streams a command's output to the page, while queryState collects it silently
 * for parsing. The reverter combines the two: it runs the reverts through the first and uses the
 * second to decide whether going on would cost the user's data.
 */
#include "security/WorkItemTCGPasswordHelper.h"

#include "security/SedutilRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/CoreLog.h"
#include "app/LogRecord.h"
#include "app/LoggerNames.h"
#include "security/SedutilOutput.h"

namespace qel::trestan {

// The runner pointer starts at the item's own member, which is declared after it; only the address
// is taken here, so that order does no harm.
WorkItemTCGPasswordHelper::WorkItemTCGPasswordHelper(TcgDrive drive)
    : m_drive(std::move(drive)), sedUtilHelper(&ownSedUtilHelper) {}

QStringList WorkItemTCGPasswordHelper::withDevice(QStringList arguments) const {
  arguments << m_drive.osPath;
  return arguments;
}

void WorkItemTCGPasswordHelper::logOutcome(const char* text, const QString& detail) const {
  TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, fmt::runtime(text),
              m_drive.serialNumber.toStdString(), detail.toStdString());
}

int WorkItemTCGPasswordHelper::runSedutil(QStringList arguments, bool sendErrors, QString* errorOutput) {
  const SedutilRun run = runSedutilStreaming(*sedUtilHelper, this, arguments, timeLimitMs,
                                             [this](const QString& piece) { emit textUpdate(piece); });
  const QString& all = run.output;
  const QString& allErrors = run.errors;
  if (!allErrors.isEmpty()) {
    if (errorOutput) *errorOutput = allErrors;
    const QByteArray errorText = allErrors.toUtf8();
    logDebug("%s\n", errorText.constData());
    // Once there is error text, it alone decides the result and the exit code is not consulted.
    const int result = SedutilOutput::classifyErrorOutput(std::string_view(errorText.constData(), errorText.size()));
    if (result == SedutilOutput::kLockedOut) logInfo("WARNING: sedutil returned AUTHORITY_LOCKED_OUT\n");
    if (result == SedutilOutput::kInvalidParameter) logDebug("WARNING: sedutil returned INVALID_PARAMETER\n");
    if (sendErrors) emit textUpdateError(allErrors);
    return result;
  }
  // Output but a failing exit code is a failure too: the tool's status is its answer.
  const int code = run.exitCode;
  // Success needs output as well as exit code 0; a run that printed nothing counts as failed.
  if (!all.isEmpty() && code == 0) return SedutilOutput::kSuccess;
  if (!all.isEmpty()) logWarning("sedutil exited with code %d\n", code);
  if (sendErrors) emit textUpdateError(QStringLiteral("sedutil failed to execute correctly"));
  return SedutilOutput::kFailed;
}

int WorkItemTCGPasswordHelper::queryState() {
  QString output;
  int code = 0;
  {
    // The query's output is read whole, not streamed to the page.
    sedUtilHelper->start(this, withDevice({QStringLiteral("--query")}));
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      QString piece, errors;
      const bool ended = sedUtilHelper->waitForOutput(piece, errors);
      // The piece is added before ended is tested, or the last output would be lost. The clock is
      // checked after that, so a run that ends during its final wait still counts even if the
      // limit has passed.
      output += piece;
      if (ended) break;
      if (clock.elapsed() >= timeLimitMs) {
        sedUtilHelper->stop();
        logWarning("sedutil --query did not finish within %d ms and was ended\n", timeLimitMs);
        return 8;
      }
    }
    code = sedUtilHelper->exitCode();
  }
  if (code != 0) return 8;
  const QByteArray text = output.toUtf8();
  return SedutilOutput::stateFromQuery(std::string_view(text.constData(), text.size()));
}

int WorkItemTCGPasswordHelper::reverter(const QString& password) {
  logDebug("WorkItemTCGPasswordHelper::reverter for %s\n", m_drive.uniqueId.toUtf8().constData());
  emit textUpdate(QCoreApplication::translate("WorkItemTCGPasswordHelper", "Removing password settings.\n"));
  const int first = runSedutil(withDevice({QStringLiteral("-n"), QStringLiteral("--revertNoErase"), password}), false, nullptr);
  // Two answers may go on: success, and invalid parameter, which still has to pass the state check
  // below. Others, such as 55 for a locked-out authority, are returned as they are.
  if (first != SedutilOutput::kSuccess && first != SedutilOutput::kInvalidParameter) {
    logWarning("Failed to recover after Set Password failure\n");
    return first;
  }
  // Invalid parameter is what an inactive Locking SP answers. Only then may the TPer be
  // reverted: with an active Locking SP that revert erases the user's data.
  if (first == SedutilOutput::kInvalidParameter) {
    const int state = queryState();
    // An unknown state must stop here too: with first at 56 and queryState giving 8, the method
    // returns 56 and the TPer is left alone.
    if (state != 7 && state != 4) {
      logWarning("Failed to recover after Set Password failure\n");
      return first;
    }
  }
  const int second = runSedutil(withDevice({QStringLiteral("-n"), QStringLiteral("--revertTPer"), password}), false, nullptr);
  // Failures of the second revert are folded into one code, so a 55 here comes back as 24; callers
  // should test for 0 only.
  return second == SedutilOutput::kSuccess ? SedutilOutput::kSuccess : SedutilOutput::kFailed;
}

}  // namespace qel::trestan
