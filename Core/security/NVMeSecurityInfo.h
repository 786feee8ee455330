#pragma once
#include <QtGlobal>

namespace qel::trestan {

// One NVMeSecInfo_ state number, as the NVMe password and erase pages keeps it.
class NVMeSecurityInfo {
 public:
  NVMeSecurityInfo() = default;
  void setState(const ushort& value) { m_state = value; }
  int state() const { return m_state; }

 private:
  int m_state = 7;
};

}  // namespace qel::trestan
