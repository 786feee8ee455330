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
    bool inProfile;  // the fallback lies in the process user's profile folder
  } kFolders[] = {{CSIDL_PROGRAM_FILES, "ProgramFiles", "C:\\Program Files", false},
                  {CSIDL_PROGRAM_FILESX86, "ProgramFilesX86", "C:\\Program Files (x86)", false},
                  {CSIDL_COMMON_APPDATA, "CommonAppData", "C:\\ProgramData", false},
                  {CSIDL_APPDATA, "AppData", "\\AppData\\Roaming", true},
                  {CSIDL_LOCAL_APPDATA, "LocalAppData", "\\AppData\\Local", true}};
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
      if (!f.inProfile) return std::string(f.fallback);
      std::string user = "user";
      if (m.contains("process") && m["process"].contains("user") && m["process"]["user"].is_string())
        user = m["process"]["user"].get<std::string>();
      return "C:\\Users\\" + user + f.fallback;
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
