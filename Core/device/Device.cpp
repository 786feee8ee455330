/*
 * Builds drive handles that share one DeviceImpl through a QSharedPointer, and leaves their
 * comparison to DeviceImpl::sameDrive.
 */
#include "device/Device.h"

#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

Device::Device() : m_impl(new DeviceImpl) {}

Device::Device(const MutableDevice& device) : m_impl(device.m_impl) {}

bool Device::operator==(const Device& other) const { return DeviceImpl::sameDrive(m_impl.data(), other.m_impl.data()); }

}  // namespace qel::trestan
