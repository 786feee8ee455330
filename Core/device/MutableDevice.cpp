/*
 * Builds writable drive handles and compares them by drive, leaving the comparison to DeviceImpl.
 */
#include "device/MutableDevice.h"

#include "device/Device.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

// Takes ownership: a second handle made from the same raw pointer would delete the object twice.
MutableDevice::MutableDevice(DeviceImpl* impl) : m_impl(impl) {}

MutableDevice::MutableDevice(const Device& device) : m_impl(device.m_impl) {}

bool MutableDevice::operator==(const MutableDevice& other) const {
  return DeviceImpl::sameDrive(m_impl.data(), other.m_impl.data());
}

}  // namespace qel::trestan
