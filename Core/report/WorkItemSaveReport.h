#pragma once
#include <QString>

#include "app/WorkItem.h"
#include "report/Report.h"

namespace qel::trestan {

// Writes the support package: one zip archive with the host report in HTML (English
// labels), each of the maker's drives' identify data as text and operation logs as the
// drive gave them, and the trace log. Entry names are made safe for any unpacker, and a
// failure to write any part of the archive is reported as a failed save.
class WorkItemSaveReport : public WorkItem {
 public:
  WorkItemSaveReport(Report report, QString filePath);

  // The entry name part made of a drive's model and serial: path separators, drive
  // letters, parent references and control characters cannot reach an unpacker.
  static QString safeNamePart(const QString& text);
  // The trace log's entry name: the product name in lower case without blanks, ".log".
  static QString logEntryName();

 protected:
  void doWork() override;

 private:
  Report report;
  QString filePath;
};

}  // namespace qel::trestan
