/*
 * Answers the hotplug thread's questions about drives from plain lists of facts and records what
 * the thread reports back. Each lookup in the scripted source asks Drives() again and builds new
 * drive objects, so a drive is recognised by its platform path and not by its pointer. The machine
 * source replaces just Drives(), reading the simulated machine's present devices, so a plug or
 * unplug shows at the next lookup. The listener turns calls into lines under a mutex and wakes the
 * test that waits for them.
 */
#include "HotplugFakes.h"

#include <algorithm>
#include <thread>

#include "DeviceTree.h"
#include "Machine.h"

namespace hotplug_test {
namespace zc = qel::zazorucore;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

constexpr const char* kDiskClass = "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
constexpr const char* kPortClass = "{2accfe60-c130-11d2-b082-00a0c91efb8b}";

// `cls` must be in lower case, since only the node's side is lowered. An empty result means that
// the node has no such interface.
std::string InterfaceOf(const sim::Json& node, const char* cls) {
  if (!node.contains("interfaces")) return {};
  for (const auto& i : node["interfaces"])
    if (Lower(i.value("class", std::string())) == cls) return i.value("path", std::string());
  return {};
}

}  // namespace

FakeDrive::FakeDrive(DriveFacts facts) : StorageDeviceImpl(nullptr), facts(std::move(facts)) {
  // `this->` is needed: the parameter of the same name has already been moved from. The spaces
  // keep a raw pointer to this drive, which owns them, so they must not be used after it is gone.
  for (const auto& ns : this->facts.namespaces) spaces.push_back(std::make_unique<FakeSpace>(this, ns));
}

zc::AddressableSpace* FakeDrive::GetAddressableSpace(int index, zc::LogCallback) {
  return index >= 0 && index < static_cast<int>(spaces.size()) ? spaces[index].get() : nullptr;
}

zc::AddressableSpace* FakeDrive::GetAddressableSpaceById(uint32_t id, zc::LogCallback) {
  for (auto& s : spaces)
    if (s->ns.nsid == id) return s.get();
  return nullptr;
}

void ScriptedSource::ForEachDevice(const Visit& visit, zc::LogCallback) {
  for (const DriveFacts& facts : Drives()) {
    if (delayPerDrive.count()) std::this_thread::sleep_for(delayPerDrive);
    // Counted before the visit, so a drive at which the visitor stops is included.
    ++visited;
    if (!visit(0, std::make_shared<FakeDrive>(facts))) return;
  }
}

std::list<std::string> ScriptedSource::FindDevicePaths(const char* name, zc::LogCallback) {
  const std::string wanted = Lower(name);
  std::list<std::string> out;
  for (const DriveFacts& d : Drives()) {
    bool match = Lower(d.osPath) == wanted || Lower(d.interfacePath) == wanted || Lower(d.platformPath) == wanted;
    // Matches are gathered in one flag, so a drive whose disk path equals its interface path is
    // still listed once.
    for (const auto& ns : d.namespaces) match = match || Lower(ns.diskPath) == wanted;
    if (match) out.push_back(d.platformPath);
  }
  return out;
}

int ScriptedSource::GetStorageDevice(const char* platformPath, std::shared_ptr<zc::StorageDevice>& out,
                                     zc::LogCallback) {
  for (const DriveFacts& d : Drives())
    if (d.platformPath == platformPath) {
      out = std::make_shared<FakeDrive>(d);
      return 0;
    }
  return -22;
}

int ScriptedSource::GetStorageDeviceAndNamespace(const char* text, std::shared_ptr<zc::StorageDevice>& out, int* nsid,
                                                 zc::LogCallback log) {
  *nsid = -1;
  return GetStorageDevice(text, out, log);
}

int ScriptedSource::CountBlockDevices(zc::AddressableSpace* space, int* count, zc::LogCallback) {
  *count = static_cast<FakeSpace*>(space)->ns.diskPath.empty() ? 0 : 1;
  return 0;
}

