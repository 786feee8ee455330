#include "benchmark/BenchmarkImpl.h"

#include <QStringDecoder>
#include <algorithm>
#include <cinttypes>
#include <memory>
#include <stdexcept>

#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "benchmark/AlignedBuffer.h"
#include "benchmark/BenchmarkRandom.h"
#include "benchmark/HiResTimer.h"
#include "benchmark/IoRecord.h"
#include "benchmark/RandomAccessGenerator.h"
#include "benchmark/SequentialAccessGenerator.h"
#include "ntddvol.h"
#include "winioctl.h"

namespace qel::trestan {

namespace {

constexpr int kCouldNotWriteTemporaryFile = 6;
constexpr int kFailedToReadFile = 17;
constexpr int kFailedToWriteFile = 18;
constexpr int kNoSuitableTemporaryFile = 34;
constexpr int kOperationCancelled = 35;
constexpr uint64_t kUnpreparedRandomBlocks = 2097152;  // random reads of a raw device stay in its first 2^21 blocks
constexpr DWORD kOpenFlags = FILE_FLAG_OVERLAPPED | FILE_FLAG_NO_BUFFERING | FILE_ATTRIBUTE_NORMAL;

ErrorCondition win32Error(DWORD code) { return ErrorCondition(static_cast<int32_t>(code), Win32Category()); }

bool isDevicePath(const char* path) {
  const std::string p(path);
  return p.rfind("\\\\.\\", 0) == 0 || p.rfind("/dev/", 0) == 0;
}

// Counter ticks to microseconds without losing the fraction of a tick per microsecond.
uint64_t ticksToMicroseconds(uint64_t ticks, uint64_t frequency) {
  if (frequency == 0) return 0;
  return static_cast<uint64_t>(static_cast<unsigned __int128>(ticks) * 1000000u / frequency);
}

uint64_t perSecond(uint64_t amount, uint64_t frequency, uint64_t ticks) {
  return static_cast<uint64_t>(static_cast<unsigned __int128>(amount) * frequency / ticks);
}

uint64_t mean(const std::vector<uint64_t>& values) {
  if (values.empty()) return 0;
  unsigned __int128 sum = 0;
  for (uint64_t v : values) sum += v;
  return static_cast<uint64_t>(sum / values.size());
}

class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : m_h(h) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return m_h; }
  bool valid() const { return m_h != INVALID_HANDLE_VALUE && m_h != nullptr; }
  void close() {
    if (valid()) CloseHandle(m_h);
    m_h = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE m_h;
};

HANDLE openFileLoggedW(const std::u16string& path, DWORD access, DWORD disposition, DWORD flags,
                       const char* shownPath) {
  HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(path.c_str()), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, disposition, flags, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    logError("CreateFile(%s, %u, %u, %u) failed, nterr:%u\n", shownPath, static_cast<unsigned>(access),
             static_cast<unsigned>(disposition), static_cast<unsigned>(flags), static_cast<unsigned>(GetLastError()));
  return h;
}

HANDLE openFileLogged(const char* path, DWORD access, DWORD disposition, DWORD flags) {
  return openFileLoggedW(BenchmarkImpl::Utf8ToWide(path), access, disposition, flags, path);
}

HANDLE openTarget(const char* path, bool read, ErrorCondition& error) {
  const DWORD access = read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  HANDLE h = openFileLogged(path, access, OPEN_EXISTING, kOpenFlags);
  if (h == INVALID_HANDLE_VALUE) error = win32Error(GetLastError());
  return h;
}

ErrorCondition seekToStart(HANDLE h) {
  LARGE_INTEGER zero{};
  if (!SetFilePointerEx(h, zero, nullptr, FILE_BEGIN)) {
    const DWORD e = GetLastError();
    logError("SetFilePtr failed, nterr:%u\n", static_cast<unsigned>(e));
    return win32Error(e);
  }
  return noError();
}

// Asks a control with an answer that may not fit, doubling the buffer while the system says so.
DWORD growingControl(HANDLE h, DWORD code, void* in, DWORD inLength, std::vector<uint8_t>& buffer, bool insufficientToo,
                     const char* failure) {
  buffer.assign(32, 0);
  for (;;) {
    DWORD returned = 0;
    if (DeviceIoControl(h, code, in, inLength, buffer.data(), static_cast<DWORD>(buffer.size()), &returned, nullptr))
      return 0;
    const DWORD e = GetLastError();
    if (e == ERROR_MORE_DATA || (insufficientToo && e == ERROR_INSUFFICIENT_BUFFER)) {
      buffer.assign(buffer.size() * 2, 0);
      continue;
    }
    logError("%s failed, nterr:%u\n", failure, static_cast<unsigned>(e));
    return e;
  }
}

DWORD getRetrievalPointers(HANDLE h, std::vector<uint8_t>& buffer) {
  STARTING_VCN_INPUT_BUFFER start{};
  return growingControl(h, FSCTL_GET_RETRIEVAL_POINTERS, &start, sizeof start, buffer, true,
                        "FSCTL_GET_RETRIEVAL_POINTERS");
}

DWORD getVolumeDiskExtents(HANDLE h, std::vector<uint8_t>& buffer) {
  return growingControl(h, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, buffer, false,
                        "IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS");
}

ErrorCondition prepareTempFile(const char* path, HANDLE file, bool read) {
  const std::u16string wide = BenchmarkImpl::Utf8ToWide(path);
  char16_t mount[MAX_PATH] = {};
  if (!GetVolumePathNameW(reinterpret_cast<LPCWSTR>(wide.c_str()), reinterpret_cast<LPWSTR>(mount), MAX_PATH)) {
    const DWORD e = GetLastError();
    logError("benchmark prep: GetVolumePathName() failed, nterr: %u\n", static_cast<unsigned>(e));
    return win32Error(e);
  }
  std::u16string volume = u"\\\\.\\" + std::u16string(mount);
  if (!volume.empty() && volume.back() == u'\\') volume.pop_back();

  std::vector<uint8_t> pointers;
  if (DWORD e = getRetrievalPointers(file, pointers)) return win32Error(e);
  const auto* rp = reinterpret_cast<const RETRIEVAL_POINTERS_BUFFER*>(pointers.data());
  if (rp->ExtentCount != 1) {
    logError("benchmark: temporary file has %u extents\n", static_cast<unsigned>(rp->ExtentCount));
    return appError(kNoSuitableTemporaryFile);
  }
  const QString shown = QString::fromStdU16String(volume);
  Handle device(openFileLoggedW(volume, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, 0, shown.toUtf8().constData()));
  if (!device.valid()) return noError();
  std::vector<uint8_t> partition(144, 0);
  DWORD returned = 0;
  if (!DeviceIoControl(device.get(), IOCTL_DISK_GET_PARTITION_INFO_EX, nullptr, 0, partition.data(),
                       static_cast<DWORD>(partition.size()), &returned, nullptr)) {
    logWarning("benchmark prep: IOCTL_DISK_GET_PARTITION_INFO_EX failed, nterr:%u\n",
               static_cast<unsigned>(GetLastError()));
    return noError();
  }
  std::vector<uint8_t> extents;
  if (DWORD e = getVolumeDiskExtents(device.get(), extents)) return win32Error(e);
  VOLUME_CRITICAL_IO critical{};
  critical.AccessType = read ? 1 : 2;
  critical.ExtentsCount = 1;
  critical.Extents[0].VolumeOffset = static_cast<ULONGLONG>(rp->Extents[0].Lcn.QuadPart);
  critical.Extents[0].ExtentLength = static_cast<ULONGLONG>(rp->Extents[0].NextVcn.QuadPart);
  if (!DeviceIoControl(device.get(), IOCTL_VOLUME_PREPARE_FOR_CRITICAL_IO, &critical, sizeof critical, nullptr, 0,
                       &returned, nullptr))
    logDebug("IOCTL_VOLUME_PREPARE_FOR_CRITICAL_IO failed, nterr: %u\n", static_cast<unsigned>(GetLastError()));
  else
    logDebug("Benchmark prep complete\n");
  return noError();
}

// Word 0 is a fixed marker, every further 8 bytes a fresh random value, most significant
// byte first: data no drive can store compressed.
void fillWriteData(uint8_t* p, uint32_t size, BenchmarkRandom& random) {
  static const uint8_t kMarker[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  const uint32_t words = size / 8;
  for (uint32_t w = 0; w < words; ++w) {
    const uint64_t value = random.randomValue64();
    for (int b = 0; b < 8; ++b) p[w * 8 + b] = w == 0 ? kMarker[b] : static_cast<uint8_t>(value >> (56 - 8 * b));
  }
}

// The requests of a run. Positions [0, inFlight) of `slots` and `handles` are the requests
// in flight; the slot at position inFlight is the next one to use.
class RequestQueue {
 public:
  RequestQueue(HANDLE file, int depth, bool read, uint64_t& failedRequests)
      : m_file(file), m_depth(depth), m_read(read), m_failed(failedRequests) {}
  ~RequestQueue() {
    abandon();
    for (HANDLE e : m_handles) CloseHandle(e);
  }

  size_t inFlight() const { return m_inFlight; }
  size_t sampleCount() const { return m_latencies.size(); }
  std::vector<uint64_t> takeLatencies() { return std::move(m_latencies); }

  // Gives every request a data buffer of its own, of `size` bytes.
  void useOwnBuffers(uint32_t size) { m_ownBufferSize = size; }
  // The buffer of the next request (with useOwnBuffers): no request in flight uses it, so
  // it may be filled. Null when the request's slot cannot be made.
  uint8_t* nextBuffer() { return ensureSlot() ? m_buffers[m_inFlight]->data() : nullptr; }

  // 1 issued, 0 completed at once, -1 failed.
  int issue(uint64_t offset, void* data, DWORD length) {
    if (!ensureSlot()) return -1;
    IoRecord& r = *m_slots[m_inFlight];
    r.overlapped.u.s.Offset = static_cast<DWORD>(offset);
    r.overlapped.u.s.OffsetHigh = static_cast<DWORD>(offset >> 32);
    r.overlapped.Internal = STATUS_PENDING;
    r.overlapped.InternalHigh = 0;
    r.issueTime = HiResTimer::now();
    m_lengths.resize(m_slots.size());
    m_lengths[m_inFlight] = length;
    const BOOL done = m_read ? ReadFile(m_file, data, length, nullptr, &r.overlapped)
                             : WriteFile(m_file, data, length, nullptr, &r.overlapped);
    if (done) {
      logDebug("Benchmark, io completed synchronously\n");
      return 0;
    }
    const DWORD e = GetLastError();
    if (e != ERROR_IO_PENDING) {
      logError("Benchmark Read/Write failed, nterr:%u\n", static_cast<unsigned>(e));
      return -1;
    }
    ++m_inFlight;
    if (m_inFlight < static_cast<size_t>(m_depth)) return 1;
    if (m_inFlight > MAXIMUM_WAIT_OBJECTS)
      logError("FAIL: waiting on %u objects\n", static_cast<unsigned>(m_inFlight));
    const DWORD ret =
        WaitForMultipleObjects(static_cast<DWORD>(m_inFlight), m_handles.data(), FALSE, INFINITE);
    if (ret >= WAIT_OBJECT_0 + m_inFlight) {
      logError("Benchmark: WaitForMultipleObjects failed at line %d, ret:%u, ntErr:%u\n", 527,
               static_cast<unsigned>(ret), static_cast<unsigned>(GetLastError()));
      return -1;
    }
    return complete(ret - WAIT_OBJECT_0) ? 1 : -1;
  }

  // Waits for every request in flight, each stamped when it is seen complete. Returns 0
  // or the error of a failed wait (the requests are then cancelled and awaited).
  DWORD drain() {
    logDebug("Waiting for %u IOs to complete...\n", static_cast<unsigned>(m_inFlight));
    bool allGood = true;
    while (m_inFlight > 0) {
      const DWORD n = static_cast<DWORD>(std::min<size_t>(m_inFlight, MAXIMUM_WAIT_OBJECTS));
      const DWORD ret = WaitForMultipleObjects(n, m_handles.data(), FALSE, INFINITE);
      if (ret >= WAIT_OBJECT_0 + n) {
        const DWORD e = GetLastError();
        logError("Benchmark: WaitForMultipleObjects failed, ret:%u, ntErr:%u\n", static_cast<unsigned>(ret),
                 static_cast<unsigned>(e));
        abandon();
        return e ? e : ERROR_GEN_FAILURE;
      }
      allGood = complete(ret - WAIT_OBJECT_0) && allGood;
    }
    if (allGood) logDebug("All IOs done\n");
    return 0;
  }

 private:
  // The slot at position inFlight exists.
  bool ensureSlot() {
    if (m_inFlight < m_slots.size()) return true;
    auto record = std::make_unique<IoRecord>();
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!event) {
      logError("Benchmark: CreateEvent failed, nterr:%u\n", static_cast<unsigned>(GetLastError()));
      return false;
    }
    record->overlapped.hEvent = event;
    m_slots.push_back(std::move(record));
    m_handles.push_back(event);
    m_buffers.push_back(m_ownBufferSize ? std::make_unique<AlignedBuffer>(m_ownBufferSize, 4096, 0) : nullptr);
    return true;
  }

  // The request at `index` has completed: its latency sample, its status; its slot becomes
  // the next free one.
  bool complete(size_t index) {
    IoRecord& r = *m_slots[index];
    r.completionTime = HiResTimer::now();
    m_latencies.push_back(r.completionTime - r.issueTime);
    const ULONG_PTR status = r.overlapped.Internal;
    const bool good = status == 0 && r.overlapped.InternalHigh == m_lengths[index];
    if (!good) {
      logError("Benchmark: WaitForMultipleObjects: index %u completed. (completedIO->Internal & 0x7FFFFFFF) = %u\n",
               static_cast<unsigned>(index), static_cast<unsigned>(status & 0x7FFFFFFF));
      ++m_failed;
    }
    const size_t last = m_inFlight - 1;
    std::swap(m_slots[index], m_slots[last]);
    std::swap(m_handles[index], m_handles[last]);
    std::swap(m_lengths[index], m_lengths[last]);
    std::swap(m_buffers[index], m_buffers[last]);
    m_inFlight = last;
    return good;
  }

  // Nothing may stay in flight on memory the run gives back. The requests cancelled here
  // are not counted as failed: the failed wait is the run's error.
  void abandon() {
    if (m_inFlight == 0) return;
    CancelIoEx(m_file, nullptr);
    for (size_t i = 0; i < m_inFlight; ++i) {
      DWORD n = 0;
      GetOverlappedResult(m_file, &m_slots[i]->overlapped, &n, TRUE);
    }
    m_inFlight = 0;
  }

  HANDLE m_file;
  int m_depth;
  bool m_read;
  uint64_t& m_failed;
  std::vector<std::unique_ptr<IoRecord>> m_slots;
  std::vector<HANDLE> m_handles;
  std::vector<DWORD> m_lengths;
  std::vector<std::unique_ptr<AlignedBuffer>> m_buffers;  // with useOwnBuffers; moves with its slot
  uint32_t m_ownBufferSize = 0;
  std::vector<uint64_t> m_latencies;
  size_t m_inFlight = 0;
};

void fillFigures(BenchmarkRunStats& stats, const std::vector<uint64_t>& throughputs,
                 const std::vector<uint64_t>& rates, std::vector<uint64_t> samples, uint64_t frequency) {
  stats.bytesPerSecond = mean(throughputs);
  stats.iops = mean(rates);
  stats.minLatency = stats.maxLatency = stats.avgLatency = stats.p95Latency = 0;
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  stats.avgLatency = ticksToMicroseconds(mean(samples), frequency);
  stats.minLatency = ticksToMicroseconds(samples.front(), frequency);
  stats.maxLatency = ticksToMicroseconds(samples.back(), frequency);
  stats.p95Latency = n < 20 ? 0 : ticksToMicroseconds(samples[n - n / 20], frequency);
}

}  // namespace

