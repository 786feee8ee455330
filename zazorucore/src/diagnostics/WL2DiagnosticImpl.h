#pragma once
#include "diagnostics/DiagnosticInterfaceImpl.h"

namespace qel::zazorucore {

// The diagnostics of the older SATA controller family: the SCT temperature history, the
// SCT status and free-form vendor commands.
class WL2DiagnosticImpl : public DiagnosticInterfaceImpl {
 public:
  using DiagnosticInterfaceImpl::DiagnosticInterfaceImpl;

  int GetDiagnosticType(LogCallback log) override;
  int readSctTemperatureHistory(std::vector<uint8_t>& out, LogCallback log) override;
  int readSctStatus(std::vector<uint8_t>& out, LogCallback log) override;
  int checkSmartStatus(LogCallback log) override;
  int sendVendorCommand(const std::vector<uint16_t>& words, LogCallback log) override;
};

}  // namespace qel::zazorucore
