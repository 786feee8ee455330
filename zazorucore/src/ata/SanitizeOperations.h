#pragma once
#include "common/LogCallback.h"
#include "device/QELProgress.h"

namespace qel::zazorucore {

// The SANITIZE operations of a SATA drive class; the drive's addressable space offers
// them as its crypto and block erase when its drive has them.
class SanitizeOperations {
 public:
  virtual int SanitizeCryptoScramble(QELProgress* progress, LogCallback log) = 0;
  virtual int SanitizeBlockErase(QELProgress* progress, LogCallback log) = 0;

 protected:
  ~SanitizeOperations() = default;
};

}  // namespace qel::zazorucore