std::u16string BenchmarkImpl::Utf8ToWide(const char* text) {
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString wide = decode(QByteArrayView(text ? text : ""));
  if (!text || decode.hasError()) throw std::runtime_error("Failed in MultiByteToWchar");
  return wide.toStdU16String();
}

ErrorCondition BenchmarkImpl::RunBenchmark(const char* path, int diskBlockSize, uint64_t deviceBlocks, bool prepare,
                                           bool random, bool read, uint64_t rangeBytes, int iosizebytes,
                                           int iterations, int queuedepth, BenchmarkRunStats& stats,
                                           Progress* progress, bool allowRawWrite, bool freshData,
                                           std::vector<uint64_t>* countedLatencies) {
  if (diskBlockSize <= 0 || iosizebytes < diskBlockSize || iosizebytes % diskBlockSize || queuedepth < 1)
    return win32Error(ERROR_INVALID_PARAMETER);
  const uint64_t rangeBlocks = rangeBytes / uint64_t(diskBlockSize);
  const uint32_t ioBlocks = static_cast<uint32_t>(iosizebytes / diskBlockSize);
  logDebug("RunBenchmark: %s, %s%s, diskBlockSize:%d, rangeBytes:%" PRIu64 ", iosizebytes:%d, iterations:%d, "
           "queuedepth: %d => rangeBlocks=%" PRIu64 ", iosizeblocks: %u\n",
           path, random ? "random " : "seq ", read ? "read" : "write", diskBlockSize, rangeBytes, iosizebytes,
           iterations, queuedepth, rangeBlocks, ioBlocks);

  BenchmarkRandom source(BenchmarkRandom::freshSeed());
  std::unique_ptr<AccessGenerator> generator;
  if (random) {
    const uint64_t count = rangeBytes / uint64_t(iosizebytes);
    const uint64_t range = prepare ? rangeBlocks : std::min(deviceBlocks, kUnpreparedRandomBlocks);
    logDebug("Generating random access pattern (range %" PRIu64 " blocks, %" PRIu64 " IOs)...\n", range, count);
    generator = std::make_unique<RandomAccessGenerator>(source, 0, range, ioBlocks, ioBlocks,
                                                        static_cast<int32_t>(std::min<uint64_t>(count, INT32_MAX)));
    logDebug("Finished generating random access pattern\n");
  } else {
    generator = std::make_unique<SequentialAccessGenerator>(0, rangeBlocks, ioBlocks);
  }
  AlignedBuffer buffer(static_cast<uint32_t>(iosizebytes), 4096, 0);

  if (!read) {
    logDebug("Preparing uncompressible data...\n");
    fillWriteData(buffer.data(), buffer.size(), source);
    logDebug("Data buffer ready\n");
    const bool refused = prepare ? isDevicePath(path) && !allowRawWrite : !allowRawWrite;
    if (refused) {
      logError("Refusing to run write benchmark on raw device\n");
      return appError(kCouldNotWriteTemporaryFile);
    }
  }

  ErrorCondition result = noError();
  if (prepare) {
    ErrorCondition openError;
    Handle h(openTarget(path, read, openError));
    if (h.valid()) {
      const ErrorCondition prepared = prepareTempFile(path, h.get(), read);
      if (!prepared.succeeded()) return prepared;
    }
  }

  const uint64_t frequency = HiResTimer::frequency();
  std::vector<uint64_t> throughputs, rates, samples;
  size_t firstCountedSample = 0;
  uint64_t totalBytes = 0, totalRequests = 0, failedRequests = 0;
  bool aborted = false;
  auto report = [&](double percent) { return progress ? progress->update(static_cast<float>(percent)) : false; };

  Handle target(openTarget(path, read, result));
  if (target.valid()) {
    RequestQueue queue(target.get(), queuedepth, read, failedRequests);
    const bool ownData = freshData && !read;
    if (ownData) queue.useOwnBuffers(static_cast<uint32_t>(iosizebytes));
    for (int h = 0; h < iterations; ++h) {
      if (!random) {
        result = seekToStart(target.get());
        if (!result.succeeded()) break;
      }
      report(h * 100.0 / iterations);
      if (h == 1) firstCountedSample = queue.sampleCount();
      generator->reset();
      HiResTimer passTimer(true);
      uint64_t passBytes = 0, passRequests = 0;
      int sinceCheck = 0;
      BlockAccess access;
      while (generator->next(access)) {
        const DWORD length = static_cast<DWORD>(uint64_t(diskBlockSize) * access.length);
        uint8_t* data = buffer.data();
        if (ownData) {
          data = queue.nextBuffer();
          if (!data) {
            ++failedRequests;
            break;
          }
          fillWriteData(data, length, source);
        }
        const int issued = queue.issue(access.offset * uint64_t(diskBlockSize), data, length);
        if (issued < 0) {
          ++failedRequests;
          break;
        }
        passBytes += length;
        ++passRequests;
        ++totalRequests;
        if (++sinceCheck > queuedepth) {
          sinceCheck = 0;
          if (report(h * 100.0 / iterations + double(generator->percentDone()) / iterations)) {
            aborted = true;
            break;
          }
        }
      }
      if (DWORD e = queue.drain()) {
        result = win32Error(e);
        break;
      }
      result = noError();
      // A stop ends the whole run, not only this pass.
      if (aborted) break;
      uint64_t elapsed = passTimer.elapsed();
      if (elapsed == 0) elapsed = 1;
      if (h > 0 || iterations == 1) {
        throughputs.push_back(perSecond(passBytes, frequency, elapsed));
        rates.push_back(perSecond(passRequests, frequency, elapsed));
      }
      report((h + 1) * 100.0 / iterations);
      totalBytes += passBytes;
    }
    samples = queue.takeLatencies();
  }
  if (countedLatencies) {
    const size_t first = std::min(firstCountedSample, samples.size());
    countedLatencies->assign(samples.begin() + static_cast<std::ptrdiff_t>(first), samples.end());
  }
  target.close();

  fillFigures(stats, throughputs, rates, std::move(samples), frequency);
  // Said only when true: after a failed request the line would log a failure as a success.
  if (failedRequests == 0) logDebug("All transfers completed successfully\n");
  logDebug("Total %" PRIu64 "kB, %" PRIu64 "IOs , %" PRIu64 "MB/s, %" PRIu64 "kIOPS\n", totalBytes / 1024,
           totalRequests, stats.bytesPerSecond / 1000000, stats.iops / 1000);
  logDebug("latency: %" PRIu64 ", %" PRIu64 ", %" PRIu64 ", %" PRIu64 "\n", stats.minLatency, stats.maxLatency,
           stats.p95Latency, stats.avgLatency);

  if (report(100.0) || aborted) result = appError(kOperationCancelled);
  if (failedRequests > 0) result = appError(read ? kFailedToReadFile : kFailedToWriteFile);
  return result;
}

