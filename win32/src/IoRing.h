#pragma once
// The process's one io_uring, behind the overlapped reads and writes of files opened with
// FILE_FLAG_OVERLAPPED. A request's completion writes its OVERLAPPED (status, bytes) and
// sets its event. Completions are reaped by the threads that wait for them.
#include <cstdint>
#include <memory>

#include "Events.h"
#include "windows.h"

namespace win32impl {

class IoRing {
 public:
  static IoRing& Instance();
  // False when the kernel offers no io_uring; callers then complete requests at once.
  bool Available() const { return available_; }
  // Queues one read or write of `fd`; 0 or the Windows error of a refused start.
  DWORD Submit(int fd, bool write, void* buffer, DWORD length, LPOVERLAPPED ov, std::shared_ptr<EventObject> event);
  // Reaps what has completed; when nothing has and `ms` is not 0, waits that long (or
  // INFINITE) for one completion. False when another thread is reaping already.
  bool Reap(DWORD ms);
  // Asks the kernel to cancel the requests of `fd` (of `ov` only, when given); the number
  // of requests found.
  int Cancel(int fd, LPOVERLAPPED ov);
  int InFlight() const;

  IoRing(const IoRing&) = delete;
  IoRing& operator=(const IoRing&) = delete;

 private:
  IoRing();
  struct State;
  std::unique_ptr<State> state_;
  bool available_ = false;
};

// The Windows error of an NTSTATUS that a completed request left in its OVERLAPPED.
DWORD Win32ErrorOfStatus(ULONG_PTR status);
// The NTSTATUS of a failed host call.
ULONG_PTR StatusOfErrno(int error);

}  // namespace win32impl
