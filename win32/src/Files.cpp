// CreateFile, ReadFile, WriteFile and DeviceIoControl over host files and the simulated
// machine's devices.
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <mutex>
#include <set>

#include "CrashPath.h"
#include "FileAllocation.h"
#include "IoRing.h"
#include "Machine.h"
#include "MachinePart.h"
#include "OverlappedIo.h"
#include "StorageModel.h"
#include "Text.h"
#include "winioctl.h"

namespace win32impl {

namespace {

// Host paths of the files this process holds open on volumes: a volume with open files
// refuses to be locked.
std::mutex g_openMutex;
std::multiset<std::string> g_openOnVolumes;

size_t CountOpenFilesUnder(const std::filesystem::path& folder) {
  const std::string prefix = folder.string() + "/";
  std::lock_guard<std::mutex> g(g_openMutex);
  size_t n = 0;
  for (const std::string& p : g_openOnVolumes) n += p.rfind(prefix, 0) == 0;
  return n;
}

void CountOpen(FileObject& f) {
  static std::once_flag installed;
  std::call_once(installed, [] { sim::Storage::SetOpenFileCounter(&CountOpenFilesUnder); });
  std::lock_guard<std::mutex> g(g_openMutex);
  g_openOnVolumes.insert(f.hostPath);
  f.onVolume = true;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The volume a Windows path lies on and the host file that stands for it.
struct HostTarget {
  std::string host;
  std::optional<size_t> volume;
  std::filesystem::path volumeFolder;
};

HostTarget ResolveHostTarget(const std::string& windowsPath) {
  const std::string& p = windowsPath;
  const bool windowsName = (p.size() >= 2 && IsLetter(p[0]) && p[1] == ':') || p.rfind("\\\\", 0) == 0;
  if (!windowsName) {
    std::string host = p;
    for (char& c : host)
      if (c == '\\') c = '/';
    return HostTarget{host, std::nullopt, {}};
  }
  sim::Machine& m = sim::Machine::Current();
  HostTarget target;
  std::string letter;
  m.Read([&](const sim::Json& j) {
    const std::string full = sim::Storage::NormalisePath(p, sim::Storage::CurrentDirectory(j));
    if (full.empty()) return;
    if (auto on = sim::Storage::ResolveVolumePath(j, full)) {
      target.volume = on->volume;
      target.volumeFolder = sim::Storage::FolderOf(m.Folder(), sim::Storage::VolumeAt(j, on->volume));
      std::string rest = on->rest;
      for (char& c : rest)
        if (c == '\\') c = '/';
      target.host = rest.empty() ? target.volumeFolder.string() : (target.volumeFolder / rest).string();
      return;
    }
    // Drive letters the machine maps to plain folders.
    std::string local = full.rfind("\\\\", 0) == 0 ? full.substr(4) : full;
    if (local.size() < 2 || !IsLetter(local[0]) || local[1] != ':') return;
    letter = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(local[0]))));
    if (!j.contains("driveLetters") || !j["driveLetters"].contains(letter)) return;
    std::string rest = local.substr(2);
    for (char& c : rest)
      if (c == '\\') c = '/';
    target.host = (m.Folder() / j["driveLetters"][letter].get<std::string>()).string() + rest;
  });
  return target;
}

}  // namespace

FileObject::~FileObject() {
  // Requests still queued name the descriptor: they go to the kernel before it is closed.
  if (fd >= 0 && (flags & FILE_FLAG_OVERLAPPED)) IoRing::Flush();
  IoRing::ForgetFile(ringSlot);
  if (fd >= 0) ::close(fd);
  if (deleteOnClose && !hostPath.empty() && ::unlink(hostPath.c_str()) == 0) ReleaseFileClusters(hostPath);
  if (onVolume) {
    std::lock_guard<std::mutex> g(g_openMutex);
    auto it = g_openOnVolumes.find(hostPath);
    if (it != g_openOnVolumes.end()) g_openOnVolumes.erase(it);
  }
}

