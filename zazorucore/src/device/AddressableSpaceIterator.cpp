/*
 * Walks a drive's spaces by index and asks the drive again at each dereference, so the drive must
 * outlive the iterator.
 */
#include "device/AddressableSpaceIterator.h"

#include "common/LogCallback.h"
#include "device/StorageDevice.h"

namespace qel::zazorucore {

AddressableSpaceIterator::AddressableSpaceIterator(StorageDevice* device) : device(device) { SettleAt(0); }

// Starting from -1 makes each failed check mean the end. A null space also ends the walk: later
// spaces are not tried.
void AddressableSpaceIterator::SettleAt(int32_t candidate) {
  index = -1;
  if (device == nullptr || candidate < 0 || candidate >= device->GetAddressableSpaceCount()) return;
  if (device->GetAddressableSpace(candidate, SilentLog) != nullptr) index = candidate;
}

AddressableSpace* AddressableSpaceIterator::operator*() const {
  if (device == nullptr || index < 0) return nullptr;
  return device->GetAddressableSpace(index, SilentLog);
}

AddressableSpaceIterator& AddressableSpaceIterator::operator++() {
  // Advancing an iterator already at the end leaves it there.
  if (index >= 0) SettleAt(index + 1);
  return *this;
}

AddressableSpaceIterator AddressableSpaceIterator::operator++(int) {
  AddressableSpaceIterator old = *this;
  ++*this;
  return old;
}

}  // namespace qel::zazorucore
