/*
 * Works out a USB disk's current and possible speed by asking the hub it is plugged into. The
 * query climbs the device tree from the disk to the USB device and on to its hub, takes the port
 * number from the device's location text, and sends its requests to the hub for that port.
 * Connection data gives a first pair of speeds, which the BOS and device descriptors then refine
 * in the shared UsbSpeed. The steps depend on each other's results, so the first failure ends the
 * query with its status.
 */
#include "discovery/UsbBusSpeed.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "discovery/DeviceInfoSetGuard.h"
#include "system/OSException.h"
#include "system/OpenDeviceHandle.h"
#include "volumes/PlatformDisks.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"
#include "paths/WindowsDevicePathImpl.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "usbioctl.h"

// Every line of the query names it.
#define USB_LOG(level, format, ...) log(level, "Platform::GetUSBBusSpeed: " format, ##__VA_ARGS__)

namespace qel::zazorucore::Platform {
namespace {

constexpr uint32_t kUsb300 = 4;
constexpr size_t kRequestHeader = sizeof(USB_DESCRIPTOR_REQUEST);
// Room for the 12-byte request header plus the first 4 bytes of the BOS descriptor, which end with
// its total length.
constexpr DWORD kBosHeaderBuffer = 16;
// Of the BOS header the first request needs its total length, bytes 2 and 3.
constexpr size_t kBosLengthBytes = offsetof(USB_BOS_DESCRIPTOR, wTotalLength) + sizeof(USHORT);
// The 12-byte request header plus the 18 bytes of a USB device descriptor.
constexpr DWORD kDeviceDescriptorBuffer = 30;
// As in a USB setup packet, the descriptor type is in the high byte and the index in the low one:
// 0x0F is BOS, 0x01 is device.
constexpr uint16_t kBosRequest = 0x0F00, kDeviceDescriptorRequest = 0x0100;

// A GET_DESCRIPTOR to the device on a hub port; the descriptor follows the request header.
bool GetDescriptor(HANDLE hub, ULONG port, uint16_t wValue, std::vector<uint8_t>& buffer, DWORD* returned) {
  // One buffer serves as request and answer, so it must be larger than the header and a second
  // request has to fill it in anew.
  auto* request = reinterpret_cast<USB_DESCRIPTOR_REQUEST*>(buffer.data());
  std::memset(buffer.data(), 0, buffer.size());
  request->ConnectionIndex = port;
  request->SetupPacket.wValue = wValue;
  request->SetupPacket.wIndex = 0;
  // Asks for as many descriptor bytes as fit behind the header: a 16-byte buffer requests 4.
  request->SetupPacket.wLength = static_cast<USHORT>(buffer.size() - kRequestHeader);
  *returned = 0;
  return DeviceIoControl(hub, IOCTL_USB_GET_DESCRIPTOR_FROM_NODE_CONNECTION, buffer.data(),
                         static_cast<DWORD>(buffer.size()), buffer.data(), static_cast<DWORD>(buffer.size()), returned,
                         nullptr);
}

// Holds the state of one query. Run is the entry point, and the helpers rely on the order in which
// it calls them.
class UsbBusSpeedQuery {
 public:
  // Opens both device sets without reading them. Either one may throw OSException, which
  // GetUSBBusSpeed turns into a status.
  UsbBusSpeedQuery(DevicePath* path, UsbSpeed& out, LogCallback log)
      : path_(path),
        out_(out),
        log_(log),
        devices_(&GUID_DEVINTERFACE_USB_DEVICE, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr),
        hubs_(&GUID_DEVINTERFACE_USB_HUB, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr) {}

