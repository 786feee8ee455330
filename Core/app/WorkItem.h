#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

class QThread;

#include "app/ErrorCondition.h"
#include "app/Progress.h"
#include "device/QELProgress.h"

namespace qel::trestan {

class WorkItemControl;

// The base of every operation: created on the GUI thread, run either on a thread of its
// own (start) or on the WorkerThread, reporting back only through queued signals. It is
// deleted by the framework after finished(); its creator must not touch it once handed
// over.
class WorkItem : public QObject {
  Q_OBJECT

 public:
  // Created on the stack inside doWork: turns percentages into the owner's progress
  // signals and answers with the control's abort request. Its end shows 100 % and
  // removes the progress display, whichever way doWork leaves.
  class WorkItemProgress : public Progress, public zazorucore::QELProgress {
   public:
    WorkItemProgress(WorkItem* owner, const QString& operation, WorkItemControl* control = nullptr);
    ~WorkItemProgress() override;
    WorkItemProgress(const WorkItemProgress&) = delete;
    WorkItemProgress& operator=(const WorkItemProgress&) = delete;

    // Application side: true when the user asked to stop.
    bool update(float percent) override;
    // Device-library side: true to continue.
    bool SetProgress(float percent) override;

   private:
    WorkItem* owner;
    WorkItemControl* control;  // may be null
  };

  WorkItem();
  ~WorkItem() override;

  // Runs the item on a new thread of its own; the item and the thread delete themselves
  // when it has finished. The thread is returned so that an owner can wait for its end: it
  // ends without the caller's event loop, and the item is gone once it has.
  QThread* start();

 public slots:
  // started(), doWork, finished(), on the calling thread.
  void run();

 signals:
  void started();
  void startProgress(QString operation);
  void updateProgress(int percent);
  void stopProgress();
  void taskComplete(QString msg, qel::trestan::ErrorCondition error, QString userAction = QString());
  void finished();
  // Asks the GUI side to set a named property of the application object. The name is
  // carried as a copy: a queued signal outlives any buffer a pointer would point into.
  void setQappProperty(QByteArray name, QVariant value);

 protected:
  virtual void doWork() = 0;
};

}  // namespace qel::trestan
