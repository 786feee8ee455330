#pragma once
#include <cstdint>

#include "device/Device.h"
#include "app/MutableDeviceWorkItem.h"

namespace qel::trestan {

// The base of the namespace work items: they announce the drive when its namespace list
// may have changed. None of them can be cancelled.
class WorkItemNamespaceManagement : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  using MutableDeviceWorkItem::MutableDeviceWorkItem;

 signals:
  void deviceUpdated(qel::trestan::Device device);

 protected:
  // Re-reads the namespace list; announces the drive when the read succeeded. The result
  // is refreshNamespaces' (negative on failure).
  int refreshAndAnnounce();
};

// Creates a namespace and, when asked, attaches it to this drive's controller.
class WorkItemCreateNamespace : public WorkItemNamespaceManagement {
  Q_OBJECT

 public:
  WorkItemCreateNamespace(MutableDevice device, uint64_t blocks, int lbaf, int pi, bool shared, bool doAttach);
  ~WorkItemCreateNamespace() override;

 protected:
  void doWork() override;

 private:
  uint64_t blocks;
  const int lbaf;
  const int pi;
  const bool shared;
  const bool doAttach;
};

// Deletes a namespace, detaching it from this drive's controller first when asked.
class WorkItemDeleteNamespace : public WorkItemNamespaceManagement {
  Q_OBJECT

 public:
  WorkItemDeleteNamespace(MutableDevice device, uint32_t nsid, bool doDetach);
  ~WorkItemDeleteNamespace() override;

 protected:
  void doWork() override;

 private:
  const uint32_t nsid;
  const bool doDetach;
};

class WorkItemAttachNamespace : public WorkItemNamespaceManagement {
  Q_OBJECT

 public:
  WorkItemAttachNamespace(MutableDevice device, uint32_t nsid, uint32_t controllerId);
  ~WorkItemAttachNamespace() override;

 protected:
  void doWork() override;

 private:
  const uint32_t nsid;
  const uint32_t controllerId;
};

class WorkItemDetachNamespace : public WorkItemNamespaceManagement {
  Q_OBJECT

 public:
  WorkItemDetachNamespace(MutableDevice device, uint32_t nsid, uint32_t controllerId);
  ~WorkItemDetachNamespace() override;

 protected:
  void doWork() override;

 private:
  const uint32_t nsid;
  const uint32_t controllerId;
};

}  // namespace qel::trestan
