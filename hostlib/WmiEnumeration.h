#pragma once
// The enumerate-and-read pattern of the WMI queries: the instances of one class by name
// (not of its subclasses), fetched one at a time.
#include <functional>

#include "HostLib.h"
#include "WmiInstance.h"

namespace hostlib {

struct EnumerationMessages {
  const char* creatingFailed;  // both take the HRESULT and GetLastError
  const char* enumerationFailed;
};

enum class Instances { First, Every };

// With First, a class without instances is a failure (-2); with Every, only a failure of
// the first fetch is, and a later failure ends the enumeration with 0.
int EnumerateClass(IWbemServices* services, const OLECHAR* className, Instances which,
                   const EnumerationMessages& messages, LogCallback log,
                   const std::function<void(const WmiInstance&)>& read);

}  // namespace hostlib
