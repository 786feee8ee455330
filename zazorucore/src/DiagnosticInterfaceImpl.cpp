#include "DiagnosticInterfaceImpl.h"

#include "Status.h"

namespace qel::zazorucore {

int DiagnosticInterfaceImpl::GetDiagnosticType(LogCallback) { return 0; }
int DiagnosticInterfaceImpl::readMNTDataDeviceProperty(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readSctTemperatureHistory(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataStatisticalInformation(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataManufacturingInformation(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataShippingEvaluationResult(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataBadBlockTable(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataWorkLoadLog(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataLogicalToPhysicalMappingTable(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readMNTDataDebugReport(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readEncryptedDumpSavedDSD(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::driveFreeze(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::driveUnfreeze(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readEncryptedDumpCurrentDSD(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::reservedDiagnostic14(void*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::clearMNTDataStatisticalInformationErase(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::clearMNTDataDumpDataErase(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::systemTestControl(const std::vector<uint16_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::writeMFGDataUniqueInformation(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::setModeLevel1(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::setModeLevel1048(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::reservedDiagnostic21(void*, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::backupCapacitorDiagnosis(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::internalParameterEraseCountModifierRead(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::internalParameterEraseCountModifierWrite(uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::internalParameterPOSModifierSet(uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>&, const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorAddressRead(uint32_t, uint32_t, uint16_t, uint16_t, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorAddressWrite(uint32_t, uint32_t, uint16_t, uint16_t, const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::requestDebugDump(uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::NANDAnalysisBlockDiagnosis(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::NANDAnalysisColumnDiagnosis(const std::vector<uint8_t>&, std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::InitializeFirmwareRootPointerClear(uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorC001F2(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorC001F4(uint16_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorC001F5(uint16_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorD001F1(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readSctStatus(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::DebugMarkerLogging(uint32_t, uint32_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::checkSmartStatus(LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::sendVendorCommand(const std::vector<uint16_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorSpecificCommandRead(const std::vector<uint16_t>&, std::vector<uint8_t>&, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::VendorSpecificCommandWrite(const std::vector<uint16_t>&, const std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::GetThermalThresholds(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::SetThermalThresholds(std::vector<uint8_t>&, uint16_t, uint16_t, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::setBEModePaused(bool, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readDebugDump(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }
int DiagnosticInterfaceImpl::readDebugMiniDump(std::vector<uint8_t>&, LogCallback) { return STATUS_OPERATION_NOT_SUPPORTED; }

}  // namespace qel::zazorucore
