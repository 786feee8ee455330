#include "Machine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <climits>
#include <string_view>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "DeviceFile.h"
#include "MachineChanges.h"
#include "MachineDrives.h"
#include "MachineIndex.h"
#include "MachinePart.h"
#include "MachineText.h"
#include "MachineSchema.h"

namespace sim {
namespace fs = std::filesystem;

namespace {

std::mutex g_currentMutex;
std::unique_ptr<Machine> g_current;

// The machines this thread holds the lock of, outermost first (for IndexOf).
thread_local std::vector<const Machine*> t_held;
// The states this thread has lent an index for, innermost last.
thread_local std::vector<std::pair<const Json*, const MachineIndex*>> t_lent;

// What this thread's outermost scope on a machine holds: whether it took the file lock, and
// what its Modify scopes may have changed (everything, or only the parts listed). Only the
// thread holding a machine's mutex has a record for it.
struct Held {
  const Machine* machine;
  bool fileLocked = false;
  bool changedWhole = false;
  std::vector<Json::json_pointer> changedParts;
};
thread_local std::list<Held> t_records;  // a list: a record stays put while others come and go
// The part the next Modify on a machine is declared to change (ChangeWithin).
thread_local std::vector<std::pair<const Machine*, Json::json_pointer>> t_declared;
// Set by a Modify scope for the Lock it is about to take.
thread_local bool t_lockForChange = false;
// The drives the change being saved was confined to (set by Commit for Save), or null.
thread_local const std::vector<std::string>* t_savingDrives = nullptr;

// Below this many drives a search is as quick as the index.
constexpr size_t kDrivesSearched = 8;

struct DriveSlots {
  const void* base = nullptr;  // the drives' storage when the positions were taken
  size_t size = 0;
  std::unordered_map<std::string, size_t> at;

  void Take(const Json::object_t& drives) {
    at.clear();
    at.reserve(drives.size());
    for (size_t i = 0; i < drives.size(); ++i) at.emplace(drives.begin()[i].first, i);
    base = drives.data();
    size = drives.size();
  }

  // A position is used only after its entry is seen to carry the id: a change that added,
  // removed or reordered drives costs one rebuild, never a wrong drive.
  const Json* Find(const Json::object_t& drives, const std::string& id) {
    if (drives.size() >= kDrivesSearched) {
      if (base != drives.data() || size != drives.size()) Take(drives);
      for (int attempt = 0; attempt < 2; ++attempt) {
        auto it = at.find(id);
        if (it == at.end()) break;
        if (it->second < drives.size()) {
          const auto& entry = drives.begin()[it->second];
          if (entry.first == id) return &entry.second;
        }
        Take(drives);
      }
    }
    // Not indexed: a small machine, a drive the index does not know, or none of that id.
    return Search(drives, id);
  }

  static const Json* Search(const Json::object_t& drives, const std::string& id) {
    for (const auto& [key, drive] : drives)
      if (key == id) return &drive;
    return nullptr;
  }
};

// What each machine keeps beside its state: its folder's descriptor, its file's text in pieces,
// where each drive stands in its state and in the state last saved, and what it read or wrote
// of the change record (MachineChanges).
struct Kept {
  int folderFd = -1;
  MachineText text;
  DriveSlots stateDrives, savedDrives;
  uint64_t base = 0;  // the fingerprint of machine.json as read or written
  // The change record as read or written: its inode (0: none) and the length accounted for
  // (all of it, when it continues another machine.json), and whether it continues this one.
  uint64_t changesIno = 0, changesEnd = 0;
  bool changesContinue = false;
  // The drives whose text in `text` is older than their state: changed since machine.json was
  // written whole.
  std::vector<std::string> unwritten;
  uint64_t beyondDrives = 0;  // ChangesBeyondDrives

