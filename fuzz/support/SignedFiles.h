#pragma once
// Signed update files for the seeds of the targets over the signature check, made with the
// build's test authority (sim/server/make-certificates.sh into FUZZ_CERTIFICATES), whose root
// those targets trust as the program trusts its own.
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// `payload` under `fileName`, signed with the key of `signer` ("signer", "server",
// "untrusted-server" or "ca": the code signer, a server of the authority, a server of
// another authority, the authority itself) and carrying its certificate; empty when the
// key or certificate cannot be read.
std::vector<uint8_t> SignedFile(const std::string& payload, const char* fileName, const char* signer);

}  // namespace fuzzing
