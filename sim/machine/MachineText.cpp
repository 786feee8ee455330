#include "MachineText.h"

namespace sim {
namespace {

constexpr const char* kDrives = "drives";
constexpr const char* kGeneration = "generation";

// A value's text as it stands `depth` levels deep in an indented dump: each line after the
// first moves right by two spaces per level (strings hold no raw line breaks).
std::string Nested(const Json& value, int depth) {
  const std::string text = value.dump(2);
  const std::string indent(2 * depth, ' ');
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    out += c;
    if (c == '\n') out += indent;
  }
  return out;
}

std::string Key(const std::string& key) { return Json(key).dump(); }

}  // namespace

void MachineText::Forget() {
  kept_ = false;
  top_.clear();
  drives_.clear();
}

std::string MachineText::Whole(const Json& state) {
  Forget();
  if (!state.is_object()) return state.dump(2) + "\n";
  for (const auto& [key, value] : state.items()) {
    if (key == kDrives && value.is_object()) {
      for (const auto& [id, drive] : value.items()) drives_[id] = Nested(drive, 2);
      top_.emplace_back(key, std::string());
    } else {
      top_.emplace_back(key, key == kGeneration ? std::string() : Nested(value, 1));
    }
  }
  kept_ = true;
  return AfterDriveChange(state, {});
}

std::string MachineText::AfterDriveChange(const Json& state, const std::vector<std::string>& driveIds) {
  if (!kept_ || !state.is_object() || state.size() != top_.size()) return Whole(state);
  size_t at = 0;
  for (const auto& [key, value] : state.items())
    if (top_[at++].first != key) return Whole(state);
  const Json* drives = nullptr;
  if (state.contains(kDrives) && state[kDrives].is_object()) {
    drives = &state[kDrives];
    if (drives->size() != drives_.size()) return Whole(state);
    for (const std::string& id : driveIds) {
      auto kept = drives_.find(id);
      if (kept == drives_.end() || !drives->contains(id)) return Whole(state);
      kept->second = Nested((*drives)[id], 2);
    }
  } else if (!drives_.empty()) {
    return Whole(state);
  }

  std::string out = "{";
  bool first = true;
  for (const auto& [key, text] : top_) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += Key(key);
    out += ": ";
    if (key == kGeneration) {
      out += state[kGeneration].dump(2);
    } else if (key == kDrives && drives) {
      if (drives->empty()) {
        out += "{}";
        continue;
      }
      out += "{";
      bool firstDrive = true;
      for (const auto& [id, drive] : drives->items()) {
        auto kept = drives_.find(id);
        if (kept == drives_.end()) return Whole(state);
        out += firstDrive ? "\n    " : ",\n    ";
        firstDrive = false;
        out += Key(id);
        out += ": ";
        out += kept->second;
      }
      out += "\n  }";
    } else {
      out += text;
    }
  }
  out += first ? "}" : "\n}";
  out += "\n";
  return out;
}

}  // namespace sim
