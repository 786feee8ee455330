// Overlapped file requests on io_uring.
#include "IoRing.h"

#include <liburing.h>

#include <cerrno>
#include <mutex>

#include "ntstatus.h"

namespace win32impl {

namespace {

constexpr unsigned kEntries = 256;
constexpr uint64_t kCancelTag = 0;  // completions of cancel requests carry no request

// A request in flight, in a list so that CancelIoEx can find it.
struct Request {
  int fd = -1;
  DWORD length = 0;
  bool write = false;
  LPOVERLAPPED ov = nullptr;
  std::shared_ptr<EventObject> event;
  Request* prev = nullptr;
  Request* next = nullptr;
};

}  // namespace

struct IoRing::State {
  io_uring ring{};
  std::mutex submitMutex;  // the submission queue and the list of requests
  std::mutex reapMutex;    // the completion queue: one reaper at a time
  Request head;            // list sentinel
  int inFlight = 0;        // under submitMutex
};

IoRing& IoRing::Instance() {
  static IoRing* ring = new IoRing;  // requests may still complete while statics go away
  return *ring;
}

IoRing::IoRing() : state_(std::make_unique<State>()) {
  state_->head.prev = state_->head.next = &state_->head;
  available_ = io_uring_queue_init(kEntries, &state_->ring, 0) == 0;
}

int IoRing::InFlight() const {
  std::lock_guard<std::mutex> g(state_->submitMutex);
  return state_->inFlight;
}

DWORD IoRing::Submit(int fd, bool write, void* buffer, DWORD length, LPOVERLAPPED ov,
                     std::shared_ptr<EventObject> event) {
  const uint64_t offset = (uint64_t(ov->u.s.OffsetHigh) << 32) | ov->u.s.Offset;
  auto* r = new Request{fd, length, write, ov, std::move(event)};
  State& s = *state_;
  std::lock_guard<std::mutex> g(s.submitMutex);
  io_uring_sqe* sqe = io_uring_get_sqe(&s.ring);
  if (!sqe) {
    io_uring_submit(&s.ring);
    sqe = io_uring_get_sqe(&s.ring);
  }
  if (!sqe) {
    delete r;
    return ERROR_NO_SYSTEM_RESOURCES;
  }
  if (write)
    io_uring_prep_write(sqe, fd, buffer, length, offset);
  else
    io_uring_prep_read(sqe, fd, buffer, length, offset);
  io_uring_sqe_set_data(sqe, r);
  if (r->event) r->event->ioInFlight.fetch_add(1);
  r->prev = s.head.prev;
  r->next = &s.head;
  s.head.prev->next = r;
  s.head.prev = r;
  ++s.inFlight;
  int submitted = io_uring_submit(&s.ring);
  if (submitted < 0) {
    // The kernel did not take it: the request never started.
    r->prev->next = r->next;
    r->next->prev = r->prev;
    --s.inFlight;
    if (r->event) r->event->ioInFlight.fetch_sub(1);
    delete r;
    return ERROR_NO_SYSTEM_RESOURCES;
  }
  if (r->event) r->event->cv.notify_all();  // a plain wait on the event must reap now
  return 0;
}

bool IoRing::Reap(DWORD ms) {
  State& s = *state_;
  std::unique_lock<std::mutex> reaping(s.reapMutex, std::try_to_lock);
  if (!reaping) return false;
  auto drain = [&] {
    unsigned n = 0;
    io_uring_cqe* cqe = nullptr;
    while (io_uring_peek_cqe(&s.ring, &cqe) == 0 && cqe) {
      auto* r = static_cast<Request*>(io_uring_cqe_get_data(cqe));
      const int res = cqe->res;
      io_uring_cqe_seen(&s.ring, cqe);
      if (reinterpret_cast<uint64_t>(r) == kCancelTag) continue;
      {
        std::lock_guard<std::mutex> g(s.submitMutex);
        r->prev->next = r->next;
        r->next->prev = r->prev;
        --s.inFlight;
      }
      ULONG_PTR status = 0;
      if (res < 0)
        status = StatusOfErrno(-res);
      else if (res == 0 && r->length > 0 && !r->write)
        status = STATUS_END_OF_FILE;
      r->ov->InternalHigh = res > 0 ? static_cast<ULONG_PTR>(res) : 0;
      __atomic_store_n(&r->ov->Internal, status, __ATOMIC_RELEASE);
      if (r->event) {
        r->event->ioInFlight.fetch_sub(1);
        r->event->Set();
      }
      delete r;
      ++n;
    }
    return n;
  };
  if (drain() == 0 && ms != 0 && InFlight() > 0) {
    io_uring_cqe* cqe = nullptr;
    if (ms == INFINITE) {
      io_uring_wait_cqe(&s.ring, &cqe);
    } else {
      __kernel_timespec ts{static_cast<long long>(ms / 1000), static_cast<long long>(ms % 1000) * 1000000};
      io_uring_wait_cqe_timeout(&s.ring, &cqe, &ts);
    }
    drain();
  }
  reaping.unlock();
  // Waits that found the reaper busy look again (and one of them reaps now).
  AnnounceChange();
  return true;
}

int IoRing::Cancel(int fd, LPOVERLAPPED ov) {
  State& s = *state_;
  std::lock_guard<std::mutex> g(s.submitMutex);
  int found = 0;
  for (Request* r = s.head.next; r != &s.head; r = r->next) {
    if (r->fd != fd || (ov && r->ov != ov)) continue;
    io_uring_sqe* sqe = io_uring_get_sqe(&s.ring);
    if (!sqe) {
      io_uring_submit(&s.ring);
      sqe = io_uring_get_sqe(&s.ring);
    }
    if (!sqe) break;
    io_uring_prep_cancel(sqe, r, 0);
    io_uring_sqe_set_data64(sqe, kCancelTag);
    ++found;
  }
  if (found) io_uring_submit(&s.ring);
  return found;
}

ULONG_PTR StatusOfErrno(int error) {
  switch (error) {
    case ECANCELED:
    case EINTR: return STATUS_CANCELLED;
    case EINVAL: return STATUS_INVALID_PARAMETER;
    case ENOSPC: return STATUS_DISK_FULL;
    case EBADF:
    case EACCES:
    case EPERM: return STATUS_ACCESS_DENIED;
    case EROFS: return STATUS_MEDIA_WRITE_PROTECTED;
    case ENOMEM: return STATUS_INSUFFICIENT_RESOURCES;
    default: return STATUS_IO_DEVICE_ERROR;
  }
}

DWORD Win32ErrorOfStatus(ULONG_PTR status) {
  switch (status) {
    case 0: return ERROR_SUCCESS;
    case STATUS_PENDING: return ERROR_IO_INCOMPLETE;
    case STATUS_CANCELLED: return ERROR_OPERATION_ABORTED;
    case STATUS_INVALID_PARAMETER: return ERROR_INVALID_PARAMETER;
    case STATUS_DISK_FULL: return ERROR_DISK_FULL;
    case STATUS_ACCESS_DENIED: return ERROR_ACCESS_DENIED;
    case STATUS_MEDIA_WRITE_PROTECTED: return ERROR_WRITE_PROTECT;
    case STATUS_INSUFFICIENT_RESOURCES: return ERROR_NO_SYSTEM_RESOURCES;
    case STATUS_END_OF_FILE: return ERROR_HANDLE_EOF;
    case STATUS_DEVICE_DATA_ERROR: return ERROR_CRC;
    default: return ERROR_IO_DEVICE;
  }
}

}  // namespace win32impl