  void Unwritten(const std::string& id) {
    if (std::find(unwritten.begin(), unwritten.end(), id) == unwritten.end()) unwritten.push_back(id);
  }
};

// The states of the machines this thread holds (as t_held), with what their machine keeps.
struct HeldStates {
  const Machine* machine;
  const Json* state;
  const Json* saved;
  Kept* kept;
};
thread_local std::vector<HeldStates> t_heldStates;
std::mutex g_keptMutex;
std::unordered_map<const Machine*, std::unique_ptr<Kept>> g_kept;

Kept& KeptOf(const Machine* m) {
  std::lock_guard<std::mutex> g(g_keptMutex);
  std::unique_ptr<Kept>& kept = g_kept[m];
  if (!kept) kept = std::make_unique<Kept>();
  return *kept;
}

// A machine that is gone, or was never made, keeps nothing: a later machine at its address
// starts afresh.
void DropKept(const Machine* m) {
  std::lock_guard<std::mutex> g(g_keptMutex);
  auto kept = g_kept.find(m);
  if (kept == g_kept.end()) return;
  if (kept->second->folderFd >= 0) ::close(kept->second->folderFd);
  g_kept.erase(kept);
}

// The batches open on this thread: their machine, and whether the file was looked at in it.
thread_local std::vector<std::pair<const Machine*, bool>> t_batches;

bool CheckedInBatch(const Machine* m) {
  for (auto it = t_batches.rbegin(); it != t_batches.rend(); ++it)
    if (it->first == m) return it->second;
  return false;
}

void MarkCheckedInBatch(const Machine* m) {
  for (auto& batch : t_batches)
    if (batch.first == m) batch.second = true;
}

void LockFile(int fd, const fs::path& folder, Held& held) {
  if (held.fileLocked) return;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) throw MachineError(folder.string() + ": cannot lock the machine: " + std::strerror(errno));
  }
  held.fileLocked = true;
}

// The file's status, looked up from the machine folder's descriptor when there is one: a
// short look-up, as every access makes one.
int StatFile(int folderFd, const fs::path& file, struct stat& st) {
  if (folderFd >= 0) return ::fstatat(folderFd, "machine.json", &st, 0);
  return ::stat(file.c_str(), &st);
}

const Json::object_t* DrivesOf(const Json& state);

// The change record's inode (0: there is none) and size.
std::pair<uint64_t, uint64_t> StatChanges(int folderFd) {
  struct stat st {};
  if (::fstatat(folderFd, MachineChanges::kFileName, &st, 0) != 0) return {0, 0};
  return {uint64_t(st.st_ino), uint64_t(st.st_size)};
}

// Whether the change record is still what was read of it.
bool ChangesUnchanged(const Kept& kept, std::pair<uint64_t, uint64_t> now) {
  return now.first == kept.changesIno && (now.first == 0 || now.second == kept.changesEnd);
}

