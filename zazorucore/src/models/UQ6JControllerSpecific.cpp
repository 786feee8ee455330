/*
 * Answers the controller-specific requests for this family, mostly by forwarding to the ATA
 * helpers with the path given in each call. The exception is the diagnostic, which is bound to the
 * path given at construction and shared by SystemTestControl and GetDiagnosticInterface. Statuses
 * from the helpers are returned unchanged.
 */
#include "models/UQ6JControllerSpecific.h"

#include "ata/AtaUtil.h"
#include "device/IdentifyText.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
// Counted in 16-bit words: word 129 starts at byte 258, and 31 words are 62 bytes, so the text
// ends at byte 319.
constexpr int kVendorTextWord = 129, kVendorTextWords = 31;
}  // namespace

// The parameter hides the member and is empty after the move, so the diagnostic must take its
// pointer from this->path.
UQ6JControllerSpecific::UQ6JControllerSpecific(std::shared_ptr<DevicePath> path)
    : path(std::move(path)), diagnostic(this->path.get()) {}

int UQ6JControllerSpecific::GetResetKind() { return 0; }

int UQ6JControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  // Room for 62 characters and a terminating zero.
  char text[63] = {};
  // Reads up to byte 319, so identify must be non-null and hold at least 320 bytes.
  CopyIdentifyText(text, identify + 2 * kVendorTextWord, kVendorTextWords);
  Trim(text);
  *out = text;
  return STATUS_SUCCESS;
}

// Tries three ways to read the log in a fixed order and stops at the first that succeeds. If all
// fail, the caller gets the status of the last one, and the earlier errors are dropped.
int UQ6JControllerSpecific::ReadLogWithFallback(DevicePath* path, uint8_t logAddress, uint16_t sectors,
                                                std::vector<uint8_t>* out, LogCallback log) {
  const uint32_t length = uint32_t{sectors} * 512;
  // Sized once for all three attempts, for example 8192 bytes for 16 sectors. It keeps that size
  // on failure, so only the status tells whether the contents are valid.
  out->resize(length);
  int status = AtaUtil::ReadLogExt(path, logAddress, 0, 0, out->data(), length, log);
  if (status == STATUS_SUCCESS) return status;
  status = AtaUtil::SmartReadLog(path, logAddress, out->data(), length, log);
  if (status == STATUS_SUCCESS) return status;
  return AtaUtil::ReadLogExtDma(path, logAddress, 0, 0, out->data(), length, log);
}

int UQ6JControllerSpecific::ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                                    std::vector<uint8_t>* out, LogCallback log) {
  return ReadLogExt(path, logAddress, page, sectors, out, log);
}

int UQ6JControllerSpecific::WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                                     std::vector<uint8_t>* data, LogCallback log) {
  return WriteLogExt(path, logAddress, page, sectors, data, log);
}

int UQ6JControllerSpecific::SystemTestControl(DevicePath*, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                                              LogCallback log) {
  // The path argument is ignored; the command goes through the diagnostic, with the four words in
  // their given order.
  return diagnostic.systemTestControl({a, b, c, d}, log);
}

int UQ6JControllerSpecific::StandbyImmediate(DevicePath* path, LogCallback log) {
  return AtaUtil::StandbyImmediate(path, log);
}
int UQ6JControllerSpecific::GetNativeMaxAddress(DevicePath* path, uint64_t* out, LogCallback log) {
  // out is dereferenced without a check, so it must not be null.
  return AtaUtil::ReadNativeMaxAddressExt(path, *out, log);
}
int UQ6JControllerSpecific::SetMaxAddress(DevicePath* path, const uint64_t maxLba, LogCallback log) {
  return AtaUtil::SetMaxAddressExt(path, maxLba, log);
}
int UQ6JControllerSpecific::SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctReadStatus(path, buffer, size, log);
}
int UQ6JControllerSpecific::SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctReadData(path, buffer, size, log);
}
int UQ6JControllerSpecific::SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctWriteCommand(path, buffer, size, log);
}
int UQ6JControllerSpecific::SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctWriteData(path, buffer, size, log);
}
int UQ6JControllerSpecific::SctCheckStatus(DevicePath* path, LogCallback log) {
  return AtaUtil::SctCheckStatus(path, log);
}
// Points at a member, so it is valid only while this object lives and must not be deleted.
DiagnosticInterface* UQ6JControllerSpecific::GetDiagnosticInterface() { return &diagnostic; }

}  // namespace qel::zazorucore