  int Run() {
    out_ = UsbSpeed{};
    int status = CheckUsbDisk();
    if (status != STATUS_SUCCESS) return status;
    // Only a disk on USB needs the USB devices and hubs: no pass over them for any other.
    devices_.EnumerateDevices(true, &GUID_DEVINTERFACE_USB_DEVICE);
    // Both lists must be filled before the lookups below, since FindByDevInst searches only
    // entries already read.
    hubs_.EnumerateDevices(true, &GUID_DEVINTERFACE_USB_HUB);
    DEVINST device = 0, hub = 0;
    ULONG port = 0;
    std::string hubPath;
    // This also sets entry_, which FindPort reads, so the two cannot be swapped.
    if ((status = FindUsbDevice(&device)) != STATUS_SUCCESS) return status;
    if ((status = FindPort(&port)) != STATUS_SUCCESS) return status;
    if ((status = FindHub(device, &hub, hubPath)) != STATUS_SUCCESS) return status;
    LogCallback log = log_;
    USB_LOG(LOG_LEVEL_DEBUG, "got usb hub path %s", hubPath.c_str());
    ScopedHandle h(OpenDeviceHandle(hubPath.c_str(), log));
    if (!h.IsValid()) {
      USB_LOG(LOG_LEVEL_ERROR, "failed to open USB hub: %s", hubPath.c_str());
      return STATUS_INVALID_DEVICE;
    }
    return AskHub(h.Get(), port);
  }

 private:
  int CheckUsbDisk() {
    LogCallback log = log_;
    const char* itf = path_->GetInterfacePath();
    if (!itf || !*itf) {
      USB_LOG(LOG_LEVEL_ERROR, "invalid device path");
      return STATUS_PATH_QUERY_FAILED;
    }
    uint8_t busType = 0;
    {
      // The inner scope ends the handle's life once the bus type is known, before the disk number
      // is looked up by path.
      ScopedHandle disk(OpenDeviceHandle(itf, log));
      if (!disk.IsValid()) {
        USB_LOG(LOG_LEVEL_ERROR, "failed to open device path: %s", itf);
        return STATUS_INVALID_DEVICE;
      }
      busType = WindowsHelpers::GetAdapterBusType(disk.Get());
    }
    if (busType != BusTypeUsb) {
      USB_LOG(LOG_LEVEL_DEBUG, "target disk is not USB, ignoring");
      return STATUS_INVALID_DEVICE;
    }
    // The number serves as a check and for the log; the hub is found through the device tree
    // instead.
    const int number = Platform::GetDeviceNumber(itf, log);
    if (number < 0) {
      USB_LOG(LOG_LEVEL_ERROR, "failed to get target disk");
      return STATUS_INVALID_DEVICE;
    }
    USB_LOG(LOG_LEVEL_DEBUG, "target disk number %d", number);
    return STATUS_SUCCESS;
  }

  // The parent devnode of `child`, which must have an instance id.
  int ParentOf(DEVINST child, DEVINST* parent) {
    LogCallback log = log_;
    if (CM_Get_Parent(parent, child, 0) != CR_SUCCESS) {
      USB_LOG(LOG_LEVEL_ERROR, "failed to get parent");
      return STATUS_INVALID_DEVICE;
    }
    std::string id;
    // The id itself is not kept; reading it confirms that the parent has one.
    const int status = GetDeviceId(*parent, id, log);
    if (status != STATUS_SUCCESS) USB_LOG(LOG_LEVEL_ERROR, "failed to get parent instance id");
    return status;
  }

  // Takes the disk's parent devnode as the USB device and keeps its list entry. A parent that is
  // not among the enumerated USB devices fails here, as does a path that is not a
  // WindowsDevicePathImpl.
  int FindUsbDevice(DEVINST* device) {
    auto* windowsPath = dynamic_cast<WindowsDevicePathImpl*>(path_);
    if (!windowsPath) return STATUS_INVALID_DEVICE;
    int status = ParentOf(static_cast<DEVINST>(windowsPath->GetDevInst()), device);
    if (status != STATUS_SUCCESS) return status;
    LogCallback log = log_;
    entry_ = devices_.FindByDevInst(*device);
    if (entry_ == devices_.End()) {
      USB_LOG(LOG_LEVEL_ERROR, "failed to look-up unique id: %d", static_cast<int>(*device));
      return STATUS_UNSPECIFIED;
    }
    return STATUS_SUCCESS;
  }

