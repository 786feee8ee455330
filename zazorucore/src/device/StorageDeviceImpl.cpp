/*
 * Gives the drive classes their default behaviour: an operation that is not overridden sends no
 * command, logs nothing and returns the "not supported" status straight away. The defaults ignore
 * their arguments, so they give the same answer for null pointers and odd values as for good ones.
 * They do not call one another either, so overriding one operation leaves its relatives refusing.
 * The two pieces of state kept here are the transport handed to the constructor and the host
 * controller id, which has a plain getter and setter.
 */
#include "device/StorageDeviceImpl.h"

#include "common/Status.h"

namespace qel::zazorucore {

// Inside the parentheses path is the parameter, outside it is the member. The move hands the
// caller's reference to the member without another change of the share count. No command is sent
// during construction.
StorageDeviceImpl::StorageDeviceImpl(std::shared_ptr<DevicePath> path) : path(std::move(path)) {}

// What a drive class does not implement it refuses at once, touching no output.
int StorageDeviceImpl::CanUseSecurity(bool* out, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// The refusal comes before the password is looked at, so this status tells nothing about whether
// the password was right.
int StorageDeviceImpl::SecureUnlock(const char* password, uint8_t passwordKind, bool disableSecurity, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// progress is never called here. A caller must end its progress display on the returned status and
// not wait for 100 percent.
int StorageDeviceImpl::SecureErase(const char* password, QELProgress* progress, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::FormatUnit(QELProgress* progress, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// No argument is checked, so "not supported" does not mean that the chosen format or erase setting
// was the problem.
int StorageDeviceImpl::FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::SetPassword(const char* password, const char* hint, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::RemovePassword(const char* password, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReadHint(std::vector<uint8_t>* out, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// Answers a negative status and not 0, because 0 would claim that the drive is unlocked when
// nobody has asked it.
int StorageDeviceImpl::IsSecurityLocked(LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::IsSecurityEnabled(LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::GetSecurityStatus(LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// The vector is not cleared. If it still holds three records from an earlier drive, it holds the
// same three after this refusal, so check the status before reading it.
int StorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::GetSmartThresholds(std::vector<SmartThreshold>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// *bytes keeps its old value, so a caller that adds up capacities must skip this drive on failure
// and not add the variable regardless.
int StorageDeviceImpl::GetUnallocatedCapacity(uint64_t* bytes, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::IsAPSTSupported(bool* out, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// The return type has no room for a status, so null stands for "no diagnostic commands on this
// drive".
DiagnosticInterface* StorageDeviceImpl::GetDiagnosticObj(LogCallback log) { return nullptr; }
// *resetAction is not even set to RESET_ACTION_NONE. A caller that acts on it without testing the
// status would act on whatever the variable held before.
int StorageDeviceImpl::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                                        LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation31(void* a, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// Independent of ReadLog and ReadDeviceLog: a drive class that offers several ways to read logs
// has to override each of them.
int StorageDeviceImpl::GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                                  LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// There is no fallback at this level. A class that overrides ReadLog alone still refuses here,
// because this default does not try ReadLog.
int StorageDeviceImpl::ReadLogWithFallback(uint8_t logAddress, uint16_t sectorCount, std::vector<uint8_t>* out,
                                           LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation35(void* a, void* b, void* c, void* d, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation36(void* a, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::GetPCIInfo(PciInfo* out, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation38(void* a, void* b, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation39(void* a, void* b, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation40(void* a, void* b, void* c, void* d, void* e, void* f, void* g,
                                           LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation41(void* a, void* b, void* c, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation42(void* a, void* b, void* c, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation43(void* a, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation44(void* a, void* b, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// The status is the return value and *out stays as it was, so a preset state in the caller's
// variable must not be taken for the drive's.
int StorageDeviceImpl::GetPowerState(int* out, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::SetPowerState(int state, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::GetHMBState(HmbInfo* out, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation48(LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation49(void* a, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReadLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount, std::vector<uint8_t>* out,
                               LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
// data is the input of the write, and it is neither read nor changed here.
int StorageDeviceImpl::WriteLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount, std::vector<uint8_t>* data,
                                LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation52(void* a, void* b, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::SystemTestControl(uint16_t a, uint16_t b, uint16_t c, uint16_t d, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::ReservedOperation54(void* a, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation55(void* a, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::ReservedOperation56(LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::StandbyImmediate(LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// *lba is left alone, so do not feed it to SetMaxAddress unless this call succeeded.
int StorageDeviceImpl::GetNativeMaxAddress(uint64_t* lba, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
int StorageDeviceImpl::SetMaxAddress(const uint64_t* lba, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// Refusing differs from answering false: false would mean the drive was asked and lacks the
// feature, while this status means the class cannot ask.
int StorageDeviceImpl::GetFeatureSupport(int feature, bool* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::GetFeatureState(int feature, bool* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int StorageDeviceImpl::QueryFeature(int feature, bool* out, LogCallback log) { return STATUS_OPERATION_NOT_SUPPORTED; }
// data is not read, so its contents and size do not matter here, and lines already in the list
// stay there.
int StorageDeviceImpl::ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                                   LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}

// Returns 0 until SetHostControllerId has been called, because the member is initialised to 0 in
// the class.
int StorageDeviceImpl::GetHostControllerId() { return hostControllerId; }
// Stores any value unchecked and without a lock, so threads that share a device need their own
// ordering around it. Passing 0 brings back the "no such controller" state.
void StorageDeviceImpl::SetHostControllerId(int id) { hostControllerId = id; }

}  // namespace qel::zazorucore
