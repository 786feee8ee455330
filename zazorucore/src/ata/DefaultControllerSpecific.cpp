/*
 * Implements the fallback controller family, whose answers are largely fixed: a refusal code, a
 * constant or the caller's own value. The exception is ReadInternalStatusLog, which reads the log
 * directory, sizes the output from it and then fetches the log in pieces. The static helpers at
 * the top are not called here; they give derived families the firmware revision, a formatted tag
 * and log transfers counted in sectors. Nothing is kept between calls, so they need no particular
 * order.
 */
#include "ata/DefaultControllerSpecific.h"

#include <algorithm>
#include <cstdio>

#include "ata/AtaIdentify.h"
#include "ata/AtaUtil.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr uint8_t kCurrentInternalStatus = 0x24, kSavedInternalStatus = 0x25;
// Each read covers at most 8 pages, or 4096 bytes, which also sets how often progress is reported.
constexpr uint32_t kPagesPerRead = 8;
constexpr uint32_t kPageBytes = 512;

}  // namespace

std::string DefaultControllerSpecific::FirmwareRevision(const uint8_t* identify) {
  char revision[9] = {};
  AtaIdentify::GetFirmwareRevision(identify, revision, SilentLog);
  // The explicit length keeps all eight characters, trailing blanks included, so comparing the
  // result with a trimmed revision can fail.
  return std::string(revision, 8);
}

std::string DefaultControllerSpecific::Tag(const char* format, const std::string& revision) {
  char text[32] = {};
  std::snprintf(text, sizeof text, format, revision.c_str());
  return text;
}

int DefaultControllerSpecific::ReadLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                                          std::vector<uint8_t>* out, LogCallback log) {
  // The mask keeps the low 24 bits of the count: 0x01000008 becomes 8 sectors, or 4096 bytes.
  const uint32_t length = (sectors & 0xFFFFFF) * kPageBytes;
  // Old contents are dropped and the vector is zeroed at full length, so that data() has room for
  // the transfer. It keeps this size when the command fails, so the status, not the size, tells
  // whether there is data.
  out->assign(length, 0);
  return AtaUtil::ReadLogExt(path, logAddress, page, 0, out->data(), length, log);
}

// Sends straight from the caller's vector, and bytes past the computed length stay unsent. For 4
// sectors, a vector of 2047 bytes is refused and one of 2048 is accepted.
int DefaultControllerSpecific::WriteLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                                           const std::vector<uint8_t>* data, LogCallback log) {
  const uint32_t length = (sectors & 0xFFFFFF) * kPageBytes;
  // Never send more than the caller's vector holds.
  if (data == nullptr || data->size() < length) return STATUS_INVALID_SIZE;
  return AtaUtil::WriteLogExt(path, logAddress, page, data->data(), length, log);
}

