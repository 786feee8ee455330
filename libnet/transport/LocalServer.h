#pragma once
// The local update server of the simulated machine's runs and tests, and the authority of
// its certificate, named through the environment (TRESTAN_UPDATE_SERVER,
// TRESTAN_TRUSTED_ROOTS). Read only in a build with TRESTAN_LOCAL_UPDATE_SERVER: in a
// release build anyone who can set a user's environment could otherwise add a trusted
// authority for firmware downloads.
#include <string>

namespace qel::libnet {

// Whether this build reads the two variables at all.
bool LocalUpdateServerAllowed();
// The server ("host:port/path") the variable names; empty when unset or not allowed.
std::string LocalUpdateServer();
// The PEM file of extra trusted authorities; empty when unset or not allowed.
std::string LocalTrustedRoots();

}  // namespace qel::libnet
