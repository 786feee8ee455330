#pragma once
#include <spdlog/common.h>

#include <QString>
#include <QStringList>

#include "app/MutableDeviceWorkItem.h"
#include "security/ConcreteSedUtilHelper.h"

namespace qel::trestan {

// The base of the NVMe password work items (Opal locking set up through sedutil-cli with
// a user and a master password): one sedutil-cli run with its output streamed to the
// page, the query of the drive's state, and the reverter that undoes a setup that failed
// part-way. The master password is the drive owner's (SID) password, the user password
// the Locking SP administrator's (Admin1).
class WorkItemNVMePasswordHelper : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  // A run that takes longer is ended and counts as failed: a tool stuck on a drive must
  // not hold the page for ever.
  static constexpr int kDefaultTimeLimitMs = 120000;

  explicit WorkItemNVMePasswordHelper(MutableDevice device);

  // The seam for a substitute runner; the item never deletes it.
  void setSedUtilHelper(ISedUtilHelper* helper) { sedUtilHelper = helper; }
  void setTimeLimit(int ms) { timeLimitMs = ms; }

  // One run; true on success: no error output, some output and exit code 0. A failure
  // sends its error text to the page; `errorOutput`, when given, receives it too.
  bool runSedutil(QStringList arguments, QString* errorOutput = nullptr);
  // Undoes a partial setup without erasing the data: the Locking SP reverted with the
  // Admin1 password (keeping the media key), then the TPer with the owner's. Each is run
  // once; the TPer is never reverted while the Locking SP may still be active, as that
  // revert would erase the drive.
  bool reverter(const QString& masterPassword, const QString& admin1Password);
  // The NVMeSecInfo_ state the drive reports; 8 when it could not be told (tool missing,
  // failed or stuck, or an answer without the lines the state is read from).
  int queryState();

 signals:
  void textUpdate(QString text);
  void textUpdateError(QString text);
  void requestNVMeSecurityData(qel::trestan::Device device);

 protected:
  // The drive's operating-system path, the last argument of every command.
  QString devicePath() const;
  QStringList withDevice(QStringList arguments) const { return arguments << devicePath(); }
  // One outcome line to gui_log at information level, "{0}" being the serial number,
  // recorded at `at`: the item's doWork (TRESTAN_LOG_HERE there).
  void logOutcome(spdlog::source_loc at, const char* text) const;
  QByteArray uniqueIdText() const;

 private:
  ISedUtilHelper* sedUtilHelper;
  ConcreteSedUtilHelper ownSedUtilHelper;
  int timeLimitMs = kDefaultTimeLimitMs;
};

}  // namespace qel::trestan
