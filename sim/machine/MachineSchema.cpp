#include "MachineSchema.h"

#include <cctype>
#include <set>

#include "HostData.h"
#include "StorageModel.h"

namespace sim {
namespace {

std::string Where(const std::string& what, size_t index) { return what + "[" + std::to_string(index) + "]"; }

std::string CheckDevice(const Json& d, size_t i, const std::set<std::string>& ids, const Json& drives) {
  if (!d.is_object()) return Where("devices", i) + " is not an object";
  if (!d.contains("id") || !d["id"].is_string() || d["id"].get<std::string>().empty())
    return Where("devices", i) + " has no \"id\"";
  const std::string id = d["id"];
  if (!d.contains("instanceId") || !d["instanceId"].is_string())
    return "device \"" + id + "\" has no \"instanceId\"";
  if (d.contains("parent") && !d["parent"].is_null()) {
    if (!d["parent"].is_string()) return "device \"" + id + "\": \"parent\" is not a string";
    if (!ids.count(d["parent"].get<std::string>()))
      return "device \"" + id + "\": parent \"" + d["parent"].get<std::string>() + "\" is not a device";
    if (d["parent"].get<std::string>() == id) return "device \"" + id + "\" is its own parent";
  }
  if (d.contains("interfaces")) {
    if (!d["interfaces"].is_array()) return "device \"" + id + "\": \"interfaces\" is not a list";
    for (const Json& itf : d["interfaces"]) {
      if (!itf.is_object() || !itf.contains("class") || !itf["class"].is_string() ||
          !IsGuidText(itf["class"].get<std::string>()))
        return "device \"" + id + "\": an interface has no valid \"class\" GUID";
      if (!itf.contains("path") || !itf["path"].is_string())
        return "device \"" + id + "\": an interface has no \"path\"";
    }
  }
  if (d.contains("classGuid") && (!d["classGuid"].is_string() || !IsGuidText(d["classGuid"].get<std::string>())))
    return "device \"" + id + "\": \"classGuid\" is not a GUID";
  if (d.contains("drive")) {
    if (!d["drive"].is_string()) return "device \"" + id + "\": \"drive\" is not a string";
    if (!drives.is_object() || !drives.contains(d["drive"].get<std::string>()))
      return "device \"" + id + "\": drive \"" + d["drive"].get<std::string>() + "\" is not described";
  }
  return {};
}

}  // namespace

bool IsGuidText(const std::string& text) {
  std::string t = text;
  if (t.size() == 38 && t.front() == '{' && t.back() == '}') t = t.substr(1, 36);
  if (t.size() != 36) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (t[i] != '-') return false;
    } else if (!std::isxdigit(static_cast<unsigned char>(t[i]))) {
      return false;
    }
  }
  return true;
}

uint64_t DriveCapacityBytes(const Json& drive) {
  if (drive.contains("capacityBytes") && drive["capacityBytes"].is_number_unsigned())
    return drive["capacityBytes"].get<uint64_t>();
  uint64_t sectors = drive.value("sectors", uint64_t{0});
  uint64_t size = drive.value("sectorSize", uint64_t{512});
  return sectors * size;
}

std::string ValidateMachine(const Json& m) {
  if (!m.is_object()) return "the machine is not a JSON object";
  const Json empty = Json::object();
  const Json& drives = m.contains("drives") ? m["drives"] : empty;
  if (!drives.is_object()) return "\"drives\" is not an object";
  for (auto& [id, drive] : drives.items()) {
    if (!drive.is_object()) return "drive \"" + id + "\" is not an object";
    if (!drive.contains("type") || !drive["type"].is_string()) return "drive \"" + id + "\" has no \"type\"";
    if (drive.contains("image") && !drive["image"].is_string())
      return "drive \"" + id + "\": \"image\" is not a file name";
    if (drive.contains("image")) {
      std::string image = drive["image"];
      if (image.empty() || image.front() == '/' || image.find("..") != std::string::npos)
        return "drive \"" + id + "\": \"image\" must be a plain file name inside the machine folder";
    }
    for (const char* key : {"capacityBytes", "sectors", "sectorSize"})
      if (drive.contains(key) && !drive[key].is_number_unsigned())
        return "drive \"" + id + "\": \"" + key + "\" is not a whole number";
  }
  if (m.contains("devices")) {
    if (!m["devices"].is_array()) return "\"devices\" is not a list";
    std::set<std::string> ids;
    for (const Json& d : m["devices"])
      if (d.is_object() && d.contains("id") && d["id"].is_string()) {
        if (!ids.insert(d["id"].get<std::string>()).second)
          return "device id \"" + d["id"].get<std::string>() + "\" is used twice";
      }
    size_t i = 0;
    for (const Json& d : m["devices"]) {
      std::string fault = CheckDevice(d, i++, ids, drives);
      if (!fault.empty()) return fault;
    }
  }
  if (m.contains("registry")) {
    if (!m["registry"].is_object()) return "\"registry\" is not an object";
    for (auto& [key, values] : m["registry"].items())
      if (!values.is_object()) return "registry key \"" + key + "\" is not an object of values";
  }
  if (m.contains("process") && !m["process"].is_object()) return "\"process\" is not an object";
  std::string host = ValidateHost(m);
  if (!host.empty()) return host;
  // disk layouts and volumes
  std::string storage = ValidateStorage(m);
  if (!storage.empty()) return storage;
  return {};
}

}  // namespace sim
