#pragma once
#include <QtGlobal>

namespace qel::trestan {

// One TCGSecInfo_ state number, as the TCG password page keeps it.
class TCGSecurityInfo {
 public:
  TCGSecurityInfo() = default;
  void setState(const ushort& value) { m_state = value; }
  int state() const { return m_state; }

 private:
  int m_state = 7;
};

}  // namespace qel::trestan
