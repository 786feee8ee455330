/*
 * Creates, deletes, attaches and detaches NVMe namespaces, with one work item for each job. Each
 * doWork sends its commands inside a block that holds the progress object, so that object is gone
 * before taskComplete goes out. Except after a failed create, the namespace list is then read
 * again and, if that worked, deviceUpdated announces the drive. refreshAndAnnounce is this shared
 * last step for delete, attach and detach; create does its own refresh because its message needs
 * the new list.
 */
#include "erase/WorkItemNamespaceManagement.h"

#include "app/ErrorCategories.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

namespace {

ErrorCondition outcome(int status) {
  return status == zazorucore::STATUS_SUCCESS ? noError() : ErrorCondition(status, CorelibCategory());
}

// The commands take a 16-bit controller id; anything larger is no controller of this drive.
int controllerArgument(uint32_t controllerId) {
  // The largest id that passes is 65535; 65536 becomes -1, which attach and detach answer with
  // STATUS_BAD_ARGUMENT without calling the drive.
  return controllerId <= 0xFFFF ? static_cast<int>(controllerId) : -1;
}

// Ends the progress as the items always have: 100 twice, then stopProgress.
void endProgress(WorkItem::WorkItemProgress& progress) { progress.update(100); }

}  // namespace

int WorkItemNamespaceManagement::refreshAndAnnounce() {
  // A negative result means the list could not be read, so no signal is sent; zero counts as a
  // good refresh and is announced as well.
  const int refreshed = mutableDevice()->refreshNamespaces();
  if (refreshed >= 0) emit deviceUpdated(device());
  return refreshed;
}

// ---------------------------------------------------------------- create

WorkItemCreateNamespace::WorkItemCreateNamespace(MutableDevice device, uint64_t blocks, int lbaf, int pi, bool shared,
                                                 bool doAttach)
    : WorkItemNamespaceManagement(std::move(device)),
      blocks(blocks),
      lbaf(lbaf),
      pi(pi),
      shared(shared),
      doAttach(doAttach) {}
WorkItemCreateNamespace::~WorkItemCreateNamespace() = default;

void WorkItemCreateNamespace::doWork() {
  DeviceImpl& drive = *mutableDevice();
  uint32_t newId = 0;
  // Two results, because the job can half succeed. The attach result stays at success when no
  // attach was asked for or the create failed, so the create has to be judged first.
  int created = zazorucore::STATUS_SUCCESS;
  int attached = zazorucore::STATUS_SUCCESS;
  {
    WorkItemProgress progress(this, tr("Creating namespace"));
    created = drive.createNamespace(blocks, lbaf, pi, shared ? 1 : 0, &newId);
    progress.update(50);
    // Only a create that worked has an id to attach, and it goes to the controller the drive
    // object itself reports.
    if (created == zazorucore::STATUS_SUCCESS && doAttach) attached = drive.attachNamespace(newId, drive.controllerId());
    endProgress(progress);
  }
  // Nothing was made, so the list is not read again and deviceUpdated is not sent.
  if (created != zazorucore::STATUS_SUCCESS) {
    emit taskComplete(tr("Create failed"), outcome(created), QString());
    return;
  }
  // The namespace exists whatever became of the attach: the list shows it either way.
  const int refreshed = drive.refreshNamespaces();
  // Asked for 1000 blocks, a list entry with 1024 puts 1024 in the message; an entry with 0, a
  // missing entry or a failed refresh keeps 1000.
  uint64_t shownBlocks = blocks;
  if (refreshed >= 0) {
    for (const Namespace& ns : drive.namespaces())
      if (ns.id == newId && ns.blockCount > 0) shownBlocks = ns.blockCount;
  }
  // A namespace attached to no controller (by request or because the attach failed) is
  // listed without a size: the one asked for is the one made, never "0 blocks".
  if (attached != zazorucore::STATUS_SUCCESS) {
    emit taskComplete(tr("Created namespace %1 with %2 blocks, but attaching it failed").arg(newId).arg(shownBlocks),
                      outcome(attached), QString());
  } else {
    emit taskComplete(tr("Created namespace %1 with %2 blocks").arg(newId).arg(shownBlocks), noError(), QString());
  }
  if (refreshed >= 0) emit deviceUpdated(device());
}

