// Winsock start-up and the host name, as far as the program uses them.
#pragma once
#include "windef.h"

#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128
#ifndef MAKEWORD
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
#endif

#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAENETDOWN 10050
#define WSASYSNOTREADY 10091
#define WSAVERNOTSUPPORTED 10092
#define WSANOTINITIALISED 10093
#define SOCKET_ERROR (-1)

typedef struct WSAData {
  WORD wVersion;
  WORD wHighVersion;
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
  char szDescription[WSADESCRIPTION_LEN + 1];
  char szSystemStatus[WSASYS_STATUS_LEN + 1];
} WSADATA, *LPWSADATA;

// Version 2.2 at most; a request below 1.1 gives WSAVERNOTSUPPORTED.
int WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData);
int WSACleanup();
int WSAGetLastError();
// The machine's "host" "hostName"; fails with WSAEFAULT when it does not fit in namelen bytes
// with its terminator, WSANOTINITIALISED before WSAStartup. (Takes an int length, unlike the
// POSIX function of the same name, which it overloads.)
int gethostname(char* name, int namelen);
