#pragma once
// Reads and writes of handles opened with FILE_FLAG_OVERLAPPED or FILE_FLAG_NO_BUFFERING,
// with the rules Windows applies to them.
#include <cstdint>

#include "Files.h"
#include "windows.h"

namespace win32impl {

// Unbuffered transfers move whole sectors from sector-aligned memory.
constexpr DWORD kUnbufferedAlignment = 512;

// ERROR_INVALID_PARAMETER when an unbuffered transfer breaks the alignment rules, else 0.
DWORD UnbufferedAlignmentError(DWORD flags, const void* buffer, DWORD length, uint64_t offset);
// Reads or writes a file of either kind; false when the file is of neither (the caller
// transfers as usual), else `result` holds the call's answer.
bool TransferSpecial(FileObject& file, bool write, void* buffer, DWORD length, LPDWORD done, LPOVERLAPPED ov,
                     BOOL* result);
// A request on an overlapped device handle that the machine served at once: fills the
// OVERLAPPED and sets its event as a completion would.
void CompleteAtOnce(LPOVERLAPPED ov, DWORD error, DWORD bytes);

}  // namespace win32impl