  // The hub port from the device's location text, "Port_#0003.Hub_#0001".
  int FindPort(ULONG* port) {
    LogCallback log = log_;
    std::string location;
    int status = entry_->GetRegistryPropertyString(SPDRP_LOCATION_INFORMATION, location);
    if (status != STATUS_SUCCESS) {
      USB_LOG(LOG_LEVEL_ERROR, "GetRegProperty failed");
      return status;
    }
    const size_t at = location.find("Port_#");
    if (at == std::string::npos) {
      USB_LOG(LOG_LEVEL_ERROR, "Unexpected location: %s", location.c_str());
      return STATUS_UNSPECIFIED;
    }
    USB_LOG(LOG_LEVEL_DEBUG, "got location string %s", location.c_str());
    // Six is the length of "Port_#", and four digits follow it: "Port_#0003.Hub_#0001" yields
    // "0003", which becomes port 3.
    const std::string digits = location.substr(at + 6, 4);
    USB_LOG(LOG_LEVEL_DEBUG, "got port string %s", digits.c_str());
    int number = -1;
    try {
      // Leading zeros are harmless because stoi reads base 10. Text without a number throws and
      // ends as -1, which the check below rejects.
      number = std::stoi(digits);
    } catch (const std::exception& e) {
      USB_LOG(LOG_LEVEL_ERROR, "exception: %s", e.what());
      number = -1;
    }
    if (number < 0) {
      USB_LOG(LOG_LEVEL_ERROR, "failed to resolve the USB port");
      return STATUS_UNSPECIFIED;
    }
    USB_LOG(LOG_LEVEL_DEBUG, "got port number %d", number);
    *port = static_cast<ULONG>(number);
    return STATUS_SUCCESS;
  }

  // Climbs one more level, from the USB device to its parent, which must be among the enumerated
  // hubs. The hub's interface path is what gets opened to send requests.
  int FindHub(DEVINST device, DEVINST* hub, std::string& hubPath) {
    int status = ParentOf(device, hub);
    if (status != STATUS_SUCCESS) return status;
    LogCallback log = log_;
    auto entry = hubs_.FindByDevInst(*hub);
    if (entry == hubs_.End()) {
      USB_LOG(LOG_LEVEL_ERROR, "failed to look-up hub: %d", static_cast<int>(*hub));
      return STATUS_UNSPECIFIED;
    }
    // Reading the path can throw OSException; it passes through Run to GetUSBBusSpeed.
    status = entry->GetInterfacePath(&GUID_DEVINTERFACE_USB_HUB, hubPath);
    if (status != STATUS_SUCCESS) USB_LOG(LOG_LEVEL_ERROR, "failed to get usb hub path");
    return status;
  }

  // Needs both connection queries, since the speed code comes from one and the SuperSpeed flags
  // from the other. A short answer counts as a failure, so no half-filled structure is used.
  int AskHub(HANDLE hub, ULONG port) {
    LogCallback log = log_;
    USB_NODE_CONNECTION_INFORMATION_EX_V2 v2{};
    v2.ConnectionIndex = port;
    v2.Length = sizeof v2;
    // Tells the hub driver which protocols the caller asks about; the same structure comes back
    // with the answer.
    v2.SupportedUsbProtocols.ul = kUsb300;
    DWORD returned = 0;
    if (!DeviceIoControl(hub, IOCTL_USB_GET_NODE_CONNECTION_INFORMATION_EX_V2, &v2, sizeof v2, &v2, sizeof v2,
                         &returned, nullptr) ||
        returned < sizeof v2) {
      USB_LOG(LOG_LEVEL_ERROR, "IOCTL_USB_GET_NODE_CONNECTION_INFORMATION_EX_V2 failed");
      return STATUS_UNSPECIFIED;
    }
    USB_NODE_CONNECTION_INFORMATION_EX info{};
    info.ConnectionIndex = port;
    if (!DeviceIoControl(hub, IOCTL_USB_GET_NODE_CONNECTION_INFORMATION_EX, &info, sizeof info, &info, sizeof info,
                         &returned, nullptr) ||
        returned < sizeof info) {
      USB_LOG(LOG_LEVEL_ERROR, "IOCTL_USB_GET_NODE_CONNECTION_INFORMATION_EX failed");
      return STATUS_UNSPECIFIED;
    }
    // Must come before the descriptors: it sets both speeds from scratch and would overwrite what
    // they refine. If a later read fails, these first values stay in the result alongside the
    // error status.
    out_.SetFromConnection(info.Speed, v2.Flags.ul);
    int status = ReadBos(hub, port);
    if (status != STATUS_SUCCESS) return status;
    return ReadDeviceDescriptor(hub, port);
  }

