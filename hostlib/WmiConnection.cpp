#include "WmiConnection.h"

#include "HostLog.h"
#include "ScopedBstr.h"

namespace hostlib {
namespace {

unsigned long Code(HRESULT hr) { return static_cast<unsigned long>(static_cast<ULONG>(hr)); }

// The COM initialisation this query made, undone on every failure after it.
class ComInitialisation {
 public:
  explicit ComInitialisation(bool owned) : owned_(owned) {}
  ~ComInitialisation() {
    if (owned_) CoUninitialize();
  }
  // The connection takes over the initialisation.
  bool release() { return std::exchange(owned_, false); }

 private:
  bool owned_;
};

}  // namespace

WmiConnection::WmiConnection(ComRef<IWbemServices> services, bool ownsCom)
    : services_(std::move(services)), ownsCom_(ownsCom) {}

WmiConnection::~WmiConnection() {
  services_.reset();
  if (ownsCom_) CoUninitialize();
}

std::unique_ptr<WmiConnection> WmiConnection::Open(LogCallback log) {
  HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  if (hr == RPC_E_CHANGED_MODE) {
    Log(log, kLogDebug, "COM library already initialized\n");
  } else if (FAILED(hr)) {
    Log(log, kLogError, "COM library failed to initialize. Windows error code = %#lx", Code(hr));
    return nullptr;
  }
  ComInitialisation com(SUCCEEDED(hr));

  hr = CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT, RPC_C_IMP_LEVEL_IMPERSONATE,
                            nullptr, EOAC_NONE, nullptr);
  if (SUCCEEDED(hr)) {
    Log(log, kLogDebug, "COM Security Initialized\n");
  } else if (hr != RPC_E_TOO_LATE) {
    Log(log, kLogError, "Could not initialize security. Windows error code = %#lx", Code(hr));
    return nullptr;
  }

  ComRef<IWbemLocator> locator;
  hr = CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                        reinterpret_cast<LPVOID*>(locator.put()));
  if (FAILED(hr) || !locator) {
    Log(log, kLogError, "Could not create IWbemLocator object. Windows error code = %#lx", Code(hr));
    return nullptr;
  }

  ComRef<IWbemServices> services;
  ScopedBstr resource(u"ROOT\\CIMV2");
  hr = locator->ConnectServer(resource.get(), nullptr, nullptr, nullptr, WBEM_FLAG_CONNECT_USE_MAX_WAIT, nullptr,
                              nullptr, services.put());
  locator.reset();
  if (FAILED(hr) || !services) {
    Log(log, kLogError, "Connection to WMI failed. Windows error code = %#lx", Code(hr));
    return nullptr;
  }

  hr = CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                         RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
  if (FAILED(hr)) {
    Log(log, kLogError, "Set proxy blanket failed. Windows error code= %#lx", Code(hr));
    return nullptr;
  }
  return std::unique_ptr<WmiConnection>(new WmiConnection(std::move(services), com.release()));
}

}  // namespace hostlib
