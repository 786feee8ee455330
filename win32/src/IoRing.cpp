// Overlapped file requests on io_uring.
#include "IoRing.h"

#include <liburing.h>
#include <liburing/barrier.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include "VirtualMemory.h"
#include "ntstatus.h"

namespace win32impl {

namespace {

constexpr unsigned kEntries = 256;
constexpr uint64_t kCancelTag = 0;  // completions of cancel and wake requests carry no request
// Requests queued before they are handed over anyway: a caller that never waits still
// reaches the kernel, and one that refills a deep queue after a large batch of completions
// keeps the disk busy meanwhile (a hand-over costs a call and the disk's doorbell).
constexpr unsigned kMostQueued = 8;
constexpr unsigned kReapBatch = 64;  // completions taken per look at the ring
constexpr unsigned kPoolChunk = 64;
// Files registered with the ring: the kernel then takes no reference on the file for each
// request.
constexpr unsigned kFileSlots = 64;
// Buffers registered with the ring: their pages are pinned once, not for every request.
constexpr unsigned kBufferSlots = 16;
constexpr size_t kMostRegisteredBytes = size_t{16} << 20;  // bounds what one registration pins

// A request in flight, in a list so that CancelIoEx can find it. Kept in a pool: starting
// a request allocates nothing once the pool has grown to the queue depth in use.
struct Request {
  int fd = -1;
  DWORD length = 0;
  bool write = false;
  LPOVERLAPPED ov = nullptr;
  std::shared_ptr<EventObject> event;
  Request* prev = nullptr;
  Request* next = nullptr;
};

// A completion taken from the ring, finished after its request went back to the pool.
struct Completion {
  LPOVERLAPPED ov = nullptr;
  std::shared_ptr<EventObject> event;
  int result = 0;
  DWORD length = 0;
  bool write = false;
};

}  // namespace

// A region of VirtualAlloc that requests used, registered with the ring (its pages pinned
// once) until VirtualFree lets go of it; one the kernel refused stays here unregistered, so
// that it is not offered again for every request.
struct BufferEntry {
  uintptr_t base = 0;
  size_t size = 0;
  bool used = false;
  bool registered = false;
};

struct IoRing::State {
  io_uring ring{};
  bool waitWithTimeout = false;        // the kernel takes a time-out with the submission
  bool taskRunFlag = false;            // completions wait for this process's threads to finish them
  std::mutex submitMutex;              // the submission queue, the request list and the pool
  std::atomic<bool> reaping{false};    // the completion queue: one reaper at a time
  Request head;                        // list sentinel
  Request* freeRequests = nullptr;     // under submitMutex, linked by next
  std::vector<std::unique_ptr<Request[]>> chunks;
  unsigned queuedCount = 0;            // under submitMutex
  std::atomic<int> inFlight{0};
  bool fileTable = false;
  bool fileSlotUsed[kFileSlots] = {};  // under submitMutex
  bool bufferTable = false;
  BufferEntry buffers[kBufferSlots];
  unsigned lastBuffer = 0;  // where the last look found its buffer

  // Entries prepared that the kernel has not taken yet (under submitMutex).
  unsigned Unsubmitted() const { return ring.sq.sqe_tail - io_uring_smp_load_acquire(ring.sq.khead); }

  // The registered slot of a file (`slot`, the file's own record of it), registering it on
  // first use; -1 to name the descriptor.
  int FileSlot(int fd, int& slot) {
    if (slot >= 0 || !fileTable || fd < 0) return slot;
    // A slot given back may still be named by an entry the kernel has not taken (it then
    // fails): it goes to another file only when no such entry is left.
    if (Unsubmitted() != 0) return -1;
    for (unsigned i = 0; i < kFileSlots; ++i) {
      if (fileSlotUsed[i]) continue;
      if (io_uring_register_files_update(&ring, i, &fd, 1) != 1) return -1;
      fileSlotUsed[i] = true;
      return slot = int(i);
    }
    return -1;
  }

