#pragma once

namespace qel::trestan {

// Sets the process's priority class: high when `high`, else below normal (how the program
// normally runs, so that it keeps out of the user's way). False, with the error logged,
// when the system refuses.
bool setProcessPriority(bool high);

// High priority for as long as it lives: it puts back the priority class it found, on
// every way out of the scope (the benchmark measures inside one).
class HighPriorityScope {
 public:
  HighPriorityScope();
  ~HighPriorityScope();
  HighPriorityScope(const HighPriorityScope&) = delete;
  HighPriorityScope& operator=(const HighPriorityScope&) = delete;

  bool raised() const { return m_raised; }

 private:
  unsigned long m_previous = 0;  // 0: not known, nothing to put back
  bool m_raised = false;
};

}  // namespace qel::trestan
