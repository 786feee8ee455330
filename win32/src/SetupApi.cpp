// Device-information sets over the simulated machine's device tree.
#include "setupapi.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "DeviceTree.h"
#include "Guid.h"
#include "HandleTable.h"
#include "Registry.h"
#include "Text.h"
#include "devpkey.h"

namespace win32impl {
namespace {

// A device-information set. The devices of its class are listed by the first call that
// needs the whole list: a set opened only to reach one device by its instance id (the
// usual way to ask for one device's properties) costs no pass over the machine.
struct DevInfoSet : KernelObject {
  const GUID* classGuid = nullptr;
  GUID classGuidValue{};
  std::string enumerator;
  DWORD flags = 0;
  bool listed = false;
  std::vector<size_t> devices;       // indexes into the machine's device list: listed, then opened
  std::unordered_set<size_t> members;

  void Add(size_t index) {
    if (members.insert(index).second) devices.push_back(index);
  }
};

std::shared_ptr<DevInfoSet> SetOf(HDEVINFO h) { return LookupAs<DevInfoSet>(static_cast<HANDLE>(h)); }

bool HasInterface(const sim::Json& d, const GUID& cls);

// The devices of the set's class, before those opened by instance id that are not of them.
void List(DevInfoSet& set) {
  if (set.listed) return;
  set.listed = true;
  std::vector<size_t> opened;
  opened.swap(set.devices);
  set.members.clear();
  const bool interfaces = set.flags & DIGCF_DEVICEINTERFACE;
  const bool all = set.flags & DIGCF_ALLCLASSES;
  sim::Machine::Current().Read([&](const sim::Json& m) {
    for (size_t i = 0; i < sim::DeviceTree::Count(m); ++i) {
      const sim::Json& d = m["devices"][i];
      if ((set.flags & DIGCF_PRESENT) && !sim::DeviceTree::IsPresent(m, i)) continue;
      if (!set.enumerator.empty() &&
          !sim::EqualsNoCase(sim::DeviceTree::Enumerator(d["instanceId"].get<std::string>()), set.enumerator))
        continue;
      if (set.classGuid && !all) {
        if (interfaces) {
          if (!HasInterface(d, *set.classGuid)) continue;
        } else {
          auto g = d.contains("classGuid") ? ParseGuid(d["classGuid"].get<std::string>()) : std::nullopt;
          if (!g || !(*g == *set.classGuid)) continue;
        }
      }
      set.Add(i);
    }
  });
  for (size_t i : opened) set.Add(i);
}

bool HasInterface(const sim::Json& d, const GUID& cls) {
  if (!d.contains("interfaces")) return false;
  for (const auto& itf : d["interfaces"]) {
    auto g = ParseGuid(itf["class"].get<std::string>());
    if (g && *g == cls) return true;
  }
  return false;
}

void FillDevInfo(const sim::Json& m, size_t index, PSP_DEVINFO_DATA out) {
  const sim::Json& d = m["devices"][index];
  GUID cls{};
  if (d.contains("classGuid"))
    if (auto g = ParseGuid(d["classGuid"].get<std::string>())) cls = *g;
  out->ClassGuid = cls;
  out->DevInst = static_cast<DWORD>(index + 1);
  out->Reserved = index + 1;
}

// The set member a caller's SP_DEVINFO_DATA names, by its DevInst.
std::optional<size_t> MemberOf(DevInfoSet& set, PSP_DEVINFO_DATA data) {
  if (!data || data->cbSize != sizeof(SP_DEVINFO_DATA) || data->DevInst == 0) return std::nullopt;
  size_t index = data->DevInst - 1;
  if (!set.members.count(index)) List(set);
  if (set.members.count(index)) return index;
  return std::nullopt;
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// A registry property of a node, from the field that holds it.
struct RegistryProperty {
  DWORD code;
  const char* field;
  DWORD type;
};
const RegistryProperty kRegistryProperties[] = {
    {SPDRP_DEVICEDESC, "description", REG_SZ},
    {SPDRP_HARDWAREID, "hardwareIds", REG_MULTI_SZ},
    {SPDRP_COMPATIBLEIDS, "compatibleIds", REG_MULTI_SZ},
    {SPDRP_SERVICE, "service", REG_SZ},
    {SPDRP_CLASS, "className", REG_SZ},
    {SPDRP_CLASSGUID, "classGuid", REG_SZ},
    {SPDRP_DRIVER, "driverKey", REG_SZ},
    {SPDRP_MFG, "manufacturer", REG_SZ},
    {SPDRP_FRIENDLYNAME, "friendlyName", REG_SZ},
    {SPDRP_LOCATION_INFORMATION, "locationInformation", REG_SZ},
    {SPDRP_PHYSICAL_DEVICE_OBJECT_NAME, "pdoName", REG_SZ},
    {SPDRP_CAPABILITIES, "capabilities", REG_DWORD},
    {SPDRP_UI_NUMBER, "uiNumber", REG_DWORD},
    {SPDRP_BUSNUMBER, "busNumber", REG_DWORD},
    {SPDRP_ADDRESS, "address", REG_DWORD},
    {SPDRP_REMOVAL_POLICY, "removalPolicy", REG_DWORD},
    {SPDRP_LOCATION_PATHS, "locationPaths", REG_MULTI_SZ},
};

std::optional<RegistryValue> RegistryPropertyOf(const sim::Json& d, DWORD code) {
  for (const auto& p : kRegistryProperties) {
    if (p.code != code || !d.contains(p.field)) continue;
    const sim::Json& v = d[p.field];
    RegistryValue r;
    r.type = p.type;
    if (p.type == REG_SZ && v.is_string()) {
      r.text = v.get<std::string>();
      return r;
    }
    if (p.type == REG_DWORD && v.is_number_integer()) {
      r.number = v.get<uint32_t>();
      return r;
    }
    if (p.type == REG_MULTI_SZ && v.is_array()) {
      for (const auto& s : v)
        if (s.is_string()) r.texts.push_back(s.get<std::string>());
      return r;
    }
    return std::nullopt;
  }
  if (code == SPDRP_ENUMERATOR_NAME) {
    RegistryValue r;
    r.type = REG_SZ;
    r.text = sim::DeviceTree::Enumerator(d["instanceId"].get<std::string>());
    return r;
  }
  return std::nullopt;
}

// Device properties by key; a node lists them in "devProperties" by these names.
struct DeviceProperty {
  const DEVPROPKEY* key;
  const char* name;
  DEVPROPTYPE type;
};
const DeviceProperty kDeviceProperties[] = {
    {&DEVPKEY_PciDevice_CurrentLinkSpeed, "PciCurrentLinkSpeed", DEVPROP_TYPE_UINT32},
    {&DEVPKEY_PciDevice_CurrentLinkWidth, "PciCurrentLinkWidth", DEVPROP_TYPE_UINT32},
    {&DEVPKEY_PciDevice_MaxLinkSpeed, "PciMaxLinkSpeed", DEVPROP_TYPE_UINT32},
    {&DEVPKEY_PciDevice_MaxLinkWidth, "PciMaxLinkWidth", DEVPROP_TYPE_UINT32},
    {&DEVPKEY_Device_Address, "Address", DEVPROP_TYPE_UINT32},
    {&DEVPKEY_Device_BusNumber, "BusNumber", DEVPROP_TYPE_UINT32},
    {&DEVPKEY_Device_InstanceId, "InstanceId", DEVPROP_TYPE_STRING},
};

bool SameKey(const DEVPROPKEY& a, const DEVPROPKEY& b) { return a.fmtid == b.fmtid && a.pid == b.pid; }

BOOL RegistryProperty(HDEVINFO h, PSP_DEVINFO_DATA data, DWORD property, PDWORD type, PBYTE buffer, DWORD size,
                      PDWORD required, bool wide) {
  auto set = SetOf(h);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  auto member = MemberOf(*set, data);
  if (!member) return Fail(ERROR_INVALID_PARAMETER);
  std::optional<RegistryValue> value = sim::Machine::Current().Read(
      [&](const sim::Json& m) { return RegistryPropertyOf(m["devices"][*member], property); });
  if (!value) return Fail(ERROR_INVALID_DATA);
  std::vector<uint8_t> bytes = RegistryBytes(*value, wide);
  if (type) *type = value->type;
  if (required) *required = static_cast<DWORD>(bytes.size());
  if (!buffer || size < bytes.size()) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(buffer, bytes.data(), bytes.size());
  return TRUE;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

HDEVINFO SetupDiGetClassDevsA(const GUID* classGuid, PCSTR enumerator, HWND, DWORD flags) {
  const bool interfaces = flags & DIGCF_DEVICEINTERFACE;
  const bool all = flags & DIGCF_ALLCLASSES;
  if (!classGuid && !all && !interfaces) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  auto set = std::make_shared<DevInfoSet>();
  if (classGuid) {
    set->classGuidValue = *classGuid;
    set->classGuid = &set->classGuidValue;
  }
  if (enumerator) set->enumerator = enumerator;
  set->flags = flags;
  return InsertHandle(set);
}

BOOL SetupDiDestroyDeviceInfoList(HDEVINFO h) {
  if (!SetOf(h)) return Fail(ERROR_INVALID_HANDLE);
  RemoveHandle(static_cast<HANDLE>(h));
  return TRUE;
}

BOOL SetupDiEnumDeviceInfo(HDEVINFO h, DWORD index, PSP_DEVINFO_DATA data) {
  auto set = SetOf(h);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  if (!data || data->cbSize != sizeof(SP_DEVINFO_DATA)) return Fail(ERROR_INVALID_USER_BUFFER);
  List(*set);
  if (index >= set->devices.size()) return Fail(ERROR_NO_MORE_ITEMS);
  sim::Machine::Current().Read([&](const sim::Json& m) { FillDevInfo(m, set->devices[index], data); });
  return TRUE;
}

BOOL SetupDiOpenDeviceInfoA(HDEVINFO h, PCSTR instanceId, HWND, DWORD, PSP_DEVINFO_DATA data) {
  auto set = SetOf(h);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  if (!instanceId) return Fail(ERROR_INVALID_PARAMETER);
  if (data && data->cbSize != sizeof(SP_DEVINFO_DATA)) return Fail(ERROR_INVALID_USER_BUFFER);
  return sim::Machine::Current().Read([&](const sim::Json& m) -> BOOL {
    auto index = sim::DeviceTree::IndexOfInstanceId(m, instanceId);
    if (!index || !sim::DeviceTree::IsPresent(m, *index)) return Fail(ERROR_NO_SUCH_DEVINST);
    set->Add(*index);
    if (data) FillDevInfo(m, *index, data);
    return TRUE;
  });
}

BOOL SetupDiGetDeviceInstanceIdA(HDEVINFO h, PSP_DEVINFO_DATA data, PSTR buffer, DWORD size, PDWORD required) {
  auto set = SetOf(h);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  auto member = MemberOf(*set, data);
  if (!member) return Fail(ERROR_INVALID_PARAMETER);
  std::string id = sim::Machine::Current().Read(
      [&](const sim::Json& m) { return m["devices"][*member]["instanceId"].get<std::string>(); });
  if (required) *required = static_cast<DWORD>(id.size() + 1);
  if (!buffer || size < id.size() + 1) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(buffer, id.c_str(), id.size() + 1);
  return TRUE;
}

BOOL SetupDiEnumDeviceInterfaces(HDEVINFO h, PSP_DEVINFO_DATA data, const GUID* cls, DWORD index,
                                 PSP_DEVICE_INTERFACE_DATA out) {
  auto set = SetOf(h);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  if (!cls) return Fail(ERROR_INVALID_PARAMETER);
  if (!out || out->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) return Fail(ERROR_INVALID_USER_BUFFER);
  std::vector<size_t> devices;
  if (data) {
    auto member = MemberOf(*set, data);
    if (!member) return Fail(ERROR_INVALID_PARAMETER);
    devices.push_back(*member);
  } else {
    List(*set);
    devices = set->devices;
  }
  return sim::Machine::Current().Read([&](const sim::Json& m) -> BOOL {
    DWORD seen = 0;
    for (size_t dev : devices) {
      const sim::Json& d = m["devices"][dev];
      if (!d.contains("interfaces")) continue;
      for (size_t k = 0; k < d["interfaces"].size(); ++k) {
        auto g = ParseGuid(d["interfaces"][k]["class"].get<std::string>());
        if (!g || !(*g == *cls)) continue;
        if (seen++ != index) continue;
        out->InterfaceClassGuid = *g;
        out->Flags = SPINT_ACTIVE;
        out->Reserved = (ULONG_PTR(dev + 1) << 16) | ULONG_PTR(k + 1);
        return TRUE;
      }
    }
    return Fail(ERROR_NO_MORE_ITEMS);
  });
}

BOOL SetupDiGetDeviceInterfaceDetailA(HDEVINFO h, PSP_DEVICE_INTERFACE_DATA itf, PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail,
                                      DWORD size, PDWORD required, PSP_DEVINFO_DATA devInfo) {
  auto set = SetOf(h);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  if (!itf || itf->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA) || itf->Reserved == 0)
    return Fail(ERROR_INVALID_PARAMETER);
  const size_t dev = (itf->Reserved >> 16) - 1, k = (itf->Reserved & 0xFFFF) - 1;
  return sim::Machine::Current().Read([&](const sim::Json& m) -> BOOL {
    if (dev >= sim::DeviceTree::Count(m) || !m["devices"][dev].contains("interfaces") ||
        k >= m["devices"][dev]["interfaces"].size())
      return Fail(ERROR_INVALID_PARAMETER);
    std::string path = m["devices"][dev]["interfaces"][k]["path"].get<std::string>();
    const DWORD needed = static_cast<DWORD>(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath) + path.size() + 1);
    if (required) *required = needed;
    if (devInfo) {
      if (devInfo->cbSize != sizeof(SP_DEVINFO_DATA)) return Fail(ERROR_INVALID_USER_BUFFER);
      FillDevInfo(m, dev, devInfo);
    }
    if (!detail) return Fail(size == 0 ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_PARAMETER);
    if (detail->cbSize != sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A)) return Fail(ERROR_INVALID_USER_BUFFER);
    if (size < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(detail->DevicePath, path.c_str(), path.size() + 1);
    return TRUE;
  });
}

BOOL SetupDiGetDevicePropertyW(HDEVINFO h, PSP_DEVINFO_DATA data, const DEVPROPKEY* key, DEVPROPTYPE* type,
                               PBYTE buffer, DWORD size, PDWORD required, DWORD flags) {
  auto set = SetOf(h);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  if (!key || !type || flags != 0) return Fail(ERROR_INVALID_PARAMETER);
  auto member = MemberOf(*set, data);
  if (!member) return Fail(ERROR_INVALID_PARAMETER);
  const DeviceProperty* prop = nullptr;
  for (const auto& p : kDeviceProperties)
    if (SameKey(*p.key, *key)) prop = &p;
  if (!prop) return Fail(ERROR_NOT_FOUND);
  std::vector<uint8_t> bytes;
  bool found = sim::Machine::Current().Read([&](const sim::Json& m) {
    const sim::Json& d = m["devices"][*member];
    if (prop->type == DEVPROP_TYPE_STRING && std::strcmp(prop->name, "InstanceId") == 0) {
      std::u16string w = ToUtf16(d["instanceId"].get<std::string>());
      const auto* p = reinterpret_cast<const uint8_t*>(w.c_str());
      bytes.assign(p, p + (w.size() + 1) * 2);
      return true;
    }
    if (!d.contains("devProperties") || !d["devProperties"].contains(prop->name)) return false;
    const sim::Json& v = d["devProperties"][prop->name];
    if (prop->type == DEVPROP_TYPE_UINT32 && v.is_number_integer()) {
      uint32_t n = v.get<uint32_t>();
      bytes.resize(4);
      std::memcpy(bytes.data(), &n, 4);
      return true;
    }
    return false;
  });
  if (!found) return Fail(ERROR_NOT_FOUND);
  *type = prop->type;
  if (required) *required = static_cast<DWORD>(bytes.size());
  if (!buffer || size < bytes.size()) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(buffer, bytes.data(), bytes.size());
  return TRUE;
}

BOOL SetupDiGetDeviceRegistryPropertyA(HDEVINFO h, PSP_DEVINFO_DATA data, DWORD property, PDWORD type, PBYTE buffer,
                                       DWORD size, PDWORD required) {
  return RegistryProperty(h, data, property, type, buffer, size, required, false);
}

BOOL SetupDiGetDeviceRegistryPropertyW(HDEVINFO h, PSP_DEVINFO_DATA data, DWORD property, PDWORD type, PBYTE buffer,
                                       DWORD size, PDWORD required) {
  return RegistryProperty(h, data, property, type, buffer, size, required, true);
}

HKEY SetupDiOpenDevRegKey(HDEVINFO h, PSP_DEVINFO_DATA data, DWORD scope, DWORD, DWORD keyType, REGSAM) {
  auto set = SetOf(h);
  auto invalid = reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE);
  if (!set) {
    SetLastError(ERROR_INVALID_HANDLE);
    return invalid;
  }
  auto member = MemberOf(*set, data);
  if (!member || (keyType != DIREG_DRV && keyType != DIREG_DEV) || (scope != DICS_FLAG_GLOBAL && scope != DICS_FLAG_CONFIGSPECIFIC)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return invalid;
  }
  auto key = std::make_shared<RegistryKey>();
  key->deviceKey = keyType == DIREG_DRV ? "driverRegistry" : "deviceRegistry";
  bool exists = sim::Machine::Current().Read([&](const sim::Json& m) {
    const sim::Json& d = m["devices"][*member];
    key->deviceId = d["id"].get<std::string>();
    return d.contains(key->deviceKey);
  });
  if (!exists) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return invalid;
  }
  return NewKeyHandle(key);
}
