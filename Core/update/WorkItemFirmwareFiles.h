#pragma once
// The smaller firmware work items of the update page: the check of a firmware file the user
// picked, the firmware from a server folder that support names, and the release notes.
#include <QSharedPointer>
#include <QString>

#include "app/MutableDeviceWorkItem.h"
#include "app/ProgressListener.h"
#include "app/WorkItem.h"
#include "update/AbstractUpdate.h"

namespace qel::trestan {

// Whether a local firmware file belongs to the family its name claims: the fifth byte of
// the file is the family letter, and the file's own name (not the folders above it) carries
// the family text ('A' and "AE85", 'Z' and "AM85"; case-sensitive). Only a first look: the
// drive's own parser checks the image before anything is written.
bool isFamilyFile(const QString& filePath);

class WorkItemCheckUpdateFile : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  WorkItemCheckUpdateFile(MutableDevice device, QString filePath)
      : MutableDeviceWorkItem(std::move(device)), m_filePath(std::move(filePath)) {}

 signals:
  void checkFileResponse(qel::trestan::Device device, QString filePath, bool isValid);

 protected:
  void doWork() override;

 private:
  QString m_filePath;
};

// The page's receiver of an update fetched from a server folder: progress and result as
// any listener, and the update itself (also when it failed: the page may show why).
class LocationUpdateReceiver : public ProgressListener {
  Q_OBJECT

 public:
  explicit LocationUpdateReceiver(QObject* parent = nullptr) : ProgressListener(parent) {}

 signals:
  void updateRetrieved(QSharedPointer<qel::trestan::BinaryUpdate> update);
};

// Builds the firmware of a server folder for the drive, verifies and fetches it, and hands
// it back by a queued signal (never by writing into the caller's pointer from this thread).
class WorkItemGetUpdateFromLocation : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  WorkItemGetUpdateFromLocation(MutableDevice device, QString location)
      : MutableDeviceWorkItem(std::move(device)), m_location(std::move(location)) {}

 signals:
  void updateRetrieved(QSharedPointer<qel::trestan::BinaryUpdate> update);

 protected:
  void doWork() override;

 private:
  QString m_location;
};

// The text of a release-notes file on the server (expected HTML), or the fallback text.
QString fetchReleaseNotes(const QString& path);
inline constexpr const char* kNoReleaseNotes = "Unable to display release notes";

class WorkItemDisplayReleaseNotes : public WorkItem {
  Q_OBJECT

 public:
  explicit WorkItemDisplayReleaseNotes(QString path) : m_path(std::move(path)) {}

 signals:
  void displayHelpIsReleaseNotes(QString text);

 protected:
  void doWork() override { emit displayHelpIsReleaseNotes(fetchReleaseNotes(m_path)); }

 private:
  QString m_path;
};

class WorkItemDisplaySoftwareReleaseNotes : public WorkItem {
  Q_OBJECT

 public:
  explicit WorkItemDisplaySoftwareReleaseNotes(QString path) : m_path(std::move(path)) {}

 signals:
  void displayReleaseNotes(QString text);

 protected:
  void doWork() override { emit displayReleaseNotes(fetchReleaseNotes(m_path)); }

 private:
  QString m_path;
};

}  // namespace qel::trestan
