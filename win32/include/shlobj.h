// Known folders of the shell.
#pragma once
#include "windef.h"

#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_PROGRAM_FILESX86 0x002a
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_APPDATA 0x001a
#define CSIDL_LOCAL_APPDATA 0x001c
#define SHGFP_TYPE_CURRENT 0
// The folder's path (MAX_PATH characters at most) from the machine's "folders" entry of the
// same name ("ProgramFiles", "ProgramFilesX86", "CommonAppData", "AppData", "LocalAppData"),
// by default "C:\Program Files", "C:\Program Files (x86)", "C:\ProgramData" and the process
// user's "C:\Users\USER\AppData\Roaming" and "...\AppData\Local"; E_INVALIDARG for a
// folder the machine does not model; E_FAIL for an entry that is null (the machine cannot
// name the folder) and for a path that does not fit.
HRESULT SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
