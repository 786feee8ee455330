// The process token, its privileges and group membership, the recorded shutdown request
// and the Windows version, from the machine's "process" and "os" sections:
//   "process": {"administrator": bool, "privileges": [names the token holds]}
//   "os": {"major", "minor", "build", "servicePack", "systemDirectory"}
// A token holds its privileges disabled until AdjustTokenPrivileges enables them; the
// enabled set belongs to this process (per machine). ExitWindowsEx is recorded in
// "os" / "exitWindowsEx" and never acted on.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "ApiFaults.h"
#include "DeviceTree.h"
#include "HandleTable.h"
#include "Machine.h"
#include "Text.h"
#include "windows.h"

namespace win32impl {
namespace {

struct TokenObject : KernelObject {
  DWORD access = 0;
};

struct Privilege {
  const char* name;
  DWORD luid;
};
// The well-known privilege LUIDs of Windows.
const Privilege kPrivileges[] = {
    {"SeCreateTokenPrivilege", 2},        {"SeAssignPrimaryTokenPrivilege", 3}, {"SeLockMemoryPrivilege", 4},
    {"SeIncreaseQuotaPrivilege", 5},      {"SeMachineAccountPrivilege", 6},     {"SeTcbPrivilege", 7},
    {"SeSecurityPrivilege", 8},           {"SeTakeOwnershipPrivilege", 9},      {"SeLoadDriverPrivilege", 10},
    {"SeSystemProfilePrivilege", 11},     {"SeSystemtimePrivilege", 12},        {"SeProfileSingleProcessPrivilege", 13},
    {"SeIncreaseBasePriorityPrivilege", 14}, {"SeCreatePagefilePrivilege", 15}, {"SeCreatePermanentPrivilege", 16},
    {"SeBackupPrivilege", 17},            {"SeRestorePrivilege", 18},           {"SeShutdownPrivilege", 19},
    {"SeDebugPrivilege", 20},             {"SeAuditPrivilege", 21},             {"SeSystemEnvironmentPrivilege", 22},
    {"SeChangeNotifyPrivilege", 23},      {"SeRemoteShutdownPrivilege", 24},    {"SeUndockPrivilege", 25},
    {"SeSyncAgentPrivilege", 26},         {"SeEnableDelegationPrivilege", 27},  {"SeManageVolumePrivilege", 28},
    {"SeImpersonatePrivilege", 29},       {"SeCreateGlobalPrivilege", 30},      {"SeTrustedCredManAccessPrivilege", 31},
    {"SeRelabelPrivilege", 32},           {"SeIncreaseWorkingSetPrivilege", 33}, {"SeTimeZonePrivilege", 34},
    {"SeCreateSymbolicLinkPrivilege", 35},
};

// What an administrator's elevated token holds, and what a standard user's does.
const char* const kAdminPrivileges[] = {"SeIncreaseQuotaPrivilege", "SeSecurityPrivilege", "SeTakeOwnershipPrivilege",
                                        "SeLoadDriverPrivilege", "SeSystemProfilePrivilege", "SeSystemtimePrivilege",
                                        "SeBackupPrivilege", "SeRestorePrivilege", "SeShutdownPrivilege",
                                        "SeDebugPrivilege", "SeSystemEnvironmentPrivilege", "SeChangeNotifyPrivilege",
                                        "SeUndockPrivilege", "SeManageVolumePrivilege", "SeImpersonatePrivilege",
                                        "SeCreateGlobalPrivilege", "SeIncreaseWorkingSetPrivilege", "SeTimeZonePrivilege",
                                        "SeCreateSymbolicLinkPrivilege"};
const char* const kUserPrivileges[] = {"SeShutdownPrivilege", "SeChangeNotifyPrivilege", "SeUndockPrivilege",
                                       "SeIncreaseWorkingSetPrivilege", "SeTimeZonePrivilege"};

const Privilege* ByName(const std::string& name) {
  for (const auto& p : kPrivileges)
    if (sim::EqualsNoCase(p.name, name)) return &p;
  return nullptr;
}

const Privilege* ByLuid(const LUID& luid) {
  if (luid.HighPart != 0) return nullptr;
  for (const auto& p : kPrivileges)
    if (p.luid == luid.LowPart) return &p;
  return nullptr;
}

bool IsAdministrator(const sim::Json& m) {
  return m.contains("process") ? m["process"].value("administrator", true) : true;
}

std::set<std::string> HeldPrivileges() {
  return sim::Machine::Current().Read([](const sim::Json& m) {
    std::set<std::string> held;
    if (m.contains("process") && m["process"].contains("privileges") && m["process"]["privileges"].is_array()) {
      for (const auto& p : m["process"]["privileges"])
        if (p.is_string()) held.insert(p.get<std::string>());
      return held;
    }
    if (IsAdministrator(m))
      held.insert(std::begin(kAdminPrivileges), std::end(kAdminPrivileges));
    else
      held.insert(std::begin(kUserPrivileges), std::end(kUserPrivileges));
    return held;
  });
}

// The privileges this process has enabled, per machine folder.
std::mutex g_tokenMutex;
std::map<std::string, std::set<std::string>>& EnabledSets() {
  static std::map<std::string, std::set<std::string>> sets;
  return sets;
}
std::set<std::string>& Enabled() {
  const std::string key = sim::Machine::Current().Folder().string();
  auto& sets = EnabledSets();
  auto it = sets.find(key);
  if (it == sets.end()) it = sets.emplace(key, std::set<std::string>{"SeChangeNotifyPrivilege"}).first;
  return it->second;
}

bool IsEnabled(const std::string& name) {
  std::lock_guard<std::mutex> g(g_tokenMutex);
  return Enabled().count(name) > 0;
}

template <class T>
T Fail(DWORD error, T value) {
  SetLastError(error);
  return value;
}

struct SidData {
  BYTE revision;
  BYTE count;
  SID_IDENTIFIER_AUTHORITY authority;
  DWORD sub[8];
};

bool SidIs(const SidData& s, uint8_t authority, std::initializer_list<DWORD> subs) {
  if (s.count != subs.size()) return false;
  for (int i = 0; i < 5; ++i)
    if (s.authority.Value[i] != 0) return false;
  if (s.authority.Value[5] != authority) return false;
  size_t i = 0;
  for (DWORD d : subs)
    if (s.sub[i++] != d) return false;
  return true;
}

BOOL LookupPrivilege(const std::string& system, const std::string& name, PLUID luid, const char* function) {
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), function)) return Fail(*fault, FALSE);
  if (!luid) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  if (!system.empty()) return Fail(ERROR_INVALID_PARAMETER, FALSE);  // remote machines are not modelled
  const Privilege* p = ByName(name);
  if (!p) return Fail(ERROR_NO_SUCH_PRIVILEGE, FALSE);
  luid->LowPart = p->luid;
  luid->HighPart = 0;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;


