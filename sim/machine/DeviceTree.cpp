#include "DeviceTree.h"

#include <algorithm>
#include <cctype>

#include "MachineIndex.h"

namespace sim {

std::string ToLower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

size_t DeviceTree::Count(const Json& m) { return m.contains("devices") ? m["devices"].size() : 0; }

const Json* DeviceTree::ByIndex(const Json& m, size_t index) {
  if (index >= Count(m)) return nullptr;
  return &m["devices"][index];
}

std::optional<size_t> DeviceTree::IndexOfId(const Json& m, const std::string& id) {
  if (const MachineIndex* index = Machine::IndexOf(m)) return index->ById(id);
  for (size_t i = 0; i < Count(m); ++i)
    if (m["devices"][i]["id"] == id) return i;
  return std::nullopt;
}

std::optional<size_t> DeviceTree::IndexOfInstanceId(const Json& m, const std::string& instanceId) {
  if (const MachineIndex* index = Machine::IndexOf(m)) return index->ByInstanceId(instanceId);
  for (size_t i = 0; i < Count(m); ++i)
    if (EqualsNoCase(m["devices"][i]["instanceId"].get<std::string>(), instanceId)) return i;
  return std::nullopt;
}

std::optional<size_t> DeviceTree::Parent(const Json& m, size_t index) {
  if (const MachineIndex* ix = Machine::IndexOf(m)) return ix->Parent(index);
  const Json* d = ByIndex(m, index);
  if (!d || !d->contains("parent") || (*d)["parent"].is_null()) return std::nullopt;
  return IndexOfId(m, (*d)["parent"].get<std::string>());
}

bool DeviceTree::IsPresent(const Json& m, size_t index) {
  if (const MachineIndex* ix = Machine::IndexOf(m)) return ix->IsPresent(index);
  // The validator forbids self-parenting but not longer cycles; bound the walk.
  for (size_t steps = 0; steps <= Count(m); ++steps) {
    const Json* d = ByIndex(m, index);
    if (!d) return false;
    if (!d->value("present", true)) return false;
    auto p = Parent(m, index);
    if (!p) return true;
    index = *p;
  }
  return false;
}

std::vector<size_t> DeviceTree::Children(const Json& m, size_t index) {
  if (const MachineIndex* ix = Machine::IndexOf(m)) return ix->Children(index);
  std::vector<size_t> out;
  const Json* d = ByIndex(m, index);
  if (!d) return out;
  for (size_t i = 0; i < Count(m); ++i) {
    const Json& c = m["devices"][i];
    if (c.contains("parent") && c["parent"].is_string() && c["parent"] == (*d)["id"]) out.push_back(i);
  }
  return out;
}

std::optional<size_t> DeviceTree::IndexOfInterfacePath(const Json& m, const std::string& path, size_t* interfaceIndex) {
  if (const MachineIndex* index = Machine::IndexOf(m)) return index->ByInterfacePath(path, interfaceIndex);
  for (size_t i = 0; i < Count(m); ++i) {
    const Json& d = m["devices"][i];
    if (!d.contains("interfaces")) continue;
    for (size_t k = 0; k < d["interfaces"].size(); ++k)
      if (EqualsNoCase(d["interfaces"][k]["path"].get<std::string>(), path)) {
        if (interfaceIndex) *interfaceIndex = k;
        return i;
      }
  }
  return std::nullopt;
}

std::string DeviceTree::Enumerator(const std::string& instanceId) {
  return instanceId.substr(0, instanceId.find('\\'));
}

}  // namespace sim
