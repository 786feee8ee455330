// The listing drivescan prints: the simulated machine's device tree and the drives the device
// core finds on it: each drive's platform path (its fields separated by '|'), the transport
// that reaches it, and what the drive object the factory builds for it reports: its class,
// DeviceInfo, properties, capacity and namespaces, SMART attributes and volumes.
#include "DriveListing.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <typeinfo>
#include <vector>

#include "device/AddressableSpace.h"
#include "DeviceTree.h"
#include "os/OSUtils.h"
#include "discovery/PlatformDiscovery.h"
#include "common/Status.h"
#include "factory/StorageDeviceFactory.h"
#include "discovery/UsbBusSpeed.h"
#include "volumes/PlatformVolumes.h"

namespace drivescan {
namespace {

using namespace qel::zazorucore;

std::FILE* g_out = stdout;

struct Transport {
  const char* tag;
  const char* text;
};
const Transport kTransports[] = {
    {"ATA", "SATA, ATA pass-through"},
    {"ATA_SCSI", "SATA, SCSI/ATA translation (16-byte)"},
    {"ATA12_SCSI", "SATA, SCSI/ATA translation (12-byte)"},
    {"SCSI", "SCSI pass-through"},
    {"MSNVMe", "NVMe, Microsoft stornvme"},
    {"QELNVMe", "NVMe, the maker's NVMe driver"},
    {"IntelRST", "NVMe, behind Intel RST"},
    {"CSMI", "SATA, CSMI RAID member"},
};

std::string TagOf(const std::string& platformPath) { return platformPath.substr(0, platformPath.find('\x19')); }

const char* TransportOf(const std::string& tag) {
  for (const Transport& t : kTransports)
    if (tag == t.tag) return t.text;
  return "unknown";
}

std::string Printable(std::string path) {
  for (char& c : path)
    if (c == '\x19') c = '|';
  return path;
}

const char* const kUsbSpeeds[] = {"undetermined", "low speed",   "full speed",    "high speed",
                                  "SuperSpeed",   "USB 3.1",     "SuperSpeedPlus", "SuperSpeedPlus 20 Gb/s",
                                  "SuperSpeedPlus 40 Gb/s", "SuperSpeedPlus 80 Gb/s"};

void PrintTree(sim::Machine& m) {
  m.Read([](const sim::Json& j) {
    std::fprintf(g_out, "%s\n", j.value("description", std::string()).c_str());
    for (size_t i = 0; i < sim::DeviceTree::Count(j); ++i) {
      const sim::Json& d = j["devices"][i];
      int depth = 0;
      for (auto p = sim::DeviceTree::Parent(j, i); p; p = sim::DeviceTree::Parent(j, *p)) ++depth;
      std::fprintf(g_out, "%*s%s  [%s]%s\n", depth * 2, "", d["instanceId"].get<std::string>().c_str(),
                  d.value("description", d.value("friendlyName", std::string())).c_str(),
                  sim::DeviceTree::IsPresent(j, i) ? "" : "  (unplugged)");
    }
  });
}

// The drive's class without its namespace.
std::string ClassOf(StorageDevice& device) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(device).name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : typeid(device).name();
  std::free(name);
  const size_t colon = text.rfind("::");
  return colon == std::string::npos ? text : text.substr(colon + 2);
}

void PrintDeviceInfo(const DeviceInfo& d) {
  std::fprintf(g_out, "     device info: solid state %d, trim %d, maker's drive %d, interface generation %d, SATA generation %d,\n"
              "       secure erase %d s, sanitize %d, crypto erase %d, block erase %d, namespace management %d,\n"
              "       alternate erase options %d, image version may be unknown %d, USB-SATA bridge %d,\n"
              "       USB-NVMe bridge %d, HMB %d, temperatures warning %d / critical %d C, %zu power states\n",
              d.isSolidState, d.trimSupported, d.isVendorDrive, d.maxInterfaceGeneration, d.sataGenerationSupported,
              d.secureEraseSeconds, d.sanitizeSupported, d.cryptoEraseSupported, d.blockEraseSupported,
              d.namespaceManagementSupported, d.alternateEraseOptions, d.imageVersionMayBeUnknown, d.isUsbSataBridge,
              d.isUsbNvmeBridge, d.hmbSupported, d.warningTemperature, d.criticalTemperature, d.powerStates.size());
}

std::string Bytes(uint64_t bytes) {
  char text[64];
  if (bytes >= (1ull << 30))
    std::snprintf(text, sizeof text, "%llu bytes (%.1f GiB)", static_cast<unsigned long long>(bytes), bytes / 1073741824.0);
  else
    std::snprintf(text, sizeof text, "%llu bytes (%.1f MiB)", static_cast<unsigned long long>(bytes), bytes / 1048576.0);
  return text;
}

void PrintSpaces(StorageDevice& device) {
  uint64_t total = 0;
  const int status = device.GetTotalCapacity(&total, SilentLog);
  if (status == STATUS_SUCCESS)
    std::fprintf(g_out, "     capacity: %s\n", Bytes(total).c_str());
  else
    std::fprintf(g_out, "     capacity: (%d %s)\n", status, StatusToString(status));
  const auto last = AddressableSpaceIterator::End(&device);
  for (auto it = AddressableSpaceIterator(&device); it != last; ++it) {
    AddressableSpace* space = *it;
    uint64_t blocks = 0;
    uint32_t size = 0;
    int status = space->GetBlockCount(&blocks, SilentLog);
    // A namespace id the controller counts but has no namespace attached at (never created,
    // or detached) is no disk: it is named as the program's namespace list names it.
    if (status == STATUS_NAMESPACE_DETACHED) {
      std::fprintf(g_out, "     namespace %u: not attached\n", space->GetId());
      continue;
    }
    if (status == STATUS_SUCCESS) status = space->GetBlockSize(&size, SilentLog);
    const std::string sizeText = status == STATUS_SUCCESS
                                     ? std::to_string(blocks) + " blocks of " + std::to_string(size) + " bytes"
                                     : "size unknown (" + std::to_string(status) + " " + StatusToString(status) + ")";
    std::fprintf(g_out, "     namespace %u: %s, %s\n", space->GetId(), space->GetOSDeviceName().c_str(),
                 sizeText.c_str());
  }
}

void PrintSmart(StorageDevice& device) {
  std::vector<SmartAttributeRecord> records;
  const int status = device.GetSmartAttributes(&records, SilentLog);
  if (status != STATUS_SUCCESS && records.empty()) {
    std::fprintf(g_out, "     SMART: (%d %s)\n", status, StatusToString(status));
    return;
  }
  // Records read before a later log failed are the drive's own; the failure follows them.
  if (status != STATUS_SUCCESS)
    std::fprintf(g_out, "     SMART: (partly read: %d %s)\n", status, StatusToString(status));
  else
    std::fprintf(g_out, "     SMART:\n");
  const int width = static_cast<int>(GetLongestAttributeNameLength(records));
  for (const SmartAttributeRecord& r : records) {
    if (r.id >= 0)
      std::fprintf(g_out, "       %3d %-*s  %s\n", r.id, width, r.name.c_str(), r.valueText.c_str());
    else
      std::fprintf(g_out, "           %-*s  %s\n", width, r.name.c_str(), r.valueText.c_str());
  }
}

void PrintVolumes(StorageDevice& device) {
  std::list<VolumeInfo> volumes;
  const int status = OSUtils::GetMountedVolumes(&device, volumes, SilentLog);
  if (status != STATUS_SUCCESS) {
    std::fprintf(g_out, "     volumes: (%d %s)\n", status, StatusToString(status));
    return;
  }
  if (volumes.empty()) std::fprintf(g_out, "     volumes: none\n");
  for (const VolumeInfo& v : volumes) {
    uint64_t free = 0, total = 0;
    v.GetSpace(free, total, SilentLog);
    std::fprintf(g_out, "     volume %s %s %s, %s free of %s\n", v.mountPoint.empty() ? "(no mount point)" : v.mountPoint.c_str(),
                v.fileSystem.c_str(), v.volumeName.c_str(), Bytes(free).c_str(), Bytes(total).c_str());
  }
}

void PrintDrive(const std::shared_ptr<DevicePath>& path) {
  std::shared_ptr<StorageDevice> device;
  const int status = StorageDeviceFactory::GetDeviceImpl(path, device, SilentLog);
  if (status != STATUS_SUCCESS) {
    std::fprintf(g_out, "     drive: not built (%d %s)\n", status, StatusToString(status));
    return;
  }
  std::fprintf(g_out, "     class: %s\n", ClassOf(*device).c_str());
  PrintDeviceInfo(device->GetDeviceInfo());
  PropertyMap properties;
  const int got = device->GetProperties(&properties, SilentLog);
  if (got != STATUS_SUCCESS) std::fprintf(g_out, "     properties: (%d %s)\n", got, StatusToString(got));
  for (const auto& [key, value] : properties) std::fprintf(g_out, "     %s: %s\n", key.c_str(), value.c_str());
  PrintSpaces(*device);
  PrintSmart(*device);
  PrintVolumes(*device);
}

int ListDrives(const DriveListingHook& around) {
  // One listing is one look at the machine: its volumes are read once for all the drives.
  Platform::VolumeScan volumes;
  std::shared_ptr<PlatformSpecificDiscoveryContext> context;
  Platform::CreateDiscoveryContext(context, SilentLog);
  std::fprintf(g_out, "\nDrives:\n");
  if (!context) {
    std::fprintf(g_out, "  (the machine's devices cannot be read)\n");
    return 0;
  }
  int n = 0;
  for (; context->IsValid(); ++*context) {
    std::shared_ptr<DevicePath> path;
    if (context->GetPath(path, SilentLog) != 0 || !path) continue;
    const std::string platformPath = path->GetPlatformPath();
    std::fprintf(g_out, "\n  %d. %s\n     transport: %s\n     platform path: %s\n", ++n, path->GetOSPath(),
                TransportOf(TagOf(platformPath)), Printable(platformPath).c_str());
    const auto list = [&] {
      UsbSpeed speed;
      if (Platform::GetUSBBusSpeed(path.get(), speed, SilentLog) == 0)
        std::fprintf(g_out, "     USB: %s (the device can do %s)\n", kUsbSpeeds[speed.currentSpeed], kUsbSpeeds[speed.maxSpeed]);
      PrintDrive(path);
    };
    if (around)
      around(path->GetOSPath(), list);
    else
      list();
  }
  if (n == 0) std::fprintf(g_out, "  (none)\n");
  return n;
}


}  // namespace

void PrintDeviceTree(std::FILE* out, sim::Machine& m) {
  g_out = out;
  PrintTree(m);
}

int PrintDrives(std::FILE* out, const DriveListingHook& around) {
  g_out = out;
  return ListDrives(around);
}

}  // namespace drivescan
