/*
 * Wraps SetupAPI device sets: the guard owns the set handle, its list holds one entry per device
 * read, and each entry holds the interfaces read for it. Entries and interfaces keep a pointer to
 * the guard and call Windows through its handle, so they must not outlive it. Devices and
 * interfaces are read up front by the enumerate and open calls, while paths and properties are
 * fetched when asked for.
 */
#include "discovery/DeviceInfoSetGuard.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <vector>

#include "system/LocalAllocGuard.h"
#include "system/OSException.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

std::string ToLower(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Registry texts arrive in UTF-16; the library works in UTF-8.
std::string Utf16ToUtf8(const char16_t* w, size_t n) {
  // Stops at the first NUL or at n, so the spare zero units callers add to their buffers do not
  // end up in the text.
  size_t length = 0;
  while (length < n && w[length]) ++length;
  if (length == 0) return {};
  // With an explicit length the size excludes a terminator, so the string gets exactly the
  // converted bytes: one unit for "é" gives 2.
  const int size = WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(length), out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace

// ---- DeviceInterfaceEntry

const char* DeviceInterfaceEntry::GetPath() {
  // The pointer returned belongs to this entry and lives as long as it does.
  if (!path_.empty()) return path_.c_str();
  DWORD required = 0;
  SetupDiGetDeviceInterfaceDetailA(set_->Handle(), &data_, nullptr, 0, &required, nullptr);
  // The size query leaves required at 0 if it fails outright. Raising it keeps the cbSize write
  // below inside the buffer, and the second call then reports the failure.
  if (required < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A)) required = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
  std::vector<uint8_t> buffer(required);
  auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(buffer.data());
  // Windows expects the size of the fixed structure here, not that of the buffer.
  detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
  if (!SetupDiGetDeviceInterfaceDetailA(set_->Handle(), &data_, detail, required, nullptr, nullptr))
    throw OSException("SetupDiGetDeviceInterfaceDetail() failed");
  const size_t room = required - offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);
  path_ = ToLower(std::string(detail->DevicePath, strnlen(detail->DevicePath, room)));
  return path_.c_str();
}

// ---- DeviceInfoEntry

HDEVINFO DeviceInfoEntry::Set() const { return set_->Handle(); }

// Appends to the interfaces already held, so a second call for the same class lists them twice.
// Any failure of the enumeration ends the loop, and a device without such an interface gives 0.
int DeviceInfoEntry::EnumerateInterfaces(const GUID* interfaceClass) {
  int count = 0;
  for (DWORD i = 0;; ++i) {
    SP_DEVICE_INTERFACE_DATA itf{};
    itf.cbSize = sizeof itf;
    if (!SetupDiEnumDeviceInterfaces(Set(), &data_, interfaceClass, i, &itf)) break;
    interfaces_.emplace_back(set_, itf);
    ++count;
  }
  return count;
}

int DeviceInfoEntry::GetInterfacePath(const GUID* interfaceClass, std::string& path) {
  // Drops what was read earlier, possibly for another class, so that front() is an interface of
  // the requested class. References to the old entries become invalid.
  interfaces_.clear();
  if (EnumerateInterfaces(interfaceClass) == 0) return STATUS_PATH_QUERY_FAILED;
  path = interfaces_.front().GetPath();
  return STATUS_SUCCESS;
}

int DeviceInfoEntry::GetDevicePropertyU32(const DEVPROPKEY* key, uint32_t& value) {
  DEVPROPTYPE type = 0;
  uint32_t v = 0;
  // The type is checked as well as the call, and the caller's value changes only on success.
  if (!SetupDiGetDevicePropertyW(Set(), &data_, key, &type, reinterpret_cast<PBYTE>(&v), sizeof v, nullptr, 0) ||
      type != DEVPROP_TYPE_UINT32)
    return STATUS_UNSPECIFIED;
  value = v;
  return STATUS_SUCCESS;
}

int DeviceInfoEntry::GetRegistryPropertyU32(uint32_t property, uint32_t& value) {
  DWORD type = 0;
  uint32_t v = 0;
  if (!SetupDiGetDeviceRegistryPropertyA(Set(), &data_, property, &type, reinterpret_cast<PBYTE>(&v), sizeof v,
                                         nullptr) ||
      type != REG_DWORD)
    return STATUS_UNSPECIFIED;
  value = v;
  return STATUS_SUCCESS;
}

int DeviceInfoEntry::GetRegistryPropertyBytes(uint32_t property, std::vector<uint8_t>& bytes, uint32_t& type) {
  DWORD required = 0, t = 0;
  SetupDiGetDeviceRegistryPropertyA(Set(), &data_, property, &t, nullptr, 0, &required);
  // The size query is expected to fail; only the size it reports matters, and 0 means there is
  // nothing to read.
  if (required == 0) return STATUS_UNSPECIFIED;
  bytes.resize(required);
  if (!SetupDiGetDeviceRegistryPropertyA(Set(), &data_, property, &t, bytes.data(), required, &required))
    return STATUS_UNSPECIFIED;
  // Trims to the size the second call reports. On a failed read, bytes is already resized but type
  // is left alone.
  bytes.resize(required);
  type = t;
  return STATUS_SUCCESS;
}

