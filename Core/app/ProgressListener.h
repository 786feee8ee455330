#pragma once
#include <QObject>
#include <QString>

#include "app/ErrorCondition.h"

namespace qel::trestan {

// A page's receiver of a work item's progress and result, on the GUI thread. The page
// owns it and keeps it alive while items signal it; signals queued to a listener that is
// gone are dropped.
class ProgressListener : public QObject {
  Q_OBJECT

 public:
  explicit ProgressListener(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  void startProgress(QString operation);
  void updateProgress(int percent);
  void stopProgress();
  void taskComplete(QString message, qel::trestan::ErrorCondition status, QString userAction = QString());
};

}  // namespace qel::trestan