ErrorCondition BenchmarkImpl::CreateTempFile(const char* path, uint64_t size) {
  logDebug("BenchmarkImpl::CreateTempFile path = %s size = %" PRIu64 "\n", path, size);
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    const DWORD e = GetLastError();
    logError("OpenProcessToken(TOKEN_ADJUST_PRIVILEGES) failed, nterr:%u\n", static_cast<unsigned>(e));
    return win32Error(e);
  }
  Handle tokenHandle(token);
  TOKEN_PRIVILEGES privileges{};
  if (!LookupPrivilegeValueW(nullptr, reinterpret_cast<LPCWSTR>(u"SeManageVolumePrivilege"),
                             &privileges.Privileges[0].Luid)) {
    const DWORD e = GetLastError();
    logError("LookupPrivilegeValue(SE_MANAGE_VOLUME_NAME) failed, nterr:%u\n", static_cast<unsigned>(e));
    return win32Error(e);
  }
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)) {
    const DWORD e = GetLastError();
    logError("Failed to get SE_MANAGE_VOLUME_NAME privilege, nterr:%u\n", static_cast<unsigned>(e));
    return win32Error(e);
  }
  tokenHandle.close();

  Handle file(openFileLogged(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS, 0));
  if (!file.valid()) return win32Error(GetLastError());
  // A file that did not get its size is of no use to anyone: it goes again.
  auto failed = [&](DWORD e) {
    file.close();
    DeleteFileW(reinterpret_cast<LPCWSTR>(Utf8ToWide(path).c_str()));
    return win32Error(e);
  };
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN)) {
    const DWORD e = GetLastError();
    logError("SetFilePtr failed, nterr:%u\n", static_cast<unsigned>(e));
    return failed(e);
  }
  if (!SetEndOfFile(file.get())) {
    const DWORD e = GetLastError();
    logError("SetEndOfFile failed, nterr:%u\n", static_cast<unsigned>(e));
    return failed(e);
  }
  if (!SetFileValidData(file.get(), static_cast<LONGLONG>(size))) {
    const DWORD e = GetLastError();
    logError("SetFileValidData failed, nterr:%u fileSize.QuadPart = %" PRIu64 "\n", static_cast<unsigned>(e), size);
    LARGE_INTEGER current{};
    if (GetFileSizeEx(file.get(), &current))
      logError("GetFileSizeEx = %lld\n", static_cast<long long>(current.QuadPart));
    else
      logError("GetFileSizeEx failed, diagNtErr = %u\n", static_cast<unsigned>(GetLastError()));
    return failed(e);
  }
  return noError();
}

ErrorCondition BenchmarkImpl::DeleteTempFile(const char* path) {
  HANDLE h = openFileLogged(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE);
  if (h == INVALID_HANDLE_VALUE) return win32Error(GetLastError());
  CloseHandle(h);
  return noError();
}

}  // namespace qel::trestan
