#pragma once
// What a program may ask of an NVMe drive on the operating system's in-box driver: the
// protocol-specific property queries (Identify, Get Log Page, Get Features) and the maker's
// vendor dump commands carried by IOCTL_STORAGE_PROTOCOL_COMMAND. Each call opens the
// path itself and closes it before returning.
#include <cstdint>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore {

class DevicePath;

namespace StorNVMeCommands {

// Data types of the protocol-specific query.
enum QueryDataType : uint32_t { QUERY_IDENTIFY = 1, QUERY_LOG_PAGE = 2, QUERY_FEATURE = 3 };

// One protocol-specific query; `length` bytes of its data go to `destination`, and
// completion Dword 0 to `returnData` when given. -11 when the path does not open; the
// driver's refusals map to -34 (not carried), -42 (device gone) or -33 (I/O error).
int QueryNvmeProtocolData(const char* path, uint32_t dataType, uint32_t requestValue, uint32_t requestSubValue,
                          void* destination, uint32_t length, LogCallback log, uint32_t* returnData = nullptr);

// A Windows error of a request to the driver as a library status.
int StatusOfWindowsError(uint32_t error);

// The vendor dump sequence: prepare, select the dump kind, then read 16384-byte chunks at
// `offset` (512-byte units). Each is 0 or a negative status: -11 when the path does not
// open, -1 when the request fails.
int VendorDumpPrepare(const char* path, LogCallback log);
int VendorDumpSelect(const char* path, uint16_t kind, LogCallback log);
// On success `out` holds exactly the chunk's bytes.
int VendorDumpReadChunk(const char* path, uint32_t offset, std::vector<uint8_t>* out, LogCallback log);

inline constexpr uint32_t kDumpChunkBytes = 16384;
inline constexpr uint32_t kDumpChunkUnits = kDumpChunkBytes / 512;

}  // namespace StorNVMeCommands

// Identify Controller (4096 bytes) through the in-box driver, before a drive object exists.
int IdentifyStorNVMeController(DevicePath* path, uint8_t* buffer, LogCallback log);

}  // namespace qel::zazorucore
