// Overlapped, unbuffered file I/O on io_uring: completion into events, the waits, results,
// cancellation, the alignment rules, the performance counter and a file's real extents.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HangGuard.h"
#include "TestMachine.h"
#include "memoryapi.h"
#include "windows.h"
#include "winioctl.h"

namespace {

constexpr DWORD kUnbuffered = FILE_FLAG_OVERLAPPED | FILE_FLAG_NO_BUFFERING;

struct AlignedBlock {
  explicit AlignedBlock(size_t size) : p(static_cast<uint8_t*>(std::aligned_alloc(4096, size))), size(size) {}
  ~AlignedBlock() { std::free(p); }
  uint8_t* p;
  size_t size;
};

OVERLAPPED At(uint64_t offset, HANDLE event) {
  OVERLAPPED ov{};
  ov.u.s.Offset = static_cast<DWORD>(offset);
  ov.u.s.OffsetHigh = static_cast<DWORD>(offset >> 32);
  ov.hEvent = event;
  return ov;
}

// True while thread `tid` of this process is inside io_uring_enter: asleep in the ring's wait.
bool InRingWait(DWORD tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
  long number = -1;  // the file reads "running" while the thread runs
  in >> number;
  return number == SYS_io_uring_enter;
}

// Waits until `done` holds, under the hang guard; false when it never does.
template <class Pred>
bool AwaitUnderGuard(Pred done) {
  const auto until = std::chrono::steady_clock::now() + testing_support::hangGuard();
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Completes a read pending on a pipe that the test's handle holds open for both sides.
void WriteToPipe(const std::string& fifo, const char* text) {
  const int fd = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, text, std::strlen(text)), ssize_t(std::strlen(text)));
  ::close(fd);
}

class OverlappedIoTest : public ::testing::Test {
 protected:
  OverlappedIoTest() : machine_("trim"), folder_(testing_support::MakeTempFolder("overlapped")) {}
  ~OverlappedIoTest() override { std::filesystem::remove_all(folder_); }

  HANDLE Open(const std::string& name, DWORD flags, DWORD disposition = OPEN_ALWAYS) {
    return CreateFileA((folder_ / name).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, disposition, flags, nullptr);
  }

  // A named pipe in the test's folder, opened for overlapped reads and writes: a read on it
  // stays pending until WriteToPipe(fifo, ...).
  HANDLE OpenPipe() {
    if (::mkfifo(fifo.c_str(), 0600) != 0) return INVALID_HANDLE_VALUE;
    return CreateFileA(fifo.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED,
                       nullptr);
  }

  // A read of up to 16 bytes started on the test's pipe and pending, on a manual-reset event.
  struct PipeRead {
    HANDLE file = INVALID_HANDLE_VALUE, event = nullptr;
    char buffer[16] = {};
    OVERLAPPED ov{};
  };
  void StartPipeRead(PipeRead& read) {
    read.file = OpenPipe();
    ASSERT_NE(read.file, INVALID_HANDLE_VALUE);
    read.event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    read.ov = At(0, read.event);
    ASSERT_FALSE(ReadFile(read.file, read.buffer, sizeof read.buffer, nullptr, &read.ov));
    ASSERT_EQ(GetLastError(), DWORD(ERROR_IO_PENDING));
  }

  testing_support::TestMachine machine_;
  std::filesystem::path folder_;
  const std::string fifo = (folder_ / "pipe").string();
};

