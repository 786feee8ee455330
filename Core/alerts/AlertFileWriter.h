#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

#include "app/ErrorCondition.h"

namespace qel::trestan {

// Writes the alert files whole: the new content goes to a new file beside the old one,
// which is flushed to disk and only then put in the old one's place. A failure at any
// point, or a crash, leaves the old file as it was.
class AlertFileWriter {
 public:
  // Errors come back in the QFileError category; `what` starts the log line of a failure.
  static ErrorCondition write(const QString& path, const QByteArray& content, const char* what);

  // Test seam: called with the path after the new file is written and before it replaces
  // the old one; returning false abandons the new file there, as a crash would.
  using BeforeReplace = std::function<bool(const QString& path)>;
  static void setBeforeReplace(BeforeReplace hook);
};

}  // namespace qel::trestan
