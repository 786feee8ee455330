// Pages of the process's own (VirtualAlloc), as the SDK's memory header declares them.
#pragma once
#include "windef.h"

#define MEM_COMMIT 0x00001000
#define MEM_RESERVE 0x00002000
#define MEM_RELEASE 0x00008000
#define PAGE_READWRITE 0x04
// Whole pages, zeroed: only a new region committed at once (MEM_COMMIT | MEM_RESERVE,
// PAGE_READWRITE), released whole (MEM_RELEASE, size 0).
LPVOID VirtualAlloc(LPVOID lpAddress, SIZE_T dwSize, DWORD flAllocationType, DWORD flProtect);
BOOL VirtualFree(LPVOID lpAddress, SIZE_T dwSize, DWORD dwFreeType);
