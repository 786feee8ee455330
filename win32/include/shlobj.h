// Known folders of the shell.
#pragma once
#include "windef.h"

#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_PROGRAM_FILESX86 0x002a
#define SHGFP_TYPE_CURRENT 0
// The folder's path (MAX_PATH characters at most) from the machine's "folders" entry of the
// same name ("ProgramFiles", "ProgramFilesX86"), by default "C:\Program Files" and
// "C:\Program Files (x86)"; E_INVALIDARG for a folder the machine does not model.
HRESULT SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
