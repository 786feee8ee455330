// Locale names and code pages, from the machine's "host" "locale" data.
#pragma once
#include "windef.h"

typedef DWORD LCTYPE;
#define LOCALE_NAME_USER_DEFAULT nullptr
#define LOCALE_NAME_INVARIANT u""
#define LOCALE_NAME_SYSTEM_DEFAULT u"!x-sys-default-locale"
#define LOCALE_NAME_MAX_LENGTH 85
#define LOCALE_SNAME 0x0000005c
#define LOCALE_SENGLISHDISPLAYNAME 0x00000072
#define LOCALE_IDEFAULTANSICODEPAGE 0x00001004
#define LOCALE_IDEFAULTCODEPAGE 0x0000000B

// Characters written including the terminator; with cchData 0 the size needed.
int GetLocaleInfoEx(LPCWSTR lpLocaleName, LCTYPE LCType, LPWSTR lpLCData, int cchData);
// The system locale's code pages as numbers. Conversions with CP_ACP stay UTF-8 in this layer.
UINT GetACP();
UINT GetOEMCP();