// ---------------------------------------------------------------- delete

WorkItemDeleteNamespace::WorkItemDeleteNamespace(MutableDevice device, uint32_t nsid, bool doDetach)
    : WorkItemNamespaceManagement(std::move(device)), nsid(nsid), doDetach(doDetach) {}
WorkItemDeleteNamespace::~WorkItemDeleteNamespace() = default;

void WorkItemDeleteNamespace::doWork() {
  DeviceImpl& drive = *mutableDevice();
  int status = zazorucore::STATUS_SUCCESS;
  {
    WorkItemProgress progress(this, tr("Deleting namespace"));
    if (doDetach) {
      // A failed detach skips the delete below and is reported as a failed delete, since status
      // carries the first error to the end.
      status = drive.detachNamespace(nsid, drive.controllerId());
      progress.update(50);
    }
    // A namespace just detached had its volumes unmounted by the detach.
    if (status == zazorucore::STATUS_SUCCESS) status = drive.deleteNamespace(nsid, !doDetach);
    endProgress(progress);
  }
  if (status == zazorucore::STATUS_SUCCESS) emit taskComplete(tr("Deleted OK"), noError(), QString());
  else if (status == zazorucore::STATUS_NAMESPACE_DETACHED)
    emit taskComplete(tr("Delete failed, possibly because of a private namespace on the other port"), outcome(status),
                      QString());
  else emit taskComplete(tr("Delete failed"), outcome(status), QString());
  // Runs after a failure too: the detach may have worked before the delete failed, and the list
  // then has to show the namespace as it is now.
  refreshAndAnnounce();
}

// ---------------------------------------------------------------- attach and detach

WorkItemAttachNamespace::WorkItemAttachNamespace(MutableDevice device, uint32_t nsid, uint32_t controllerId)
    : WorkItemNamespaceManagement(std::move(device)), nsid(nsid), controllerId(controllerId) {}
WorkItemAttachNamespace::~WorkItemAttachNamespace() = default;

void WorkItemAttachNamespace::doWork() {
  int status = zazorucore::STATUS_SUCCESS;
  {
    WorkItemProgress progress(this, tr("Attaching namespace"));
    status = controllerArgument(controllerId) < 0 ? zazorucore::STATUS_BAD_ARGUMENT
                                                  : mutableDevice()->attachNamespace(nsid, controllerArgument(controllerId));
    endProgress(progress);
  }
  if (status == zazorucore::STATUS_SUCCESS) emit taskComplete(tr("Attached OK"), noError(), QString());
  else emit taskComplete(tr("Attach failed"), outcome(status), QString());
  refreshAndAnnounce();
}

WorkItemDetachNamespace::WorkItemDetachNamespace(MutableDevice device, uint32_t nsid, uint32_t controllerId)
    : WorkItemNamespaceManagement(std::move(device)), nsid(nsid), controllerId(controllerId) {}
WorkItemDetachNamespace::~WorkItemDetachNamespace() = default;

// Mirrors the attach: the controller id is checked before the drive is called, and the list is
// read again whatever the result.
void WorkItemDetachNamespace::doWork() {
  int status = zazorucore::STATUS_SUCCESS;
  {
    WorkItemProgress progress(this, tr("Detaching namespace"));
    status = controllerArgument(controllerId) < 0 ? zazorucore::STATUS_BAD_ARGUMENT
                                                  : mutableDevice()->detachNamespace(nsid, controllerArgument(controllerId));
    endProgress(progress);
  }
  if (status == zazorucore::STATUS_SUCCESS) emit taskComplete(tr("Detached OK"), noError(), QString());
  else emit taskComplete(tr("Detach failed"), outcome(status), QString());
  refreshAndAnnounce();
}

}  // namespace qel::trestan
