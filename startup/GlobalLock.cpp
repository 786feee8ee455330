#include "GlobalLock.h"

namespace qel::trestan {

namespace {
constexpr const WCHAR* kMutexName = u"Global\\com.qel.SSDPell";
}

GlobalLock::GlobalLock(const QString&) {}

GlobalLock::~GlobalLock() {
  if (handle) CloseHandle(handle);
}

bool GlobalLock::tryLock() {
  if (handle) return true;
  error = 0;
  HANDLE h = CreateMutexW(nullptr, FALSE, kMutexName);
  if (!h) {
    error = GetLastError();
    return false;
  }
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(h);
    return false;
  }
  handle = h;
  return true;
}

}  // namespace qel::trestan
