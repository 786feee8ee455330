#include "LogCapture.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace testing_support {
namespace {

std::mutex g_mutex;
std::vector<LogLine> g_lines;

}  // namespace

LogCapture::LogCapture() { Clear(); }
LogCapture::~LogCapture() { Clear(); }

void LogCapture::Log(int level, const char* format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::lock_guard<std::mutex> lock(g_mutex);
  g_lines.push_back({level, format, text});
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_lines.clear();
}

std::vector<LogLine> LogCapture::Lines() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_lines;
}

std::vector<std::string> LogCapture::Entries() {
  std::vector<std::string> out;
  for (const LogLine& l : Lines()) out.push_back(l.Entry());
  return out;
}

bool LogCapture::Contains(const std::string& entry) {
  const auto entries = Entries();
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

bool LogCapture::Logged(const std::string& part) {
  for (const LogLine& l : Lines())
    if (l.Entry().find(part) != std::string::npos) return true;
  return false;
}

bool LogCapture::Logged(int level, const std::string& part) {
  for (const LogLine& l : Lines())
    if (l.level == level && l.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
