// Overlapped and unbuffered transfers, their results and their cancellation.
#include "OverlappedIo.h"

#include <unistd.h>

#include <cerrno>

#include "IoRing.h"
#include "ntstatus.h"

namespace win32impl {
namespace {

uint64_t OffsetOf(LPOVERLAPPED ov) { return (uint64_t(ov->u.s.OffsetHigh) << 32) | ov->u.s.Offset; }

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// Windows uses the low bit of hEvent to keep a completion off a completion port.
HANDLE EventHandleOf(LPOVERLAPPED ov) {
  return reinterpret_cast<HANDLE>(reinterpret_cast<uintptr_t>(ov->hEvent) & ~uintptr_t{1});
}

ULONG_PTR StatusOfError(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS: return 0;
    case ERROR_INVALID_PARAMETER: return STATUS_INVALID_PARAMETER;
    case ERROR_HANDLE_EOF: return STATUS_END_OF_FILE;
    case ERROR_ACCESS_DENIED: return STATUS_ACCESS_DENIED;
    case ERROR_CRC: return STATUS_DEVICE_DATA_ERROR;
    default: return STATUS_IO_DEVICE_ERROR;
  }
}

DWORD ErrorOfErrno(int e) { return Win32ErrorOfStatus(StatusOfErrno(e)); }

bool CanTransfer(const FileObject& f, bool write) {
  return f.access & (GENERIC_ALL | (write ? GENERIC_WRITE : GENERIC_READ));
}

}  // namespace

DWORD UnbufferedAlignmentError(DWORD flags, const void* buffer, DWORD length, uint64_t offset) {
  if (!(flags & FILE_FLAG_NO_BUFFERING)) return 0;
  const bool aligned = reinterpret_cast<uintptr_t>(buffer) % kUnbufferedAlignment == 0 &&
                       length % kUnbufferedAlignment == 0 && offset % kUnbufferedAlignment == 0;
  return aligned ? 0 : ERROR_INVALID_PARAMETER;
}

void CompleteAtOnce(LPOVERLAPPED ov, DWORD error, DWORD bytes) {
  ov->InternalHigh = bytes;
  __atomic_store_n(&ov->Internal, StatusOfError(error), __ATOMIC_RELEASE);
  if (auto e = LookupAs<EventObject>(EventHandleOf(ov))) e->Set();
}

bool TransferSpecial(FileObject& f, bool write, void* buffer, DWORD length, LPDWORD done, LPOVERLAPPED ov,
                     BOOL* result) {
  if (!(f.flags & (FILE_FLAG_OVERLAPPED | FILE_FLAG_NO_BUFFERING))) return false;
  const bool overlapped = f.flags & FILE_FLAG_OVERLAPPED;
  *result = FALSE;
  if (overlapped && !ov) return SetLastError(ERROR_INVALID_PARAMETER), true;
  if (!CanTransfer(f, write)) return SetLastError(ERROR_ACCESS_DENIED), true;
  uint64_t offset = 0;
  if (ov) {
    offset = OffsetOf(ov);
  } else {
    off_t at = ::lseek(f.fd, 0, SEEK_CUR);
    offset = at < 0 ? 0 : static_cast<uint64_t>(at);
  }
  if (DWORD e = UnbufferedAlignmentError(f.flags, buffer, length, offset)) return SetLastError(e), true;
  if (!overlapped) return false;  // an unbuffered transfer that waits: the plain path does it

  std::shared_ptr<EventObject> event;
  if (HANDLE h = EventHandleOf(ov)) {
    event = LookupAs<EventObject>(h);
    if (!event) return SetLastError(ERROR_INVALID_HANDLE), true;
    event->Reset();  // as Windows does when a request starts
  }
  ov->InternalHigh = 0;
  __atomic_store_n(&ov->Internal, ULONG_PTR{STATUS_PENDING}, __ATOMIC_RELEASE);
  IoRing& ring = IoRing::Instance();
  if (ring.Available()) {
    if (DWORD e = ring.Submit(f.fd, f.ringSlot, write, buffer, length, ov, std::move(event))) {
      __atomic_store_n(&ov->Internal, StatusOfError(e), __ATOMIC_RELEASE);
      return SetLastError(e), true;
    }
    return SetLastError(ERROR_IO_PENDING), true;
  }
  // Without io_uring the request is done at once, as Windows may do.
  ssize_t n = write ? ::pwrite(f.fd, buffer, length, static_cast<off_t>(offset))
                    : ::pread(f.fd, buffer, length, static_cast<off_t>(offset));
  DWORD error = n < 0 ? ErrorOfErrno(errno) : (n == 0 && length && !write) ? ERROR_HANDLE_EOF : 0;
  CompleteAtOnce(ov, error, n > 0 ? static_cast<DWORD>(n) : 0);
  if (error) return SetLastError(error), true;
  if (done) *done = static_cast<DWORD>(n);
  *result = TRUE;
  return true;
}

}  // namespace win32impl

using namespace win32impl;

BOOL GetOverlappedResult(HANDLE h, LPOVERLAPPED ov, LPDWORD transferred, BOOL wait) {
  if (!ov) return Fail(ERROR_INVALID_PARAMETER);
  if (!LookupHandle(h)) return Fail(ERROR_INVALID_HANDLE);
  auto status = [&] { return __atomic_load_n(&ov->Internal, __ATOMIC_ACQUIRE); };
  if (status() == STATUS_PENDING) {
    // A request still queued for the kernel starts now; one that is done but not yet
    // reaped is reported as done.
    IoRing::Flush();
    if (!wait && IoRing::Instance().InFlight() > 0) IoRing::Instance().Reap(0);
  }
  if (status() == STATUS_PENDING) {
    if (!wait) return Fail(ERROR_IO_INCOMPLETE);
    HANDLE eventHandle = EventHandleOf(ov);
    while (status() == STATUS_PENDING) {
      if (eventHandle) {
        if (WaitForSingleObject(eventHandle, INFINITE) == WAIT_FAILED) return FALSE;
        if (status() != STATUS_PENDING) break;
      }
      // No event, or one set by hand while the request is in flight: the ring is reaped here.
      if (!IoRing::Instance().Reap(INFINITE)) Sleep(1);  // another thread reaps; the status changes under us
    }
  }
  if (transferred) *transferred = static_cast<DWORD>(ov->InternalHigh);
  const ULONG_PTR s = status();
  if (s != 0) return Fail(Win32ErrorOfStatus(s));
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL CancelIoEx(HANDLE h, LPOVERLAPPED ov) {
  auto object = LookupHandle(h);
  if (!object) return Fail(ERROR_INVALID_HANDLE);
  auto f = std::dynamic_pointer_cast<FileObject>(object);
  // Requests of devices are done before their call returns: nothing is ever left to cancel.
  if (!f || IoRing::Instance().Cancel(f->fd, ov) == 0) return Fail(ERROR_NOT_FOUND);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL CancelIo(HANDLE h) { return CancelIoEx(h, nullptr); }
