/*
 * Tests the status word once for validity, then copies single bits of it into the flags.
 */
#include "security/SecurityInfo.h"

namespace qel::trestan {

void SecurityInfo::setFromWord(ushort word) {
  if ((word & 0xFE01) != 0x0001) {
    supported = false;
    return;
  }
  supported = true;
  enabled = word & 0x0002;
  locked = word & 0x0004;
  frozen = word & 0x0008;
  countExpired = word & 0x0010;
  levelMaximum = word & 0x0100;
}

}  // namespace qel::trestan
