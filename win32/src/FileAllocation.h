#pragma once
// File sizing, deletion by name and the file-system controls of files on volumes.
#include <string>

#include "Files.h"
#include "windows.h"

namespace win32impl {

// Answers a control sent to a file handle; FALSE with ERROR_INVALID_FUNCTION for a control
// files do not answer.
BOOL FileSystemControl(FileObject& file, DWORD code, LPVOID in, DWORD inLength, LPVOID out, DWORD outLength,
                       LPDWORD returned);
// The file is gone from its volume: its clusters are free again.
void ReleaseFileClusters(const std::string& hostPath);
// The process has enabled the privilege on its token (Security.cpp).
bool IsPrivilegeEnabled(const std::string& name);

}  // namespace win32impl
