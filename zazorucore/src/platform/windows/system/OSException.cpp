/*
 * Turns the thread's last Windows error into exception text. The message is built while the base
 * class is initialised, so the exception must be constructed before another call changes the last
 * error.
 */
#include "system/OSException.h"

#include <cstring>
#include <string>

#include "system/LocalAllocGuard.h"
#include "windows.h"

namespace qel::zazorucore {
namespace {

std::string Message(const char* text) {
  char* errorText = nullptr;
  GetLastErrorText(&errorText);
  LocalAllocGuard guard(errorText);
  std::string system = errorText ? errorText : "";
  // System texts usually end in a line break, which would split the message: "Access is
  // denied.\r\n" becomes "[Access is denied.]".
  if (system.size() >= 2 && system.compare(system.size() - 2, 2, "\r\n") == 0) system.resize(system.size() - 2);
  return std::string(text ? text : "") + " [" + system + "]";
}

}  // namespace

OSException::OSException(const char* text) : std::runtime_error(Message(text)) {}
OSException::~OSException() = default;

void GetLastErrorText(char** text) {
  const DWORD error = GetLastError();
  // Inserts are ignored: a system text holding %1 would otherwise read arguments that
  // were never passed.
  DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<LPSTR>(text), 0, nullptr);
  if (n != 0 && *text) return;
  // The failed FormatMessageA call replaced the last error, so the original code is put back.
  SetLastError(error);
  // "application-specific" has 20 characters, plus the terminator makes 21. LocalAlloc lets
  // callers free either text the same way.
  char* fallback = static_cast<char*>(LocalAlloc(LPTR, 21));
  if (!fallback) throw std::runtime_error("Failed to allocate ErrorMessage");
  std::strcpy(fallback, (error & APPLICATION_ERROR_MASK) ? "application-specific" : "unknown error");
  *text = fallback;
}

}  // namespace qel::zazorucore
