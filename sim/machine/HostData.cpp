#include "HostData.h"

#include <cctype>
#include <limits>

namespace sim {
namespace {

constexpr const char* kDefaultNamespace = "ROOT\\CIMV2";

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

const Json* Host(const Json& m) {
  if (!m.is_object() || !m.contains("host") || !m["host"].is_object()) return nullptr;
  return &m["host"];
}

bool IsWmiNumber(const Json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= std::numeric_limits<uint32_t>::max();
  if (v.is_number_integer()) return v.get<int64_t>() >= std::numeric_limits<int32_t>::min();
  return false;
}

bool IsWmiValue(const Json& v) {
  if (v.is_null() || v.is_string() || v.is_boolean() || IsWmiNumber(v)) return true;
  if (!v.is_array()) return false;
  for (const Json& e : v)
    if (!e.is_string() && !IsWmiNumber(e)) return false;
  return true;
}

std::string CheckWmi(const Json& wmi) {
  if (!wmi.is_object()) return "\"host\" \"wmi\" is not an object of namespaces";
  for (auto& [ns, classes] : wmi.items()) {
    if (!classes.is_object()) return "WMI namespace \"" + ns + "\" is not an object of classes";
    for (auto& [cls, instances] : classes.items()) {
      if (!instances.is_array()) return "WMI class \"" + cls + "\" is not a list of instances";
      for (const Json& instance : instances) {
        if (!instance.is_object()) return "an instance of WMI class \"" + cls + "\" is not an object";
        for (auto& [property, value] : instance.items())
          if (!IsWmiValue(value))
            return "WMI property \"" + cls + "." + property +
                   "\" is not a string, 32-bit number, boolean, null or list of strings or numbers";
      }
    }
  }
  return {};
}

std::string CheckLocale(const Json& locale) {
  if (!locale.is_object()) return "\"host\" \"locale\" is not an object";
  for (const char* which : {"user", "system"}) {
    if (!locale.contains(which)) continue;
    const Json& l = locale[which];
    if (!l.is_object()) return std::string("\"host\" \"locale\" \"") + which + "\" is not an object";
    for (const char* key : {"name", "displayName"})
      if (l.contains(key) && !l[key].is_string())
        return std::string("locale \"") + which + "\" \"" + key + "\" is not a string";
    for (const char* key : {"ansiCodePage", "oemCodePage"})
      if (l.contains(key) && !(l[key].is_number_unsigned() && l[key].get<uint64_t>() <= 0xFFFF))
        return std::string("locale \"") + which + "\" \"" + key + "\" is not a code page number";
  }
  return {};
}

HostLocale LocaleOf(Machine& machine, const char* which) {
  return machine.Read([&](const Json& m) {
    HostLocale l{"en-US", "English (United States)", 1252, 437};
    const Json* host = Host(m);
    if (!host || !host->contains("locale") || !(*host)["locale"].contains(which)) return l;
    const Json& j = (*host)["locale"][which];
    l.name = j.value("name", l.name);
    l.displayName = j.value("displayName", l.displayName);
    l.ansiCodePage = j.value("ansiCodePage", l.ansiCodePage);
    l.oemCodePage = j.value("oemCodePage", l.oemCodePage);
    return l;
  });
}

std::optional<uint64_t> MemoryValue(Machine& machine, const char* key) {
  return machine.Read([&](const Json& m) -> std::optional<uint64_t> {
    const Json* host = Host(m);
    if (!host || !host->contains("memory") || !(*host)["memory"].contains(key)) return std::nullopt;
    return (*host)["memory"][key].get<uint64_t>();
  });
}

const Json* Namespace(const Json& m, const std::string& wmiNamespace) {
  const Json* host = Host(m);
  if (!host || !host->contains("wmi")) return nullptr;
  return FindWmiName((*host)["wmi"], wmiNamespace);
}

}  // namespace

const Json* FindWmiName(const Json& object, const std::string& name) {
  if (!object.is_object()) return nullptr;
  if (auto it = object.find(name); it != object.end()) return &*it;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameName(it.key(), name)) return &*it;
  return nullptr;
}

