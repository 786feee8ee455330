// The program's own module and the system libraries it looks up by name.
#include <strings.h>

#include <atomic>
#include <cstring>
#include <string>

#include "CrashPath.h"
#include "Machine.h"
#include "ProcessIdentity.h"
#include "Text.h"
#include "dbghelp.h"
#include "windows.h"

namespace {

struct Export {
  const char* name;
  FARPROC address;
};

struct Library {
  const char* name;  // without ".dll"
  const char* path;
  const Export* exports;
  size_t exportCount;
};

const Export kDbgHelp[] = {
    {"MiniDumpWriteDump", reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&MiniDumpWriteDump))},
};

const Library kLibraries[] = {
    {"dbghelp", "C:\\Windows\\System32\\dbghelp.dll", kDbgHelp, sizeof kDbgHelp / sizeof kDbgHelp[0]},
};

// A library's module handle is its row in the table, offset so that it is never null.
HMODULE HandleOf(size_t row) { return reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x10000 + 0x1000 * row)); }

const Library* LibraryOf(HMODULE h) {
  for (size_t i = 0; i < sizeof kLibraries / sizeof kLibraries[0]; ++i)
    if (HandleOf(i) == h) return &kLibraries[i];
  return nullptr;
}

bool SameLibrary(const char* asked, const char* name) {
  const char* base = asked;
  for (const char* p = asked; *p; ++p)
    if (*p == '\\' || *p == '/') base = p + 1;
  size_t n = std::strlen(name);
  if (::strncasecmp(base, name, n) != 0) return false;
  return base[n] == '\0' || ::strcasecmp(base + n, ".dll") == 0;
}

bool Present(const char* name) {
  if (win32impl::InCrashFilter()) return win32impl::CrashLibraryPresent(name);
  try {
    return sim::SystemLibraryPresent(sim::Machine::Current(), name);
  } catch (const sim::MachineError&) {
    return false;
  }
}

// Copies with the truncation rule of GetModuleFileName.
template <class Char>
DWORD CopyOut(const Char* text, size_t length, Char* out, DWORD size) {
  if (!out || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (length >= size) {
    std::memcpy(out, text, (size - 1) * sizeof(Char));
    out[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(out, text, (length + 1) * sizeof(Char));
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(length);
}

// The module handle GetModuleHandleEx gives for the program itself.
const HMODULE kProgramImage = reinterpret_cast<HMODULE>(0x400000);

std::string ModulePath(HMODULE module, bool& found) {
  found = true;
  if (module == kProgramImage) module = nullptr;
  if (module) {
    const Library* lib = LibraryOf(module);
    found = lib != nullptr;
    return lib ? lib->path : "";
  }
  try {
    return sim::ProgramImagePath(sim::Machine::Current());
  } catch (const sim::MachineError&) {
    found = false;
    return {};
  }
}

}  // namespace

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)); }

namespace {
std::atomic<DWORD> g_priorityClass{NORMAL_PRIORITY_CLASS};
}

BOOL SetPriorityClass(HANDLE process, DWORD priorityClass) {
  if (process != GetCurrentProcess()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  switch (priorityClass) {
    case NORMAL_PRIORITY_CLASS:
    case IDLE_PRIORITY_CLASS:
    case HIGH_PRIORITY_CLASS:
    case REALTIME_PRIORITY_CLASS:
    case BELOW_NORMAL_PRIORITY_CLASS:
    case ABOVE_NORMAL_PRIORITY_CLASS:
      g_priorityClass = priorityClass;
      return TRUE;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
  }
}

DWORD GetPriorityClass(HANDLE process) {
  if (process != GetCurrentProcess()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return g_priorityClass.load();
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size) {
  if (!module && win32impl::InCrashFilter()) {
    const char* name = win32impl::CrashModuleFileName();
    return CopyOut(name, std::strlen(name), out, size);
  }
  bool found;
  std::string path = ModulePath(module, found);
  if (!found) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return CopyOut(path.c_str(), path.size(), out, size);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR out, DWORD size) {
  bool found;
  std::string path = ModulePath(module, found);
  if (!found) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  std::u16string wide = win32impl::ToUtf16(path);
  return CopyOut(wide.c_str(), wide.size(), out, size);
}

HMODULE LoadLibraryA(LPCSTR name) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  for (size_t i = 0; i < sizeof kLibraries / sizeof kLibraries[0]; ++i)
    if (SameLibrary(name, kLibraries[i].name) && Present(kLibraries[i].name)) return HandleOf(i);
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

HMODULE LoadLibraryW(LPCWSTR name) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return LoadLibraryA(win32impl::ToUtf8(name).c_str());
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  const Library* lib = LibraryOf(module);
  if (!lib) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  for (size_t i = 0; name && i < lib->exportCount; ++i)
    if (std::strcmp(lib->exports[i].name, name) == 0) return lib->exports[i].address;
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
  // The program's own image (GetModuleHandleEx) and the system libraries stay loaded.
  if (!module) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