TEST_F(OverlappedIoTest, RequestsInFlightCompleteIntoTheirEventsWithTheirData) {
  constexpr int kDepth = 16;
  constexpr size_t kBlock = 65536;
  HANDLE f = Open("data", kUnbuffered);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  std::vector<std::unique_ptr<AlignedBlock>> blocks;
  std::vector<OVERLAPPED> ovs(kDepth);
  std::vector<HANDLE> events(kDepth);
  for (int i = 0; i < kDepth; ++i) {
    blocks.push_back(std::make_unique<AlignedBlock>(kBlock));
    std::memset(blocks[i]->p, 'a' + i, kBlock);
    events[i] = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    ovs[i] = At(i * kBlock, events[i]);
    EXPECT_FALSE(WriteFile(f, blocks[i]->p, kBlock, nullptr, &ovs[i]));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_IO_PENDING));
  }
  ASSERT_EQ(WaitForMultipleObjects(kDepth, events.data(), TRUE, testing_support::hangGuardMs()), WAIT_OBJECT_0);
  for (int i = 0; i < kDepth; ++i) {
    DWORD n = 0;
    EXPECT_TRUE(GetOverlappedResult(f, &ovs[i], &n, FALSE));
    EXPECT_EQ(n, kBlock);
  }
  // Read back in the other order, waiting for any one at a time.
  std::vector<bool> seen(kDepth, false);
  for (int i = 0; i < kDepth; ++i) {
    std::memset(blocks[i]->p, 0, kBlock);
    ovs[i] = At((kDepth - 1 - i) * kBlock, events[i]);
    EXPECT_FALSE(ReadFile(f, blocks[i]->p, kBlock, nullptr, &ovs[i]));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_IO_PENDING));
  }
  for (int done = 0; done < kDepth; ++done) {
    DWORD r = WaitForMultipleObjects(kDepth, events.data(), FALSE, testing_support::hangGuardMs());
    ASSERT_LT(r, DWORD(kDepth));
    EXPECT_FALSE(seen[r]) << "an auto-reset event reports its completion once";
    seen[r] = true;
    EXPECT_EQ(ovs[r].Internal, 0u);
    EXPECT_EQ(ovs[r].InternalHigh, kBlock);
    EXPECT_EQ(blocks[r]->p[0], 'a' + (kDepth - 1 - r));
    EXPECT_EQ(blocks[r]->p[kBlock - 1], 'a' + (kDepth - 1 - r));
  }
  // A read past the end completes with the end-of-file error.
  OVERLAPPED past = At(kDepth * kBlock, events[0]);
  EXPECT_FALSE(ReadFile(f, blocks[0]->p, kBlock, nullptr, &past));
  DWORD n = 1;
  EXPECT_FALSE(GetOverlappedResult(f, &past, &n, TRUE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_HANDLE_EOF));
  EXPECT_EQ(n, 0u);
  for (HANDLE e : events) CloseHandle(e);
  CloseHandle(f);
}