BOOL OpenProcessToken(HANDLE process, DWORD access, PHANDLE token) {
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), "OpenProcessToken")) return Fail(*fault, FALSE);
  if (process != GetCurrentProcess()) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!token) return Fail(ERROR_NOACCESS, FALSE);
  auto t = std::make_shared<TokenObject>();
  t->access = access;
  *token = InsertHandle(t);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL LookupPrivilegeValueA(LPCSTR system, LPCSTR name, PLUID luid) {
  return LookupPrivilege(system ? system : "", name ? name : "", luid, "LookupPrivilegeValueA");
}

BOOL LookupPrivilegeValueW(LPCWSTR system, LPCWSTR name, PLUID luid) {
  return LookupPrivilege(system ? ToUtf8(system) : "", name ? ToUtf8(name) : "", luid, "LookupPrivilegeValueW");
}

BOOL AdjustTokenPrivileges(HANDLE token, BOOL disableAll, PTOKEN_PRIVILEGES state, DWORD bufferLength,
                           PTOKEN_PRIVILEGES previous, PDWORD returnLength) {
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), "AdjustTokenPrivileges")) return Fail(*fault, FALSE);
  auto t = LookupAs<TokenObject>(token);
  if (!t) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!(t->access & TOKEN_ADJUST_PRIVILEGES) || (previous && !(t->access & TOKEN_QUERY)))
    return Fail(ERROR_ACCESS_DENIED, FALSE);
  if (!disableAll && !state) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const std::set<std::string> held = HeldPrivileges();
  std::lock_guard<std::mutex> g(g_tokenMutex);
  std::set<std::string>& enabled = Enabled();
  // The new states, and the old state of what changes.
  std::vector<std::pair<std::string, bool>> changes;
  bool allAssigned = true;
  if (disableAll) {
    for (const auto& name : enabled) changes.emplace_back(name, false);
  } else {
    for (DWORD i = 0; i < state->PrivilegeCount; ++i) {
      const Privilege* p = ByLuid(state->Privileges[i].Luid);
      if (!p || !held.count(p->name)) {
        allAssigned = false;
        continue;
      }
      const bool on = (state->Privileges[i].Attributes & SE_PRIVILEGE_ENABLED) != 0;
      if (on != (enabled.count(p->name) > 0)) changes.emplace_back(p->name, on);
    }
  }
  const DWORD needed = static_cast<DWORD>(offsetof(TOKEN_PRIVILEGES, Privileges) +
                                          std::max<size_t>(changes.size(), 1) * sizeof(LUID_AND_ATTRIBUTES));
  if (previous) {
    if (returnLength) *returnLength = needed;
    if (bufferLength < needed) return Fail(ERROR_INSUFFICIENT_BUFFER, FALSE);
    previous->PrivilegeCount = static_cast<DWORD>(changes.size());
    for (size_t i = 0; i < changes.size(); ++i) {
      previous->Privileges[i].Luid = LUID{ByName(changes[i].first)->luid, 0};
      previous->Privileges[i].Attributes = changes[i].second ? 0 : SE_PRIVILEGE_ENABLED;
    }
  }
  for (const auto& [name, on] : changes) {
    if (on)
      enabled.insert(name);
    else
      enabled.erase(name);
  }
  // Windows reports success even when the token lacks some privileges; the last error says so.
  SetLastError(allAssigned ? ERROR_SUCCESS : ERROR_NOT_ALL_ASSIGNED);
  return TRUE;
}