bool IsDevicePath(const std::string& p) {
  if (p.size() < 4 || p[0] != '\\' || p[1] != '\\' || (p[2] != '.' && p[2] != '?') || p[3] != '\\') return false;
  const std::string rest = p.substr(4);
  // \\?\C:\... and \\.\C:\... name files; \\.\C: alone is the volume.
  if (rest.size() >= 3 && IsLetter(rest[0]) && rest[1] == ':') return false;
  // \\?\Volume{GUID}\... names a file on the volume; without the backslash, the volume.
  if (rest.size() > 6 + 38 && rest[6 + 38] == '\\' && sim::Storage::VolumeGuidOfName(p.substr(0, 4 + 6 + 38)))
    return false;
  return true;
}

std::string HostPathOf(const std::string& windowsPath) { return ResolveHostTarget(windowsPath).host; }

std::string SystemDirectoryOf(const sim::Json& m) {
  if (m.contains("os") && m["os"].contains("systemDirectory") && m["os"]["systemDirectory"].is_string())
    return m["os"]["systemDirectory"].get<std::string>();
  return "C:\\Windows\\system32";
}

namespace {

DWORD ErrnoToWin32(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOSPC: return ERROR_DISK_FULL;
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EMFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EIO: return ERROR_IO_DEVICE;
    default: return ERROR_GEN_FAILURE;
  }
}

HANDLE Fail(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

HANDLE OpenHostFile(const std::string& name, DWORD access, DWORD disposition, DWORD flags) {
  HostTarget target = ResolveHostTarget(name);
  const std::string& host = target.host;
  if (host.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  if (target.volume) {
    DWORD refused = sim::Storage::AdmitFileAccess(sim::Machine::Current(), *target.volume);
    if (refused) return Fail(refused);
    std::error_code ec;
    std::filesystem::create_directories(target.volumeFolder, ec);
  }
  int oflags = O_CLOEXEC;
  const bool r = access & (GENERIC_READ | GENERIC_ALL), w = access & (GENERIC_WRITE | GENERIC_ALL);
  oflags |= (r && w) ? O_RDWR : w ? O_WRONLY : O_RDONLY;
  bool existed = ::access(host.c_str(), F_OK) == 0;
  switch (disposition) {
    case CREATE_NEW: oflags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: oflags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: oflags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
      if (!w) return Fail(ERROR_INVALID_PARAMETER);
      oflags |= O_TRUNC;
      break;
    default: return Fail(ERROR_INVALID_PARAMETER);
  }
  if (flags & FILE_FLAG_NO_BUFFERING) oflags |= O_DIRECT;
  int fd = ::open(host.c_str(), oflags, 0644);
  if (fd < 0 && errno == EINVAL && (oflags & O_DIRECT)) fd = ::open(host.c_str(), oflags & ~O_DIRECT, 0644);
  if (fd < 0) return Fail(ErrnoToWin32(errno));
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && !(flags & FILE_FLAG_BACKUP_SEMANTICS)) {
    ::close(fd);
    return Fail(ERROR_ACCESS_DENIED);
  }
  auto f = std::make_shared<FileObject>();
  f->fd = fd;
  f->access = access;
  f->flags = flags;
  f->hostPath = host;
  f->deleteOnClose = flags & FILE_FLAG_DELETE_ON_CLOSE;
  if (target.volume) CountOpen(*f);
  HANDLE h = InsertHandle(f);
  // Windows reports an existing file for the two "always" dispositions.
  SetLastError(((disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) && existed) ? ERROR_ALREADY_EXISTS
                                                                                        : ERROR_SUCCESS);
  return h;
}

HANDLE OpenDevice(const std::string& name, DWORD access, DWORD disposition, DWORD flags) {
  if (disposition != OPEN_EXISTING) return Fail(ERROR_INVALID_PARAMETER);
  std::unique_ptr<sim::DeviceFile> device;
  DWORD error;
  try {
    sim::Machine& machine = sim::Machine::Current();
    sim::MachineBatch oneCall(machine);
    error = sim::OpenDevice(machine, name, access & (GENERIC_READ | GENERIC_WRITE), device);
  } catch (const sim::MachineError&) {
    error = ERROR_GEN_FAILURE;
  }
  if (error) return Fail(error);
  auto d = std::make_shared<DeviceObject>();
  d->device = std::move(device);
  d->access = access;
  d->flags = flags;
  d->path = name;
  SetLastError(ERROR_SUCCESS);
  return InsertHandle(d);
}

uint64_t OffsetOf(LPOVERLAPPED ov) {
  return (uint64_t(ov->u.s.OffsetHigh) << 32) | ov->u.s.Offset;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD flags, HANDLE) {
  if (!name || !*name) return Fail(ERROR_PATH_NOT_FOUND);
  if (InCrashFilter()) return CrashCreateFile(name, access, disposition);
  std::string n(name);
  return IsDevicePath(n) ? OpenDevice(n, access, disposition, flags) : OpenHostFile(n, access, disposition, flags);
}

HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES sa, DWORD disposition, DWORD flags,
                   HANDLE tmpl) {
  if (!name) return Fail(ERROR_PATH_NOT_FOUND);
  std::string n = ToUtf8(name);
  return CreateFileA(n.c_str(), access, share, sa, disposition, flags, tmpl);
}