TEST_F(OverlappedIoTest, UnbufferedTransfersKeepTheSectorAlignmentRules) {
  HANDLE f = Open("aligned", kUnbuffered);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  AlignedBlock block(8192);
  struct Case {
    const char* what;
    size_t bufferShift;
    DWORD length;
    uint64_t offset;
  } cases[] = {
      {"buffer not sector aligned", 8, 4096, 0},
      {"length not whole sectors", 0, 1000, 0},
      {"offset not on a sector", 0, 4096, 100},
  };
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  for (const Case& c : cases) {
    OVERLAPPED ov = At(c.offset, event);
    EXPECT_FALSE(WriteFile(f, block.p + c.bufferShift, c.length, nullptr, &ov)) << c.what;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << c.what;
    EXPECT_FALSE(ReadFile(f, block.p + c.bufferShift, c.length, nullptr, &ov)) << c.what;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << c.what;
  }
  // An overlapped handle needs an OVERLAPPED.
  EXPECT_FALSE(ReadFile(f, block.p, 4096, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  CloseHandle(event);
  CloseHandle(f);

  // Unbuffered without overlapped: the same rules, and aligned transfers work.
  HANDLE plain = Open("aligned", FILE_FLAG_NO_BUFFERING, OPEN_EXISTING);
  ASSERT_NE(plain, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  EXPECT_FALSE(WriteFile(plain, block.p + 8, 4096, &n, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_TRUE(WriteFile(plain, block.p, 4096, &n, nullptr));
  EXPECT_EQ(n, 4096u);
  CloseHandle(plain);
}

TEST_F(OverlappedIoTest, WaitsRefuseBadSetsAndAnswerAnyAndAll) {
  EXPECT_EQ(WaitForMultipleObjects(0, nullptr, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  std::vector<HANDLE> events(MAXIMUM_WAIT_OBJECTS + 1);
  for (HANDLE& e : events) e = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, events.data(), FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS, events.data(), FALSE, 10), DWORD(WAIT_TIMEOUT));

  SetEvent(events[5]);
  SetEvent(events[9]);
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS, events.data(), FALSE, 0), WAIT_OBJECT_0 + 5);
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS, events.data(), FALSE, 0), WAIT_OBJECT_0 + 9);
  // Wait-all takes nothing until every object is set.
  SetEvent(events[0]);
  EXPECT_EQ(WaitForMultipleObjects(2, events.data(), TRUE, 10), DWORD(WAIT_TIMEOUT));
  std::thread setter([&] {
    Sleep(20);
    SetEvent(events[1]);
  });
  EXPECT_EQ(WaitForMultipleObjects(2, events.data(), TRUE, testing_support::hangGuardMs()), WAIT_OBJECT_0);
  setter.join();
  EXPECT_EQ(WaitForSingleObject(events[0], 0), DWORD(WAIT_TIMEOUT)) << "wait-all took the signal";
  HANDLE twice[2] = {events[0], events[0]};
  EXPECT_EQ(WaitForMultipleObjects(2, twice, TRUE, 0), WAIT_FAILED);
  CloseHandle(events[3]);
  EXPECT_EQ(WaitForMultipleObjects(5, events.data(), FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  for (size_t i = 0; i < events.size(); ++i)
    if (i != 3) CloseHandle(events[i]);
}

// A read from a pipe stays pending until someone writes: the states of a request that has
// not completed, its completion on another thread's write, and its cancellation.
TEST_F(OverlappedIoTest, PendingRequestsReportIncompleteCompleteLaterAndCancel) {
  PipeRead pending;
  ASSERT_NO_FATAL_FAILURE(StartPipeRead(pending));
  HANDLE f = pending.file, event = pending.event;
  char* const buffer = pending.buffer;
  OVERLAPPED& ov = pending.ov;
  EXPECT_FALSE(HasOverlappedIoCompleted(&ov));
  DWORD n = 0;
  EXPECT_FALSE(GetOverlappedResult(f, &ov, &n, FALSE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_IO_INCOMPLETE));
  EXPECT_EQ(WaitForSingleObject(event, 20), DWORD(WAIT_TIMEOUT));

  std::thread writer([&] {
    Sleep(20);
    WriteToPipe(fifo, "hello");
  });
  EXPECT_TRUE(GetOverlappedResult(f, &ov, &n, TRUE));
  writer.join();
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0) << "the completion set the manual-reset event";

  OVERLAPPED second = At(0, event);
  EXPECT_FALSE(ReadFile(f, buffer, sizeof pending.buffer, nullptr, &second));
  EXPECT_EQ(WaitForSingleObject(event, 0), DWORD(WAIT_TIMEOUT)) << "a request resets its event when it starts";
  EXPECT_TRUE(CancelIoEx(f, &second));
  EXPECT_FALSE(GetOverlappedResult(f, &second, &n, TRUE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_OPERATION_ABORTED));
  EXPECT_FALSE(CancelIoEx(f, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_FOUND));
  CloseHandle(event);
  CloseHandle(f);
}

// A request completes in the kernel on the thread that started it, at its next entry to the
// kernel; a result that does not wait, asked by that thread without any call into the kernel
// since the completion came, still reports it done.
TEST_F(OverlappedIoTest, AResultThatDoesNotWaitSeesACompletionItsThreadHasNotEnteredTheKernelFor) {
  PipeRead pending;
  ASSERT_NO_FATAL_FAILURE(StartPipeRead(pending));
  HANDLE f = pending.file, event = pending.event;
  char* const buffer = pending.buffer;
  OVERLAPPED& ov = pending.ov;
  std::atomic<bool> written{false};
  std::thread writer([&] {
    WriteToPipe(fifo, "hello");
    written = true;
  });
  // Spins without a call into the kernel (the clock is read in user space).
  const auto until = std::chrono::steady_clock::now() + testing_support::hangGuard();
  while (!written.load() && std::chrono::steady_clock::now() < until) {
  }
  DWORD n = 0;
  const BOOL done = GetOverlappedResult(f, &ov, &n, FALSE);
  const DWORD error = GetLastError();
  writer.join();
  ASSERT_TRUE(written.load());
  EXPECT_TRUE(done) << "error " << error << ": the completion waited for the thread's next call into the kernel";
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  EXPECT_TRUE(GetOverlappedResult(f, &ov, &n, TRUE));
  CloseHandle(event);
  CloseHandle(f);
}

// A result that waits, asked while the request's manual-reset event was set by hand, waits
// for the request itself: asleep in the ring's wait until the request completes, then its
// bytes. Nobody else reaps here, so a result that only looked at the event would spin forever.
TEST_F(OverlappedIoTest, AResultThatWaitsSleepsUntilItsRequestCompletesThoughItsEventWasSetByHand) {
  PipeRead pending;
  ASSERT_NO_FATAL_FAILURE(StartPipeRead(pending));
  HANDLE f = pending.file, event = pending.event;
  char* const buffer = pending.buffer;
  OVERLAPPED& ov = pending.ov;
  ASSERT_TRUE(SetEvent(event));
  DWORD n = 0;
  EXPECT_FALSE(GetOverlappedResult(f, &ov, &n, FALSE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_IO_INCOMPLETE)) << "a set event made a pending request look done";

  std::atomic<DWORD> tid{0};
  std::atomic<bool> returned{false};
  BOOL result = FALSE;
  DWORD got = 0;
  std::thread waiter([&] {
    tid = GetCurrentThreadId();
    result = GetOverlappedResult(f, &ov, &got, TRUE);
    returned = true;
  });
  ASSERT_TRUE(AwaitUnderGuard([&] { return tid.load() != 0; }));
  const bool slept = AwaitUnderGuard([&] { return InRingWait(tid) || returned; }) && !returned;
  EXPECT_TRUE(slept) << "the result did not sleep until its request completed";
  WriteToPipe(fifo, "hello");
  // A result that spins on the event never reaps: this look does, and lets it end.
  if (!slept) GetOverlappedResult(f, &ov, &n, FALSE);
  waiter.join();
  EXPECT_TRUE(result);
  EXPECT_EQ(got, 5u);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  CloseHandle(event);
  CloseHandle(f);
}

// A wait asleep in the ring's wait for a pending request ends as soon as another of its
// objects is signalled, or its own event is set by hand, not when the request completes.
TEST_F(OverlappedIoTest, AWaitAsleepOnTheRingEndsWhenAnotherOfItsObjectsIsSignalled) {
  HANDLE f = OpenPipe();
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  HANDLE ioEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE other = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE semaphore = CreateSemaphoreA(nullptr, 0, 1, nullptr);
  struct Case {
    const char* what;
    HANDLE second;  // beside the request's event, or null for a wait on it alone
    void (*signal)(HANDLE ioEvent, HANDLE second);
    DWORD expected;
  } cases[] = {
      {"its own event set by hand", nullptr, [](HANDLE e, HANDLE) { SetEvent(e); }, WAIT_OBJECT_0},
      {"another event set", other, [](HANDLE, HANDLE s) { SetEvent(s); }, WAIT_OBJECT_0 + 1},
      {"a semaphore released", semaphore, [](HANDLE, HANDLE s) { ReleaseSemaphore(s, 1, nullptr); },
       WAIT_OBJECT_0 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char buffer[16] = {};
    OVERLAPPED ov = At(0, ioEvent);
    ASSERT_FALSE(ReadFile(f, buffer, sizeof buffer, nullptr, &ov));
    ASSERT_EQ(GetLastError(), DWORD(ERROR_IO_PENDING));
    const HANDLE handles[2] = {ioEvent, c.second};
    const DWORD count = c.second ? 2 : 1;
    std::atomic<DWORD> tid{0};
    std::atomic<bool> returned{false};
    DWORD got = WAIT_FAILED;
    std::thread waiter([&] {
      tid = GetCurrentThreadId();
      got = count == 1 ? WaitForSingleObject(ioEvent, INFINITE)
                       : WaitForMultipleObjects(count, handles, FALSE, INFINITE);
      returned = true;
    });
    ASSERT_TRUE(AwaitUnderGuard([&] { return tid.load() != 0; }));
    EXPECT_TRUE(AwaitUnderGuard([&] { return InRingWait(tid); })) << "the wait never slept in the ring's wait";
    c.signal(ioEvent, c.second);
    const bool ended = AwaitUnderGuard([&] { return returned.load(); });
    EXPECT_TRUE(ended) << "the wait slept on until its request completed";
    WriteToPipe(fifo, "x");
    waiter.join();
    if (ended) {
      EXPECT_EQ(got, c.expected);
    }
    DWORD n = 0;
    EXPECT_TRUE(GetOverlappedResult(f, &ov, &n, TRUE));
    EXPECT_EQ(n, 1u);
  }
  CloseHandle(semaphore);
  CloseHandle(other);
  CloseHandle(ioEvent);
  CloseHandle(f);
}

TEST_F(OverlappedIoTest, PerformanceCounterCountsNanosecondsOfTheRawMonotonicClock) {
  LARGE_INTEGER f{}, a{}, b{};
  ASSERT_TRUE(QueryPerformanceFrequency(&f));
  EXPECT_EQ(f.QuadPart, 1000000000);
  ASSERT_TRUE(QueryPerformanceCounter(&a));
  struct timespec raw {};
  clock_gettime(CLOCK_MONOTONIC_RAW, &raw);
  Sleep(10);
  ASSERT_TRUE(QueryPerformanceCounter(&b));
  const int64_t rawNs = int64_t(raw.tv_sec) * 1000000000 + raw.tv_nsec;
  EXPECT_LE(a.QuadPart, rawNs);
  EXPECT_GE(b.QuadPart - a.QuadPart, 10000000);
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

BOOL EnableManageVolume() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return FALSE;
  TOKEN_PRIVILEGES p{};
  p.PrivilegeCount = 1;
  p.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  BOOL ok = LookupPrivilegeValueA(nullptr, "SeManageVolumePrivilege", &p.Privileges[0].Luid) &&
            AdjustTokenPrivileges(token, FALSE, &p, 0, nullptr, nullptr);
  CloseHandle(token);
  return ok;
}

// Retrieval pointers of up to 8 runs: (next VCN, LCN) pairs.
std::vector<std::pair<int64_t, int64_t>> Runs(HANDLE f) {
  STARTING_VCN_INPUT_BUFFER start{};
  std::vector<uint8_t> out(sizeof(RETRIEVAL_POINTERS_BUFFER) + 64 * 16);
  DWORD n = 0;
  if (!DeviceIoControl(f, FSCTL_GET_RETRIEVAL_POINTERS, &start, sizeof start, out.data(), DWORD(out.size()), &n,
                       nullptr))
    return {};
  const auto* rp = reinterpret_cast<const RETRIEVAL_POINTERS_BUFFER*>(out.data());
  std::vector<std::pair<int64_t, int64_t>> runs;
  for (DWORD i = 0; i < rp->ExtentCount; ++i)
    runs.emplace_back(rp->Extents[i].NextVcn.QuadPart, rp->Extents[i].Lcn.QuadPart);
  return runs;
}

TEST_F(OverlappedIoTest, HostFilesReportTheirRealExtentsAndValidDataReservesThem) {
  ASSERT_TRUE(EnableManageVolume());
  constexpr LONGLONG kSize = 8 << 20;
  HANDLE f = Open("extents", 0, CREATE_ALWAYS);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  LARGE_INTEGER end{};
  end.QuadPart = kSize;
  ASSERT_TRUE(SetFilePointerEx(f, end, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(f));
  // Sized only: a hole, which no cluster backs.
  auto sparse = Runs(f);
  ASSERT_EQ(sparse.size(), 1u);
  EXPECT_EQ(sparse[0].first, kSize / 4096);
  EXPECT_EQ(sparse[0].second, -1);

  ASSERT_TRUE(SetFileValidData(f, kSize));
  auto runs = Runs(f);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back().first, kSize / 4096) << "the runs cover the whole file";
  for (auto& r : runs) EXPECT_GE(r.second, 0) << "every cluster allocated";
  struct stat st {};
  ASSERT_EQ(::stat((folder_ / "extents").c_str(), &st), 0);
  EXPECT_GE(st.st_blocks * 512, kSize);
  EXPECT_FALSE(SetFileValidData(f, kSize + 1)) << "valid data cannot pass the end of the file";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  CloseHandle(f);
}

TEST_F(OverlappedIoTest, RawDiskRequestsReachTheDriveImageAndFailOnABadSector) {
  HANDLE disk = CreateFileA("\\\\.\\PhysicalDrive0", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, kUnbuffered, nullptr);
  ASSERT_NE(disk, INVALID_HANDLE_VALUE);
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  AlignedBlock block(4096);
  std::memset(block.p, 0x5A, 4096);
  OVERLAPPED ov = At(1 << 20, event);
  DWORD n = 0;
  ASSERT_TRUE(WriteFile(disk, block.p, 4096, nullptr, &ov)) << GetLastError();
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0) << "a request done at once still sets its event";
  EXPECT_TRUE(GetOverlappedResult(disk, &ov, &n, FALSE));
  EXPECT_EQ(n, 4096u);
  std::memset(block.p, 0, 4096);
  ov = At(1 << 20, event);
  ASSERT_TRUE(ReadFile(disk, block.p, 4096, nullptr, &ov));
  EXPECT_EQ(block.p[0], 0x5A);
  EXPECT_EQ(block.p[4095], 0x5A);
  EXPECT_FALSE(ReadFile(disk, block.p + 16, 4096, nullptr, &ov)) << "unbuffered alignment holds for disks too";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));

  machine_.machine().Modify([](sim::Json& m) {
    m["drives"]["sata"]["faults"] = sim::Json::array(
        {{{"on", "scsi:0x88"}, {"action", "check-condition"}, {"senseKey", 3}, {"asc", 0x11}}});
  });
  ov = At(1 << 20, event);
  EXPECT_FALSE(ReadFile(disk, block.p, 4096, nullptr, &ov));
  EXPECT_NE(GetLastError(), DWORD(ERROR_IO_PENDING));
  EXPECT_FALSE(GetOverlappedResult(disk, &ov, &n, FALSE)) << "the OVERLAPPED holds the failure";
  CloseHandle(event);
  CloseHandle(disk);
}

