#pragma once
// The text of machine.json, kept in pieces (each top-level value, and each drive under
// "drives") so that a change confined to some drives serialises those drives alone. The
// text is always what Json::dump(2) writes, followed by a newline.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Machine.h"

namespace sim {

class MachineText {
 public:
  // The whole text of `state`; every piece is made afresh and kept.
  std::string Whole(const Json& state);
  // The text of `state` after a change that touched only the drives named and "generation":
  // only those are serialised again. Without kept pieces of the same shape, the whole text.
  std::string AfterDriveChange(const Json& state, const std::vector<std::string>& driveIds);
  // The pieces no longer describe the state (it was reloaded, or a change failed).
  void Forget();

 private:
  bool kept_ = false;
  std::vector<std::pair<std::string, std::string>> top_;  // each top-level key and its value's text
  std::unordered_map<std::string, std::string> drives_;   // each drive's text, at its depth
};

}  // namespace sim
