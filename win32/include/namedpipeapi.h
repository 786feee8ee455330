// Anonymous pipes, for the standard streams of programs this one starts.
#pragma once
#include "windef.h"

// A read and a write handle; reading ends (no bytes, or ERROR_BROKEN_PIPE) once every
// write handle is closed and the data is read.
BOOL CreatePipe(PHANDLE hReadPipe, PHANDLE hWritePipe, LPSECURITY_ATTRIBUTES lpPipeAttributes, DWORD nSize);