BOOL AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY authority, BYTE count, DWORD s0, DWORD s1, DWORD s2, DWORD s3,
                              DWORD s4, DWORD s5, DWORD s6, DWORD s7, PSID* sid) {
  if (!authority || !sid || count == 0 || count > 8) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  auto* s = static_cast<SidData*>(std::calloc(1, sizeof(SidData)));
  if (!s) return Fail(ERROR_NOT_ENOUGH_MEMORY, FALSE);
  s->revision = 1;
  s->count = count;
  s->authority = *authority;
  const DWORD subs[8] = {s0, s1, s2, s3, s4, s5, s6, s7};
  for (int i = 0; i < count; ++i) s->sub[i] = subs[i];
  *sid = s;
  return TRUE;
}

PVOID FreeSid(PSID sid) {
  std::free(sid);
  return nullptr;
}

BOOL CheckTokenMembership(HANDLE token, PSID sid, PBOOL isMember) {
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), "CheckTokenMembership")) return Fail(*fault, FALSE);
  if (token && !LookupAs<TokenObject>(token)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!sid || !isMember) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const auto& s = *static_cast<const SidData*>(sid);
  const bool admin = sim::Machine::Current().Read([](const sim::Json& m) { return IsAdministrator(m); });
  *isMember = SidIs(s, 1, {SECURITY_WORLD_RID}) ||
              SidIs(s, 5, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS}) ||
              (admin && SidIs(s, 5, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS}));
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL ExitWindowsEx(UINT flags, DWORD reason) {
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), "ExitWindowsEx")) return Fail(*fault, FALSE);
  if ((flags & (EWX_SHUTDOWN | EWX_REBOOT | EWX_POWEROFF)) && !IsEnabled("SeShutdownPrivilege"))
    return Fail(ERROR_PRIVILEGE_NOT_HELD, FALSE);
  sim::Machine::Current().Modify([&](sim::Json& m) {
    m["os"]["exitWindowsEx"].push_back(sim::Json{{"flags", flags}, {"reason", reason}});
  });
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

namespace {

template <class Info>
BOOL Version(Info* info, const char* function, void (*setServicePack)(Info*, const std::string&)) {
  if (!info) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  if (info->dwOSVersionInfoSize != sizeof(Info) &&
      !(std::is_same_v<Info, OSVERSIONINFOA> && info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXA)))
    return Fail(ERROR_INSUFFICIENT_BUFFER, FALSE);
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), function)) return Fail(*fault, FALSE);
  sim::Machine::Current().Read([&](const sim::Json& m) {
    const sim::Json os = m.contains("os") ? m["os"] : sim::Json::object();
    info->dwMajorVersion = os.value("major", DWORD{10});
    info->dwMinorVersion = os.value("minor", DWORD{0});
    info->dwBuildNumber = os.value("build", DWORD{19045});
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    setServicePack(info, os.value("servicePack", std::string()));
  });
  return TRUE;
}

void NarrowServicePack(OSVERSIONINFOA* info, const std::string& text) {
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  std::strncpy(info->szCSDVersion, text.c_str(), sizeof info->szCSDVersion - 1);
}

void WideServicePack(OSVERSIONINFOW* info, const std::string& text) {
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  std::u16string w = ToUtf16(text);
  for (size_t i = 0; i < w.size() && i < 127; ++i) info->szCSDVersion[i] = w[i];
}

}  // namespace

BOOL GetVersionExA(LPOSVERSIONINFOA info) { return Version(info, "GetVersionExA", &NarrowServicePack); }
BOOL GetVersionExW(LPOSVERSIONINFOW info) { return Version(info, "GetVersionExW", &WideServicePack); }

// ==== the privilege test the file functions make
namespace win32impl {
bool IsPrivilegeEnabled(const std::string& name) { return IsEnabled(name); }
}  // namespace win32impl
