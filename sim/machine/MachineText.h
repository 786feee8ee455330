#pragma once
// The text of machine.json, kept in pieces (each top-level value, and each drive under
// "drives") so that writing the file after changes confined to some drives (when the change
// record is written into it) serialises those drives alone, and the file is written from the
// pieces as they are, without first joining them into one text. The text is always what
// Json::dump(2) writes, followed by a newline.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Machine.h"

namespace sim {

class MachineText {
 public:
  // The text, as pieces to be written in turn; they stay valid until the next call.
  using Pieces = std::vector<std::string_view>;

  // The whole text of `state`; every piece is made afresh and kept.
  const Pieces& Whole(const Json& state);
  // The text of `state` after a change that touched only the drives named and "generation":
  // only those are serialised again. Without kept pieces of the same shape, the whole text.
  const Pieces& AfterDriveChange(const Json& state, const std::vector<std::string>& driveIds);
  // The pieces no longer describe the state (it was reloaded, or a change failed).
  void Forget();

  static std::string Joined(const Pieces& pieces);

 private:
  struct Top {
    std::string key;   // the key as the file writes it, with its colon
    std::string text;  // the value's text, at its depth (empty for "drives" and "generation")
    bool drives = false, generation = false;
  };
  const Pieces& Assemble(const Json& state);

  bool kept_ = false;
  std::vector<Top> top_;
  std::unordered_map<std::string, std::string> drives_;  // each drive's key and text, at its depth
  std::string generation_, whole_;
  Pieces pieces_;
};

}  // namespace sim
