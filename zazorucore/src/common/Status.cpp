/*
 * Turns two separate families of status numbers into English text. The library's own codes, zero
 * or negative, index one array by position, while NVMe codes are split into a type and a code, the
 * type choosing the table that is then searched. Both lookups return string literals, so the
 * caller must not free them and may keep them for the life of the program. An unknown value still
 * gives a text, not a null pointer.
 */
#include "common/Status.h"

#include <cstdio>

namespace qel::zazorucore {
namespace {

// Indexed by -status; nullptr where a code has no text of its own.
const char* const kLibraryTexts[] = {
    "Success",
    "I/O control request failed",
    "SCSI command/transport failed",
    "SCSI command/transport failed",
    "SCSI command/transport failed",
    "SCSI command/transport failed",
    "Device is not supported",
    "Operation not supported by device",
    "Device is not supported. Tool update required",
    "Firmware Invalid",
    "Drive firmware too old",
    "Could not connect to drive",
    nullptr,
    "Drive is locked",
    "Drive is frozen",
    "Drive does not support security feature set",
    "Diag relock error",
    "SCT parse error",
    "ATA command rejected by driver or operating system",
    "ATA error",
    nullptr,
    "Diagnostic test failed",
    "Invalid device specified",
    "Failed to query path for device",
    "Unspecified operation failed",
    "Device search failed",
    "Unrecognised argument",
    "drive attribute not available",
    "too much data for operation",
    "invalid data size for operation",
    "filesystem not supported",
    "Invalid LBA Format",
    "Unrecognised namespace ID",
    "Command rejected by device",
    "Device is not using a supported driver",
    "TRIM disabled by Operating system",
    "Registry operation failed",
    "SMART is disabled on device",
    "Unsupported operation when part of RAID set",
    "Operation not supported by operating system",
    "No filesystems mounted on device",
    "Invalid function",
    "Namespace not visible",
    "Namespace is detached",
    "Invalid authentication key",
    "Invalid authentication state",
    "Namespace is already attached",
    "Insufficient privileges for operation",
    "Operation not supported: drive in use",
    "No data available",
    "unable to prettify Firmware revision",
    "Drive has exceeded password retries. A power cycle is required to reset count.",
};
// Kept as int because StatusToString negates it: as an unsigned size_t, -52 would wrap to a huge
// number and status 0 would fail the range test.
constexpr int kLibraryCount = sizeof(kLibraryTexts) / sizeof(kLibraryTexts[0]);
// The table is positional, so an entry added or dropped in the middle shifts the text of the codes
// after it. This stops the build when the count changes, but two swapped entries would still
// compile.
static_assert(kLibraryCount == 52);

// Pairs the low 8 bits of an NVMe status with its text. The code has a meaning only within its
// table: 0x80 is "LBA out of range", "Conflicting attributes" or "Write fault" depending on the
// status type.
struct Entry {
  unsigned code;
  const char* text;
};

// Status type 0. The codes jump from 0x14 to 0x80, which is why these tables are searched and not
// indexed.
const Entry kGeneric[] = {
    {0x00, "Successful completion"},
    {0x01, "Invalid command opcode"},
    {0x02, "Invalid field in command"},
    {0x03, "Command ID conflict"},
    {0x04, "Data transfer error"},
    {0x05, "Commands aborted due to power loss notification"},
    {0x06, "Internal device error"},
    {0x07, "Command abort requested"},
    {0x08, "Command aborted due to submission queue deletion"},
    {0x09, "Command aborted due to failed fused command"},
    {0x0A, "Command aborted due to missing fused command"},
    {0x0B, "Invalid namespace or format"},
    {0x0C, "Command sequence error"},
    {0x0D, "Invalid SGL segment descriptor"},
    {0x0E, "Invalid number of SGL descriptors"},
    {0x0F, "Data SGL length invalid"},
    {0x10, "Metadata SGL length invalid"},
    {0x11, "SGL descriptor type invalid"},
    {0x12, "Invalid use of controller memory buffer"},
    {0x13, "PRP offset invalid"},
    {0x14, "Atomic write unit exceeded"},
    {0x80, "LBA out of range"},
    {0x81, "Capacity exceeded"},
    {0x82, "Namespace not ready"},
    {0x83, "Reservation conflict"},
    {0x84, "Format in progress"},
};

// Status type 1. Here 0x00 is an error, unlike in the generic table, so a test for success has to
// look at the type as well. 0x17 has no entry and gets the fallback text.
const Entry kCommandSpecific[] = {
    {0x00, "Completion queue invalid"},
    {0x01, "Invalid queue identifier"},
    {0x02, "Maximum queue size exceeded"},
    {0x03, "Abort command limit exceeded"},
    {0x04, "Requested comamnd to abort not found"},
    {0x05, "Asynchronous event request limit exceeded"},
    {0x06, "Invalid firmware slot"},
    {0x07, "Invalid firmware image"},
    {0x08, "Invalid interrupt vector"},
    {0x09, "Invalid log page"},
    {0x0A, "Invalid format"},
    {0x0B, "Firmware requires conventional reset"},
    {0x0C, "Invalid queue deletion"},
    {0x0D, "Feature ID not saveable"},
    {0x0E, "Feature not changeable"},
    {0x0F, "Feature not namespace-specific"},
    {0x10, "Firmware requires subsystem reset"},
    {0x11, "Firmware requires reset"},
    {0x12, "Firmware requires maximum time violation"},
    {0x13, "Firmware activation prohibited"},
    {0x14, "Overlapping range"},
    {0x15, "Namespace insufficient capacity"},
    {0x16, "Namespace identifier unavailable"},
    {0x18, "Namespace already attached"},
    {0x19, "Namespace is private"},
    {0x1A, "Namespace not attached"},
    {0x1B, "Thin provisioning not supported"},
    {0x1C, "Controller list invalid"},
    {0x80, "Conflicting attributes"},
};

const Entry kMedia[] = {
    {0x80, "Write fault"},
    {0x81, "Unrecovered read error"},
    {0x82, "End-to-end guard check error"},
    {0x83, "End-to-end application tag check error"},
    {0x84, "End-to-end reference tag check error"},
    {0x85, "Compare failure"},
    {0x86, "Access denied"},
};

// Taking the array by reference lets the compiler deduce its length, so the tables need no end
// marker and can grow freely. The first match wins; a code without an entry gives the fallback.
template <size_t N>
const char* Find(const Entry (&table)[N], unsigned sc, const char* fallback) {
  for (const Entry& e : table)
    if (e.code == sc) return e.text;
  return fallback;
}

}  // namespace

const char* StatusToString(int status) {
  // The range is tested before the negation, so even the smallest int is never negated or used as
  // an index. For example -27 gives "drive attribute not available", while -12 and -20 hit null
  // entries and, like -52 or a positive value, fall through to the unknown case.
  if (status <= 0 && status > -kLibraryCount && kLibraryTexts[-status] != nullptr) return kLibraryTexts[-status];
  // The returned text is fixed and can't carry the number, so the number goes to standard output.
  std::printf("Unknown Error: %d\n", status);
  return "Unknown error";
}

// Expects the status code in bits 0-7 and its type in bits 8-10, so the phase tag of a raw
// completion entry must already be shifted out. Higher bits are ignored: 0x4281 gives code 0x81
// and type 2, hence "Unrecovered read error".
const char* NVMeStatusToString(unsigned status) {
  const unsigned sc = status & 0xFF;
  const unsigned sct = (status >> 8) & 0x7;
  switch (sct) {
    case 0:
      return Find(kGeneric, sc, "Unknown NVMe status code (generic)");
    case 1:
      return Find(kCommandSpecific, sc, "Unknown NVMe status code (command-specific)");
    case 2:
      return Find(kMedia, sc, "Unknown NVMe status code (media)");
    case 7:
      if (sc == 0xC0) return "Invalid authentication state";
      if (sc == 0xC1) return "Invalid authentication key";
      return "Unknown NVMe status code (vendor-specific)";
    // Types 3 to 6 end here whatever their code.
    default:
      return "Unknown NVMe status code type";
  }
}

}  // namespace qel::zazorucore
