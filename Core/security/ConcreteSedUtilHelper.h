#pragma once
#include <QProcess>
#include <QSharedPointer>

#include "security/ISedUtilHelper.h"

namespace qel::trestan {

// sedutil-cli from the program's own folder, through QProcess.
class ConcreteSedUtilHelper : public ISedUtilHelper {
 public:
  static QString programPath();

  void start(QObject* parent, const QStringList& arguments) override;
  bool waitForOutput(QString& output, QString& errorOutput) override;
  void stop() override;
  int exitCode() const override;

 private:
  QSharedPointer<QProcess> process;
};

}  // namespace qel::trestan
