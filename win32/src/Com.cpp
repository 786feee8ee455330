// COM apartments and process security: per thread an initialisation count and its model,
// per process whether the security has been set. The only class there is is WMI's locator.
#include <atomic>

#include "ApiFaults.h"
#include "Machine.h"
#include "Wmi.h"
#include "objbase.h"

namespace {

struct Apartment {
  int count = 0;
  DWORD model = 0;
};
thread_local Apartment t_apartment;
std::atomic<bool> g_securitySet{false};

bool ThreadInitialised() { return t_apartment.count > 0; }

std::optional<HRESULT> Fault(const char* function) {
  if (auto error = sim::TakeApiFault(sim::Machine::Current(), function)) return static_cast<HRESULT>(*error);
  return std::nullopt;
}

}  // namespace

HRESULT CoInitializeEx(LPVOID reserved, DWORD model) {
  if (reserved) return E_INVALIDARG;
  if (auto fault = Fault("CoInitializeEx")) return *fault;
  const DWORD kind = model & COINIT_APARTMENTTHREADED;
  if (t_apartment.count == 0) {
    t_apartment = {1, kind};
    return S_OK;
  }
  if (t_apartment.model != kind) return RPC_E_CHANGED_MODE;
  ++t_apartment.count;
  return S_FALSE;
}

void CoUninitialize() {
  if (t_apartment.count > 0) --t_apartment.count;
}

HRESULT CoInitializeSecurity(PSECURITY_DESCRIPTOR, LONG, SOLE_AUTHENTICATION_SERVICE*, void*, DWORD, DWORD, void*,
                             DWORD, void*) {
  if (!ThreadInitialised()) return CO_E_NOTINITIALIZED;
  if (auto fault = Fault("CoInitializeSecurity")) return *fault;
  if (g_securitySet.exchange(true)) return RPC_E_TOO_LATE;
  return S_OK;
}

HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID iid, LPVOID* object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!ThreadInitialised()) return CO_E_NOTINITIALIZED;
  if (outer) return CLASS_E_NOAGGREGATION;
  if (clsid != CLSID_WbemLocator || !(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  if (auto fault = Fault("CoCreateInstance")) return *fault;
  IWbemLocator* locator = win32impl::NewWbemLocator();
  HRESULT hr = locator->QueryInterface(iid, object);
  locator->Release();
  return hr;
}

HRESULT CoSetProxyBlanket(IUnknown* proxy, DWORD, DWORD, OLECHAR*, DWORD, DWORD, RPC_AUTH_IDENTITY_HANDLE, DWORD) {
  if (!proxy) return E_INVALIDARG;
  if (auto fault = Fault("CoSetProxyBlanket")) return *fault;
  return S_OK;
}