int64_t MtimeNs(const struct stat& st) { return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

// Whether `file` is still the machine.json of that identity (inode, size, modification time).
// Every change of the change record first moves machine.json's modification time on
// (Machine::RecordDriveChange), so this one look also tells that the record is unchanged.
bool Unchanged(const Kept& kept, const fs::path& file, uint64_t ino, uint64_t size, int64_t mtimeNs) {
  if (mtimeNs < 0) return false;
  struct stat st {};
  if (StatFile(kept.folderFd, file, st) != 0) return false;
  return uint64_t(st.st_ino) == ino && uint64_t(st.st_size) == size && MtimeNs(st) == mtimeNs;
}

// Applies change lines of the record to `state`, finding its drives through `slots`; `saved`,
// when given, is kept equal to it drive by drive (through `savedSlots`). Each drive's new state
// is checked as a change of it would be. Returns the drives changed.
std::vector<std::string> ApplyChanges(const fs::path& folder, const std::vector<std::string>& lines, Json& state,
                                      DriveSlots& slots, Json* saved = nullptr, DriveSlots* savedSlots = nullptr) {
  std::vector<std::string> ids;
  const fs::path record = folder / MachineChanges::kFileName;
  for (const std::string& line : lines) {
    Json change = MachineChanges::Parse(folder, line);
    const Json::object_t* drives = DrivesOf(state);
    for (auto& [id, drive] : change["drives"].items()) {
      Json* target = drives ? const_cast<Json*>(slots.Find(*drives, id)) : nullptr;
      if (!target) throw MachineError(record.string() + ": a change names drive \"" + id + "\", which the machine does not have");
      Json before = std::move(*target);
      *target = std::move(drive);
      if (std::string fault = ValidateDrive(state, id, &before, target); !fault.empty())
        throw MachineError(record.string() + ": " + fault);
      if (saved) *const_cast<Json*>(savedSlots->Find(*DrivesOf(*saved), id)) = *target;
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    state["generation"] = change["generation"];
    if (saved) (*saved)["generation"] = change["generation"];
  }
  return ids;
}

// The drive a changed part is the state of ("/drives/ID"), if it is one.
std::optional<std::string> DriveOfPart(const Json::json_pointer& part) {
  if (part.empty() || part.parent_pointer() != Json::json_pointer("/drives")) return std::nullopt;
  return part.back();
}


const Json::object_t* DrivesOf(const Json& state) {
  if (!state.is_object()) return nullptr;
  auto drives = state.find("drives");
  if (drives == state.end() || !drives->is_object()) return nullptr;
  return &drives->get_ref<const Json::object_t&>();
}

// The value at `part` of `state`, or null; a drive's state is found through the drive index.
const Json* PartOf(const Json& state, const Json::json_pointer& part, const std::optional<std::string>& drive) {
  if (drive) return FindDrive(state, *drive);
  return state.contains(part) ? &state.at(part) : nullptr;
}

Held& RecordOf(const Machine* m) {
  for (Held& h : t_records)
    if (h.machine == m) return h;
  t_records.push_back(Held{m, false, false, {}});
  return t_records.back();
}

void DropRecord(const Machine* m) {
  std::erase_if(t_records, [m](const Held& h) { return h.machine == m; });
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw MachineError(p.string() + ": cannot be read: " + std::strerror(errno));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes beside the target and renames over it, so a reader never sees half a file; the text
// goes out as the pieces it is kept in.
void WriteAtomically(const fs::path& target, const std::vector<std::string_view>& pieces) {
  fs::path tmp = target;
  tmp += ".tmp." + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw MachineError(tmp.string() + ": cannot be written: " + std::strerror(errno));
  size_t piece = 0, offset = 0;  // the first byte not yet written
  std::vector<iovec> out;
  while (piece < pieces.size()) {
    out.clear();
    for (size_t i = piece; i < pieces.size() && out.size() < IOV_MAX; ++i) {
      const size_t skip = i == piece ? offset : 0;
      if (pieces[i].size() > skip)
        out.push_back(iovec{const_cast<char*>(pieces[i].data()) + skip, pieces[i].size() - skip});
    }
    if (out.empty()) break;
    ssize_t n = ::writev(fd, out.data(), static_cast<int>(out.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      throw MachineError(tmp.string() + ": write failed: " + std::strerror(e));
    }
    // Past what was written, a piece at a time (a short write stops inside one).
    size_t left = static_cast<size_t>(n);
    while (piece < pieces.size() && left >= pieces[piece].size() - offset) {
      left -= pieces[piece].size() - offset;
      ++piece;
      offset = 0;
    }
    offset += left;
  }
  ::close(fd);
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    throw MachineError(target.string() + ": cannot be replaced: " + std::strerror(e));
  }
}

void WriteAtomically(const fs::path& target, const std::string& text) {
  WriteAtomically(target, std::vector<std::string_view>{text});
}

// Makes the image file of every drive of `machine` that `before` did not have (all of them
// when `before` is null); an image smaller than its drive grows to the drive's size. Returns
// the files it made, so that a create that fails can take them away again.
std::vector<fs::path> CreateImages(const fs::path& folder, const Json& machine, const Json* before) {
  std::vector<fs::path> made;
  if (!machine.contains("drives")) return made;
  try {
    for (auto& [id, drive] : machine["drives"].items()) {
      if (!drive.contains("image")) continue;
      if (before && before->contains("drives") && (*before)["drives"].contains(id)) continue;
      fs::path image = folder / drive["image"].get<std::string>();
      const uint64_t bytes = DriveCapacityBytes(drive);
      std::error_code ec;
      const bool existed = fs::exists(image, ec);
      if (existed && fs::file_size(image, ec) >= bytes && !ec) continue;
      fs::create_directories(image.parent_path());
      int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd < 0) throw MachineError(image.string() + ": cannot be created: " + std::strerror(errno));
      if (!existed) made.push_back(image);
      if (::ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        int e = errno;
        ::close(fd);
        throw MachineError(image.string() + ": cannot be sized: " + std::strerror(e));
      }
      ::close(fd);
    }
  } catch (const fs::filesystem_error& e) {
    std::error_code ignored;
    for (const fs::path& p : made) fs::remove(p, ignored);
    throw MachineError(e.path1().string() + ": " + e.code().message());
  } catch (...) {
    std::error_code ignored;
    for (const fs::path& p : made) fs::remove(p, ignored);
    throw;
  }
  return made;
}

// A drive whose image file is gone would read as blank: refuse the machine instead.
void CheckImages(const fs::path& folder, const Json& machine) {
  if (!machine.contains("drives")) return;
  for (auto& [id, drive] : machine["drives"].items()) {
    if (!drive.contains("image")) continue;
    std::error_code ec;
    if (!fs::exists(folder / drive["image"].get<std::string>(), ec))
      throw MachineError((folder / drive["image"].get<std::string>()).string() + ": the image of drive \"" + id +
                         "\" is missing");
  }
}

}  // namespace

Machine::Machine(fs::path folder) : folder_(std::move(folder)), file_(folder_ / "machine.json") {
  if (!fs::exists(File())) throw MachineError(File().string() + ": no such machine");
  lockFd_ = ::open((folder_ / "machine.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) throw MachineError((folder_ / "machine.lock").string() + ": " + std::strerror(errno));
  DropKept(this);
  KeptOf(this).folderFd = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (KeptOf(this).folderFd < 0) {
    const int e = errno;
    DropKept(this);
    ::close(lockFd_);
    lockFd_ = -1;
    throw MachineError(folder_.string() + ": " + std::strerror(e));
  }
  // Load once now so that a malformed file, or one whose drive images are gone, is refused at once.
  try {
    Read([&](const Json& m) { CheckImages(folder_, m); });
  } catch (...) {
    DropKept(this);
    ::close(lockFd_);
    lockFd_ = -1;
    throw;
  }
}

Machine::~Machine() {
  if (lockFd_ >= 0) ::close(lockFd_);
  DropKept(this);
}

fs::path Machine::DefaultFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : "/tmp") / ".local" / "share";
  }
  return base / "DriveSteward" / "simulated-machine";
}

