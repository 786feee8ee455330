#pragma once
// A position among a drive's addressable spaces. Index -1 is the end; the iterator does
// not own the drive.
#include <cstdint>

namespace qel::zazorucore {

class AddressableSpace;
class StorageDevice;

class AddressableSpaceIterator {
 public:
  AddressableSpaceIterator() = default;
  AddressableSpaceIterator(StorageDevice* device, int32_t index) : device(device), index(index) {}
  // The first space of the drive, or its end when it has none.
  explicit AddressableSpaceIterator(StorageDevice* device);

  // The drive's end position.
  static AddressableSpaceIterator End(StorageDevice* device) { return AddressableSpaceIterator(device, -1); }

  AddressableSpace* operator*() const;
  AddressableSpaceIterator& operator++();
  AddressableSpaceIterator operator++(int);
  bool operator==(const AddressableSpaceIterator&) const = default;

  StorageDevice* GetDevice() const { return device; }
  int32_t GetIndex() const { return index; }

 private:
  // The end when `index` does not name a space of the drive.
  void SettleAt(int32_t candidate);

  StorageDevice* device = nullptr;
  int32_t index = -1;
};

}  // namespace qel::zazorucore
