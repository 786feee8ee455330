/*
 * Pins the position of virtual functions in the vtables of several interfaces, so that reordering,
 * adding or removing one is noticed. SlotOf reads the slot number out of a member pointer, the
 * SLOT macro pairs it with a name and an expected number, and the tests compare the two.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "device/AddressableSpace.h"
#include "firmware/FirmwareFileParser.h"
#include "usb/JMicronStorageDeviceImpl.h"
#include "nvme/NVMeNativeAccessImpl.h"

using namespace qel::zazorucore;

namespace {

// Position of a virtual operation in the vtable (Itanium C++ ABI: a pointer to a virtual
// member holds 1 + the byte offset of its slot).
template <typename Method>
long SlotOf(Method method) {
  // Mirrors the two words of a member pointer. For slot 2 with 8-byte pointers the first word is 1
  // + 16 = 17, and (17 - 1) / 8 gives 2 back. The second word adjusts the object address and is
  // not needed.
  struct Representation {
    uintptr_t pointer;
    ptrdiff_t adjustment;
  } r;
  // Stops the build where member pointers have another size, since the layout above would not
  // apply.
  static_assert(sizeof(method) == sizeof(r));
  std::memcpy(&r, &method, sizeof r);
  return static_cast<long>((r.pointer - 1) / sizeof(void*));
}

struct SlotCase {
  const char* name;
  long expected;
  long actual;
};

// Works for names that are not overloaded, because &type::name must mean a single function.
#define SLOT(type, name, slot) {#name, slot, SlotOf(&type::name)}

}  // namespace

TEST(InterfaceSlots, AddressableSpaceKeepsItsOrder) {
  const SlotCase cases[] = {
      SLOT(AddressableSpace, GetId, 0),                SLOT(AddressableSpace, GetUniqueId, 1),
      SLOT(AddressableSpace, GetOSPath, 2),            SLOT(AddressableSpace, GetOSDeviceName, 3),
      SLOT(AddressableSpace, GetDiskNumber, 4),        SLOT(AddressableSpace, GetDisplayName, 5),
      SLOT(AddressableSpace, GetWorldWideName, 6),     SLOT(AddressableSpace, GetNamespaceGuid, 7),
      SLOT(AddressableSpace, GetBlockCount, 8),        SLOT(AddressableSpace, GetBlockSize, 9),
      SLOT(AddressableSpace, GetUtilization, 10),      SLOT(AddressableSpace, GetSmartAttributes, 11),
      SLOT(AddressableSpace, SecureErase, 12),         SLOT(AddressableSpace, CryptoErase, 13),
      SLOT(AddressableSpace, BlockErase, 14),          SLOT(AddressableSpace, GetLBAFormats, 15),
      SLOT(AddressableSpace, GetMetadataSettings, 16), SLOT(AddressableSpace, GetCurrentLBAFormat, 17),
      SLOT(AddressableSpace, GetStorageDevice, 18),
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The numbers go from 2 to 5, so slots 3 and 4 are not checked by name; a change there still shows
// in the later ones.
TEST(InterfaceSlots, NativeAccessKeepsItsOrder) {
  const SlotCase cases[] = {
      SLOT(NVMeNativeAccessImpl, GetProtocol, 0),
      SLOT(NVMeNativeAccessImpl, GetIdentifyData, 1),
      SLOT(NVMeNativeAccessImpl, GetSmartData, 2),
      SLOT(NVMeNativeAccessImpl, GetLogPage, 5),
      SLOT(NVMeNativeAccessImpl, GetSmartLog, 6),
      SLOT(NVMeNativeAccessImpl, FormatNVM, 7),
      SLOT(NVMeNativeAccessImpl, CreateNamespace, 8),
      SLOT(NVMeNativeAccessImpl, DeleteNamespace, 9),
      SLOT(NVMeNativeAccessImpl, AttachNamespace, 10),
      SLOT(NVMeNativeAccessImpl, DetachNamespace, 11),
      SLOT(NVMeNativeAccessImpl, AttachNamespaceToController, 12),
      SLOT(NVMeNativeAccessImpl, DetachNamespaceFromController, 13),
      SLOT(NVMeNativeAccessImpl, IsMediaReadOnly, 14),
      SLOT(NVMeNativeAccessImpl, IsBackupDeviceFailed, 15),
  };
  // EXPECT lets the loop go on, so one run names each function that moved.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(InterfaceSlots, ParserAndBridgeDriveKeepTheirOrder) {
  using HeapForm = int (FirmwareFileParser::*)(uint8_t**, uint32_t*, void*, LogCallback);
  using VectorForm = int (FirmwareFileParser::*)(std::vector<uint8_t>&, void*, LogCallback);
  EXPECT_EQ(SlotOf(&FirmwareFileParser::GetVersion), 0);
  // PreProcess is overloaded, so the cast picks the form; the two must keep this order.
  EXPECT_EQ(SlotOf(static_cast<HeapForm>(&FirmwareFileParser::PreProcess)), 1);
  EXPECT_EQ(SlotOf(static_cast<VectorForm>(&FirmwareFileParser::PreProcess)), 2);
  // These numbers count the virtual functions ahead of them, so a new one placed earlier shifts
  // all three.
  EXPECT_EQ(SlotOf(&JMicronStorageDeviceImpl::IdentifyController), 69);
  EXPECT_EQ(SlotOf(&JMicronStorageDeviceImpl::DownloadFirmwareImpl), 70);
  EXPECT_EQ(SlotOf(&JMicronStorageDeviceImpl::ActivateFirmwareImpl), 71);
}
