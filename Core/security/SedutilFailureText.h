#pragma once
// What a drive's TCG method status in sedutil-cli's error output means for the user. The
// tool reports a refused session or method only as "... rc = N"; the user needs the drive's
// reason in words, and what to do about it.
#include <QCoreApplication>
#include <QString>

namespace qel::trestan {

class SedutilFailureText {
  Q_DECLARE_TR_FUNCTIONS(qel::trestan::SedutilFailureText)

 public:
  // One line per distinct status the error output reports, each beginning with a line
  // break; empty when it reports none.
  static QString reasons(const QString& errorOutput);
  // The line for one method status (the standard's name, the number and what it means).
  static QString reason(int status);
};

}  // namespace qel::trestan
