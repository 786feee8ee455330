#pragma once
// The work items that install an update package on a thread of their own: fetch the
// package's image, hand it to the install step of the kind (firmware into a drive here; the
// driver and the tools installers build on the same base), and report the outcome with the
// reset that completes it.
#include <QSharedPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <vector>

#include "app/ErrorCondition.h"
#include "app/MutableDeviceWorkItem.h"
#include "update/AbstractUpdate.h"

namespace qel::trestan {

class Progress;

// The resets an update may need before it takes effect, as UPDATE_RESET_ACTION keeps
// them: 0 nothing, 1 a restart of the computer, 2 a shut down of the computer, 3 a power
// cycle of the drive (the device library's ResetAction numbers).
namespace ResetKind {
inline constexpr int None = 0;
inline constexpr int Restart = 1;
inline constexpr int ShutDown = 2;
inline constexpr int PowerCycle = 3;
// The reset that completes both: a shut down covers a restart, a restart covers a power
// cycle of the drive. Values outside 0..3 count as a power cycle.
int combined(int a, int b);
}  // namespace ResetKind

class WorkItemUpdate : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  // Built on the GUI thread: the reset already owed (UPDATE_RESET_ACTION) is read here,
  // never from the item's own thread.
  WorkItemUpdate(MutableDevice device, QSharedPointer<BinaryUpdate> update);

  // The reset owed before this item ran.
  int pendingResetAction() const { return m_pendingReset; }

 signals:
  void updateComplete(qel::trestan::Device device);
  void deviceRemovedAfterUpdate();
  void startTimerOnUpdate();

 public slots:
  void waitForResetInfo(bool required);
  void setDeviceRemovedFlag();

 protected:
  void doWork() override;
  // The translated name of the operation, shown while it runs.
  virtual QString operationName() const = 0;
  // Installs the fetched image; writes the reset that completes it into *resetKind.
  virtual ErrorCondition doUpdate(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) = 0;

  bool deviceRemoved() const { return m_deviceRemoved.load(); }

  QSharedPointer<BinaryUpdate> m_update;
  std::atomic<int> m_resetKind{0};

 private:
  std::atomic<bool> m_deviceRemoved{false};
  int m_pendingReset = 0;
};

// Programs a firmware image into the drive through the drive object.
class WorkItemUpdateFirmware : public WorkItemUpdate {
  Q_OBJECT

 public:
  using WorkItemUpdate::WorkItemUpdate;

 protected:
  QString operationName() const override;
  ErrorCondition doUpdate(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) override;
};

}  // namespace qel::trestan