Machine& Machine::Current() {
  std::lock_guard<std::mutex> g(g_currentMutex);
  if (!g_current) {
    const char* env = std::getenv("SIMULATED_MACHINE");
    fs::path folder;
    if (env && *env) {
      folder = env;
    } else {
      folder = DefaultFolder();
      if (!fs::exists(folder / "machine.json")) Create(folder, DefaultDescription());
    }
    g_current = std::make_unique<Machine>(folder);
  }
  return *g_current;
}

void Machine::Use(const fs::path& folder) {
  auto next = std::make_unique<Machine>(folder);
  std::lock_guard<std::mutex> g(g_currentMutex);
  g_current = std::move(next);
}

void Machine::Release() {
  std::lock_guard<std::mutex> g(g_currentMutex);
  g_current.reset();
}

Json Machine::Parse(const std::string& text, const std::string& source) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::exception& e) {  // parse errors, and numbers out of range
    throw MachineError(source + ": not valid JSON: " + e.what());
  }
  std::string fault = ValidateMachine(j);
  if (!fault.empty()) throw MachineError(source + ": " + fault);
  return j;
}

void Machine::Create(const fs::path& folder, const std::string& text, bool replace) {
  Json j = Parse(text, "machine description");
  // Drivers are known only here, where the models are linked in.
  if (std::string fault = UnknownDriver(j); !fault.empty()) throw MachineError("machine description: " + fault);
  fs::path file = folder / "machine.json";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw MachineError(folder.string() + ": cannot be created: " + ec.message());
  if (fs::exists(file) && !replace) throw MachineError(file.string() + ": exists already");
  if (!j.contains("generation")) j["generation"] = 0;
  const std::vector<fs::path> made = CreateImages(folder, j, nullptr);
  try {
    // The changes of the machine the description replaces are not this machine's.
    fs::remove(folder / MachineChanges::kFileName, ec);
    WriteAtomically(file, j.dump(2) + "\n");
  } catch (...) {
    for (const fs::path& p : made) fs::remove(p, ec);
    throw;
  }
}

