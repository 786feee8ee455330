// Per-thread last error and the system message table.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LayerErrors.h"
#include "Text.h"
#include "windows.h"

namespace {

thread_local DWORD t_lastError = 0;

struct Message {
  DWORD code;
  const char* text;
};

// The system's texts for the errors this program meets, as Windows words them (with the
// trailing line break Windows adds).
const Message kMessages[] = {
    {0, "The operation completed successfully.\r\n"},
    {1, "Incorrect function.\r\n"},
    {2, "The system cannot find the file specified.\r\n"},
    {3, "The system cannot find the path specified.\r\n"},
    {5, "Access is denied.\r\n"},
    {6, "The handle is invalid.\r\n"},
    {8, "Not enough memory resources are available to process this command.\r\n"},
    {13, "The data is invalid.\r\n"},
    {19, "The media is write protected.\r\n"},
    {21, "The device is not ready.\r\n"},
    {23, "Data error (cyclic redundancy check).\r\n"},
    {31, "A device attached to the system is not functioning.\r\n"},
    {32, "The process cannot access the file because it is being used by another process.\r\n"},
    {34, "The wrong diskette is in the drive.\r\nInsert %2 (Volume Serial Number: %3) into drive %1.\r\n"},
    {50, "The request is not supported.\r\n"},
    {55, "The specified network resource or device is no longer available.\r\n"},
    {87, "The parameter is incorrect.\r\n"},
    {112, "There is not enough space on the disk.\r\n"},
    {121, "The semaphore timeout period has expired.\r\n"},
    {122, "The data area passed to a system call is too small.\r\n"},
    {170, "The requested resource is in use.\r\n"},
    {183, "Cannot create a file when that file already exists.\r\n"},
    {234, "More data is available.\r\n"},
    {258, "The wait operation timed out.\r\n"},
    {259, "No more data is available.\r\n"},
    {288, "Attempt to release mutex not owned by caller.\r\n"},
    {995, "The I/O operation has been aborted because of either a thread exit or an application request.\r\n"},
    {997, "Overlapped I/O operation is in progress.\r\n"},
    {1117, "The request could not be performed because of an I/O device error.\r\n"},
    {1167, "The device is not connected.\r\n"},
    {1168, "Element not found.\r\n"},
    {1314, "A required privilege is not held by the client.\r\n"},
    {1460, "This operation returned because the timeout period expired.\r\n"},
    {1784, "The supplied user buffer is not valid for the requested operation.\r\n"},
    {2404, "The device is in use by an active process and cannot be disconnected.\r\n"},
    // The layer's own.
    {win32impl::kErrorMachineUnavailable, "The simulated machine could not be opened.\r\n"},
};

const char* Lookup(DWORD code) {
  for (const Message& m : kMessages)
    if (m.code == code) return m.text;
  return nullptr;
}

// The text to hand out, or nullptr with the last error set.
const char* Resolve(DWORD flags, DWORD id, const void* arguments) {
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & (FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const char* text = Lookup(id);
  if (!text) {
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return nullptr;
  }
  // Inserts are not expanded here; Windows would read arguments that the caller may not
  // have, so a text with inserts needs FORMAT_MESSAGE_IGNORE_INSERTS.
  if (!(flags & FORMAT_MESSAGE_IGNORE_INSERTS) && std::strchr(text, '%')) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  (void)arguments;
  return text;
}

template <class Char>
DWORD Deliver(DWORD flags, const std::basic_string<Char>& text, Char* buffer, DWORD size) {
  const size_t bytes = (text.size() + 1) * sizeof(Char);
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    auto* out = static_cast<Char*>(LocalAlloc(LPTR, bytes));
    if (!out) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return 0;
    }
    std::memcpy(out, text.c_str(), bytes);
    *reinterpret_cast<Char**>(buffer) = out;
    return static_cast<DWORD>(text.size());
  }
  if (!buffer || size < text.size() + 1) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text.c_str(), bytes);
  return static_cast<DWORD>(text.size());
}

}  // namespace

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD id, DWORD, LPSTR buffer, DWORD size, void* arguments) {
  const char* text = Resolve(flags, id, arguments);
  if (!text) return 0;
  return Deliver<char>(flags, std::string(text), buffer, size);
}

DWORD FormatMessageW(DWORD flags, LPCVOID, DWORD id, DWORD, LPWSTR buffer, DWORD size, void* arguments) {
  const char* text = Resolve(flags, id, arguments);
  if (!text) return 0;
  return Deliver<char16_t>(flags, win32impl::ToUtf16(text), buffer, size);
}

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
  void* p = (flags & LMEM_ZEROINIT) ? std::calloc(1, bytes ? bytes : 1) : std::malloc(bytes ? bytes : 1);
  if (!p) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return p;
}

HLOCAL LocalFree(HLOCAL mem) {
  std::free(mem);
  return nullptr;
}

namespace {
std::atomic<UINT> g_processErrorMode{0};
thread_local DWORD t_threadErrorMode = 0;
}  // namespace

UINT SetErrorMode(UINT mode) { return g_processErrorMode.exchange(mode); }
UINT GetErrorMode() { return g_processErrorMode.load(); }

BOOL SetThreadErrorMode(DWORD newMode, LPDWORD oldMode) {
  if (newMode & ~DWORD{SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX}) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (oldMode) *oldMode = t_threadErrorMode;
  t_threadErrorMode = newMode;
  return TRUE;
}

DWORD GetThreadErrorMode() { return t_threadErrorMode; }