// Requests started while others are in flight wait to be handed to the kernel together;
// every way of asking for them hands them over: a poll with no time-out, a result that
// waits, and closing the file (whose queued writes still land).
TEST_F(OverlappedIoTest, QueuedRequestsStartWhenPolledAwaitedOrTheFileCloses) {
  constexpr int kDepth = 8;
  constexpr size_t kBlock = 4096;
  HANDLE f = Open("queued", kUnbuffered, CREATE_ALWAYS);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  std::vector<std::unique_ptr<AlignedBlock>> blocks;
  std::vector<OVERLAPPED> ovs(kDepth);
  std::vector<HANDLE> events(kDepth);
  for (int i = 0; i < kDepth; ++i) {
    blocks.push_back(std::make_unique<AlignedBlock>(kBlock));
    std::memset(blocks[i]->p, 'A' + i, kBlock);
    events[i] = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  }
  auto startWrites = [&](HANDLE file) {
    for (int i = 0; i < kDepth; ++i) {
      ovs[i] = At(i * kBlock, events[i]);
      ASSERT_FALSE(WriteFile(file, blocks[i]->p, kBlock, nullptr, &ovs[i]));
      ASSERT_EQ(GetLastError(), DWORD(ERROR_IO_PENDING));
    }
  };
  // A poll of the last one, with no time-out, until it is done.
  startWrites(f);
  DWORD polled = WAIT_TIMEOUT;
  for (int i = 0; i < 100000 && polled == WAIT_TIMEOUT; ++i) polled = WaitForSingleObject(events[kDepth - 1], 0);
  EXPECT_EQ(polled, WAIT_OBJECT_0);
  ASSERT_EQ(WaitForMultipleObjects(kDepth - 1, events.data(), TRUE, testing_support::hangGuardMs()), WAIT_OBJECT_0);
  // A result that waits.
  startWrites(f);
  DWORD n = 0;
  EXPECT_TRUE(GetOverlappedResult(f, &ovs[kDepth - 1], &n, TRUE));
  EXPECT_EQ(n, kBlock);
  ASSERT_EQ(WaitForMultipleObjects(kDepth, events.data(), FALSE, testing_support::hangGuardMs()), WAIT_OBJECT_0 + 0);
  for (int i = 1; i < kDepth - 1; ++i) EXPECT_TRUE(GetOverlappedResult(f, &ovs[i], &n, TRUE));
  // Closing the file at once.
  for (int i = 0; i < kDepth; ++i) std::memset(blocks[i]->p, 'a' + i, kBlock);
  startWrites(f);
  EXPECT_TRUE(CloseHandle(f));
  ASSERT_EQ(WaitForMultipleObjects(kDepth, events.data(), TRUE, testing_support::hangGuardMs()), WAIT_OBJECT_0);
  for (int i = 0; i < kDepth; ++i) {
    EXPECT_EQ(ovs[i].Internal, 0u) << i;
    EXPECT_EQ(ovs[i].InternalHigh, kBlock) << i;
  }
  std::ifstream in(folder_ / "queued", std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(data.size(), kDepth * kBlock);
  for (int i = 0; i < kDepth; ++i) EXPECT_EQ(data[i * kBlock], 'a' + i) << i;
  for (HANDLE e : events) CloseHandle(e);
}

// Two threads keep their own queues full on the process's one ring: each sees every one
// of its completions, with its own data, whoever of them reaps.
TEST_F(OverlappedIoTest, TwoThreadsWithQueuesFullSeeEachOfTheirCompletions) {
  constexpr int kDepth = 8;
  constexpr int kRequests = 1500;
  constexpr size_t kBlock = 4096;
  auto worker = [&](const std::string& name, char fill, int* failures) {
    {
      std::ofstream out(folder_ / name, std::ios::binary);
      out << std::string(64 * kBlock, fill);  // reads find the thread's own data wherever they land
    }
    HANDLE f = Open(name, kUnbuffered, OPEN_EXISTING);
    if (f == INVALID_HANDLE_VALUE) return ++*failures, void();
    AlignedBlock block(kBlock * kDepth);
    std::memset(block.p, fill, block.size);
    std::vector<OVERLAPPED> ovs(kDepth);
    std::vector<HANDLE> events(kDepth);
    for (HANDLE& e : events) e = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    int issued = 0, done = 0, inFlight = 0;
    std::vector<int> freeSlots;
    for (int i = kDepth - 1; i >= 0; --i) freeSlots.push_back(i);
    std::vector<bool> busy(kDepth, false);
    while (done < kRequests) {
      while (issued < kRequests && !freeSlots.empty()) {
        const int slot = freeSlots.back();
        freeSlots.pop_back();
        ovs[slot] = At(uint64_t(issued % 64) * kBlock, events[slot]);
        const bool write = issued % 2 == 0;
        BOOL r = write ? WriteFile(f, block.p + slot * kBlock, kBlock, nullptr, &ovs[slot])
                       : ReadFile(f, block.p + slot * kBlock, kBlock, nullptr, &ovs[slot]);
        if (r || GetLastError() != ERROR_IO_PENDING) return ++*failures, void();
        busy[slot] = true;
        ++issued;
        ++inFlight;
      }
      const DWORD w = WaitForMultipleObjects(kDepth, events.data(), FALSE, testing_support::hangGuardMs());
      if (w >= WAIT_OBJECT_0 + kDepth || !busy[w - WAIT_OBJECT_0]) return ++*failures, void();
      const int slot = int(w - WAIT_OBJECT_0);
      if (ovs[slot].Internal != 0 || ovs[slot].InternalHigh != kBlock || block.p[slot * kBlock] != fill)
        ++*failures;
      busy[slot] = false;
      freeSlots.push_back(slot);
      --inFlight;
      ++done;
    }
    for (HANDLE e : events) CloseHandle(e);
    CloseHandle(f);
  };
  int failuresA = 0, failuresB = 0;
  std::thread a(worker, "two-a", 'a', &failuresA);
  std::thread b(worker, "two-b", 'b', &failuresB);
  a.join();
  b.join();
  EXPECT_EQ(failuresA, 0);
  EXPECT_EQ(failuresB, 0);
}

// Requests move the data of the memory there now: a region of VirtualAlloc released and
// allocated again (often at the same address) and heap pages dropped meanwhile (the same
// address gets fresh pages) see none of their data land in, or come from, the pages held
// before. A file closed and another opened (often on the same descriptor) gets the new
// file's data.
TEST_F(OverlappedIoTest, RequestsMeetTheMemoryAndFileThereNowAfterFreeingAndReopening) {
  constexpr int kDepth = 8;
  constexpr size_t kBlock = 65536;
  std::vector<OVERLAPPED> ovs(kDepth);
  std::vector<HANDLE> events(kDepth);
  for (HANDLE& e : events) e = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  // kDepth requests at once on the whole buffer (writes to blocks at.., reads of block at),
  // all awaited.
  auto burst = [&](HANDLE file, uint8_t* buffer, bool write, uint64_t at) {
    for (int i = 0; i < kDepth; ++i) {
      ovs[i] = At((write ? at + i : at) * kBlock, events[i]);
      const BOOL r = write ? WriteFile(file, buffer, kBlock, nullptr, &ovs[i])
                           : ReadFile(file, buffer, kBlock, nullptr, &ovs[i]);
      ASSERT_FALSE(r);
      ASSERT_EQ(GetLastError(), DWORD(ERROR_IO_PENDING));
    }
    ASSERT_EQ(WaitForMultipleObjects(kDepth, events.data(), TRUE, testing_support::hangGuardMs()), WAIT_OBJECT_0);
    for (int i = 0; i < kDepth; ++i) {
      EXPECT_EQ(ovs[i].Internal, 0u) << i;
      EXPECT_EQ(ovs[i].InternalHigh, kBlock) << i;
    }
  };
  struct Memory {
    const char* what;
    uint8_t* (*take)();             // the buffer first
    uint8_t* (*renew)(uint8_t*);    // the buffer's memory given back and taken again
    void (*giveBack)(uint8_t*);
  } memories[] = {
      {"a region of VirtualAlloc",
       [] { return static_cast<uint8_t*>(VirtualAlloc(nullptr, kBlock, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)); },
       [](uint8_t* p) {
         EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
         return static_cast<uint8_t*>(VirtualAlloc(nullptr, kBlock, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
       },
       [](uint8_t* p) { EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE)); }},
      {"heap pages",
       [] {
         void* p = ::mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
         return p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
       },
       [](uint8_t* p) {
         EXPECT_EQ(::madvise(p, kBlock, MADV_DONTNEED), 0);
         return p;
       },
       [](uint8_t* p) { ::munmap(p, kBlock); }},
  };
  for (const Memory& m : memories) {
    SCOPED_TRACE(m.what);
    HANDLE f = Open("renewed", kUnbuffered, CREATE_ALWAYS);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    uint8_t* buffer = m.take();
    ASSERT_NE(buffer, nullptr);
    // Writes: blocks 0..7 from the first memory, 8..15 from the renewed.
    std::memset(buffer, 'p', kBlock);
    burst(f, buffer, true, 0);
    buffer = m.renew(buffer);
    ASSERT_NE(buffer, nullptr);
    std::memset(buffer, 'q', kBlock);
    burst(f, buffer, true, kDepth);
    // Reads: block 0 into the buffer, then block 8 into renewed memory.
    burst(f, buffer, false, 0);
    EXPECT_EQ(buffer[0], 'p');
    EXPECT_EQ(buffer[kBlock - 1], 'p');
    buffer = m.renew(buffer);
    ASSERT_NE(buffer, nullptr);
    burst(f, buffer, false, kDepth);
    EXPECT_EQ(buffer[0], 'q');
    EXPECT_EQ(buffer[kBlock - 1], 'q');
    EXPECT_TRUE(CloseHandle(f));
    {
      std::ifstream in(folder_ / "renewed", std::ios::binary);
      std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_EQ(data.size(), 2 * kDepth * kBlock);
      for (int i = 0; i < 2 * kDepth; ++i) EXPECT_EQ(data[i * kBlock + kBlock / 2], i < kDepth ? 'p' : 'q') << i;
    }
    {
      std::ofstream out(folder_ / "other", std::ios::binary);
      out << std::string(kBlock, 'o');
    }
    HANDLE other = Open("other", kUnbuffered, OPEN_EXISTING);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    burst(other, buffer, false, 0);
    EXPECT_EQ(buffer[0], 'o');
    EXPECT_EQ(buffer[kBlock - 1], 'o');
    EXPECT_TRUE(CloseHandle(other));
    m.giveBack(buffer);
  }
  for (HANDLE e : events) CloseHandle(e);
}

// VirtualAlloc gives zeroed whole pages, and takes back only a whole region it made.
TEST_F(OverlappedIoTest, VirtualMemoryIsZeroedWholePagesReleasedWhole) {
  auto* p = static_cast<uint8_t*>(VirtualAlloc(nullptr, 5000, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 4096, 0u);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[8191], 0);  // the rest of the last page is the caller's too
  p[8191] = 1;
  EXPECT_FALSE(VirtualFree(p + 4096, 0, MEM_RELEASE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(VirtualFree(p, 8192, MEM_RELEASE));
  EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
  EXPECT_FALSE(VirtualFree(p, 0, MEM_RELEASE));
  EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_COMMIT, PAGE_READWRITE), nullptr);
}

// The mapping that holds `p` as /proc/self/smaps tells it: its start, its end and its flags.
struct Mapping {
  uintptr_t start = 0, end = 0;
  std::string flags;
};
Mapping MappingOf(const void* p) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(p);
  std::ifstream smaps("/proc/self/smaps");
  Mapping m;
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    unsigned long start, end;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2) {
      inside = start <= at && at < end;
      if (inside) m = {start, end, {}};
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      m.flags = line.substr(8) + " ";
      return m;
    }
  }
  return m;
}