  // The registered buffer slot that holds all of [at, at + length), registering the region
  // of VirtualAlloc around it on first use; -1 to pass the address as it is.
  int BufferSlot(void* at, DWORD length) {
    if (!bufferTable) return -1;
    const uintptr_t address = reinterpret_cast<uintptr_t>(at);
    for (unsigned n = 0; n < kBufferSlots; ++n) {
      const unsigned i = (lastBuffer + n) % kBufferSlots;
      const BufferEntry& b = buffers[i];
      if (b.used && address >= b.base && address - b.base <= b.size && length <= b.size - (address - b.base)) {
        lastBuffer = i;
        return b.registered ? int(i) : -1;
      }
    }
    uintptr_t base;
    size_t size;
    if (!RegionOf(at, length, base, size)) return -1;
    for (unsigned i = 0; i < kBufferSlots; ++i) {
      BufferEntry& b = buffers[i];
      if (b.used) continue;
      b = BufferEntry{base, size, true, false};
      if (size <= kMostRegisteredBytes) {
        iovec v{reinterpret_cast<void*>(base), size};
        b.registered = io_uring_register_buffers_update_tag(&ring, i, &v, nullptr, 1) == 1;
      }
      IoRing::memoryNoted_.store(true, std::memory_order_release);
      lastBuffer = i;
      return b.registered ? int(i) : -1;
    }
    return -1;
  }

  Request* Allocate() {
    if (!freeRequests) {
      chunks.push_back(std::make_unique<Request[]>(kPoolChunk));
      for (unsigned i = 0; i < kPoolChunk; ++i) Release(&chunks.back()[i]);
    }
    Request* r = freeRequests;
    freeRequests = r->next;
    return r;
  }
  void Release(Request* r) {
    r->next = freeRequests;
    freeRequests = r;
  }

  // Makes the prepared entries visible to the kernel (under submitMutex); how many it has
  // not taken yet. The ring's entries map one to one onto its slots, so only the tail moves.
  unsigned Publish() {
    io_uring_sq& sq = ring.sq;
    const unsigned tail = sq.sqe_tail;
    if (sq.sqe_head != tail) {
      sq.sqe_head = tail;
      io_uring_smp_store_release(sq.ktail, tail);
    }
    return tail - io_uring_smp_load_acquire(sq.khead);
  }

  // Hands the prepared entries to the kernel (under submitMutex); an entry it refuses to
  // take now stays queued for the next hand-over.
  void HandOver() {
    queuedCount = 0;
    const unsigned waiting = Publish();
    const int taken = waiting ? io_uring_submit(&ring) : 0;
    IoRing::queued_.store(taken < 0 || unsigned(taken) < waiting, std::memory_order_release);
  }

  // The hand-over of a call that also waits for or finishes completions, made outside the
  // lock: the entries to hand over in that call, then (HandedOver) what it took of them.
  // An entry refused or left over (a full completion queue, a signal) is handed over later.
  unsigned TakeQueue() {
    std::lock_guard<std::mutex> g(submitMutex);
    queuedCount = 0;
    const unsigned waiting = Publish();
    IoRing::queued_.store(false, std::memory_order_release);
    return waiting;
  }
  static void HandedOver(unsigned waiting, int taken) {
    if (waiting && (taken < 0 || unsigned(taken) < waiting)) IoRing::queued_.store(true, std::memory_order_release);
  }
};

IoRing& IoRing::Instance() {
  static IoRing* ring = new IoRing;  // requests may still complete while statics go away
  return *ring;
}

IoRing::IoRing() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.head.prev = s.head.next = &s.head;
  // A completion is finished in the kernel by the thread that handed its request over, at
  // that thread's next entry to or exit from the kernel (a wait, any call, a clock tick);
  // the kernel's default interrupts that thread for each completion, an inter-processor
  // interrupt and a trip into the kernel each time, which a busy machine pays dearly for.
  // The ring says when such work waits (the task-run flag), so a look that finds nothing
  // done runs it. Kernels before 5.19 know neither flag: the default then.
  // Not set: a single issuer whose completions wait for its own waits. That ties the ring to
  // one thread: the kernel refuses (EEXIST) the registrations and waits of every other
  // thread, so a file closed or a region freed on another thread could not be let go, and a
  // request would complete only when its thread next waits. Tried for the benchmark's queue,
  // it was no faster.
  s.taskRunFlag = io_uring_queue_init(kEntries, &s.ring, IORING_SETUP_COOP_TASKRUN | IORING_SETUP_TASKRUN_FLAG) == 0;
  available_ = s.taskRunFlag || io_uring_queue_init(kEntries, &s.ring, 0) == 0;
  s.waitWithTimeout = available_ && (s.ring.features & IORING_FEAT_EXT_ARG);
  // Without the kernel's sparse tables requests name plain descriptors and addresses.
  s.fileTable = available_ && io_uring_register_files_sparse(&s.ring, kFileSlots) == 0;
  s.bufferTable = available_ && io_uring_register_buffers_sparse(&s.ring, kBufferSlots) == 0;
  if (available_) made_.store(this, std::memory_order_release);
}

