#pragma once
// Runs work(c) for c = 0 .. count-1, each in a forked copy of this process, all at once, and
// waits for every copy: true when each returned. A copy whose work throws exits non-zero.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace testing_support {

inline bool RunInForkedChildren(int count, const std::function<void(int)>& work) {
  std::vector<pid_t> children;
  for (int c = 0; c < count; ++c) {
    const pid_t child = ::fork();
    if (child < 0) break;
    if (child == 0) {
      int code = 0;
      try {
        work(c);
      } catch (...) {
        code = 1;
      }
      ::_exit(code);
    }
    children.push_back(child);
  }
  bool all = static_cast<int>(children.size()) == count;
  for (pid_t child : children) {
    int status = 0;
    const bool ended = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    all = all && ended;
  }
  return all;
}

}  // namespace testing_support
