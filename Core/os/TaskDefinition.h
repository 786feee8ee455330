#pragma once
#include <QByteArray>
#include <QString>

namespace qel::trestan {

// The Task Scheduler's XML definition of a task, as schtasks exports and reads it.
class TaskDefinition {
 public:
  // The definition edited for the logon task: the logon trigger names the principal's user
  // (unless it names one already), batteries neither stop nor prevent it, no execution
  // time limit, priority 7 becomes 2 and a missing priority is set to 2.
  static QString editForLogon(QString xml);
  // The encoding its XML declaration names ("UTF-16"), empty without one.
  static QString declaredEncoding(const QString& xml);
  // The bytes of a file holding the definition in the encoding it declares (UTF-16 little
  // endian with its byte-order mark, UTF-8 without a declaration); false for an encoding
  // that cannot be written.
  static bool encode(const QString& xml, QByteArray& bytes);
  // Whether a schtasks answer names the task (the name compares case-sensitively).
  static bool listsTask(const QString& response, const QString& name);
};

}  // namespace qel::trestan
