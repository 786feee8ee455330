#pragma once
#include <QMetaType>
#include <QSharedPointer>

namespace qel::trestan {

class DeviceImpl;
class Device;

// The writable handle on one drive object. Copies share the object; the object goes with
// its last handle, on whichever thread drops it. A default-constructed handle is null.
class MutableDevice {
 public:
  MutableDevice() = default;
  explicit MutableDevice(DeviceImpl* impl);
  // The same drive object as the read-only handle, not a copy of it.
  explicit MutableDevice(const Device& device);

  DeviceImpl* operator->() const { return m_impl.data(); }
  DeviceImpl& operator*() const { return *m_impl; }
  DeviceImpl* data() const { return m_impl.data(); }
  bool isNull() const { return m_impl.isNull(); }
  explicit operator bool() const { return !m_impl.isNull(); }

  // The same object, or two objects of the same drive (equal unique ids).
  bool operator==(const MutableDevice& other) const;
  bool operator!=(const MutableDevice& other) const { return !(*this == other); }

 private:
  friend class Device;
  QSharedPointer<DeviceImpl> m_impl;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::MutableDevice)
