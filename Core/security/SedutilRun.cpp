/*
 * Polls one run until it ends or reaches its time limit, passing slices on while collecting the
 * whole.
 */
#include "security/SedutilRun.h"

#include <QElapsedTimer>

#include "app/CoreLog.h"

namespace qel::trestan {

SedutilRun runSedutilStreaming(ISedUtilHelper& helper, QObject* parent, const QStringList& arguments,
                               int timeLimitMs, const std::function<void(const QString&)>& onPiece) {
  SedutilRun run;
  helper.start(parent, arguments);
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    QString output, errors;
    const bool ended = helper.waitForOutput(output, errors);
    run.errors += errors;
    run.output += output;
    if (!output.isEmpty()) {
      const QString piece = QStringLiteral("\n") + output;
      logDebug("%s", piece.toUtf8().constData());
      onPiece(piece);
    } else {
      onPiece(QStringLiteral("."));
    }
    // Tested before the limit, so a run that ends in its last slice is not marked timedOut.
    if (ended) break;
    if (clock.elapsed() >= timeLimitMs) {
      helper.stop();
      run.timedOut = true;
      logWarning("sedutil did not finish within %d ms and was ended\n", timeLimitMs);
      // Makes errors non-empty after a time-out, so callers that test only that text see a
      // failure.
      run.errors += QStringLiteral("sedutil did not finish in time");
      break;
    }
  }
  run.exitCode = helper.exitCode();
  return run;
}

}  // namespace qel::trestan
