#pragma once
#include <QtGlobal>

namespace qel::trestan {

// The ATA security status word (IDENTIFY word 128) of a SATA or portable drive, decoded.
class SecurityInfo {
 public:
  SecurityInfo() = default;
  ~SecurityInfo() = default;

  // An invalid word (bit 0 clear or any of bits 9-15 set) clears only `supported`: a caller
  // that reuses one object tests isSupported before trusting the other flags.
  void setFromWord(ushort word);

  bool isSupported() const { return supported; }
  bool isEnabled() const { return enabled; }
  bool isLocked() const { return locked; }
  bool isFrozen() const { return frozen; }
  bool isCountExpired() const { return countExpired; }
  bool isLevelMaximum() const { return levelMaximum; }

 private:
  bool supported = false;
  bool enabled = false;
  bool locked = false;
  bool frozen = false;
  bool countExpired = false;
  bool levelMaximum = false;
};

}  // namespace qel::trestan