BOOL ReadFile(HANDLE h, LPVOID buffer, DWORD length, LPDWORD done, LPOVERLAPPED ov) {
  if (done) *done = 0;
  if (auto f = LookupAs<FileObject>(h)) {
    if (BOOL result; TransferSpecial(*f, false, buffer, length, done, ov, &result)) return result;
    ssize_t n = ov ? ::pread(f->fd, buffer, length, static_cast<off_t>(OffsetOf(ov))) : ::read(f->fd, buffer, length);
    if (n < 0) {
      SetLastError(ErrnoToWin32(errno));
      return FALSE;
    }
    if (done) *done = static_cast<DWORD>(n);
    if (ov) ov->InternalHigh = static_cast<ULONG_PTR>(n);
    return TRUE;
  }
  if (auto d = LookupAs<DeviceObject>(h)) {
    if (!(d->access & (GENERIC_READ | GENERIC_ALL))) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    uint64_t offset = ov ? OffsetOf(ov) : d->position;
    uint32_t n = 0;
    DWORD error = UnbufferedAlignmentError(d->flags, buffer, length, offset);
    if (!error) error = d->device->Read(offset, buffer, length, &n);
    if (done) *done = n;
    if (!ov) d->position = offset + n;
    if (ov && (d->flags & FILE_FLAG_OVERLAPPED)) CompleteAtOnce(ov, error, n);
    if (error) {
      SetLastError(error);
      return FALSE;
    }
    return TRUE;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL WriteFile(HANDLE h, LPCVOID buffer, DWORD length, LPDWORD done, LPOVERLAPPED ov) {
  if (done) *done = 0;
  if (auto f = LookupAs<FileObject>(h)) {
    if (BOOL result; TransferSpecial(*f, true, const_cast<void*>(buffer), length, done, ov, &result)) return result;
    ssize_t n = ov ? ::pwrite(f->fd, buffer, length, static_cast<off_t>(OffsetOf(ov))) : ::write(f->fd, buffer, length);
    if (n < 0) {
      SetLastError(ErrnoToWin32(errno));
      return FALSE;
    }
    if (done) *done = static_cast<DWORD>(n);
    if (ov) ov->InternalHigh = static_cast<ULONG_PTR>(n);
    return TRUE;
  }
  if (auto d = LookupAs<DeviceObject>(h)) {
    if (!(d->access & (GENERIC_WRITE | GENERIC_ALL))) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    uint64_t offset = ov ? OffsetOf(ov) : d->position;
    uint32_t n = 0;
    DWORD error = UnbufferedAlignmentError(d->flags, buffer, length, offset);
    if (!error) error = d->device->Write(offset, buffer, length, &n);
    if (done) *done = n;
    if (!ov) d->position = offset + n;
    if (ov && (d->flags & FILE_FLAG_OVERLAPPED)) CompleteAtOnce(ov, error, n);
    if (error) {
      SetLastError(error);
      return FALSE;
    }
    return TRUE;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL SetFilePointerEx(HANDLE h, LARGE_INTEGER distance, PLARGE_INTEGER newPosition, DWORD method) {
  if (auto f = LookupAs<FileObject>(h)) {
    int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : -1;
    if (whence < 0) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    off_t pos = ::lseek(f->fd, static_cast<off_t>(distance.QuadPart), whence);
    if (pos < 0) {
      SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : ErrnoToWin32(errno));
      return FALSE;
    }
    if (newPosition) newPosition->QuadPart = pos;
    return TRUE;
  }
  if (auto d = LookupAs<DeviceObject>(h)) {
    int64_t base = method == FILE_BEGIN ? 0 : method == FILE_CURRENT ? int64_t(d->position) : int64_t(d->device->Size());
    int64_t pos = base + distance.QuadPart;
    if (pos < 0 || method > FILE_END) {
      SetLastError(pos < 0 ? ERROR_NEGATIVE_SEEK : ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    d->position = static_cast<uint64_t>(pos);
    if (newPosition) newPosition->QuadPart = pos;
    return TRUE;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL GetFileSizeEx(HANDLE h, PLARGE_INTEGER size) {
  auto f = LookupAs<FileObject>(h);
  struct stat st {};
  if (!f || ::fstat(f->fd, &st) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  size->QuadPart = st.st_size;
  return TRUE;
}

DWORD GetFileAttributesA(LPCSTR name) {
  const std::string host = name ? HostPathOf(name) : std::string();
  struct stat st {};
  if (host.empty() || ::stat(host.c_str(), &st) != 0) {
    SetLastError(host.empty() || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return ::access(host.c_str(), W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

DWORD GetFileAttributesW(LPCWSTR name) {
  if (!name) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  const std::string n = ToUtf8(name);
  return GetFileAttributesA(n.c_str());
}

BOOL FlushFileBuffers(HANDLE h) {
  if (auto f = LookupAs<FileObject>(h)) return ::fsync(f->fd) == 0;
  if (LookupAs<DeviceObject>(h)) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL DeviceIoControl(HANDLE h, DWORD code, LPVOID in, DWORD inLength, LPVOID out, DWORD outLength, LPDWORD returned,
                     LPOVERLAPPED ov) {
  if (!returned && !ov) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (returned) *returned = 0;
  auto d = LookupAs<DeviceObject>(h);
  if (!d) {
    // Files and folders answer only the file-system controls, which their own code adds.
    if (auto f = LookupAs<FileObject>(h)) return FileSystemControl(*f, code, in, inLength, out, outLength, returned);
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The control code says what access the handle must have been opened with.
  const DWORD required = ACCESS_FROM_CTL_CODE(code);
  const bool canRead = d->access & (GENERIC_READ | GENERIC_ALL);
  const bool canWrite = d->access & (GENERIC_WRITE | GENERIC_ALL);
  if (((required & FILE_READ_ACCESS) && !canRead) || ((required & FILE_WRITE_ACCESS) && !canWrite)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  sim::IoRequest request;
  request.code = code;
  request.in = in;
  request.inLength = in ? inLength : 0;
  request.out = out;
  request.outLength = out ? outLength : 0;
  DWORD error;
  try {
    sim::MachineBatch oneCall(sim::Machine::Current());
    error = d->device->Ioctl(request);
  } catch (const sim::MachineError&) {
    error = ERROR_GEN_FAILURE;
  }
  if (request.returned > request.outLength) request.returned = request.outLength;
  if (returned) *returned = request.returned;
  if (ov) ov->InternalHigh = request.returned;
  if (error) {
    SetLastError(error);
    return FALSE;
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}