std::string ValidateHost(const Json& m) {
  if (!m.contains("host")) return {};
  const Json& host = m["host"];
  if (!host.is_object()) return "\"host\" is not an object";
  if (host.contains("hostName") && !host["hostName"].is_string()) return "\"host\" \"hostName\" is not a string";
  if (host.contains("firmware") && host["firmware"] != "uefi" && host["firmware"] != "legacy")
    return "\"host\" \"firmware\" is neither \"uefi\" nor \"legacy\"";
  if (host.contains("locale")) {
    std::string fault = CheckLocale(host["locale"]);
    if (!fault.empty()) return fault;
  }
  if (host.contains("memory")) {
    if (!host["memory"].is_object()) return "\"host\" \"memory\" is not an object";
    for (auto& [key, value] : host["memory"].items())
      if (!value.is_number_unsigned()) return "\"host\" \"memory\" \"" + key + "\" is not a whole number";
  }
  if (host.contains("wmi")) {
    std::string fault = CheckWmi(host["wmi"]);
    if (!fault.empty()) return fault;
  }
  if (host.contains("wmiDelayMs")) {
    if (!host["wmiDelayMs"].is_object()) return "\"host\" \"wmiDelayMs\" is not an object";
    for (auto& [cls, ms] : host["wmiDelayMs"].items())
      if (!ms.is_number_unsigned() || ms.get<uint64_t>() > 600000)
        return "\"host\" \"wmiDelayMs\" \"" + cls + "\" is not a number of milliseconds up to 600000";
  }
  return {};
}

std::optional<std::string> HostName(Machine& machine) {
  return machine.Read([](const Json& m) -> std::optional<std::string> {
    const Json* host = Host(m);
    if (!host || !host->contains("hostName")) return std::nullopt;
    return (*host)["hostName"].get<std::string>();
  });
}

bool HostFirmwareIsUefi(Machine& machine) {
  return machine.Read([](const Json& m) {
    const Json* host = Host(m);
    return !host || host->value("firmware", std::string("uefi")) == "uefi";
  });
}

HostLocale HostUserLocale(Machine& machine) { return LocaleOf(machine, "user"); }
HostLocale HostSystemLocale(Machine& machine) { return LocaleOf(machine, "system"); }

std::optional<uint64_t> HostInstalledMemoryKiB(Machine& machine) { return MemoryValue(machine, "installedKiB"); }
std::optional<uint64_t> HostTotalPhysicalMemory(Machine& machine) {
  return MemoryValue(machine, "totalPhysicalBytes");
}

bool HostWmiNamespaceExists(Machine& machine, const std::string& wmiNamespace) {
  if (SameName(wmiNamespace, kDefaultNamespace)) return true;
  return machine.Read([&](const Json& m) { return Namespace(m, wmiNamespace) != nullptr; });
}

std::optional<Json> HostWmiInstances(Machine& machine, const std::string& wmiNamespace,
                                     const std::string& className) {
  return machine.Read([&](const Json& m) -> std::optional<Json> {
    const Json* ns = Namespace(m, wmiNamespace);
    if (!ns) return std::nullopt;
    const Json* cls = FindWmiName(*ns, className);
    if (!cls) return std::nullopt;
    return *cls;
  });
}

uint32_t HostWmiDelayMs(Machine& machine, const std::string& className) {
  return machine.Read([&](const Json& m) -> uint32_t {
    const Json* host = Host(m);
    if (!host || !host->contains("wmiDelayMs")) return 0;
    const Json* ms = FindWmiName((*host)["wmiDelayMs"], className);
    return ms ? ms->get<uint32_t>() : 0;
  });
}

}  // namespace sim
