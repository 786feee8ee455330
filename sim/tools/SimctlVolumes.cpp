#include "SimctlVolumes.h"

#include <cstdio>
#include <cstdlib>

#include "ChangeWatcher.h"
#include "DeviceTree.h"
#include "SimctlNumbers.h"
#include "StorageModel.h"

namespace simctl {
namespace St = sim::Storage;

const char* const kVolumeUsage =
    "  volumes                       the volumes: state, file system, space, mount points, extents\n"
    "  volume-set VOLUME FIELD VALUE change a volume (label, fileSystem, serial, state, openFiles,\n"
    "                                usedBytes, totalBytes, system, pageFile, present, driveType)\n"
    "  volume-mount VOLUME PATH      add a mount point (\"E:\\\" or \"C:\\Folder\\\")\n"
    "  volume-unmount VOLUME PATH    remove a mount point\n"
    "  volume-fault VOLUME OP ERROR [COUNT]  make open, lock, dismount or offline fail\n"
    "  layout DISK-NUMBER            a disk's partition table\n"
    "  shutdowns                     the shutdown and restart requests the program made\n"
    "  (VOLUME: its GUID, or one of its mount points)\n";

namespace {

std::string Lower(std::string s) { return sim::ToLower(std::move(s)); }

// A volume by its GUID or by one of its mount points ("D:" stands for "D:\").
std::optional<size_t> FindVolume(const sim::Json& m, std::string name) {
  if (auto g = St::ParseGuid(name))
    for (size_t i = 0; i < St::VolumeCount(m); ++i)
      if (St::ParseGuid(St::VolumeAt(m, i).value("guid", std::string())) == g) return i;
  if (name.size() == 2 && name[1] == ':') name += '\\';
  if (!name.empty() && name.back() != '\\') name += '\\';
  for (size_t i = 0; i < St::VolumeCount(m); ++i)
    for (const std::string& p : St::MountPointsOf(St::VolumeAt(m, i)))
      if (Lower(p) == Lower(name)) return i;
  return std::nullopt;
}

// The volume events Windows sends to handles open on a volume, for a changed field.
const char* EventFor(const std::string& field) {
  if (field == "totalBytes" || field == "usedBytes") return "{3a1625be-ad03-49f1-8ef8-6bbac182d1fd}";  // size
  if (field == "state") return "{b5804878-1a96-11d2-8ffd-00a0c9a06d32}";                              // mounted
  if (field == "mountPoints") return "{2de97f83-4c06-11d2-a532-00609713055a}";                        // name
  return "{7373654a-812a-11d0-bec7-08002be2092f}";                                                   // changed
}

void Announce(sim::Json& m, size_t volume, const std::string& field) {
  sim::PostCustomEvent(m, "\\\\.\\Volume" + St::VolumeGuid(St::VolumeAt(m, volume)), EventFor(field));
}

int NoVolume(const std::string& name) {
  std::fprintf(stderr, "simctl: no volume \"%s\"\n", name.c_str());
  return 1;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out.empty() ? "-" : out;
}

int List(sim::Machine& machine) {
  machine.Read([&](const sim::Json& m) {
    static const char* kTypes[] = {"unknown", "no-root", "removable", "fixed", "remote", "cdrom", "ramdisk"};
    for (size_t i = 0; i < St::VolumeCount(m); ++i) {
      const sim::Json& v = St::VolumeAt(m, i);
      const uint64_t total = St::TotalBytes(m, v), used = St::UsedBytes(machine.Folder(), v);
      std::string extents;
      for (const auto& e : St::ExtentsOf(m, v))
        extents += (extents.empty() ? "" : ",") + std::string("disk") + std::to_string(e.disk) + "@" +
                   std::to_string(e.offset) + "+" + std::to_string(e.length);
      char serial[16];
      std::snprintf(serial, sizeof serial, "%08X", v.value("serial", 0u));
      std::printf("%s  %s%s  %s  %s  \"%s\"  %s  total=%llu free=%llu  %s  %s%s%s\n", St::VolumeGuid(v).c_str(),
                  v.value("state", std::string("online")).c_str(), v.contains("lockedBy") ? "+locked" : "",
                  kTypes[St::DriveTypeOf(m, v)], v.value("fileSystem", std::string("RAW")).c_str(),
                  v.value("label", std::string()).c_str(), serial, static_cast<unsigned long long>(total),
                  static_cast<unsigned long long>(total > used ? total - used : 0), Join(St::MountPointsOf(v)).c_str(),
                  extents.empty() ? "-" : extents.c_str(), St::IsVolumePresent(m, i) ? "" : "  (absent)",
                  v.value("system", false) || v.value("pageFile", false) ? "  (system)" : "");
    }
  });
  return 0;
}

sim::Json ParseValue(const std::string& field, const std::string& text) {
  static const char* kNumbers[] = {"serial", "openFiles", "usedBytes", "totalBytes", "clusterBytes"};
  static const char* kFlags[] = {"system", "pageFile", "present"};
  for (const char* f : kNumbers)
    if (field == f) return Number(text, field == "serial" ? 0xFFFFFFFFull : UINT64_MAX, f);
  for (const char* f : kFlags)
    if (field == f) {
      if (text != "true" && text != "false") throw sim::MachineError("\"" + text + "\" is not true or false");
      return text == "true";
    }
  static const char* kTexts[] = {"label", "fileSystem", "state", "driveType", "ntName"};
  for (const char* f : kTexts)
    if (field == f) return text;
  throw sim::MachineError("a volume has no field \"" + field + "\"");
}

int Set(sim::Machine& machine, const std::string& name, const std::string& field, const std::string& value) {
  sim::Json parsed = ParseValue(field, value);
  return machine.Modify([&](sim::Json& m) {
    auto index = FindVolume(m, name);
    if (!index) return NoVolume(name);
    m["volumes"][*index][field] = parsed;
    Announce(m, *index, field);
    return 0;
  });
}

int Mount(sim::Machine& machine, const std::string& name, const std::string& path, bool add) {
  return machine.Modify([&](sim::Json& m) {
    auto index = FindVolume(m, name);
    if (!index) return NoVolume(name);
    sim::Json& v = m["volumes"][*index];
    if (!v.contains("mountPoints")) v["mountPoints"] = sim::Json::array();
    sim::Json kept = sim::Json::array();
    bool found = false;
    for (const auto& p : v["mountPoints"]) {
      if (Lower(p.get<std::string>()) == Lower(path)) found = true;
      else kept.push_back(p);
    }
    if (add) kept.push_back(path);
    if (!add && !found) {
      std::fprintf(stderr, "simctl: %s is not mounted at %s\n", name.c_str(), path.c_str());
      return 1;
    }
    v["mountPoints"] = kept;
    Announce(m, *index, "mountPoints");
    return 0;
  });
}

int Fault(sim::Machine& machine, const std::vector<std::string>& args) {
  const std::string op = args[2];
  if (op != "open" && op != "lock" && op != "dismount" && op != "offline") {
    std::fprintf(stderr, "simctl: no volume operation \"%s\"\n", op.c_str());
    return 1;
  }
  sim::Json fault{{"on", op}, {"error", Number(args[3], 0xFFFFFFFFull, "error")}};
  if (args.size() > 4) fault["count"] = Number(args[4], 0xFFFFFFFFull, "count");
  return machine.Modify([&](sim::Json& m) {
    auto index = FindVolume(m, args[1]);
    if (!index) return NoVolume(args[1]);
    m["volumes"][*index]["faults"].push_back(fault);
    return 0;
  });
}

int Layout(sim::Machine& machine, const std::string& number) {
  return machine.Read([&](const sim::Json& m) {
    auto node = St::DiskNodeByNumber(m, static_cast<long long>(Number(number, 0x7FFFFFFF, "disk number")));
    if (!node) {
      std::fprintf(stderr, "simctl: no present disk %s\n", number.c_str());
      return 1;
    }
    const sim::DiskInfo disk = St::DiskOf(m, *node);
    const sim::DiskLayout layout = St::LayoutOf(m, *node);
    static const char* kStyles[] = {"mbr", "gpt", "raw"};
    std::printf("disk %s: %s, %llu bytes, %u-byte sectors%s\n", number.c_str(), kStyles[layout.style],
                static_cast<unsigned long long>(disk.sizeBytes), disk.sectorSize, disk.removable ? ", removable" : "");
    for (const auto& e : layout.entries) {
      if (layout.style == 1)
        std::printf("  %u  start=%llu length=%llu type=%s id=%s\n", e.number, static_cast<unsigned long long>(e.start),
                    static_cast<unsigned long long>(e.length), St::GuidText(e.gptType).c_str(),
                    St::GuidText(e.gptId).c_str());
      else
        std::printf("  %u  start=%llu length=%llu type=0x%02X%s\n", e.number, static_cast<unsigned long long>(e.start),
                    static_cast<unsigned long long>(e.length), e.mbrType, e.boot ? " boot" : "");
    }
    return 0;
  });
}

int Shutdowns(sim::Machine& machine) {
  machine.Read([](const sim::Json& m) {
    if (!m.contains("os") || !m["os"].contains("exitWindowsEx")) return;
    for (const auto& r : m["os"]["exitWindowsEx"])
      std::printf("flags=0x%X reason=0x%08X\n", r.value("flags", 0u), r.value("reason", 0u));
  });
  return 0;
}

}  // namespace

int RunVolumeCommand(sim::Machine& machine, const std::vector<std::string>& a) {
  const std::string cmd = a.empty() ? "" : a[0];
  if (cmd == "volumes" && a.size() == 1) return List(machine);
  if (cmd == "volume-set" && a.size() == 4) return Set(machine, a[1], a[2], a[3]);
  if ((cmd == "volume-mount" || cmd == "volume-unmount") && a.size() == 3)
    return Mount(machine, a[1], a[2], cmd == "volume-mount");
  if (cmd == "volume-fault" && (a.size() == 4 || a.size() == 5)) return Fault(machine, a);
  if (cmd == "layout" && a.size() == 2) return Layout(machine, a[1]);
  if (cmd == "shutdowns" && a.size() == 1) return Shutdowns(machine);
  return -1;
}

}  // namespace simctl
