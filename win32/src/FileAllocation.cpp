#include "FileAllocation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FileExtents.h"
#include "Machine.h"
#include "Text.h"
#include "VolumeClusters.h"
#include "winioctl.h"

namespace win32impl {
namespace {

namespace Vc = sim::VolumeClusters;

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// Clusters of host files that lie on no volume of the machine.
constexpr uint32_t kHostClusterBytes = 4096;

bool CanWrite(const FileObject& f) { return f.access & (GENERIC_WRITE | GENERIC_ALL); }

// The extents of a file from `startingVcn` on, as many as fit in `outLength` bytes.
BOOL RetrievalPointers(FileObject& f, LPVOID in, DWORD inLength, LPVOID out, DWORD outLength, LPDWORD returned) {
  if (!in || inLength < sizeof(STARTING_VCN_INPUT_BUFFER)) return Fail(ERROR_INVALID_PARAMETER);
  const size_t header = offsetof(RETRIEVAL_POINTERS_BUFFER, Extents);
  const size_t entry = sizeof(RETRIEVAL_POINTERS_BUFFER::Extents[0]);
  if (!out || outLength < header + entry) return Fail(ERROR_INSUFFICIENT_BUFFER);
  sim::Machine& machine = sim::Machine::Current();
  // A file on a volume of the machine lies where the volume's cluster record says (those
  // clusters stand for the emulated drive's blocks); any other file where the host put it.
  std::vector<Vc::Run> runs;
  if (auto place = Vc::Locate(machine, f.hostPath)) {
    runs = machine.Read([&](const sim::Json& m) { return Vc::FileRuns(m["volumes"][place->volume], place->name); });
  } else if (auto host = HostFileRuns(f.fd, kHostClusterBytes)) {
    runs = std::move(*host);
  } else {
    return Fail(ERROR_INVALID_FUNCTION);
  }
  const int64_t start = static_cast<const STARTING_VCN_INPUT_BUFFER*>(in)->StartingVcn.QuadPart;
  if (start < 0) return Fail(ERROR_INVALID_PARAMETER);
  // Skip the runs wholly before the starting VCN; the first one reported may start inside a run.
  struct Piece {
    int64_t vcn, nextVcn, lcn;
  };
  std::vector<Piece> pieces;
  int64_t vcn = 0;
  for (const Vc::Run& r : runs) {
    const int64_t next = vcn + static_cast<int64_t>(r.count);
    if (next > start) {
      const int64_t skip = std::max<int64_t>(start - vcn, 0);
      const int64_t lcn = r.first == kUnallocatedRun ? -1 : static_cast<int64_t>(r.first) + skip;
      pieces.push_back({vcn + skip, next, lcn});
    }
    vcn = next;
  }
  if (pieces.empty()) return Fail(ERROR_HANDLE_EOF);
  auto* buffer = static_cast<RETRIEVAL_POINTERS_BUFFER*>(out);
  const size_t room = (outLength - header) / entry;
  const size_t n = std::min(room, pieces.size());
  buffer->ExtentCount = static_cast<DWORD>(n);
  buffer->StartingVcn.QuadPart = pieces.front().vcn;
  for (size_t i = 0; i < n; ++i) {
    buffer->Extents[i].NextVcn.QuadPart = pieces[i].nextVcn;
    buffer->Extents[i].Lcn.QuadPart = pieces[i].lcn;
  }
  if (returned) *returned = static_cast<DWORD>(header + n * entry);
  if (n < pieces.size()) return Fail(ERROR_MORE_DATA);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

}  // namespace

BOOL FileSystemControl(FileObject& file, DWORD code, LPVOID in, DWORD inLength, LPVOID out, DWORD outLength,
                       LPDWORD returned) {
  if (code == FSCTL_GET_RETRIEVAL_POINTERS) return RetrievalPointers(file, in, inLength, out, outLength, returned);
  return Fail(ERROR_INVALID_FUNCTION);
}

void ReleaseFileClusters(const std::string& hostPath) {
  try {
    Vc::Release(sim::Machine::Current(), hostPath);
  } catch (const sim::MachineError&) {
    // A machine that cannot be saved keeps the record; nothing reads it once the file is gone.
  }
}

}  // namespace win32impl

using namespace win32impl;

BOOL SetEndOfFile(HANDLE h) {
  auto f = LookupAs<FileObject>(h);
  if (!f) return Fail(ERROR_INVALID_HANDLE);
  if (!CanWrite(*f)) return Fail(ERROR_ACCESS_DENIED);
  const off_t position = ::lseek(f->fd, 0, SEEK_CUR);
  struct stat st {};
  if (position < 0 || ::fstat(f->fd, &st) != 0) return Fail(ERROR_GEN_FAILURE);
  // The volume must have the clusters before the file takes the size.
  if (DWORD e = sim::VolumeClusters::Resize(sim::Machine::Current(), f->hostPath, static_cast<uint64_t>(position)))
    return Fail(e);
  if (::ftruncate(f->fd, position) != 0) {
    sim::VolumeClusters::Resize(sim::Machine::Current(), f->hostPath, static_cast<uint64_t>(st.st_size));
    return Fail(errno == ENOSPC ? ERROR_DISK_FULL : ERROR_GEN_FAILURE);
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL SetFileValidData(HANDLE h, LONGLONG length) {
  auto f = LookupAs<FileObject>(h);
  if (!f) return Fail(ERROR_INVALID_HANDLE);
  if (!IsPrivilegeEnabled("SeManageVolumePrivilege")) return Fail(ERROR_PRIVILEGE_NOT_HELD);
  if (!CanWrite(*f)) return Fail(ERROR_ACCESS_DENIED);
  struct stat st {};
  if (::fstat(f->fd, &st) != 0) return Fail(ERROR_GEN_FAILURE);
  if (length < 0 || length > st.st_size) return Fail(ERROR_INVALID_PARAMETER);
  // Nothing is written. A file on a volume of the machine has its clusters in the volume's
  // record already (SetEndOfFile took them), and those stand for the emulated drive's blocks:
  // the host file stays sparse, so a volume of many gigabytes costs the host no disk. Any
  // other file gets its blocks from the host as allocated but unwritten: what they held
  // before stays unreadable (it reads as zeros), unlike on Windows.
  if (Vc::Locate(sim::Machine::Current(), f->hostPath)) {
    SetLastError(ERROR_SUCCESS);
    return TRUE;
  }
  if (length > 0 && ::fallocate(f->fd, FALLOC_FL_KEEP_SIZE, 0, length) != 0 && errno != EOPNOTSUPP)
    return Fail(errno == ENOSPC ? ERROR_DISK_FULL : ERROR_GEN_FAILURE);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL DeleteFileA(LPCSTR name) {
  if (!name || !*name) return Fail(ERROR_PATH_NOT_FOUND);
  const std::string host = HostPathOf(name);
  if (host.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return Fail(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (::unlink(host.c_str()) != 0) return Fail(ERROR_ACCESS_DENIED);
  ReleaseFileClusters(host);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR name) {
  if (!name) return Fail(ERROR_PATH_NOT_FOUND);
  const std::string n = ToUtf8(name);
  return DeleteFileA(n.c_str());
}
