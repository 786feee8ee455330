#include "MachineText.h"

#include "MachineDrives.h"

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

std::string Key(const std::string& key) { return Json(key).dump() + ": "; }

std::string DriveText(const std::string& id, const Json& drive) { return Key(id) + Nested(drive, 2); }

}  // namespace

void MachineText::Forget() {
  kept_ = false;
  top_.clear();
  drives_.clear();
  pieces_.clear();
  whole_.clear();
}

std::string MachineText::Joined(const Pieces& pieces) {
  size_t size = 0;
  for (std::string_view p : pieces) size += p.size();
  std::string out;
  out.reserve(size);
  for (std::string_view p : pieces) out += p;
  return out;
}

const MachineText::Pieces& MachineText::Whole(const Json& state) {
  Forget();
  if (!state.is_object()) {
    whole_ = state.dump(2) + "\n";
    pieces_.push_back(whole_);
    return pieces_;
  }
  for (const auto& [key, value] : state.items()) {
    Top top{Key(key), std::string()};
    if (key == kDrives && value.is_object()) {
      for (const auto& [id, drive] : value.items()) drives_[id] = DriveText(id, drive);
      top.drives = true;
    } else if (key == kGeneration) {
      top.generation = true;
    } else {
      top.text = Nested(value, 1);
    }
    top_.push_back(std::move(top));
  }
  kept_ = true;
  return Assemble(state);
}

const MachineText::Pieces& MachineText::AfterDriveChange(const Json& state, const std::vector<std::string>& driveIds) {
  if (!kept_ || !state.is_object() || state.size() != top_.size()) return Whole(state);
  size_t at = 0;
  for (const auto& [key, value] : state.items()) {
    const Top& top = top_[at++];
    if (top.key != Key(key) || top.drives != (key == kDrives && value.is_object())) return Whole(state);
  }
  const auto drives = state.find(kDrives);
  const size_t driveCount = drives != state.end() && drives->is_object() ? drives->size() : 0;
  if (driveCount != drives_.size()) return Whole(state);
  for (const std::string& id : driveIds) {
    auto kept = drives_.find(id);
    const Json* drive = FindDrive(state, id);
    if (kept == drives_.end() || !drive) return Whole(state);
    kept->second = DriveText(id, *drive);
  }
  return Assemble(state);
}

const MachineText::Pieces& MachineText::Assemble(const Json& state) {
  pieces_.clear();
  pieces_.push_back("{");
  bool first = true;
  for (const Top& top : top_) {
    pieces_.push_back(first ? "\n  " : ",\n  ");
    first = false;
    pieces_.push_back(top.key);
    if (top.generation) {
      generation_ = state[kGeneration].dump(2);
      pieces_.push_back(generation_);
    } else if (top.drives) {
      const Json& drives = state[kDrives];
      if (drives.empty()) {
        pieces_.push_back("{}");
        continue;
      }
      pieces_.push_back("{");
      bool firstDrive = true;
      for (const auto& [id, drive] : drives.items()) {
        auto kept = drives_.find(id);
        if (kept == drives_.end()) return Whole(state);
        pieces_.push_back(firstDrive ? "\n    " : ",\n    ");
        firstDrive = false;
        pieces_.push_back(kept->second);
      }
      pieces_.push_back("\n  }");
    } else {
      pieces_.push_back(top.text);
    }
  }
  pieces_.push_back(first ? "}\n" : "\n}\n");
  return pieces_;
}

}  // namespace sim
