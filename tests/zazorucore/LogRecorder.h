#pragma once
// Collects what the library logs through its callback, one "level:text" entry per call.
#include <string>
#include <vector>

namespace testing_support {

class LogRecorder {
 public:
  LogRecorder();   // starts empty
  ~LogRecorder();  // forgets what was recorded

  // The callback to hand to the library.
  static void Log(int level, const char* format, ...);
  const std::vector<std::string>& Lines() const;
  bool Contains(const std::string& entry) const;
};

}  // namespace testing_support
