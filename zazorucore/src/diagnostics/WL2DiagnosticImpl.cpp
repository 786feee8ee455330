/*
 * Serves the SCT reads, the SMART status check and free-form vendor commands by passing each to an
 * inherited helper. A free-form command that fails is followed by a SMART status query whose own
 * result is dropped.
 */
#include "diagnostics/WL2DiagnosticImpl.h"

#include "common/Status.h"
#include "diagnostics/VendorCommandPolicy.h"

namespace qel::zazorucore {

int WL2DiagnosticImpl::GetDiagnosticType(LogCallback) { return 1; }

// SCT data table command, table 2: the temperature history.
int WL2DiagnosticImpl::readSctTemperatureHistory(std::vector<uint8_t>& out, LogCallback log) {
  return readMNTGeneral(out, {0x0005, 0x0001, 0x0002}, kSectorSize, true, log);
}

int WL2DiagnosticImpl::readSctStatus(std::vector<uint8_t>& out, LogCallback log) { return sctStatusInto(out, log); }

int WL2DiagnosticImpl::checkSmartStatus(LogCallback log) { return sendSmartReturnStatus(log); }

int WL2DiagnosticImpl::sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) {
  // Refused words return before anything is sent. Fewer than two words pass the check, since they
  // hold no complete code pair.
  int status = VendorCommandPolicy::CheckFreeForm("WL2DiagnosticImpl::sendVendorCommand", words, log);
  if (status != STATUS_SUCCESS) return status;
  std::vector<uint8_t> buffer(kSectorSize, 0);
  status = issueSctWriteCmd(buffer, buffer.size(), words, log);
  if (status != STATUS_SUCCESS) checkSmartStatus(log);
  return status;
}

}  // namespace qel::zazorucore
