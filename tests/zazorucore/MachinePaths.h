#pragma once
// Platform paths of a test machine's device nodes, built the way discovery builds them.
#include <initializer_list>
#include <memory>
#include <string>

#include "paths/DevicePath.h"
#include "DeviceTree.h"
#include "Machine.h"
#include "paths/PlatformDevicePath.h"

namespace machine_paths {

inline std::string Sep() { return std::string(1, qel::zazorucore::kPlatformPathSeparator); }

inline int DevInstOf(const std::string& nodeId) {
  return sim::Machine::Current().Read(
      [&](const sim::Json& m) { return static_cast<int>(*sim::DeviceTree::IndexOfId(m, nodeId) + 1); });
}

inline std::string InterfacePathOf(const std::string& nodeId) {
  return sim::Machine::Current().Read([&](const sim::Json& m) {
    const sim::Json& d = m["devices"][*sim::DeviceTree::IndexOfId(m, nodeId)];
    return sim::ToLower(d["interfaces"].back()["path"].get<std::string>());
  });
}

// A disk path of `tag` ("ATA", "ATA_SCSI", "ATA12_SCSI", "SCSI") on a disk node.
inline std::shared_ptr<qel::zazorucore::DevicePath> DiskPath(const std::string& tag, const std::string& nodeId) {
  const int number = sim::Machine::Current().Read([&](const sim::Json& m) {
    return m["devices"][*sim::DeviceTree::IndexOfId(m, nodeId)]["diskNumber"].get<int>();
  });
  const std::string text = tag + Sep() + std::to_string(DevInstOf(nodeId)) + Sep() + InterfacePathOf(nodeId) + Sep() +
                           "\\\\.\\PhysicalDrive" + std::to_string(number) + Sep();
  std::shared_ptr<qel::zazorucore::DevicePath> path;
  qel::zazorucore::Platform::GetPath(text.c_str(), path, qel::zazorucore::SilentLog);
  return path;
}

// A path from its fields, the tag first.
inline std::shared_ptr<qel::zazorucore::DevicePath> PathOf(std::initializer_list<std::string> fields) {
  std::string text;
  for (const auto& f : fields) text += f + Sep();
  std::shared_ptr<qel::zazorucore::DevicePath> path;
  qel::zazorucore::Platform::GetPath(text.c_str(), path, qel::zazorucore::SilentLog);
  return path;
}

inline void SetNodeField(const std::string& nodeId, const char* key, const sim::Json& value) {
  sim::Machine::Current().Modify(
      [&](sim::Json& m) { m["devices"][*sim::DeviceTree::IndexOfId(m, nodeId)][key] = value; });
}

}  // namespace machine_paths
