#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "security/ISedUtilHelper.h"

class QObject;

namespace qel::trestan {

// What one streamed run of sedutil-cli gave: everything it wrote to each output, whether it
// was ended at the time limit (its error output then says so) and its exit code.
struct SedutilRun {
  QString output;
  QString errors;
  bool timedOut = false;
  int exitCode = -1;
};

// Runs sedutil-cli with exactly these arguments, handing each piece of output (a line break
// and the text) or, for every half second without output, "." to onPiece, as it arrives;
// a run still going after timeLimitMs is ended.
SedutilRun runSedutilStreaming(ISedUtilHelper& helper, QObject* parent, const QStringList& arguments,
                               int timeLimitMs, const std::function<void(const QString&)>& onPiece);

}  // namespace qel::trestan