void Machine::CreateFromFile(const fs::path& folder, const fs::path& description, bool replace) {
  std::string text = ReadText(description);
  try {
    Create(folder, text, replace);
  } catch (const MachineError& e) {
    std::string what = e.what();
    const std::string prefix = "machine description";
    if (what.rfind(prefix, 0) == 0) what = description.string() + what.substr(prefix.size());
    throw MachineError(what);
  }
}

fs::path Machine::ImagePath(const std::string& driveId) {
  return Read([&](const Json& m) -> fs::path {
    const Json& drives = m.at("drives");
    if (!drives.contains(driveId) || !drives[driveId].contains("image")) return {};
    return folder_ / drives[driveId]["image"].get<std::string>();
  });
}

Machine::LentIndex::LentIndex(const Json& state, const MachineIndex& index) { t_lent.emplace_back(&state, &index); }

Machine::LentIndex::~LentIndex() { t_lent.pop_back(); }

const MachineIndex* Machine::IndexOf(const Json& state) {
  for (auto it = t_lent.rbegin(); it != t_lent.rend(); ++it)
    if (it->first == &state) return it->second;
  for (const Machine* m : t_held) {
    if (&m->state_ != &state) continue;
    // During a change, or after one not yet compared with the saved state, search.
    if (m->modifying_ || m->dirty_) return nullptr;
    if (!m->index_) m->index_ = std::make_unique<MachineIndex>(m->state_);
    return m->index_.get();
  }
  return nullptr;
}

const Json* FindDrive(const Json& state, const std::string& id) {
  const Json::object_t* drives = DrivesOf(state);
  if (!drives) return nullptr;
  // Only the thread holding a machine comes here for its states, so their slots are its own.
  for (const HeldStates& held : t_heldStates) {
    if (&state == held.state) return held.kept->stateDrives.Find(*drives, id);
    if (&state == held.saved) return held.kept->savedDrives.Find(*drives, id);
  }
  return DriveSlots::Search(*drives, id);
}

Json* FindDrive(Json& state, const std::string& id) {
  return const_cast<Json*>(FindDrive(static_cast<const Json&>(state), id));
}

uint64_t ChangesBeyondDrives(Machine& machine) { return KeptOf(&machine).beyondDrives; }

void WidenChange() {
  for (Held& h : t_records) h.changedWhole = true;
}

uint64_t Machine::Generation() {
  return Read([](const Json& m) { return m.value("generation", uint64_t{0}); });
}

void Machine::SetChangeHook(std::function<void(uint64_t)> hook) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  changeHook_ = std::move(hook);
}

