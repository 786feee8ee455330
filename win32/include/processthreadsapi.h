// The current process and its logon session.
#pragma once
#include "windef.h"

// A pseudo handle that stands for the calling process wherever a process handle is asked for.
HANDLE GetCurrentProcess();
// ---- the process's priority class (kept per process; the simulated machine does not
// change how the host schedules it)
#define NORMAL_PRIORITY_CLASS 0x00000020
#define IDLE_PRIORITY_CLASS 0x00000040
#define HIGH_PRIORITY_CLASS 0x00000080
#define REALTIME_PRIORITY_CLASS 0x00000100
#define BELOW_NORMAL_PRIORITY_CLASS 0x00004000
#define ABOVE_NORMAL_PRIORITY_CLASS 0x00008000
// Only the current process's pseudo handle is known (else ERROR_INVALID_HANDLE); a value
// that is not one of the classes above fails with ERROR_INVALID_PARAMETER.
BOOL SetPriorityClass(HANDLE hProcess, DWORD dwPriorityClass);
// 0 with ERROR_INVALID_HANDLE for any other handle; a process starts at NORMAL_PRIORITY_CLASS.
DWORD GetPriorityClass(HANDLE hProcess);
// The Remote Desktop Services session the process runs in.
BOOL ProcessIdToSessionId(DWORD dwProcessId, DWORD* pSessionId);

// ---- starting other programs
#define STARTF_USESTDHANDLES 0x00000100
#define CREATE_NO_WINDOW 0x08000000
typedef struct _STARTUPINFOW {
  DWORD cb;
  LPWSTR lpReserved;
  LPWSTR lpDesktop;
  LPWSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  LPBYTE lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
} STARTUPINFOW, *LPSTARTUPINFOW;
typedef struct _PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
} PROCESS_INFORMATION, *PPROCESS_INFORMATION, *LPPROCESS_INFORMATION;
// lpApplicationName may be null: the program is then the first word of lpCommandLine. A
// name without a folder, or a full path into the system folder (GetSystemDirectoryW), is
// looked for in the system folder, where the machine's stand-in programs (diskpart,
// schtasks) live; ".exe" may be given or left out. Only the standard
// handles of lpStartupInfo (with STARTF_USESTDHANDLES) reach the new process.
BOOL CreateProcessW(LPCWSTR lpApplicationName, LPWSTR lpCommandLine, LPSECURITY_ATTRIBUTES lpProcessAttributes,
                    LPSECURITY_ATTRIBUTES lpThreadAttributes, BOOL bInheritHandles, DWORD dwCreationFlags,
                    LPVOID lpEnvironment, LPCWSTR lpCurrentDirectory, LPSTARTUPINFOW lpStartupInfo,
                    LPPROCESS_INFORMATION lpProcessInformation);
// The full 32-bit code the program ended with, or STILL_ACTIVE while it runs.
BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode);
BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
