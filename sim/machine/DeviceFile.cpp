#include "DeviceFile.h"

#include <map>
#include <vector>
#include <mutex>

#include "DeviceTree.h"
#include "Drivers.h"
#include "MachineIndex.h"
#include "StorageModel.h"

namespace sim {
namespace {

constexpr uint32_t kInvalidFunction = 1;
constexpr uint32_t kFileNotFound = 2;
constexpr uint32_t kAccessDenied = 5;

std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, DriverFactory>& Factories() {
  static std::map<std::string, DriverFactory> f;
  return f;
}

void EnsureBuiltInDrivers() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterBuiltInDrivers(); });
}

// A node whose driver has no model here: it opens, and answers every request as a
// driver that does not know it.
class UnmodelledDevice : public DeviceFile {};

// A device's driver stack: its upper drivers (a node's "upperDrivers", top first) over its
// own "driver". A request goes down the stack until a layer answers it with anything but
// ERROR_INVALID_FUNCTION, which means "not mine"; the lowest layer's answer is final.
class DriverStack : public DeviceFile {
 public:
  using Layers = std::vector<std::unique_ptr<DeviceFile>>;
  explicit DriverStack(Layers layers) : layers_(std::make_shared<Layers>(std::move(layers))) {
    // Each layer but the lowest sees the rest of the stack below it.
    for (size_t i = 0; i + 1 < layers_->size(); ++i) {
      tails_.push_back(std::unique_ptr<DriverStack>(new DriverStack(layers_, i + 1)));
      (*layers_)[i]->AttachLower(tails_.back().get());
    }
  }
  uint32_t Ioctl(IoRequest& r) override {
    uint32_t error = kInvalidFunction;
    for (size_t i = from_; i < layers_->size(); ++i) {
      r.returned = 0;
      error = (*layers_)[i]->Ioctl(r);
      if (error != kInvalidFunction || r.answeredBelow) break;
    }
    return error;
  }
  uint32_t Read(uint64_t offset, void* buffer, uint32_t length, uint32_t* done) override {
    uint32_t error = kInvalidFunction;
    for (size_t i = from_; i < layers_->size(); ++i)
      if ((error = (*layers_)[i]->Read(offset, buffer, length, done)) != kInvalidFunction) break;
    return error;
  }
  uint32_t Write(uint64_t offset, const void* buffer, uint32_t length, uint32_t* done) override {
    uint32_t error = kInvalidFunction;
    for (size_t i = from_; i < layers_->size(); ++i)
      if ((error = (*layers_)[i]->Write(offset, buffer, length, done)) != kInvalidFunction) break;
    return error;
  }
  uint64_t Size() override {
    for (size_t i = from_; i < layers_->size(); ++i)
      if (uint64_t n = (*layers_)[i]->Size()) return n;
    return 0;
  }

 private:
  DriverStack(std::shared_ptr<Layers> layers, size_t from) : layers_(std::move(layers)), from_(from) {}
  std::shared_ptr<Layers> layers_;
  size_t from_ = 0;
  std::vector<std::unique_ptr<DriverStack>> tails_;
};

bool ParseNumbered(const std::string& lower, const std::string& prefix, const std::string& suffix, long* n) {
  if (lower.rfind(prefix, 0) != 0 || lower.size() <= prefix.size() + suffix.size()) return false;
  if (lower.substr(lower.size() - suffix.size()) != suffix) return false;
  std::string digits = lower.substr(prefix.size(), lower.size() - prefix.size() - suffix.size());
  if (digits.empty() || digits.size() > 6) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  *n = std::stol(digits);
  return true;
}