void IoRing::ForgetFileSlot(int& slot) {
  State& s = *state_;
  std::lock_guard<std::mutex> g(s.submitMutex);
  if (slot < 0 || unsigned(slot) >= kFileSlots) return;
  int none = -1;
  // Requests in flight keep the file until they complete; the slot lets go of it now.
  io_uring_register_files_update(&s.ring, unsigned(slot), &none, 1);
  s.fileSlotUsed[slot] = false;
  slot = -1;
}

void IoRing::ForgetMemoryAt(uintptr_t base) {
  State& s = *state_;
  std::lock_guard<std::mutex> g(s.submitMutex);
  for (unsigned i = 0; i < kBufferSlots; ++i) {
    BufferEntry& b = s.buffers[i];
    if (!b.used || b.base != base) continue;
    if (b.registered) {
      iovec none{nullptr, 0};
      io_uring_register_buffers_update_tag(&s.ring, i, &none, nullptr, 1);
    }
    b = BufferEntry{};
  }
}

int IoRing::InFlight() const { return state_->inFlight.load(std::memory_order_acquire); }

bool IoRing::Reaping() const { return state_->reaping.load(std::memory_order_seq_cst); }

DWORD IoRing::Submit(int fd, int& fileSlot, bool write, void* buffer, DWORD length, LPOVERLAPPED ov,
                     std::shared_ptr<EventObject> event) {
  const uint64_t offset = (uint64_t(ov->u.s.OffsetHigh) << 32) | ov->u.s.Offset;
  EventObject* e = event.get();
  State& s = *state_;
  {
    std::lock_guard<std::mutex> g(s.submitMutex);
    const int registeredFile = s.FileSlot(fd, fileSlot);
    io_uring_sqe* sqe = io_uring_get_sqe(&s.ring);
    if (!sqe) {
      io_uring_submit(&s.ring);
      sqe = io_uring_get_sqe(&s.ring);
    }
    if (!sqe) return ERROR_NO_SYSTEM_RESOURCES;
    Request* r = s.Allocate();
    r->fd = fd;
    r->length = length;
    r->write = write;
    r->ov = ov;
    r->event = std::move(event);
    const int bufferSlot = s.BufferSlot(buffer, length);
    const int target = registeredFile >= 0 ? registeredFile : fd;
    if (bufferSlot >= 0) {
      if (write)
        io_uring_prep_write_fixed(sqe, target, buffer, length, offset, bufferSlot);
      else
        io_uring_prep_read_fixed(sqe, target, buffer, length, offset, bufferSlot);
    } else if (write) {
      io_uring_prep_write(sqe, target, buffer, length, offset);
    } else {
      io_uring_prep_read(sqe, target, buffer, length, offset);
    }
    if (registeredFile >= 0) sqe->flags |= IOSQE_FIXED_FILE;
    io_uring_sqe_set_data(sqe, r);
    if (e) e->ioInFlight.fetch_add(1, std::memory_order_seq_cst);
    r->prev = s.head.prev;
    r->next = &s.head;
    s.head.prev->next = r;
    s.head.prev = r;
    // Alone on the ring, a request goes to the kernel at once: nobody else may wait soon.
    const bool alone = s.inFlight.fetch_add(1, std::memory_order_acq_rel) == 0;
    if (alone || ++s.queuedCount >= kMostQueued) {
      s.HandOver();
    } else {
      queued_.store(true, std::memory_order_release);
    }
  }
  if (e) e->WakeSleepers();  // a plain wait on the event must reap now
  return 0;
}

void IoRing::FlushQueued() {
  State& s = *state_;
  std::lock_guard<std::mutex> g(s.submitMutex);
  s.HandOver();
}