int DefaultControllerSpecific::GetResetKind() { return 1; }
int DefaultControllerSpecific::GetConfigId(DevicePath*, const uint8_t*, std::string*, LogCallback) {
  return STATUS_DEVICE_NOT_SUPPORTED;
}
int DefaultControllerSpecific::ReservedOperation2(void*, void*) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DefaultControllerSpecific::GetVendorSerialNumber(DevicePath*, std::string*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// Goes with Unfreeze below: this family neither uses security commands on a frozen drive nor
// offers a way to thaw it.
bool DefaultControllerSpecific::CanUseSecurityWhenFrozen() { return false; }
// No family can take a drive out of the frozen state.
int DefaultControllerSpecific::Unfreeze(DevicePath*, LogCallback) { return STATUS_DRIVE_FROZEN; }
int DefaultControllerSpecific::ReservedOperation6(DevicePath*, void*) { return STATUS_OPERATION_NOT_SUPPORTED; }

// An error from the directory read is returned as it is, with out left empty. Once the log reads
// begin, out has its full size, and the pages after a failing read stay zero.
int DefaultControllerSpecific::ReadInternalStatusLog(DevicePath* path, int which, std::vector<uint8_t>* out,
                                                     QELProgress* progress, LogCallback log) {
  const uint8_t address = which == 1 ? kCurrentInternalStatus : kSavedInternalStatus;
  out->clear();
  uint8_t directory[kPageBytes] = {};
  // Page 0 of log 0 is the directory of the general purpose logs, so the log's length is known
  // before space is set aside for it.
  int status = AtaUtil::ReadLogExt(path, 0x00, 0, 0, directory, sizeof directory, log);
  if (status != STATUS_SUCCESS) return status;
  const uint32_t pages = AtaIdentify::Word(directory, address);  // the directory's word N counts log N
  // A count of 20 makes 10240 bytes, and the loop below then reads 8, 8 and 4 pages at offsets 0,
  // 8 and 16.
  out->resize(size_t{pages} * kPageBytes);
  log(LOG_LEVEL_INFO, "Reading %d pages from log page 0x%x...\n", static_cast<int>(pages), address);
  // Remains the result when the directory lists no pages for this log, since the loop then never
  // runs.
  int result = STATUS_NO_DATA;
  for (uint32_t offset = 0; offset < pages; offset += kPagesPerRead) {
    // Reports what was finished before this read, in whole percent: 8 of 20 pages gives 40. The
    // loop is entered only when pages is above 0, so the division is never by zero.
    if (progress) progress->SetProgress(static_cast<float>(offset * 100 / pages));
    // The last read takes only what is left and so doesn't run past the end of out.
    const uint32_t count = std::min(kPagesPerRead, pages - offset);
    // Only the first read asks the drive for a fresh snapshot.
    result = AtaUtil::ReadLogExt(path, address, static_cast<uint16_t>(offset), offset == 0 ? 1 : 0,
                                 out->data() + size_t{offset} * kPageBytes, count * kPageBytes, log);
    if (result != STATUS_SUCCESS) break;
  }
  // Sent after a failed read as well, so 100 marks the end of the work and not its success.
  if (progress) progress->SetProgress(100.0f);
  return result;
}

int DefaultControllerSpecific::ReadLogWithFallback(DevicePath*, uint8_t, uint16_t, std::vector<uint8_t>*,
                                                   LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::ReservedOperation9(DevicePath*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DefaultControllerSpecific::ReservedOperation10(DevicePath*, void*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// out is not touched, so whatever the vector held before the call is still there and must not be
// taken for log data.
int DefaultControllerSpecific::ReadLog(DevicePath*, uint8_t, uint16_t, uint32_t, std::vector<uint8_t>*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::WriteLog(DevicePath*, uint8_t, uint16_t, uint32_t, std::vector<uint8_t>*,
                                        LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::ReservedOperation13(DevicePath*, void*, void*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::SystemTestControl(DevicePath*, uint16_t, uint16_t, uint16_t, uint16_t, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::ReservedOperation15(DevicePath*, void*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::ReservedOperation16(DevicePath*, void*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::ReservedOperation17(DevicePath*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
// Refused although AtaUtil has a routine of the same name; no standby command goes to the drive
// from here.
int DefaultControllerSpecific::StandbyImmediate(DevicePath*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DefaultControllerSpecific::GetNativeMaxAddress(DevicePath*, uint64_t*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::SetMaxAddress(DevicePath*, const uint64_t, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::GetFeatureSupport(DevicePath*, int, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DefaultControllerSpecific::GetFeatureState(DevicePath*, int, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DefaultControllerSpecific::QueryFeature(DevicePath*, int, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DefaultControllerSpecific::SctReadStatus(DevicePath*, void*, uint32_t, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::SctReadData(DevicePath*, void*, uint32_t, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::SctWriteCommand(DevicePath*, const void*, uint32_t, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::SctWriteData(DevicePath*, const void*, uint32_t, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int DefaultControllerSpecific::SctCheckStatus(DevicePath*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
DiagnosticInterface* DefaultControllerSpecific::GetDiagnosticInterface() { return nullptr; }
bool DefaultControllerSpecific::UseMasterIdentifier() { return true; }
bool DefaultControllerSpecific::UseEnhancedErase() { return false; }
int DefaultControllerSpecific::AdjustFirmwareRevision(std::string*) { return STATUS_SUCCESS; }
// The image is not looked at, so the whole size counts, whatever the data holds.
uint32_t DefaultControllerSpecific::GetDownloadImageSize(const uint8_t*, uint32_t size, LogCallback) { return size; }

}  // namespace qel::zazorucore
