#pragma once
#include <QString>

#include "windows.h"

namespace qel::trestan {

// The machine-wide named mutex that decides which process is the first instance, across
// all logon sessions. Held from a successful tryLock until destruction; the system drops
// it when the process ends.
class GlobalLock {
 public:
  // The mutex name is fixed; the given name is not used.
  explicit GlobalLock(const QString& name);
  ~GlobalLock();
  GlobalLock(const GlobalLock&) = delete;
  GlobalLock& operator=(const GlobalLock&) = delete;

  // True when this process holds the mutex (it created it). False when another process
  // holds it, and also when the mutex could not be made at all: failure() tells which.
  bool tryLock();
  // The system's error of the last tryLock that could not make the mutex, else 0.
  DWORD failure() const { return error; }

 private:
  HANDLE handle = nullptr;
  DWORD error = 0;
};

}  // namespace qel::trestan
