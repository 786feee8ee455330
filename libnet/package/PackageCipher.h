#pragma once
// AES-128 in CBC mode without block filling, with the chain restarted from the vector every
// `segment` bytes (0: one chain over the whole buffer). Packages use 256-byte segments,
// folder listings one chain.
#include <cstddef>
#include <cstdint>

#include "package/CipherKeys.h"

namespace qel::libnet {

inline constexpr size_t kPackageSegment = 256;

// Works in place on whole 16-byte blocks counted from the end of the buffer; a shorter
// remainder at the front stays as it is. False when the cipher cannot be set up.
bool EncipherSegments(const CipherBlock& key, const CipherBlock& iv, uint8_t* data, size_t length, size_t segment);
bool DecipherSegments(const CipherBlock& key, const CipherBlock& iv, uint8_t* data, size_t length, size_t segment);

// The package key and vector in force.
CipherBlock PackageKey();
CipherBlock PackageIv();

}  // namespace qel::libnet
