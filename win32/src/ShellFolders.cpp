// The shell's known folders, as the machine names them.
#include <string>

#include "Machine.h"
#include "Text.h"
#include "shlobj.h"
#include "windows.h"

HRESULT SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD, LPWSTR path) {
  static const struct {
    int csidl;
    const char* key;
    const char* fallback;
  } kFolders[] = {{CSIDL_PROGRAM_FILES, "ProgramFiles", "C:\\Program Files"},
                  {CSIDL_PROGRAM_FILESX86, "ProgramFilesX86", "C:\\Program Files (x86)"},
                  {CSIDL_COMMON_APPDATA, "CommonAppData", "C:\\ProgramData"}};
  if (!path) return E_INVALIDARG;
  for (const auto& f : kFolders) {
    if ((csidl & 0xFF) != f.csidl) continue;
    // A null entry is a folder the machine cannot name: the query fails.
    bool missing = false;
    const std::string text = sim::Machine::Current().Read([&](const sim::Json& m) {
      if (m.contains("folders") && m["folders"].contains(f.key)) {
        if (m["folders"][f.key].is_string()) return m["folders"][f.key].get<std::string>();
        missing = m["folders"][f.key].is_null();
      }
      return std::string(f.fallback);
    });
    if (missing) return E_FAIL;
    const std::u16string wide = win32impl::ToUtf16(text);
    if (wide.size() >= MAX_PATH) return E_FAIL;
    wide.copy(path, wide.size());
    path[wide.size()] = 0;
    return S_OK;
  }
  return E_INVALIDARG;
}
