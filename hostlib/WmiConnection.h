#pragma once
// A connection to WMI's "ROOT\CIMV2" for one query: COM on the calling thread (joining
// whatever apartment the thread already has), the process's COM security, the locator, the
// services and their proxy security. What it obtained it gives back when destroyed.
#include <memory>

#include "ComRef.h"
#include "HostLib.h"
#include "wbemidl.h"

namespace hostlib {

class WmiConnection {
 public:
  // Empty when a step failed; the step is logged at level 0.
  static std::unique_ptr<WmiConnection> Open(LogCallback log);
  ~WmiConnection();
  WmiConnection(const WmiConnection&) = delete;
  WmiConnection& operator=(const WmiConnection&) = delete;

  IWbemServices* services() const { return services_.get(); }

 private:
  WmiConnection(ComRef<IWbemServices> services, bool ownsCom);

  ComRef<IWbemServices> services_;
  bool ownsCom_;
};

}  // namespace hostlib
