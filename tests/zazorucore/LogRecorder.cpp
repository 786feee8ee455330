#include "LogRecorder.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace testing_support {
namespace {

std::mutex g_mutex;
std::vector<std::string> g_lines;

}  // namespace

LogRecorder::LogRecorder() {
  std::lock_guard lock(g_mutex);
  g_lines.clear();
}

LogRecorder::~LogRecorder() {
  std::lock_guard lock(g_mutex);
  g_lines.clear();
}

void LogRecorder::Log(int level, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::lock_guard lock(g_mutex);
  g_lines.push_back(std::to_string(level) + ":" + text);
}

const std::vector<std::string>& LogRecorder::Lines() const { return g_lines; }

bool LogRecorder::Contains(const std::string& entry) const {
  std::lock_guard lock(g_mutex);
  return std::find(g_lines.begin(), g_lines.end(), entry) != g_lines.end();
}

}  // namespace testing_support