int DeviceInfoEntry::GetRegistryPropertyString(uint32_t property, std::string& value) {
  DWORD required = 0, type = 0;
  // The size query must fail for want of room and name a non-empty REG_SZ; anything else
  // is not read at all.
  if (SetupDiGetDeviceRegistryPropertyW(Set(), &data_, property, &type, nullptr, 0, &required) ||
      GetLastError() != ERROR_INSUFFICIENT_BUFFER || type != REG_SZ || required == 0)
    return STATUS_UNSPECIFIED;
  // The size is in bytes, the buffer in 16-bit units plus a spare zero: "USB" with its terminator
  // takes 8 bytes, giving 5 units. The spare ends the text even if the registry value lacks a
  // terminator.
  std::vector<char16_t> wide(required / 2 + 1, 0);
  if (!SetupDiGetDeviceRegistryPropertyW(Set(), &data_, property, &type, reinterpret_cast<PBYTE>(wide.data()),
                                         required, &required))
    return STATUS_UNSPECIFIED;
  value = Utf16ToUtf8(wide.data(), wide.size());
  return STATUS_SUCCESS;
}

int DeviceInfoEntry::GetServiceName(std::string& name) { return GetRegistryPropertyString(SPDRP_SERVICE, name); }

int DeviceInfoEntry::GetDriverVersion(std::string& version) {
  HKEY key = SetupDiOpenDevRegKey(Set(), &data_, DICS_FLAG_GLOBAL, 0, DIREG_DRV, KEY_READ);
  // This call signals failure with INVALID_HANDLE_VALUE, not with a null key.
  if (key == reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE)) return STATUS_UNSPECIFIED;
  DWORD type = 0, size = 0;
  int status = STATUS_UNSPECIFIED;
  // Two bytes are a lone terminator, so a value must be longer than that to hold text.
  if (RegQueryValueExW(key, u"DriverVersion", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ &&
      size > 2) {
    std::vector<char16_t> wide(size / 2 + 1, 0);
    if (RegQueryValueExW(key, u"DriverVersion", nullptr, &type, reinterpret_cast<LPBYTE>(wide.data()), &size) ==
        ERROR_SUCCESS) {
      version = Utf16ToUtf8(wide.data(), wide.size());
      status = version.empty() ? STATUS_UNSPECIFIED : STATUS_SUCCESS;
    }
  }
  // Failed and successful reads both come through here, so the key is closed either way.
  RegCloseKey(key);
  return status;
}

// ---- DeviceInfoSetGuard

DeviceInfoSetGuard::DeviceInfoSetGuard(const GUID* classGuid, uint32_t flags, const char* enumerator)
    : set_(SetupDiGetClassDevsA(classGuid, enumerator, nullptr, flags)) {
  // Throwing here means the destructor does not run, so the invalid handle is not passed to
  // SetupDiDestroyDeviceInfoList.
  if (set_ == INVALID_HANDLE_VALUE) throw OSException("Invalid device info set");
}

DeviceInfoSetGuard::~DeviceInfoSetGuard() {
  // The entries read through the handle, so they go before it does.
  entries_.clear();
  SetupDiDestroyDeviceInfoList(set_);
}

// Appends to the list; calling it again adds the same devices a second time.
int DeviceInfoSetGuard::EnumerateDevices(bool withInterfaces, const GUID* interfaceClass) {
  int count = 0;
  for (DWORD i = 0;; ++i) {
    SP_DEVINFO_DATA data{};
    data.cbSize = sizeof data;
    if (!SetupDiEnumDeviceInfo(set_, i, &data)) break;  // ERROR_NO_MORE_ITEMS ends the set
    entries_.emplace_back(this, data);
    // The interfaces are read into the entry already in the list, so nothing has to be copied.
    if (withInterfaces) entries_.back().EnumerateInterfaces(interfaceClass);
    ++count;
  }
  return count;
}

DeviceInfoSetGuard::Entries::iterator DeviceInfoSetGuard::OpenByInstanceId(const char* instanceId, bool withInterfaces,
                                                                           const GUID* interfaceClass) {
  SP_DEVINFO_DATA data{};
  data.cbSize = sizeof data;
  // Opening also appends an entry each time, even for a device already listed. Iterators handed
  // out earlier stay valid, as the list does not move its elements.
  if (!SetupDiOpenDeviceInfoA(set_, instanceId, nullptr, 0, &data)) return entries_.end();
  entries_.emplace_back(this, data);
  if (withInterfaces) entries_.back().EnumerateInterfaces(interfaceClass);
  return std::prev(entries_.end());
}

DeviceInfoSetGuard::Entries::iterator DeviceInfoSetGuard::OpenByDevInst(DEVINST devInst, bool withInterfaces,
                                                                        const GUID* interfaceClass) {
  ULONG length = 0;
  if (CM_Get_Device_ID_Size(&length, devInst, 0) != CR_SUCCESS) return entries_.end();
  // The reported length leaves out the terminator, hence the extra character.
  std::vector<char> id(length + 1, 0);
  if (CM_Get_Device_IDA(devInst, id.data(), length + 1, 0) != CR_SUCCESS) return entries_.end();
  return OpenByInstanceId(id.data(), withInterfaces, interfaceClass);
}

// Searches only the entries already read and does not ask Windows, so enumerate or open first.
// End() means not found.
DeviceInfoSetGuard::Entries::iterator DeviceInfoSetGuard::FindByDevInst(DEVINST devInst) {
  return std::find_if(entries_.begin(), entries_.end(), [&](const DeviceInfoEntry& e) { return e.DevInst() == devInst; });
}

}  // namespace qel::zazorucore
