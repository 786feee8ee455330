/*
 * Checks and fetches firmware files as work items, and reads release notes from the server. The
 * work items report through signals, with a fetch failure carried in the status of taskComplete.
 * The release notes function instead returns its text directly and hides failures behind a
 * fallback.
 */
#include "update/WorkItemFirmwareFiles.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "app/LogStream.h"
#include "app/NullProgress.h"
#include "device/DeviceImpl.h"
#include "update/NetQt.h"

namespace qel::trestan {

namespace {

// Hands reports on to the work item's progress while the item runs, and to nobody after:
// the update keeps this object and may verify again long after the item is gone.
class ForwardingProgress : public Progress {
 public:
  // The target is not owned and must live until detach() returns.
  explicit ForwardingProgress(Progress* target) : m_target(target) {}
  bool update(float percent) override {
    // The lock is held during the call, so detach() waits for a running report and no later one
    // reaches the target.
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_target && m_target->update(percent);
  }
  void detach() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_target = nullptr;
  }

 private:
  std::mutex m_mutex;
  Progress* m_target;
};

}  // namespace

// Needs the fifth byte and the name to agree: 'A' with "AE85" in the name, or 'Z' with "AM85", in
// exact case. A file that can't be opened or is shorter than 5 bytes gives false.
bool isFamilyFile(const QString& filePath) {
  QByteArray head;
  QFile file(filePath);
  if (file.open(QIODevice::ReadOnly)) head = file.read(5);
  if (head.size() < 5) return false;
  const QString name = QFileInfo(filePath).fileName();
  const char family = head.at(4);
  return (family == 'A' && name.contains(QLatin1String("AE85"))) ||
         (family == 'Z' && name.contains(QLatin1String("AM85")));
}

void WorkItemCheckUpdateFile::doWork() {
  WorkItemProgress progress(this, tr("Checking file"));
  const bool valid = isFamilyFile(m_filePath);
  emit checkFileResponse(device(), m_filePath, valid);
}

void WorkItemGetUpdateFromLocation::doWork() {
  WorkItemProgress progress(this, tr("Download from location"));
  LogStream(2) << "doWork" << "Location and file chosen: " << m_location << "\n";
  auto forwarding = std::make_shared<ForwardingProgress>(&progress);
  auto update = QSharedPointer<BinaryUpdate>(new LocFirmwareUpdate(device(), m_location, forwarding));
  ErrorCondition status = update->verify();
  if (status.succeeded()) status = update->fetch(progress);
  // Must come before the update is handed out and before progress, a local, is destroyed.
  forwarding->detach();
  // Sent after a failure too, so receivers must wait for the status in taskComplete.
  emit updateRetrieved(update);
  if (status.succeeded()) emit taskComplete(tr("Retrieved update image from location"), noError(), QString());
  else emit taskComplete(tr("Failed to retrieved update image from location"), status, QString());
}

// An empty path, a path that can't be encoded, a failed download and an empty body all give the
// fallback text, so the caller can't tell them apart.
QString fetchReleaseNotes(const QString& path) {
  const QString fallback = QString::fromLatin1(kNoReleaseNotes);
  if (path.isEmpty()) return fallback;
  QString encoded;
  if (!serverFilePath(path, encoded)) return fallback;
  QByteArray body;
  NullProgress quiet;
  if (NetQt::instance().getFile(encoded, body, &quiet) != 0 || body.isEmpty()) return fallback;
  return QString::fromUtf8(body);
}

}  // namespace qel::trestan
