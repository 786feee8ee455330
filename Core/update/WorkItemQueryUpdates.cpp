/*
 * Puts version questions to the update server and turns each answer into signals. Each doWork
 * makes a blocking call and emits its outcome before it returns. The single-drive and tools items
 * sort that outcome the same way: server unreachable, any other failure, then success, where the
 * result goes out first and an availability signal may follow. The loop over all drives shares the
 * unreachable test but skips a failed drive, and ends by asking for the tools check.
 */
#include "update/WorkItemQueryUpdates.h"

#include "app/CompoundProgress.h"
#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "app/GlobalSettings.h"
#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "update/NetQt.h"
#include "report/HostProperties.h"

namespace qel::trestan {

namespace {

// The format reaches fmt only at run time, so the compiler does not check it: it may refer to {0},
// the serial number, and to no other argument. Without a core logger the line is dropped.
void logDrive(spdlog::level::level_enum level, const char* format, const Device& device) {
  if (const auto logger = coreLogger()) logger->log(level, fmt::runtime(format), device->serialNumber().toStdString());
}

}  // namespace

// Categories are compared by address, because the same number means something else elsewhere: a 7
// of another category is not an unreachable server.
bool isServerUnreachable(const ErrorCondition& error) {
  if (error.category != &LibnetCategory()) return false;
  return error.code == 7 || error.code == 28 || error.code == 6;
}

QString serverArchitecture(HostProperties& host) {
  return host.osArchitecture().contains(QLatin1String("64")) ? QStringLiteral("x86_64") : QStringLiteral("i386");
}

// ---- one drive

void WorkItemQueryFirmwareUpdates::doWork() {
  const Device drive = device();
  logDrive(spdlog::level::debug, "Querying firmware update for device {0}", drive);
  WorkItemProgress progress(this, tr("Querying firmware updates"));
  FirmwareSpecifier specifier;
  bool changed = false;
  const ErrorCondition answer = mutableDevice()->latestFirmwareVersionSpecifier(specifier, &progress, changed);
  // This test must come before the general failure branch, which would otherwise report a lost
  // connection as "query failed" and leave updateServerStatus(false) unsent.
  if (isServerUnreachable(answer)) {
    logDrive(spdlog::level::debug, "Unable to check firmware for device {0}", drive);
    emit fail(answer, tr("Unable to check"));
    emit updateServerStatus(false);
  } else if (!answer.succeeded()) {
    logDrive(spdlog::level::debug, "Failed to check firmware for device {0}", drive);
    emit fail(answer, tr("query failed"));
  } else {
    logDrive(spdlog::level::debug, "Completed firmware check for device {0}", drive);
    emit result(specifier);
    // Any other release for this very drive is an update, an older one too: the firmware
    // page asks before it goes back.
    if (specifier.isUpdateFor(drive) && changed) {
      logDrive(spdlog::level::info, "Update available for device {0}", drive);
      emit firmwareUpdateAvailable(drive, specifier);
    }
  }
}

// ---- a given question

void VantorDownloadQuery::doWork() {
  WorkItemProgress progress(this, tr("Searching for updates"));
  // The object that carries the question is also the one emitted as the result. An unreachable
  // server gets no branch of its own here: every non-zero code ends in the same fail signal.
  const int code = NetQt::instance().queryFirmware(m_question, &progress);
  if (code != 0) emit fail(ErrorCondition(code, LibnetCategory()), tr("Query failed"));
  else emit result(m_question);
}

// ---- the tools

ErrorCondition ToolsQuery::query(SoftwareSpecifier& specifier, HostProperties& host, Progress& progress) const {
  const QString architecture = serverArchitecture(host);
  // Only the text before the first dot is asked for: "tool.exe" and "tool.x.exe" both give "tool",
  // and a name without a dot stays whole.
  const QString stem = name.section(QLatin1Char('.'), 0, 0);
  SoftwareSpecifier question(stem.toUtf8().constData(), version.toUtf8().constData(), "windows",
                             host.operatingSystem().toUtf8().constData(), architecture.toUtf8().constData());
  const int code = NetQt::instance().queryLatestTools(question, &progress);
  if (code == 0) specifier = question;
  return ErrorCondition(code, LibnetCategory());
}

void WorkItemQueryToolsUpdates::doWork() {
  WorkItemProgress progress(this, tr("Querying tools updates"));
  SoftwareSpecifier specifier;
  const ErrorCondition answer = m_query.query(specifier, m_host, progress);
  if (isServerUnreachable(answer)) {
    emit fail(answer, tr("Unable to check"));
    emit updateServerStatus(false);
  } else if (!answer.succeeded()) {
    emit fail(answer, tr("query failed"));
  } else {
    emit result(specifier);
    // Pages get the result for every successful answer; the announcement needs a version newer
    // than the running program, whereas the firmware query also announces older releases.
    if (specifier.isNewerThanApplication()) emit toolsUpdateAvailable(specifier);
  }
}

// ---- every drive

void WorkItemQueryAllUpdates::doWork() {
  WorkItemProgress progress(this, tr("Querying updates for all devices"));
  CompoundProgress steps(&progress, static_cast<int>(m_devices.size()));
  for (const Device& drive : m_devices) {
    if (!drive->isSupported()) continue;
    FirmwareSpecifier specifier;
    bool changed = false;
    const ErrorCondition answer = MutableDevice(drive)->fetchLatestFirmwareSpec(specifier, &steps, changed);
    if (!answer.succeeded()) {
      logDebug("vantor firmware query failed for %s\n", drive->model().toUtf8().constData());
      if (isServerUnreachable(answer)) {
        emit updateServerStatus(false);
        // The remaining drives would ask the same server, so the loop stops at once. The tools
        // check after the loop is still reached.
        break;
      }
      // A background check tells no page of one drive's failure; the next drive is asked.
      continue;
    }
    emit updateServerStatus(true);
    // A specifier that is no update for the drive is passed on whether or not it changed; an
    // update is announced only when changed is set, so a repeated check stays quiet.
    if (!specifier.isUpdateFor(drive)) emit libnetConnectionRestored(drive, specifier);
    else if (changed) emit firmwareUpdateAvailable(drive, specifier);
  }
  if (!isSuspendResumeToolPresent()) emit checkForToolsUpdate();
}

}  // namespace qel::trestan
