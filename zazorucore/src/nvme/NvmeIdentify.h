#pragma once
#include <cstdint>

namespace qel::zazorucore::NvmeIdentify {

// Fields of the 4096-byte Identify Controller data; nothing here sends a command.
uint32_t GetNamespaceCount(const uint8_t* identify);
bool IsNamespaceManagementSupported(const uint8_t* identify);
bool IsCryptoEraseSupported(const uint8_t* identify);
// The low 64 bits of the 128-bit capacity; the high 64 bits go to *high.
uint64_t GetTotalNvmCapacity(const uint8_t* identify, uint64_t* high);
uint64_t GetUnallocatedNvmCapacity(const uint8_t* identify, uint64_t* high);
// NPSS + 1, at most the 32 descriptors the data structure has room for.
uint32_t GetPowerStateCount(const uint8_t* identify);
// The 32-byte descriptor of a power state, or null past that count.
const uint8_t* GetPowerStateDescriptor(const uint8_t* identify, uint32_t index);
// Identity texts, NUL-terminated, not trimmed.
void GetSerialNumber(const uint8_t* identify, char (&out)[21]);
void GetModelNumber(const uint8_t* identify, char (&out)[41]);
void GetFirmwareRevision(const uint8_t* identify, char (&out)[9]);

}  // namespace qel::zazorucore::NvmeIdentify
