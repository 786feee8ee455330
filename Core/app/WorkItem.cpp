#include "app/WorkItem.h"

#include <QThread>

#include "app/ProgressPercent.h"
#include "app/WorkItemControl.h"

namespace qel::trestan {

WorkItem::WorkItem() = default;
WorkItem::~WorkItem() = default;

QThread* WorkItem::start() {
  auto* thread = new QThread;
  moveToThread(thread);
  connect(thread, &QThread::started, this, &WorkItem::run);
  // Direct: quit is safe from any thread, and the thread must end even while the GUI
  // thread is blocked waiting for it (the core's end does that).
  connect(this, &WorkItem::finished, thread, &QThread::quit, Qt::DirectConnection);
  connect(this, &WorkItem::finished, this, &QObject::deleteLater);
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
  return thread;
}

void WorkItem::run() {
  emit started();
  doWork();
  emit finished();
}

WorkItem::WorkItemProgress::WorkItemProgress(WorkItem* owner, const QString& operation, WorkItemControl* control)
    : owner(owner), control(control) {
  emit owner->startProgress(operation);
  emit owner->updateProgress(0);
}

WorkItem::WorkItemProgress::~WorkItemProgress() {
  emit owner->updateProgress(100);
  emit owner->stopProgress();
}

bool WorkItem::WorkItemProgress::update(float percent) {
  emit owner->updateProgress(shownPercent(percent));
  return control && control->isAbortRequested();
}

bool WorkItem::WorkItemProgress::SetProgress(float percent) { return !update(percent); }

}  // namespace qel::trestan