std::optional<size_t> Resolve(const Json& m, const std::string& path) {
  const std::string lower = ToLower(path);
  long n = 0;
  if (const MachineIndex* index = Machine::IndexOf(m)) {
    // The first present node the path names, as the search below finds it.
    std::optional<size_t> found;
    const auto take = [&](std::optional<size_t> i) {
      if (i && (!found || *i < *found)) found = i;
    };
    if (ParseNumbered(lower, "\\\\.\\physicaldrive", "", &n)) take(index->PresentByDiskNumber(n));
    if (ParseNumbered(lower, "\\\\.\\scsi", ":", &n)) take(index->PresentByScsiPort(n));
    take(index->PresentByDosName(path));
    if (found) return found;
    auto byInterface = index->ByInterfacePath(path, nullptr);
    if (byInterface && index->IsPresent(*byInterface)) return byInterface;
    return std::nullopt;
  }
  for (size_t i = 0; i < DeviceTree::Count(m); ++i) {
    const Json& d = m["devices"][i];
    if (!DeviceTree::IsPresent(m, i)) continue;
    if (ParseNumbered(lower, "\\\\.\\physicaldrive", "", &n) && d.contains("diskNumber") && d["diskNumber"] == n)
      return i;
    if (ParseNumbered(lower, "\\\\.\\scsi", ":", &n) && d.contains("scsiPort") && d["scsiPort"] == n) return i;
    if (d.contains("dosName") && EqualsNoCase(d["dosName"].get<std::string>(), path)) return i;
  }
  auto byInterface = DeviceTree::IndexOfInterfacePath(m, path);
  if (byInterface && DeviceTree::IsPresent(m, *byInterface)) return byInterface;
  return std::nullopt;
}

}  // namespace

uint32_t DeviceFile::Ioctl(IoRequest&) { return kInvalidFunction; }
uint32_t DeviceFile::Read(uint64_t, void*, uint32_t, uint32_t* done) {
  if (done) *done = 0;
  return kInvalidFunction;
}
uint32_t DeviceFile::Write(uint64_t, const void*, uint32_t, uint32_t* done) {
  if (done) *done = 0;
  return kInvalidFunction;
}

void RegisterDriver(const std::string& name, DriverFactory factory) {
  std::lock_guard<std::mutex> g(RegistryMutex());
  Factories()[ToLower(name)] = std::move(factory);
}

std::string UnknownDriver(const Json& m) {
  EnsureBuiltInDrivers();
  std::lock_guard<std::mutex> g(RegistryMutex());
  const auto known = [](const Json& name) {
    const std::string n = ToLower(name.get<std::string>());
    return n.empty() || n == "none" || Factories().count(n);
  };
  for (size_t i = 0; i < DeviceTree::Count(m); ++i) {
    const Json& d = m["devices"][i];
    if (d.contains("driver") && !known(d["driver"]))
      return "device \"" + d["id"].get<std::string>() + "\": driver \"" + d["driver"].get<std::string>() + "\" is not modelled";
    if (d.contains("upperDrivers"))
      for (const Json& u : d["upperDrivers"])
        if (!known(u))
          return "device \"" + d["id"].get<std::string>() + "\": driver \"" + u.get<std::string>() + "\" is not modelled";
  }
  return {};
}

uint32_t OpenDevice(Machine& machine, const std::string& path, uint32_t access, std::unique_ptr<DeviceFile>& out) {
  EnsureBuiltInDrivers();
  // Volumes and partitions are not device nodes of their own.
  if (auto error = OpenStorageObject(machine, path, access, out)) return *error;
  OpenContext ctx{&machine, 0, {}, path, access};
  std::vector<std::string> drivers;
  uint32_t error = machine.Read([&](const Json& m) -> uint32_t {
    auto index = Resolve(m, path);
    if (!index) return kFileNotFound;
    const Json& d = m["devices"][*index];
    // Opening a disk or port for reading or writing needs an administrator's token.
    const bool admin = m.contains("process") ? m["process"].value("administrator", true) : true;
    if (access != 0 && !admin) return kAccessDenied;
    ctx.deviceIndex = *index;
    ctx.deviceId = d["id"].get<std::string>();
    if (d.contains("upperDrivers") && d["upperDrivers"].is_array())
      for (const auto& u : d["upperDrivers"])
        if (u.is_string()) drivers.push_back(ToLower(u.get<std::string>()));
    drivers.push_back(ToLower(d.value("driver", std::string())));
    return 0;
  });
  if (error) return error;
  std::vector<std::unique_ptr<DeviceFile>> layers;
  for (const std::string& name : drivers) {
    DriverFactory factory;
    {
      std::lock_guard<std::mutex> g(RegistryMutex());
      auto it = Factories().find(name);
      if (it != Factories().end()) factory = it->second;
    }
    std::unique_ptr<DeviceFile> layer = factory ? factory(ctx) : nullptr;
    if (layer) layers.push_back(std::move(layer));
  }
  if (layers.empty()) layers.push_back(std::make_unique<UnmodelledDevice>());
  out = layers.size() == 1 ? std::move(layers.front()) : std::make_unique<DriverStack>(std::move(layers));
  return 0;
}

}  // namespace sim
