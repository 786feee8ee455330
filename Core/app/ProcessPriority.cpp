#include "app/ProcessPriority.h"

#include "app/LogStream.h"
#include "windows.h"

namespace qel::trestan {

namespace {
bool setPriorityClass(DWORD priorityClass) {
  if (SetPriorityClass(GetCurrentProcess(), priorityClass)) return true;
  LogStream(0) << "Failed to enter background mode. dwError = " << static_cast<unsigned long>(GetLastError()) << "\n";
  return false;
}
}  // namespace

bool setProcessPriority(bool high) { return setPriorityClass(high ? HIGH_PRIORITY_CLASS : BELOW_NORMAL_PRIORITY_CLASS); }

HighPriorityScope::HighPriorityScope() : m_previous(GetPriorityClass(GetCurrentProcess())) {
  m_raised = setProcessPriority(true);
}

HighPriorityScope::~HighPriorityScope() {
  if (!m_raised) return;
  setPriorityClass(m_previous ? static_cast<DWORD>(m_previous) : BELOW_NORMAL_PRIORITY_CLASS);
}

}  // namespace qel::trestan
