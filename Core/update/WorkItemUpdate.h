#pragma once
// The base of the work items that install an update package on a thread of their own:
// announce the operation, fetch the package, hand its image to the install step, and
// report the outcome with what the user must still do (restart, shut down, power cycle).
#include <QSharedPointer>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/ErrorCondition.h"
#include "app/MutableDeviceWorkItem.h"
#include "device/Device.h"

namespace qel::trestan {

class BinaryUpdate;
class Progress;

class WorkItemUpdate : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  WorkItemUpdate(Device device, QSharedPointer<BinaryUpdate> update);

 signals:
  void updateComplete(qel::trestan::Device device);
  void deviceRemovedAfterUpdate();
  void startTimerOnUpdate();

 public slots:
  void waitForResetInfo(bool required);
  void setDeviceRemovedFlag();

 protected:
  void doWork() override;
  virtual QString operationName() const = 0;
  // Installs the fetched image; *resetKind receives what completes it (0 nothing, 1
  // restart, 2 shut down, 3 power cycle of the drive).
  virtual ErrorCondition doUpdate(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) = 0;

  bool deviceRemovedFlag() const { return m_deviceRemoved; }
  void clearDeviceRemovedFlag() { m_deviceRemoved = false; }

  QSharedPointer<BinaryUpdate> m_update;
  int m_resetKind = 0;

 private:
  bool m_deviceRemoved = false;
};

}  // namespace qel::trestan
