#include "LibNet.h"

// "*" any run (also empty), "?" one character, everything else itself; case counts.
extern "C" int libnetWildcardMatch(const char* pattern, const char* name) {
  if (pattern == nullptr || name == nullptr) return 1;
  const char* resumePattern = nullptr;
  const char* resumeName = nullptr;
  while (*name != '\0') {
    if (*pattern == '*') {
      resumePattern = ++pattern;
      resumeName = name;
    } else if (*pattern == '?' || *pattern == *name) {
      ++pattern;
      ++name;
    } else if (resumePattern != nullptr) {
      pattern = resumePattern;
      name = ++resumeName;
    } else {
      return 1;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0' ? 0 : 1;
}
