#include "CrashHandler.h"

#include <cstring>

#include "app/CrashSafeSinks.h"

#include "dbghelp.h"
#include "winuser.h"

namespace qel::trestan {

namespace {

typedef BOOL(WINAPI* MiniDumpWriteDumpFunction)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE, PMINIDUMP_EXCEPTION_INFORMATION,
                                                PMINIDUMP_USER_STREAM_INFORMATION, PMINIDUMP_CALLBACK_INFORMATION);

// Enough for the longest path Windows allows.
constexpr size_t kPathCapacity = 32768;
constexpr size_t kSuffixLength = 19;  // MMDDYYYY_HHMMSS.dmp
constexpr size_t kTextCapacity = kPathCapacity + 1024;

// What a crash report needs and no more: the faulting thread with its stack filtered
// down to what rebuilds the call chain. No scan of memory, no memory the stack points
// to: that is where passwords and keys that are in use would be.
constexpr MINIDUMP_TYPE kDumpType = MiniDumpFilterMemory;

// Fixed buffers: one crash at a time reaches them (the layer lets one thread into the
// filter at a time).
char g_path[kPathCapacity];
char g_title[kPathCapacity];
char g_name[kPathCapacity];
char g_text[kTextCapacity];
WCHAR g_wideTitle[kPathCapacity];
WCHAR g_wideText[kTextCapacity];

class Text {
 public:
  Text(char* buffer, size_t capacity) : b(buffer), cap(capacity) { b[0] = '\0'; }
  Text& operator<<(const char* s) { return append(s, std::strlen(s)); }
  Text& append(const char* s, size_t n) {
    if (len + n >= cap) n = cap - 1 - len;
    std::memcpy(b + len, s, n);
    len += n;
    b[len] = '\0';
    return *this;
  }

 private:
  char* b;
  size_t cap;
  size_t len = 0;
};

void putDigits(char* out, unsigned value, int width, char pad) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = value || i == width - 1 ? static_cast<char>('0' + value % 10) : pad;
    value /= 10;
  }
}

// UTF-8 to UTF-16 into a fixed buffer; a broken sequence becomes U+FFFD.
void toWide(const char* in, WCHAR* out, size_t capacity) {
  size_t n = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(in);
  while (*s && n + 2 < capacity) {
    unsigned cp = 0xFFFD;
    int extra = *s < 0x80 ? 0 : (*s >> 5) == 6 ? 1 : (*s >> 4) == 14 ? 2 : (*s >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
      ++s;
    } else {
      cp = extra ? *s & (0x3F >> extra) : *s;
      ++s;
      for (int i = 0; i < extra; ++i, ++s) {
        if ((*s & 0xC0) != 0x80) {
          cp = 0xFFFD;
          break;
        }
        cp = (cp << 6) | (*s & 0x3F);
      }
    }
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      cp -= 0x10000;
      out[n++] = static_cast<WCHAR>(0xD800 + (cp >> 10));
      out[n++] = static_cast<WCHAR>(0xDC00 + (cp & 0x3FF));
    } else {
      out[n++] = static_cast<WCHAR>(cp > 0xFFFF ? 0xFFFD : cp);
    }
  }
  out[n] = 0;
}

const char* afterLastBackslash(const char* path) {
  const char* p = std::strrchr(path, '\\');
  return p ? p + 1 : path;
}

// Writes the dump; on success `dumpName` points at its file name in g_path.
bool writeDump(EXCEPTION_POINTERS* exceptionPointers, const char*& dumpName, size_t& programNameLength) {
  HMODULE dbghelp = LoadLibraryA("dbghelp");
  if (!dbghelp) return false;
  auto writeMiniDump = reinterpret_cast<MiniDumpWriteDumpFunction>(
      reinterpret_cast<void*>(GetProcAddress(dbghelp, "MiniDumpWriteDump")));
  if (!writeMiniDump) return false;

  const DWORD length = GetModuleFileNameA(nullptr, g_path, kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return false;  // none, or cut short
  const size_t fileNameLength = std::strlen(afterLastBackslash(g_path));
  programNameLength = fileNameLength < 4 ? fileNameLength : fileNameLength - 4;
  // The program name ends where the suffix begins; keep a copy before it is overwritten.
  Text(g_title, kPathCapacity).append(afterLastBackslash(g_path), programNameLength);

  SYSTEMTIME now;
  GetLocalTime(&now);
  if (!crashDumpPath(g_path, length, kPathCapacity, now)) return false;
  dumpName = afterLastBackslash(g_path);

  HANDLE file = CreateFileA(g_path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  MINIDUMP_EXCEPTION_INFORMATION information;
  information.ThreadId = GetCurrentThreadId();
  information.ExceptionPointers = exceptionPointers;
  information.ClientPointers = FALSE;
  const BOOL written = writeMiniDump(GetCurrentProcess(), GetCurrentProcessId(), file, kDumpType,
                                     exceptionPointers ? &information : nullptr, nullptr, nullptr);
  // Closed before anything waits for the user: the dump is complete on disk whatever
  // becomes of the process.
  CloseHandle(file);
  return written;
}

// The last records before the crash are still in the log files' buffers. A log whose lock
// is held (the crash came inside a log call) is passed over: waiting for it would never end.
void flushLogs() { flushLogsWithoutWaiting(); }

void tellUser(const char* dumpName, size_t programNameLength) {
  const char* programName = g_title;  // holds the program name alone
  char* name = g_name;
  Text(name, kPathCapacity).append(programName, programNameLength);
  Text(g_title, kPathCapacity) << name << " has closed unexpectedly";
  Text(g_text, kTextCapacity) << name << " " << "has encountered a problem and closed unexpectedly."
                              << "\n Debug information has been stored in " << dumpName << " located in the " << name
                              << " executable folder." << "\n Please provide this file to technical support if requested.";
  toWide(g_title, g_wideTitle, kPathCapacity);
  toWide(g_text, g_wideText, kTextCapacity);
  MessageBoxW(nullptr, g_wideText, g_wideTitle, MB_OK | MB_ICONERROR);
}

}  // namespace

bool crashDumpPath(char* path, size_t length, size_t capacity, const SYSTEMTIME& t) {
  const size_t start = length >= 4 ? length - 4 : 0;
  if (start + kSuffixLength + 1 > capacity) return false;
  char* s = path + start;
  putDigits(s, t.wMonth, 2, '0');
  putDigits(s + 2, t.wDay, 2, '0');
  putDigits(s + 4, t.wYear, 4, ' ');
  s[8] = '_';
  putDigits(s + 9, t.wHour, 2, '0');
  putDigits(s + 11, t.wMinute, 2, '0');
  putDigits(s + 13, t.wSecond, 2, '0');
  std::memcpy(s + 15, ".dmp", 5);
  return true;
}

void crashHandler(EXCEPTION_POINTERS* exceptionPointers) {
  const char* dumpName = nullptr;
  size_t programNameLength = 0;
  const bool written = writeDump(exceptionPointers, dumpName, programNameLength);
  flushLogs();
  if (written) tellUser(dumpName, programNameLength);
}

LONG WINAPI unhandledExceptionFilter(EXCEPTION_POINTERS* exceptionPointers) {
  crashHandler(exceptionPointers);
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace qel::trestan
