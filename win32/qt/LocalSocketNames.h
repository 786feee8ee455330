#pragma once
// Local sockets (QLocalServer, QLocalSocket) of this layer's programs live in their
// simulated machine, as named pipes live in one Windows machine: processes of two machines
// never meet on one name, and neither can remove the other's socket.
#include <QString>

namespace win32qt {

// The full server name to listen on and connect to for the local socket `name` of this
// process's machine.
QString MachineLocalServerName(const QString& name);

}  // namespace win32qt
