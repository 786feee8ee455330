/*
 * Implements the drives that the space and native access tests are built on. The ATA drives do no
 * erase or SMART work; they note each such call in a list the tests compare. The NVMe drive builds
 * real admin commands, all of them sent by Admin over the device path to the simulated machine.
 * Operations the tests do not need answer with a fixed status or a null pointer.
 */
#include "device/SpaceTestDrives.h"

#include <algorithm>

#include "firmware/FirmwareFileParsers.h"
#include "nvme/NvmeCommand.h"
#include "paths/PlatformDevicePath.h"
#include "common/Status.h"

using namespace qel::zazorucore;

namespace spaces_test {

std::string PathDrive::GetPlatformPath() { return GetDevicePath()->GetPlatformPath(); }
std::string PathDrive::GetInterfacePath() { return GetDevicePath()->GetInterfacePath(); }
std::string PathDrive::GetOSPath() { return GetDevicePath()->GetOSPath(); }
int PathDrive::GetInterfaceType(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int PathDrive::GetProperties(PropertyMap*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int PathDrive::GetTotalCapacity(uint64_t*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int PathDrive::GetLinkSpeed(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
// The tests build their spaces themselves on top of the drive, so the drive has none to hand out.
AddressableSpace* PathDrive::GetAddressableSpace(int, LogCallback) { return nullptr; }
AddressableSpace* PathDrive::GetAddressableSpaceById(uint32_t, LogCallback) { return nullptr; }
FirmwareFileParser* PathDrive::GetFirmwareFileParser() { return GetNullFirmwareFileParser(); }

int AtaTestDrive::SecureErase(const char* password, QELProgress*, LogCallback) {
  // A null password is noted as "(none)", because a std::string cannot be made from a null
  // pointer.
  calls.push_back(std::string("SecureErase ") + (password ? password : "(none)"));
  return STATUS_SUCCESS;
}

int AtaTestDrive::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback) {
  calls.push_back("GetSmartAttributes");
  // One default record is enough for a caller to see that the list was filled; earlier entries are
  // kept.
  out->push_back(SmartAttributeRecord{});
  return STATUS_SUCCESS;
}

int SanitizingAtaTestDrive::SanitizeCryptoScramble(QELProgress*, LogCallback) {
  calls.push_back("SanitizeCryptoScramble");
  return STATUS_SUCCESS;
}

int SanitizingAtaTestDrive::SanitizeBlockErase(QELProgress*, LogCallback) {
  calls.push_back("SanitizeBlockErase");
  return STATUS_SUCCESS;
}

// The single way out for NVMe commands: the opcode goes in dword 0, the namespace in dword 1, and
// what the command is to do in dword 10.
int NVMeTestDrive::Admin(uint8_t opcode, uint32_t nsid, uint32_t cdw10, void* data, uint32_t length,
                         LogCallback log) {
  NvmeCommand command;
  command.cdw[0] = opcode;
  command.cdw[1] = nsid;
  command.cdw[10] = cdw10;
  return Platform::DoNvmeAdminCommand(GetDevicePath(), command, true, data, length, 20, log);
}

int NVMeTestDrive::FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) {
  // Format 1 with extended LBAs, no protection and erase setting 1 gives 0x1 | 0x10 | 0x200 =
  // 0x211. The masks keep a value that is too large from spilling into the next field.
  const uint32_t cdw10 = (lbaf & 0xF) | uint32_t{ms} << 4 | (pi & 7) << 5 | uint32_t{pil} << 8 | (ses & 7) << 9;
  return Admin(0x80, nsid, cdw10, nullptr, 0, log);
}

// Dword 10 selects what is identified, 1 being the controller. The buffer must hold 4096 bytes.
int NVMeTestDrive::IdentifyController(uint8_t* buffer, LogCallback log) { return Admin(0x06, 0, 1, buffer, 4096, log); }

int NVMeTestDrive::IdentifyNamespace(uint32_t nsid, uint8_t* buffer, LogCallback log) {
  const int status = Admin(0x06, nsid, 0, buffer, 4096, log);
  if (status != STATUS_SUCCESS) return status;
  // A controller answers for an inactive namespace with success and a zero-filled structure, so
  // the data alone tells that it is detached. A failed command has already returned its own status
  // above.
  return std::all_of(buffer, buffer + 4096, [](uint8_t b) { return b == 0; }) ? STATUS_NAMESPACE_DETACHED
                                                                               : STATUS_SUCCESS;
}

int NVMeTestDrive::ReadSmartHealthLog(std::vector<uint8_t>* out, uint32_t nsid, LogCallback log) {
  // Sized before data() is taken; the earlier contents are gone even if the command fails.
  out->assign(512, 0);
  return Admin(0x02, nsid, 0x007F0002, out->data(), 512, log);
}

int NVMeTestDrive::ReadLogPage(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out,
                               LogCallback log) {
  out->assign(length, 0);
  // The length is sent as a count of dwords less one: 512 bytes of log 3 give 127 << 16 | 3 =
  // 0x007F0003. It must be a nonzero multiple of 4 and at most 256 KiB, as the count has 16 bits
  // here.
  return Admin(0x02, nsid, logId | (length / 4 - 1) << 16, out->data(), length, log);
}

// Namespace management is refused without sending a command, and the native access test relies on
// this exact status.
int NVMeTestDrive::CreateNamespace(uint64_t, uint64_t, uint8_t, uint8_t, uint8_t, uint32_t*, LogCallback) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int NVMeTestDrive::DeleteNamespace(uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int NVMeTestDrive::AttachNamespace(uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int NVMeTestDrive::DetachNamespace(uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int NVMeTestDrive::AttachNamespace(uint32_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int NVMeTestDrive::DetachNamespace(uint32_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }

}  // namespace spaces_test