int ScriptedSource::GetBlockDevice(zc::AddressableSpace* space, int index, std::shared_ptr<zc::BlockDevice>& out,
                                   zc::LogCallback) {
  const FakeNamespace& ns = static_cast<FakeSpace*>(space)->ns;
  // Agrees with CountBlockDevices: index 0 is valid just when the namespace has a disk path.
  if (index != 0 || ns.diskPath.empty()) return -42;
  out = std::make_shared<FakeBlockDevice>(ns.diskPath, ns.diskNumber);
  return 0;
}

std::vector<DriveFacts> MachineSource::Drives() {
  // The facts are copies built inside Read, so nothing returned refers to the machine's data.
  return sim::Machine::Current().Read([](const sim::Json& m) {
    std::vector<DriveFacts> out;
    const size_t n = sim::DeviceTree::Count(m);
    for (size_t i = 0; i < n; ++i) {
      if (!sim::DeviceTree::IsPresent(m, i)) continue;
      const sim::Json& d = m["devices"][i];
      const std::string port = InterfaceOf(d, kPortClass), disk = InterfaceOf(d, kDiskClass);
      if (!port.empty() && d.contains("drive")) {
        DriveFacts f{"QELNVMe\x19" + Lower(port) + "\x19", port, "\\\\.\\Scsi" + std::to_string(d.value("scsiPort", 0)) + ":",
                     2, {}};
        for (size_t j = 0; j < n; ++j) {
          const sim::Json& c = m["devices"][j];
          // Namespace disks are separate devices, tied to their adapter by an equal "drive" value.
          if (!sim::DeviceTree::IsPresent(m, j) || !c.contains("nsid") || c.value("drive", "") != d["drive"]) continue;
          const std::string path = InterfaceOf(c, kDiskClass);
          f.namespaces.push_back({c["nsid"].get<uint32_t>(), Lower(path), path, c.value("diskNumber", -1)});
        }
        out.push_back(f);
      } else if (!disk.empty() && !d.contains("nsid") && d.contains("diskNumber")) {
        // Disks with an nsid were excluded above because they belong to an adapter; here they
        // would show up a second time as ATA drives.
        const int number = d["diskNumber"].get<int>();
        out.push_back({"ATA\x19" + Lower(disk) + "\x19", disk, "\\\\.\\PhysicalDrive" + std::to_string(number), 0,
                       {{0, Lower(disk), disk, number}}});
      }
    }
    return out;
  });
}

void RecordingListener::NamespaceAdded(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) {
  Add("NamespaceAdded " + std::string(uniqueId) + " " + storageDeviceId + " " + std::to_string(nsid));
}

void RecordingListener::NamespaceRemoved(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) {
  Add("NamespaceRemoved " + std::string(uniqueId) + " " + storageDeviceId + " " + std::to_string(nsid));
}

std::string RecordingListener::Describe(const zc::VolumeInfo& v) {
  auto label = v.properties.find("LABEL");
  std::string text = v.volumeName + " [" + v.mountPoint;
  for (const auto& p : v.otherMountPoints) text += " " + p;
  // Without a label the text ends in "] ", blank included.
  return text + "] " + (label == v.properties.end() ? std::string() : label->second);
}

void RecordingListener::Add(const std::string& line) {
  std::lock_guard<std::mutex> g(m);
  seen.push_back(line);
  cv.notify_all();
}

std::vector<std::string> RecordingListener::WaitFor(size_t count, int ms) {
  std::unique_lock<std::mutex> lock(m);
  // The predicate covers calls that came before the wait and spurious wake-ups. After a timeout
  // the caller gets the shorter list.
  cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return seen.size() >= count; });
  return seen;
}

std::vector<std::string> RecordingListener::Take(size_t count, int ms) {
  WaitFor(count, ms);
  // WaitFor has released the mutex by now, so lines that arrive in between are taken as well and
  // the result can be longer than `count`.
  std::lock_guard<std::mutex> g(m);
  return std::exchange(seen, {});
}

std::vector<std::string> RecordingListener::Seen() {
  std::lock_guard<std::mutex> g(m);
  return seen;
}

}  // namespace hotplug_test