bool Mapped(const void* p) {
  unsigned char resident;
  return ::mincore(const_cast<void*>(p), 4096, &resident) == 0;
}

// A region of 64 KiB or more (in whole pages) lies on whole huge pages at a huge page's
// boundary, advised to the kernel (so that a transfer from it is one run of physical memory),
// where the system has them; a smaller one on its own pages. Either is zeroed and, released,
// leaves nothing mapped.
TEST_F(OverlappedIoTest, LargeRegionsOfVirtualMemoryLieOnHugePagesAndGoWhole) {
  size_t huge = 0;
  std::string policy;
  std::ifstream("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size") >> huge;
  std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), policy);
  if (policy.empty() || policy.find("[never]") != std::string::npos) huge = 0;
  const struct {
    size_t size;
    bool large;
  } cases[] = {{5000, false}, {65536 - 4096, false}, {65535, true}, {65536, true},
               {131072 + 4096 + 4, true}, {2u << 20, true}, {(2u << 20) + 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    auto* p = static_cast<uint8_t*>(VirtualAlloc(nullptr, c.size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(p, nullptr);
    const size_t whole = (c.size + 4095) / 4096 * 4096;
    const size_t expected = c.large && huge ? (whole + huge - 1) / huge * huge : whole;
    const Mapping m = MappingOf(p);
    // The kernel joins a small region's mapping to plain ones beside it.
    if (c.large && huge) {
      EXPECT_EQ(m.start, reinterpret_cast<uintptr_t>(p));
      EXPECT_EQ(m.end - m.start, expected);
    } else {
      EXPECT_GE(m.end, reinterpret_cast<uintptr_t>(p) + expected);
    }
    EXPECT_EQ(m.flags.find(" hg ") != std::string::npos, c.large && huge) << m.flags;
    if (c.large && huge) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % huge, 0u);
    }
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[whole - 1], 0);
    p[whole - 1] = 1;
    ASSERT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
    EXPECT_FALSE(Mapped(p));
    EXPECT_FALSE(Mapped(p + expected - 4096));
  }
}

}  // namespace
