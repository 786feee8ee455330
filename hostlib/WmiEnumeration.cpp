#include "WmiEnumeration.h"

#include "ComRef.h"
#include "HostLog.h"
#include "ScopedBstr.h"
#include "windows.h"

namespace hostlib {

int EnumerateClass(IWbemServices* services, const OLECHAR* className, Instances which,
                   const EnumerationMessages& messages, LogCallback log,
                   const std::function<void(const WmiInstance&)>& read) {
  ComRef<IEnumWbemClassObject> enumerator;
  {
    ScopedBstr name(className);
    HRESULT hr = services->CreateInstanceEnum(
        name.get(), WBEM_FLAG_SHALLOW | WBEM_FLAG_RETURN_IMMEDIATELY | WBEM_FLAG_FORWARD_ONLY, nullptr,
        enumerator.put());
    if (FAILED(hr) || !enumerator) {
      Log(log, kLogError, messages.creatingFailed, static_cast<unsigned>(hr), static_cast<unsigned>(GetLastError()));
      return kStepFailed;
    }
  }
  for (bool first = true;; first = false) {
    ComRef<IWbemClassObject> object;
    ULONG returned = 0;
    HRESULT hr = enumerator->Next(LONG(WBEM_INFINITE), 1, object.put(), &returned);
    const bool none = FAILED(hr) || returned == 0 || !object;
    if (none) {
      if (first && (FAILED(hr) || which == Instances::First)) {
        Log(log, kLogError, messages.enumerationFailed, static_cast<unsigned>(hr),
            static_cast<unsigned>(GetLastError()));
        return kStepFailed;
      }
      return kSuccess;
    }
    read(WmiInstance(object.get()));
    if (which == Instances::First) return kSuccess;
  }
}

}  // namespace hostlib
