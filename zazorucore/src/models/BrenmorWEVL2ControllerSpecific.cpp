/*
 * Connects a drive family to the extended log calls, the AtaUtil SCT functions and a diagnostic
 * object that this class owns. The log and SCT methods work on the path each caller passes,
 * whereas the diagnostic is bound to the path given at construction. Statuses of the forwarded
 * calls are returned unchanged.
 */
#include "models/BrenmorWEVL2ControllerSpecific.h"

#include "ata/AtaUtil.h"
#include "common/Status.h"

namespace qel::zazorucore {

// The parameter has the member's name and is empty after the move, hence this->path for the
// diagnostic. The header declares path before diagnostic, so it is initialized first; swapping the
// two declarations would make the diagnostic read a member not yet constructed.
BrenmorWEVL2ControllerSpecific::BrenmorWEVL2ControllerSpecific(std::shared_ptr<DevicePath> path)
    : path(std::move(path)), diagnostic(this->path.get()) {}

// Up to five revision characters go into this id, one more than in the GH655, GP855 and QJ355
// formats.
int BrenmorWEVL2ControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  *out = Tag("WL2_%.5s", FirmwareRevision(identify));
  return STATUS_SUCCESS;
}

int BrenmorWEVL2ControllerSpecific::ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                  std::vector<uint8_t>* out, LogCallback log) {
  return ReadLogExt(path, logAddress, page, sectors, out, log);
}

int BrenmorWEVL2ControllerSpecific::WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                   std::vector<uint8_t>* data, LogCallback log) {
  return WriteLogExt(path, logAddress, page, sectors, data, log);
}

int BrenmorWEVL2ControllerSpecific::SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctReadStatus(path, buffer, size, log);
}
int BrenmorWEVL2ControllerSpecific::SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctReadData(path, buffer, size, log);
}
int BrenmorWEVL2ControllerSpecific::SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctWriteCommand(path, buffer, size, log);
}
int BrenmorWEVL2ControllerSpecific::SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) {
  return AtaUtil::SctWriteData(path, buffer, size, log);
}
int BrenmorWEVL2ControllerSpecific::SctCheckStatus(DevicePath* path, LogCallback log) { return AtaUtil::SctCheckStatus(path, log); }

bool BrenmorWEVL2ControllerSpecific::UseMasterIdentifier() { return false; }
bool BrenmorWEVL2ControllerSpecific::UseEnhancedErase() { return true; }

// Points to a member: it is valid only while this object lives, and the caller must not delete it.
DiagnosticInterface* BrenmorWEVL2ControllerSpecific::GetDiagnosticInterface() { return &diagnostic; }

int BrenmorWEVL2ControllerSpecific::GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) {
  return DefaultControllerSpecific::GetVendorSerialNumber(path, out, log);
}

}  // namespace qel::zazorucore
