// Locale, code pages, memory and the firmware-environment query, from the machine's "host"
// section (sim/machine/HostData.h).
#include <sys/sysinfo.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "ApiFaults.h"
#include "FileAllocation.h"
#include "HostData.h"
#include "Machine.h"
#include "Text.h"
#include "windows.h"

namespace {

template <class T>
T Fail(DWORD error, T result) {
  SetLastError(error);
  return result;
}

std::optional<DWORD> Fault(const char* function) { return sim::TakeApiFault(sim::Machine::Current(), function); }

bool SameLocaleName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

std::optional<sim::HostLocale> ResolveLocale(LPCWSTR name) {
  sim::Machine& machine = sim::Machine::Current();
  if (!name) return sim::HostUserLocale(machine);
  const std::string wanted = win32impl::ToUtf8(name);
  if (wanted == "!x-sys-default-locale") return sim::HostSystemLocale(machine);
  if (wanted.empty()) return sim::HostLocale{"", "Invariant Language (Invariant Country)", 1252, 437};
  for (const sim::HostLocale& l : {sim::HostUserLocale(machine), sim::HostSystemLocale(machine)})
    if (SameLocaleName(l.name, wanted)) return l;
  return std::nullopt;
}

}  // namespace

int GetLocaleInfoEx(LPCWSTR localeName, LCTYPE type, LPWSTR data, int room) {
  if (room < 0 || (room > 0 && !data)) return Fail(ERROR_INVALID_PARAMETER, 0);
  if (auto fault = Fault("GetLocaleInfoEx")) return Fail(*fault, 0);
  std::optional<sim::HostLocale> locale = ResolveLocale(localeName);
  if (!locale) return Fail(ERROR_INVALID_PARAMETER, 0);
  std::string value;
  switch (type) {
    case LOCALE_SNAME:
      value = locale->name;
      break;
    case LOCALE_SENGLISHDISPLAYNAME:
      value = locale->displayName;
      break;
    case LOCALE_IDEFAULTANSICODEPAGE:
      value = std::to_string(locale->ansiCodePage);
      break;
    case LOCALE_IDEFAULTCODEPAGE:
      value = std::to_string(locale->oemCodePage);
      break;
    default:
      return Fail(ERROR_INVALID_FLAGS, 0);
  }
  const std::u16string wide = win32impl::ToUtf16(value);
  const int needed = static_cast<int>(wide.size()) + 1;
  if (room == 0) return needed;
  if (room < needed) return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
  wide.copy(data, wide.size());
  data[wide.size()] = 0;
  return needed;
}

UINT GetACP() { return sim::HostSystemLocale(sim::Machine::Current()).ansiCodePage; }
UINT GetOEMCP() { return sim::HostSystemLocale(sim::Machine::Current()).oemCodePage; }

BOOL GetPhysicallyInstalledSystemMemory(PULONGLONG kibibytes) {
  if (!kibibytes) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  if (auto fault = Fault("GetPhysicallyInstalledSystemMemory")) return Fail(*fault, FALSE);
  std::optional<uint64_t> installed = sim::HostInstalledMemoryKiB(sim::Machine::Current());
  if (!installed) return Fail(ERROR_INVALID_DATA, FALSE);
  *kibibytes = *installed;
  return TRUE;
}

BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX status) {
  if (!status || status->dwLength != sizeof(MEMORYSTATUSEX)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  if (auto fault = Fault("GlobalMemoryStatusEx")) return Fail(*fault, FALSE);
  struct sysinfo info {};
  ::sysinfo(&info);
  const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
  const uint64_t own = uint64_t(info.totalram) * unit;
  const uint64_t total = sim::HostTotalPhysicalMemory(sim::Machine::Current()).value_or(own);
  const uint64_t free = std::min<uint64_t>(uint64_t(info.freeram) * unit, total);
  status->ullTotalPhys = total;
  status->ullAvailPhys = free;
  status->dwMemoryLoad = total ? static_cast<DWORD>(100 - free * 100 / total) : 0;
  status->ullTotalPageFile = total + uint64_t(info.totalswap) * unit;
  status->ullAvailPageFile = free + uint64_t(info.freeswap) * unit;
  status->ullTotalVirtual = 0x7FFFFFFE0000ull;
  status->ullAvailVirtual = status->ullTotalVirtual;
  status->ullAvailExtendedVirtual = 0;
  return TRUE;
}

DWORD GetFirmwareEnvironmentVariableA(LPCSTR name, LPCSTR guid, PVOID, DWORD) {
  if (!name || !guid) return Fail(ERROR_INVALID_PARAMETER, DWORD{0});
  if (!sim::HostFirmwareIsUefi(sim::Machine::Current())) return Fail(ERROR_INVALID_FUNCTION, DWORD{0});
  if (!win32impl::IsPrivilegeEnabled("SeSystemEnvironmentPrivilege")) return Fail(ERROR_PRIVILEGE_NOT_HELD, DWORD{0});
  return Fail(ERROR_ENVVAR_NOT_FOUND, DWORD{0});
}
