#pragma once
// Keeps what a library logs through its log callback, from any thread, for a test to look at.
#include <string>
#include <vector>

namespace testing_support {

struct LogLine {
  int level;
  std::string format;  // as the library passed it
  std::string text;    // formatted
  std::string Entry() const { return std::to_string(level) + ":" + text; }
};

// One store for the whole process: an object of this class empties it when made and when
// gone, so that a test sees only its own lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The callback to hand to the library.
  static void Log(int level, const char* format, ...);
  static void Clear();
  static std::vector<LogLine> Lines();
  // Every line as "level:text".
  static std::vector<std::string> Entries();
  // Some line is exactly "level:text".
  static bool Contains(const std::string& entry);
  // Some line's "level:text" holds `part`; with a level, some line at that level.
  static bool Logged(const std::string& part);
  static bool Logged(int level, const std::string& part);
};

}  // namespace testing_support
