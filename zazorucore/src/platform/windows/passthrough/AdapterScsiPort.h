#pragma once
#include <string>

#include "common/LogCallback.h"

namespace qel::zazorucore::WindowsHelpers {

// The SCSI port name ("\\.\ScsiN:") of a storage adapter, from its own device-interface
// path. The adapter's address gives its port number; where Windows does not answer that
// (before Windows 10 1809), the port whose inquiry data equals the adapter's is taken, but
// only when no other port's does: adapters without logical units all look alike. -23 when
// the port cannot be told.
int FindScsiPortOfAdapter(const std::string& adapterInterfacePath, std::string& portName, LogCallback log);

}  // namespace qel::zazorucore::WindowsHelpers