  // Reads the BOS in two passes, because its full size is known only from its own header. The
  // first pass fetches 4 bytes and takes the total length from them; the second asks for that
  // many.
  int ReadBos(HANDLE hub, ULONG port) {
    LogCallback log = log_;
    std::vector<uint8_t> head(kBosHeaderBuffer);
    DWORD returned = 0;
    if (!GetDescriptor(hub, port, kBosRequest, head, &returned) || returned < kRequestHeader + kBosLengthBytes) {
      USB_LOG(LOG_LEVEL_ERROR, "IOCTL_USB_GET_DESCRIPTOR_FROM_NODE_CONNECTION failed");
      return STATUS_UNSPECIFIED;
    }
    USHORT total = 0;
    // Copied out bytewise, so the field's position in the buffer needs no alignment.
    std::memcpy(&total, head.data() + kRequestHeader + offsetof(USB_BOS_DESCRIPTOR, wTotalLength), sizeof total);
    // A total of 42 gives a 54-byte buffer. A total smaller than the 5-byte BOS header leaves too
    // little room to pass the length check below.
    std::vector<uint8_t> all(kRequestHeader + total);
    if (!GetDescriptor(hub, port, kBosRequest, all, &returned) || returned < kRequestHeader + sizeof(USB_BOS_DESCRIPTOR)) {
      USB_LOG(LOG_LEVEL_ERROR, "IOCTL_USB_GET_DESCRIPTOR_FROM_NODE_CONNECTION 2 failed");
      return STATUS_UNSPECIFIED;
    }
    // Passes the length actually returned, not the announced total, so the walk stays within
    // delivered data. It starts at the BOS header, which is not a capability descriptor and is
    // stepped over by its own length.
    out_.ApplyBosDescriptors(all.data() + kRequestHeader, returned - kRequestHeader, log);
    return STATUS_SUCCESS;
  }

  int ReadDeviceDescriptor(HANDLE hub, ULONG port) {
    LogCallback log = log_;
    std::vector<uint8_t> buffer(kDeviceDescriptorBuffer);
    DWORD returned = 0;
    // The whole descriptor is required, so fewer than 30 bytes back is a failure.
    if (!GetDescriptor(hub, port, kDeviceDescriptorRequest, buffer, &returned) || returned < buffer.size()) {
      USB_LOG(LOG_LEVEL_ERROR, "IOCTL_USB_GET_DESCRIPTOR_FROM_NODE_CONNECTION failed %d %d", static_cast<int>(returned),
              static_cast<int>(buffer.size()));
      return STATUS_UNSPECIFIED;
    }
    USB_DEVICE_DESCRIPTOR d{};
    std::memcpy(&d, buffer.data() + kRequestHeader, sizeof d);
    USB_LOG(LOG_LEVEL_DEBUG, "bcdUSB %x", d.bcdUSB);
    // Comes last because it works on the maximum the BOS step left: bcdUSB 0x0310 turns a plain
    // SuperSpeedPlus maximum into the USB 3.1 code, and the current speed is then capped at the
    // maximum.
    out_.ApplyBcdUsb(d.bcdUSB);
    USB_LOG(LOG_LEVEL_DEBUG, "%d", out_.currentSpeed);
    return STATUS_SUCCESS;
  }

  DevicePath* path_;
  // Refers to the caller's structure, so each step's result shows there at once.
  UsbSpeed& out_;
  LogCallback log_;
  DeviceInfoSetGuard devices_;
  DeviceInfoSetGuard hubs_;
  // Points into devices_ and is set by FindUsbDevice; it must not be used before that has
  // succeeded.
  DeviceInfoSetGuard::Entries::iterator entry_;
};

}  // namespace

int GetUSBBusSpeed(DevicePath* path, UsbSpeed& out, LogCallback log) {
  // Cleared here as well as in Run, because the query's constructor can throw before Run starts.
  out = UsbSpeed{};
  try {
    return UsbBusSpeedQuery(path, out, log).Run();
  } catch (const OSException&) {
    // Reached when a device set cannot be opened or an interface path cannot be read.
    return STATUS_UNSPECIFIED;
  }
}

}  // namespace qel::zazorucore::Platform
