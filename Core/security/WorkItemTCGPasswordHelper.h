#pragma once
#include <QString>
#include <QStringList>

#include "app/WorkItem.h"
#include "security/ConcreteSedUtilHelper.h"
#include "security/TcgDrive.h"

namespace qel::trestan {

// The base of the TCG Opal password work items: one sedutil-cli run with its output
// streamed to the page and its error output classified, and the reverter that undoes a
// password setup that failed part-way.
class WorkItemTCGPasswordHelper : public WorkItem {
  Q_OBJECT

 public:
  // A run that takes longer is ended and counts as failed: a tool stuck on a drive must
  // not hold the progress window, which has no close button, for ever.
  static constexpr int kDefaultTimeLimitMs = 120000;

  explicit WorkItemTCGPasswordHelper(TcgDrive drive);

  // The seam for a substitute runner; the item never deletes it.
  void setSedUtilHelper(ISedUtilHelper* helper) { sedUtilHelper = helper; }
  void setTimeLimit(int ms) { timeLimitMs = ms; }

  // 0 success, 24 failure, 55 authority locked out, 56 invalid parameter.
  int runSedutil(QStringList arguments, bool sendErrors, QString* errorOutput);
  // 0 when the drive was brought back to its unprotected state.
  int reverter(const QString& password);
  // The TCGSecInfo_ state the drive reports; 8 when it could not be told.
  int queryState();

 signals:
  void textUpdate(QString text);
  void textUpdateError(QString text);
  void requestTCGSecurityData(qel::trestan::TcgDrive drive);

 protected:
  const TcgDrive& drive() const { return m_drive; }
  // The device path as the last argument.
  QStringList withDevice(QStringList arguments) const;
  // One outcome line to gui_log at information level, "{0}" being the serial number.
  void logOutcome(const char* text, const QString& detail = QString()) const;

 private:
  TcgDrive m_drive;
  ISedUtilHelper* sedUtilHelper;
  ConcreteSedUtilHelper ownSedUtilHelper;
  int timeLimitMs = kDefaultTimeLimitMs;
};

}  // namespace qel::trestan
