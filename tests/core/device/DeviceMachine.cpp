/*
 * Gives each test an emulated machine built from an adjusted default description, and turns a
 * drive's id and serial number into a drive object. Opening runs from serial number to platform
 * path, then to the factory's drive, which a DeviceImpl wraps. The other helpers work on the JSON
 * or the journal of the current machine rather than on m_machine, so they can be static.
 */
#include "DeviceMachine.h"

#include <map>

#include "DrivePower.h"
#include "Journal.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "factory/StorageDeviceFactory.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

std::string description() {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  // Names of the maker's consumer list, so these drives are the supported ones.
  machine["drives"]["sata-maker"]["model"] = "BRENMOR-GH655";
  machine["drives"]["nvme-qel"]["model"] = "VEDRIX-VANDERA QN7";
  machine["drives"]["nvme3"]["model"] = "VEDRIX-VANDERA HS855";
  machine["drives"]["s-qn7"]["model"] = "VEDRIX-VANDERA QN7 SSD";
  machine["drives"]["s-hs755"]["model"] = "VEDRIX-VANDERA HS755";
  machine["drives"]["s-hs855"]["model"] = "VEDRIX-VANDERA HS855 SSD";
  // Where the emulated controller finds the revision of a QN7 image.
  machine["drives"]["nvme-qel"]["firmwareImageRevisionAt"] = 57748;
  return machine.dump();
}

}  // namespace

void DeviceMachine::SetUp() {
  ProfileSandbox::SetUp();
  m_machine = std::make_unique<testing_support::TestMachine>(description());
}

// Reverse order of SetUp: the machine goes before the sandbox it was created in.
void DeviceMachine::TearDown() {
  m_machine.reset();
  ProfileSandbox::TearDown();
}

std::string DeviceMachine::platformPath(const Drive& drive) {
  // Every test's machine is a fresh copy of the same description, so a drive keeps its
  // path; finding it walks the whole machine, which is worth doing once.
  static std::map<std::string, std::string> known;
  // The id alone is the key, and entries outlast the test. An unplugged drive found earlier still
  // yields its path here.
  const auto found = known.find(drive.id);
  if (found != known.end()) return found->second;
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(drive.serial, SilentLog);
  std::string path;
  // A failed search is not stored, so the next call searches again.
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0) return {};
  known[drive.id] = path;
  return path;
}

MutableDevice DeviceMachine::open(const Drive& drive) {
  std::shared_ptr<StorageDevice> device;
  const std::string path = platformPath(drive);
  if (path.empty() || StorageDeviceFactory::GetStorageDevice(path.c_str(), device, SilentLog) != 0) {
    // Not fatal: the test runs on with an empty handle unless it checks for one.
    ADD_FAILURE() << "no drive " << drive.id;
    return MutableDevice();
  }
  // Each call builds a new object, so opening one drive twice gives two objects.
  return MutableDevice(new DeviceImpl(*device));
}

void DeviceMachine::modifyDrive(const Drive& drive, const std::function<void(sim::Json&)>& change) {
  sim::Machine::Current().Modify([&](sim::Json& m) { change(m["drives"][drive.id]); });
}

sim::Json DeviceMachine::driveState(const Drive& drive) {
  // The lambda returns by value, so the result is a snapshot that later changes do not touch.
  return sim::Machine::Current().Read([&](const sim::Json& m) { return m["drives"][drive.id]; });
}

void DeviceMachine::unplug(const Drive& drive) {
  sim::Machine::Current().Modify([&](sim::Json& m) {
    for (sim::Json& node : m["devices"]) {
      // Only the nodes naming the drive are marked; its entry under "drives" stays readable.
      if (node.value("drive", std::string()) == drive.id) node["present"] = false;
    }
  });
}

std::vector<sim::Json> DeviceMachine::journal(const Drive& drive) {
  return sim::Journal::Read(sim::Machine::Current(), drive.id);
}

void DeviceMachine::clearJournal(const Drive& drive) { sim::Journal::Clear(sim::Machine::Current(), drive.id); }

std::vector<std::string> DeviceMachine::dismountedVolumes() {
  std::vector<std::string> guids;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), "volumes")) {
    // An entry without an error value defaults to 1 and so does not count as dismounted.
    if (e.value("op", "") == "dismount" && e.value("error", 1) == 0) guids.push_back(e.value("volume", ""));
  }
  return guids;
}

std::string DeviceMachine::volumeGuid(const char* mountPoint) {
  return sim::Machine::Current().Read([&](const sim::Json& m) {
    for (const sim::Json& v : m["volumes"]) {
      // Only the first mount point is compared; a volume is not found by its second.
      if (v.contains("mountPoints") && v["mountPoints"].front() == mountPoint) return v.value("guid", std::string());
    }
    return std::string();
  });
}