void Machine::Lock() {
  const bool modify = t_lockForChange;
  t_lockForChange = false;
  mutex_.lock();
  if (depth_++ == 0) {
    Held& held = RecordOf(this);
    try {
      // Reads of a machine no one has changed since it was last read use the state in memory:
      // every writer, under the file lock, replaces machine.json by a rename or moves its time
      // on before it adds to the change record, so an unchanged file means an unchanged
      // machine, and no lock is needed to keep it so.
      // Within a batch the file was looked at by its first access; a change always looks.
      const bool looked = !modify && mtimeNs_ >= 0 && CheckedInBatch(this);
      if (!looked && (modify || !Unchanged(KeptOf(this), File(), ino_, size_, mtimeNs_))) {
        LockFile(lockFd_, folder_, held);
        ReloadIfChanged();
      }
      MarkCheckedInBatch(this);
    } catch (...) {
      if (held.fileLocked) ::flock(lockFd_, LOCK_UN);
      DropRecord(this);
      --depth_;
      mutex_.unlock();
      throw;
    }
    t_held.push_back(this);
    t_heldStates.push_back(HeldStates{this, &state_, &saved_, &KeptOf(this)});
  } else if (Held& held = RecordOf(this); modify && !held.fileLocked) {
    // A change inside a read that went without the lock: the lock now, and the state in
    // memory must still be the file's (it cannot be reloaded under the outer reader).
    try {
      LockFile(lockFd_, folder_, held);
      if (!Unchanged(KeptOf(this), File(), ino_, size_, mtimeNs_))
        throw MachineError(File().string() + ": changed by another process during a read of it; change refused");
    } catch (...) {
      --depth_;
      mutex_.unlock();
      throw;
    }
  }
}

void Machine::Unlock() {
  if (--depth_ == 0) {
    std::erase(t_held, this);
    std::erase_if(t_heldStates, [this](const HeldStates& h) { return h.machine == this; });
    if (RecordOf(this).fileLocked) ::flock(lockFd_, LOCK_UN);
    DropRecord(this);
  }
  mutex_.unlock();
}

void Machine::ReloadIfChanged() {
  Kept& kept = KeptOf(this);
  struct stat st {};
  if (StatFile(kept.folderFd, File(), st) != 0) throw MachineError(File().string() + ": " + std::strerror(errno));
  const int64_t mtime = MtimeNs(st);
  const auto changes = StatChanges(kept.folderFd);
  if (uint64_t(st.st_ino) == ino_ && uint64_t(st.st_size) == size_ && mtimeNs_ >= 0 && changes.first == kept.changesIno) {
    if (mtime == mtimeNs_ && ChangesUnchanged(kept, changes)) return;
    // Changes appended to the record this machine has read (machine.json only had its time
    // moved on): only they are read and applied.
    if (kept.changesContinue && changes.second > kept.changesEnd) {
      MachineChanges::Found found = MachineChanges::Read(kept.folderFd, folder_, kept.base, kept.changesEnd);
      if (found.continues) {
        try {
          for (const std::string& id :
               ApplyChanges(folder_, found.lines, state_, kept.stateDrives, &saved_, &kept.savedDrives))
            kept.Unwritten(id);
        } catch (...) {
          mtimeNs_ = -1;  // partly applied: read afresh next time
          throw;
        }
        kept.changesEnd = found.end;
        mtimeNs_ = mtime;
        return;
      }
    }
  }
  const std::string text = ReadText(File());
  Json next = Parse(text, File().string());
  const uint64_t base = MachineChanges::Fingerprint({text});
  MachineChanges::Found found = MachineChanges::Read(kept.folderFd, folder_, base, 0);
  DriveSlots slots;
  ApplyChanges(folder_, found.lines, next, slots);
  state_ = std::move(next);
  saved_ = state_;
  index_.reset();
  kept.text.Forget();
  kept.unwritten.clear();
  kept.base = base;
  kept.changesIno = found.ino;
  kept.changesEnd = found.end;
  kept.changesContinue = found.continues;
  ++kept.beyondDrives;
  ino_ = st.st_ino;
  size_ = st.st_size;
  mtimeNs_ = mtime;
}

bool Machine::AnnounceRecordChange() {
  // By a nanosecond, or by what the file system keeps of it: the time read back must differ.
  const Kept& kept = KeptOf(this);
  for (int64_t step : {int64_t{1}, int64_t{1000}, int64_t{1000000000}}) {
    const int64_t next = mtimeNs_ + step;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(next / 1000000000), long(next % 1000000000)}};
    if (::utimensat(kept.folderFd, "machine.json", times, 0) != 0) return false;
    struct stat st {};
    if (StatFile(kept.folderFd, File(), st) != 0) return false;
    if (MtimeNs(st) != mtimeNs_) {
      mtimeNs_ = MtimeNs(st);
      return true;
    }
  }
  return false;
}

