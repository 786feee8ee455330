// The firmware-environment query, from the machine's "host" "firmware" ("uefi" or "legacy").
#pragma once
#include "windef.h"

// No firmware variable is held: legacy-BIOS machines answer ERROR_INVALID_FUNCTION, UEFI
// machines ERROR_PRIVILEGE_NOT_HELD without SeSystemEnvironmentPrivilege enabled and
// ERROR_ENVVAR_NOT_FOUND with it.
DWORD GetFirmwareEnvironmentVariableA(LPCSTR lpName, LPCSTR lpGuid, PVOID pBuffer, DWORD nSize);
