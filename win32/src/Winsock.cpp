// Winsock start-up (a process-wide count) and the host name from the machine.
#include <atomic>
#include <cstring>

#include "ApiFaults.h"
#include "HostData.h"
#include "Machine.h"
#include "windows.h"
#include "winsock2.h"

namespace {

std::atomic<int> g_started{0};

int Fail(int error) {
  SetLastError(static_cast<DWORD>(error));
  return SOCKET_ERROR;
}

}  // namespace

int WSAStartup(WORD requested, LPWSADATA data) {
  if (!data) return WSAEFAULT;
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), "WSAStartup")) return static_cast<int>(*fault);
  const BYTE major = LOBYTE(requested), minor = HIBYTE(requested);
  if (major < 1 || (major == 1 && minor < 1)) return WSAVERNOTSUPPORTED;
  std::memset(data, 0, sizeof *data);
  data->wVersion = (major > 2 || (major == 2 && minor >= 2)) ? MAKEWORD(2, 2) : requested;
  data->wHighVersion = MAKEWORD(2, 2);
  std::strcpy(data->szDescription, "WinSock 2.0");
  std::strcpy(data->szSystemStatus, "Running");
  ++g_started;
  return 0;
}

int WSACleanup() {
  int now = g_started.load();
  do {
    if (now == 0) return Fail(WSANOTINITIALISED);
  } while (!g_started.compare_exchange_weak(now, now - 1));
  return 0;
}

int WSAGetLastError() { return static_cast<int>(GetLastError()); }

int gethostname(char* name, int length) {
  if (g_started.load() == 0) return Fail(WSANOTINITIALISED);
  if (!name || length <= 0) return Fail(WSAEFAULT);
  sim::Machine& machine = sim::Machine::Current();
  if (auto fault = sim::TakeApiFault(machine, "gethostname")) return Fail(static_cast<int>(*fault));
  std::optional<std::string> host = sim::HostName(machine);
  if (!host) return Fail(WSAENETDOWN);
  if (host->size() + 1 > static_cast<size_t>(length)) return Fail(WSAEFAULT);
  std::memcpy(name, host->c_str(), host->size() + 1);
  return 0;
}