void Machine::Commit() {
  Held& held = RecordOf(this);
  const bool whole = held.changedWhole;
  std::vector<Json::json_pointer> parts;
  parts.swap(held.changedParts);
  held.changedWhole = false;
  // Most requests leave the machine as it was: nothing to write, nothing for others to reload.
  if (!whole) {
    bool same = true;
    // The drives changed, when every changed part is one drive's state that was and is there.
    std::vector<std::string> drives;
    bool drivesOnly = true;
    for (const Json::json_pointer& part : parts) {
      const std::optional<std::string> drive = DriveOfPart(part);
      const Json* now = PartOf(state_, part, drive);
      const Json* before = PartOf(saved_, part, drive);
      if (!now == !before && (!now || *now == *before)) continue;
      same = false;
      drivesOnly = drivesOnly && now && before && drive;
      if (drivesOnly && std::find(drives.begin(), drives.end(), *drive) == drives.end()) drives.push_back(*drive);
    }
    // A machine without a generation gains one: more than its drives changes.
    if (!same && drivesOnly && state_.contains("generation")) {
      // The device tree is as it was: the index still describes the state.
      t_savingDrives = &drives;
      Save();
      return;
    }
    if (same) {
#ifndef NDEBUG
      if (state_ != saved_) {
        mtimeNs_ = -1;  // what the change did is dropped with it
        throw MachineError(File().string() + ": a change meant for " +
                           (parts.empty() ? std::string("one part") : parts.front().to_string()) +
                           " changed more of the machine");
      }
#endif
      return;
    }
  } else if (state_ == saved_) {
    return;
  }
  index_.reset();
  Save();
}

void Machine::Save() {
  // Only these drives changed, when the change said so (Commit): only they are checked, no
  // image is to be made, and the change goes to the change record when it has room.
  const std::vector<std::string>* drives = t_savingDrives;
  t_savingDrives = nullptr;
  Kept& kept = KeptOf(this);
  uint64_t gen = state_.value("generation", uint64_t{0}) + 1;
  state_["generation"] = gen;
  std::string fault;
  if (drives) {
    for (const std::string& id : *drives)
      if (fault.empty()) fault = ValidateDrive(state_, id, FindDrive(saved_, id));
  } else {
    fault = ValidateMachine(state_);
  }
  if (!fault.empty()) {
    mtimeNs_ = -1;  // force a reload of the good file
    kept.text.Forget();
    throw MachineError(File().string() + ": change refused: " + fault);
  }
  try {
    if (!(drives && RecordDriveChange(*drives, gen))) WriteWhole(drives);
  } catch (...) {
    mtimeNs_ = -1;  // what was not saved is dropped: the next access reads the machine afresh
    kept.text.Forget();
    throw;
  }
  if (changeHook_) changeHook_(gen);
}

bool Machine::RecordDriveChange(const std::vector<std::string>& drives, uint64_t gen) {
  Kept& kept = KeptOf(this);
  std::vector<std::pair<std::string, const Json*>> states;
  for (const std::string& id : drives) states.emplace_back(id, FindDrive(state_, id));
  const std::string line = MachineChanges::Line(gen, states);
  const bool append = kept.changesIno != 0 && kept.changesContinue;
  // A record longer than machine.json would cost its readers more than the file it spares
  // them: then machine.json is written whole, and the record starts again.
  constexpr uint64_t kHeader = 64;
  if ((append ? kept.changesEnd : kHeader) + line.size() > size_) return false;
  if (!AnnounceRecordChange()) return false;
  if (append) {
    kept.changesEnd = MachineChanges::Append(kept.folderFd, folder_, kept.changesEnd, line);
  } else {
    std::tie(kept.changesIno, kept.changesEnd) = MachineChanges::Start(kept.folderFd, folder_, kept.base, line);
    kept.changesContinue = true;
  }
  for (const std::string& id : drives) {
    *FindDrive(saved_, id) = *FindDrive(state_, id);
    kept.Unwritten(id);
  }
  saved_["generation"] = gen;
  return true;
}