bool IoRing::Reap(DWORD ms, bool (*ready)(void*), void* context) {
  State& s = *state_;
  if (s.reaping.exchange(true, std::memory_order_seq_cst)) return false;
  auto drain = [&] {
    unsigned total = 0;
    for (;;) {
      Completion done[kReapBatch];
      Request* finished[kReapBatch];
      unsigned n = 0, seen = 0, head;
      io_uring_cqe* cqe;
      io_uring_for_each_cqe(&s.ring, head, cqe) {
        if (n == kReapBatch) break;
        ++seen;
        auto* r = static_cast<Request*>(io_uring_cqe_get_data(cqe));
        if (reinterpret_cast<uint64_t>(r) == kCancelTag) continue;
        done[n].result = cqe->res;
        finished[n++] = r;
      }
      if (seen == 0) return total;
      io_uring_cq_advance(&s.ring, seen);
      {
        // Read under the lock they were written under. The requests leave the list before
        // their callers learn of the completion, so a cancel never names a request that
        // has been handed out again.
        std::lock_guard<std::mutex> g(s.submitMutex);
        for (unsigned i = 0; i < n; ++i) {
          Request* r = finished[i];
          done[i].ov = r->ov;
          done[i].event = std::move(r->event);
          done[i].length = r->length;
          done[i].write = r->write;
          r->prev->next = r->next;
          r->next->prev = r->prev;
          s.Release(r);
        }
      }
      s.inFlight.fetch_sub(static_cast<int>(n), std::memory_order_acq_rel);
      for (unsigned i = 0; i < n; ++i) {
        Completion& c = done[i];
        ULONG_PTR status = 0;
        if (c.result < 0)
          status = StatusOfErrno(-c.result);
        else if (c.result == 0 && c.length > 0 && !c.write)
          status = STATUS_END_OF_FILE;
        c.ov->InternalHigh = c.result > 0 ? static_cast<ULONG_PTR>(c.result) : 0;
        __atomic_store_n(&c.ov->Internal, status, __ATOMIC_RELEASE);
        if (c.event) {
          c.event->ioInFlight.fetch_sub(1, std::memory_order_seq_cst);
          c.event->Set();
        }
      }
      total += n;
    }
  };
  unsigned reaped = drain();
  // Completions that wait to be finished by this thread are finished now, in a call that
  // also hands over the queue and returns at once, so that a look without a wait sees them.
  if (reaped == 0 && s.taskRunFlag && (IO_URING_READ_ONCE(*s.ring.sq.kflags) & IORING_SQ_TASKRUN)) {
    const unsigned waiting = s.TakeQueue();
    s.HandedOver(waiting, io_uring_enter(s.ring.ring_fd, waiting, 0, IORING_ENTER_GETEVENTS, nullptr));
    reaped = drain();
  }
  // Looked at after saying it reaps, as SetEvent looks whether some thread reaps after
  // setting its event (Wake): either this wait sees the event set, or the kernel wait ends.
  if (reaped == 0 && ms != 0 && InFlight() > 0 && !(ready && ready(context))) {
    // Hand over the queue and wait for a completion in one call.
    const unsigned waiting = s.TakeQueue();
    int taken;
    if (ms == INFINITE) {
      taken = io_uring_enter(s.ring.ring_fd, waiting, 1, IORING_ENTER_GETEVENTS, nullptr);
    } else if (s.waitWithTimeout) {
      __kernel_timespec ts{static_cast<long long>(ms / 1000), static_cast<long long>(ms % 1000) * 1000000};
      io_uring_getevents_arg arg{};
      arg.ts = reinterpret_cast<uint64_t>(&ts);
      taken = io_uring_enter2(s.ring.ring_fd, waiting, 1, IORING_ENTER_GETEVENTS | IORING_ENTER_EXT_ARG,
                              reinterpret_cast<sigset_t*>(&arg), sizeof arg);
    } else {
      taken = waiting ? io_uring_enter(s.ring.ring_fd, waiting, 0, 0, nullptr) : 0;
      io_uring_cqe* cqe = nullptr;
      __kernel_timespec ts{static_cast<long long>(ms / 1000), static_cast<long long>(ms % 1000) * 1000000};
      io_uring_wait_cqe_timeout(&s.ring, &cqe, &ts);
    }
    s.HandedOver(waiting, taken);
    reaped = drain();
  } else {
    Flush();
  }
  s.reaping.store(false, std::memory_order_seq_cst);
  // Waits that found the reaper busy look again (and one of them reaps now).
  AnnounceChange();
  return true;
}

void IoRing::WakeReaper() {
  State& s = *state_;
  if (!s.reaping.load(std::memory_order_seq_cst)) return;
  // A request that completes at once: its completion ends the reaper's wait in the kernel.
  std::lock_guard<std::mutex> g(s.submitMutex);
  io_uring_sqe* sqe = io_uring_get_sqe(&s.ring);
  if (!sqe) {
    io_uring_submit(&s.ring);
    sqe = io_uring_get_sqe(&s.ring);
  }
  if (!sqe) return;
  io_uring_prep_nop(sqe);
  io_uring_sqe_set_data64(sqe, kCancelTag);
  s.HandOver();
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
  if (found || queued_.load(std::memory_order_acquire)) s.HandOver();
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
