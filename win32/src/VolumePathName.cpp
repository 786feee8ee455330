// The mount point of the volume a file name lies on.
#include <string>

#include "Machine.h"
#include "StorageModel.h"
#include "Text.h"
#include "windows.h"

namespace {

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// "C:\dir\file" gives "C:\", a path below a folder mount point that folder; a name on no
// volume of the machine gives its drive root, as Windows does for any drive letter.
std::string MountPathOf(const std::string& name) {
  sim::Machine& m = sim::Machine::Current();
  return m.Read([&](const sim::Json& j) -> std::string {
    const std::string full = sim::Storage::NormalisePath(name, sim::Storage::CurrentDirectory(j));
    if (full.empty()) return {};
    if (auto on = sim::Storage::ResolveVolumePath(j, full)) {
      std::string root = full.substr(0, full.size() - on->rest.size());
      if (root.empty() || root.back() != '\\') root += '\\';
      return root;
    }
    if (full.size() >= 2 && full[1] == ':') return full.substr(0, 2) + "\\";
    return {};
  });
}

}  // namespace

BOOL GetVolumePathNameA(LPCSTR name, LPSTR out, DWORD length) {
  if (!name || !*name || !out) return Fail(ERROR_INVALID_PARAMETER);
  std::string root;
  try {
    root = MountPathOf(name);
  } catch (const sim::MachineError&) {
    return Fail(ERROR_GEN_FAILURE);
  }
  if (root.empty()) return Fail(ERROR_INVALID_NAME);
  if (root.size() + 1 > length) return Fail(ERROR_FILENAME_EXCED_RANGE);
  root.copy(out, root.size());
  out[root.size()] = '\0';
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL GetVolumePathNameW(LPCWSTR name, LPWSTR out, DWORD length) {
  if (!name || !out) return Fail(ERROR_INVALID_PARAMETER);
  std::string root(MAX_PATH, '\0');
  if (!GetVolumePathNameA(win32impl::ToUtf8(name).c_str(), root.data(), MAX_PATH)) return FALSE;
  root.resize(std::char_traits<char>::length(root.c_str()));
  const std::u16string wide = win32impl::ToUtf16(root);
  if (wide.size() + 1 > length) return Fail(ERROR_FILENAME_EXCED_RANGE);
  wide.copy(reinterpret_cast<char16_t*>(out), wide.size());
  out[wide.size()] = 0;
  return TRUE;
}
