#pragma once
// The simulated machine: a folder holding machine.json (device tree, drives, disks, volumes,
// registry, process identity), the change record beside it ("machine.changes": the drives'
// own changes since machine.json was last written whole, MachineChanges) and one sparse image
// file per emulated drive. Several processes share one machine; every change takes the
// machine lock, and every access reloads only when another process has changed the machine
// (a read of an unchanged machine needs no lock), and then only the drives' changes recorded
// since when that is all there is.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

using Json = nlohmann::ordered_json;
class MachineIndex;

// A machine folder or description that cannot be used; the text names the file and the fault.
class MachineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Machine {
 public:
  explicit Machine(std::filesystem::path folder);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // The machine of this process: the folder SIMULATED_MACHINE names, or else the default
  // machine, copied into the user's data folder on first use.
  static Machine& Current();
  // Points this process at another machine folder (tests, tools).
  static void Use(const std::filesystem::path& folder);
  // Forgets the current machine: the next Current() finds one afresh (a test's machine
  // folder is gone once the test ends).
  static void Release();
  // The folder the default machine is copied to when SIMULATED_MACHINE is not set.
  static std::filesystem::path DefaultFolder();
  // The description compiled into the program (sim/machines/default.json).
  static const char* DefaultDescription();

  // Makes a machine folder from a description: writes machine.json and creates the image
  // file of every drive. An existing machine.json is replaced only when `replace` is set.
  static void Create(const std::filesystem::path& folder, const std::string& descriptionText,
                     bool replace = false);
  static void CreateFromFile(const std::filesystem::path& folder, const std::filesystem::path& description,
                             bool replace = false);
  // Checks a description; throws MachineError naming `source` and the fault.
  static Json Parse(const std::string& text, const std::string& source);

  const std::filesystem::path& Folder() const { return folder_; }
  const std::filesystem::path& File() const { return file_; }
  // Where a drive's data lives: the drive's "image" entry, relative to the folder.
  std::filesystem::path ImagePath(const std::string& driveId);

  // Runs f(const Json&) under the lock, on the current state.
  template <class F>
  auto Read(F&& f) {
    Scope scope(*this, false);
    return f(static_cast<const Json&>(state_));
  }
  // Runs f(Json&) under the lock; what f changed is saved when the outermost Modify ends
  // normally. If f throws nothing is saved and the in-memory state is reloaded.
  template <class F>
  auto Modify(F&& f) {
    Scope scope(*this, true);
    return f(state_);
  }

  // The index of `state` when it is the current state of a machine this thread is reading
  // (inside Read, outside any change), or a state this thread has lent an index for
  // (LentIndex); null otherwise, and the caller searches `state` itself.
  static const MachineIndex* IndexOf(const Json& state);

  // While it lives, look-ups on this thread over `state` (a copy that no change reaches, such
  // as the two states a diff compares) use `index`, which must describe `state`.
  class LentIndex {
   public:
    LentIndex(const Json& state, const MachineIndex& index);
    ~LentIndex();
    LentIndex(const LentIndex&) = delete;
    LentIndex& operator=(const LentIndex&) = delete;
  };

  // Bumped by every saved change, by any process. A change that leaves the machine as it
  // was saves nothing and bumps nothing.
  uint64_t Generation();
  // Called (in this process) after every change this process saves, with the new generation.
  void SetChangeHook(std::function<void(uint64_t)> hook);

 private:
  class Scope {
   public:
    Scope(Machine& m, bool modify);
    ~Scope() noexcept(false);

   private:
    Machine& m_;
    bool modify_;
    int uncaught_;
  };
  void Lock();
  void Unlock();
  void ReloadIfChanged();
  void Save();
  // Appends a change of these drives alone to the change record; false when the record has
  // no room for it (machine.json is then written whole).
  bool RecordDriveChange(const std::vector<std::string>& drives, uint64_t generation);
  // Moves machine.json's modification time on, so that readers look again; false when the
  // file system keeps no finer time than the one it has.
  bool AnnounceRecordChange();
  // Writes machine.json whole (after a change of these drives alone, when given) and removes
  // the change record.
  void WriteWhole(const std::vector<std::string>* drives);
  // The change made under the lock, saved when the state differs from what was saved.
  void Commit();

  std::filesystem::path folder_;
  std::filesystem::path file_;  // folder_/machine.json, looked at on every access
  std::recursive_mutex mutex_;
  int lockFd_ = -1;
  int depth_ = 0;
  bool dirty_ = false;
  int modifying_ = 0;  // Modify scopes open: the index may not describe the state
  Json state_;
  Json saved_;  // the state as last read or written: a change is saved only when it differs
  mutable std::unique_ptr<MachineIndex> index_;  // of state_, built on first use after a change
  // Identity of the machine.json we last read: inode, size, mtime.
  uint64_t ino_ = 0, size_ = 0;
  int64_t mtimeNs_ = -1;
  std::function<void(uint64_t)> changeHook_;
};

}  // namespace sim
