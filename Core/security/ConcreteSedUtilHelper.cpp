#include "security/ConcreteSedUtilHelper.h"

#include <QCoreApplication>

namespace qel::trestan {

QString ConcreteSedUtilHelper::programPath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/sedutil-cli.exe");
}

void ConcreteSedUtilHelper::start(QObject* parent, const QStringList& arguments) {
  // The parent does not own it: the shared pointer does, so the process is gone with
  // the runner or at the next start, never twice.
  process.reset(new QProcess);
  Q_UNUSED(parent);
  process->setProcessChannelMode(QProcess::SeparateChannels);
  process->start(programPath(), arguments, QIODevice::ReadWrite);
}

bool ConcreteSedUtilHelper::waitForOutput(QString& output, QString& errorOutput) {
  if (!process) return true;
  bool ended = process->state() == QProcess::NotRunning || process->waitForFinished(500);
  output = QString::fromUtf8(process->readAllStandardOutput());
  errorOutput = QString::fromUtf8(process->readAllStandardError());
  if (!ended) ended = process->state() == QProcess::NotRunning;
  return ended;
}

void ConcreteSedUtilHelper::stop() {
  if (!process || process->state() == QProcess::NotRunning) return;
  process->kill();
  process->waitForFinished(5000);
}

int ConcreteSedUtilHelper::exitCode() const {
  // A slice that timed out leaves Timedout as the process's error: only a failed start
  // or a crash says the code means nothing.
  if (!process || process->state() != QProcess::NotRunning || process->error() == QProcess::FailedToStart ||
      process->exitStatus() != QProcess::NormalExit)
    return -1;
  return process->exitCode();
}

}  // namespace qel::trestan
