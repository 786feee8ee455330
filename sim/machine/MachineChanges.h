#pragma once
// The machine's change record, "machine.changes" beside machine.json. A change confined to
// some drives' own state (most of what the drives' commands change) is appended to it as one
// line instead of rewriting machine.json, so that it costs the size of those drives, not of the
// machine. The first line names the machine.json the record continues, by a fingerprint of its
// text; each further line is one saved change: the new generation and the whole state of each
// drive it touched. The machine is machine.json with the record's lines applied in turn.
//
// Every line is written whole, under the machine lock, by one write: a reader (who reads under
// that lock) sees a change entirely or not at all. A line cut short by a writer that died is no
// change, and the next holder of the lock cuts it off. A record that names another machine.json
// (written whole since, by this program or by hand) is ignored. Once the record would grow
// past the size of machine.json, the change writes machine.json whole instead and the record
// goes, so a reader never reads much more than the machine.
//
// Before the record changes, the writer moves machine.json's modification time on: a reader
// that finds machine.json as it last saw it (one look at one file, as every access makes) knows
// the record is unchanged as well, and one that finds only the time moved reads the lines
// added since it last read.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Machine.h"

namespace sim {

class MachineChanges {
 public:
  static constexpr const char* kFileName = "machine.changes";

  // A fingerprint of a machine.json text, given as the pieces it is written from.
  static uint64_t Fingerprint(const std::vector<std::string_view>& pieces);

  // The record as found in the folder.
  struct Found {
    uint64_t ino = 0;        // 0: there is no record
    uint64_t size = 0;       // the file's size as read
    bool continues = false;  // its first line names the machine.json of that fingerprint
    uint64_t end = 0;        // the offset just past the last whole line
    std::vector<std::string> lines;  // the whole change lines from `from` on (when it continues)
  };
  // Reads the record of the folder (`folderFd`; `folder` names it in messages) from offset
  // `from` (0: from its start), when it continues the machine.json of fingerprint `base` (a
  // later offset is one the caller read the same record to before). A line cut short at the
  // end is cut off (the caller holds the machine lock).
  static Found Read(int folderFd, const std::filesystem::path& folder, uint64_t base, uint64_t from);

  // The line of a change that gave `generation` to the machine and left the drives named in
  // the states given, with its line break.
  static std::string Line(uint64_t generation, const std::vector<std::pair<std::string, const Json*>>& drives);
  // One change line as read: {"generation": N, "drives": {ID: STATE, ...}}; a line of any
  // other shape refuses the record.
  static Json Parse(const std::filesystem::path& folder, const std::string& line);

  // Appends `line` to the record (`end`: its length, which the caller has read). Returns the
  // new length.
  static uint64_t Append(int folderFd, const std::filesystem::path& folder, uint64_t end, const std::string& line);
  // Starts a record for the machine.json of fingerprint `base` with `line` (replacing any
  // other, in one rename). Returns the new record's inode and length.
  static std::pair<uint64_t, uint64_t> Start(int folderFd, const std::filesystem::path& folder, uint64_t base,
                                             const std::string& line);
  // Removes the record (machine.json was written whole).
  static void Remove(int folderFd, const std::filesystem::path& folder);

 private:
  static MachineError Refused(const std::filesystem::path& folder, const std::string& fault);
};

}  // namespace sim