void Machine::WriteWhole(const std::vector<std::string>* drives) {
  Kept& kept = KeptOf(this);
  // After a change to drives alone, only the drives changed since machine.json was last
  // written are serialised again.
  if (drives)
    for (const std::string& id : *drives) kept.Unwritten(id);
  const MachineText::Pieces& text = drives ? kept.text.AfterDriveChange(state_, kept.unwritten) : kept.text.Whole(state_);
#ifndef NDEBUG
  if (drives && MachineText::Joined(text) != state_.dump(2) + "\n")
    throw MachineError(File().string() + ": the kept text of the machine does not match its state");
#endif
  WriteAtomically(File(), text);
  // machine.json holds every change now: the record beside it goes (one left behind by a
  // failure here names another machine.json, and no reader applies it).
  MachineChanges::Remove(kept.folderFd, folder_);
  kept.base = MachineChanges::Fingerprint(text);
  kept.changesIno = kept.changesEnd = 0;
  kept.changesContinue = false;
  kept.unwritten.clear();
  if (drives) {
    for (const std::string& id : *drives) *FindDrive(saved_, id) = *FindDrive(state_, id);
    saved_["generation"] = state_["generation"];
  } else {
    CreateImages(folder_, state_, &saved_);
    saved_ = state_;
    ++kept.beyondDrives;
  }
  struct stat st {};
  if (StatFile(kept.folderFd, File(), st) == 0) {
    ino_ = st.st_ino;
    size_ = st.st_size;
    mtimeNs_ = MtimeNs(st);
  }
}

Machine::Scope::Scope(Machine& m, bool modify) : m_(m), modify_(modify), uncaught_(std::uncaught_exceptions()) {
  // A part declared for this machine is this Modify's; any Modify nested in it is whole.
  std::optional<Json::json_pointer> part;
  if (modify_ && !t_declared.empty() && t_declared.back().first == &m_) {
    part = std::move(t_declared.back().second);
    t_declared.pop_back();
  }
  t_lockForChange = modify_;
  m_.Lock();
  if (modify_) {
    ++m_.modifying_;
    Held& held = RecordOf(&m_);
    if (part)
      held.changedParts.push_back(std::move(*part));
    else
      held.changedWhole = true;
  }
}

Machine::Scope::~Scope() noexcept(false) {
  const bool failed = std::uncaught_exceptions() > uncaught_;
  if (modify_) {
    --m_.modifying_;
    if (failed) {
      m_.mtimeNs_ = -1;  // drop what the failed change did to the in-memory state
      m_.index_.reset();
    } else {
      m_.dirty_ = true;
    }
  }
  if (m_.depth_ == 1 && m_.dirty_ && !failed) {
    m_.dirty_ = false;
    try {
      m_.Commit();
    } catch (...) {
      m_.index_.reset();
      m_.Unlock();
      throw;
    }
  }
  if (m_.depth_ == 1 && failed) m_.dirty_ = false;
  m_.Unlock();
}

MachineBatch::MachineBatch(Machine& machine) : machine_(machine) { t_batches.emplace_back(&machine, false); }

MachineBatch::~MachineBatch() {
  for (auto it = t_batches.end(); it != t_batches.begin();) {
    --it;
    if (it->first == &machine_) {
      t_batches.erase(it);
      return;
    }
  }
}

ChangeWithin::ChangeWithin(Machine& machine, Json::json_pointer part) : machine_(machine) {
  t_declared.emplace_back(&machine, std::move(part));
  slot_ = t_declared.size();
}

ChangeWithin::~ChangeWithin() {
  // A declaration no Modify took (none came, or one failed before it began) ends here.
  if (t_declared.size() == slot_ && t_declared.back().first == &machine_) t_declared.pop_back();
}

}  // namespace sim
