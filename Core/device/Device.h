#pragma once
#include <QMetaType>
#include <QSharedPointer>

namespace qel::trestan {

class DeviceImpl;
class MutableDevice;

// The read-only handle on one drive object, passed by value through queued signals. A
// default-constructed handle is never null: it owns an empty placeholder object.
class Device {
 public:
  Device();
  // Shares the drive object of the writable handle.
  Device(const MutableDevice& device);  // NOLINT: a writable handle is also a read-only one

  const DeviceImpl* operator->() const { return m_impl.data(); }
  const DeviceImpl& operator*() const { return *m_impl; }
  const DeviceImpl* data() const { return m_impl.data(); }

  // The same object, or two objects of the same drive (equal unique ids).
  bool operator==(const Device& other) const;
  bool operator!=(const Device& other) const { return !(*this == other); }

 private:
  friend class MutableDevice;
  QSharedPointer<DeviceImpl> m_impl;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::Device)
