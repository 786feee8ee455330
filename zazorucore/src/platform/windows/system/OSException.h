#pragma once
#include <stdexcept>

namespace qel::zazorucore {

// A failed system call: the caller's text, then " [" + the Windows text of the thread's
// last error + "]".
class OSException : public std::runtime_error {
 public:
  explicit OSException(const char* text);
  ~OSException() override;
};

// The Windows text of GetLastError() in a LocalAlloc buffer that the caller frees.
void GetLastErrorText(char** text);

}  // namespace qel::zazorucore
