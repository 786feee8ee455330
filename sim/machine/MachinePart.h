#pragma once
// Parts and batches of machine accesses.
//
// A change to one part of the machine: the next Modify this thread opens on `machine` while a
// ChangeWithin lives promises to touch nothing outside state[part] (one drive's state), so
// only that part is compared with what was saved and a request that changes nothing costs
// the same however large the machine is; a change to drives alone goes to the change record
// as their new state (MachineChanges), without rewriting machine.json. A Modify nested in that
// one is compared whole. Builds with assertions check the promise.
#include <cstddef>
#include <cstdint>

#include "Machine.h"

namespace sim {

// Tells the Modify this thread has open that it changes more than the part it declared
// (the disks and volumes a drive's erase takes): the whole machine is then compared and saved.
void WidenChange();

// How many times, in this process, `machine` may have changed beyond its drives' own state:
// a change of more than drives saved here, or the machine read afresh from its folder (another
// process's change, or anything else). A change of drives alone, made here or read from the
// change record, leaves the count. Call it inside Read or Modify, to pair it with the state.
uint64_t ChangesBeyondDrives(Machine& machine);

// While one lives on this thread, reads of the machine look at its file for changes made
// elsewhere once, at the first access: one Windows call sees one state of the machine (with
// its own changes) and pays one look however many accesses it makes. Changes always look.
class MachineBatch {
 public:
  explicit MachineBatch(Machine& machine);
  ~MachineBatch();
  MachineBatch(const MachineBatch&) = delete;
  MachineBatch& operator=(const MachineBatch&) = delete;

 private:
  Machine& machine_;
};

class ChangeWithin {
 public:
  ChangeWithin(Machine& machine, Json::json_pointer part);
  ~ChangeWithin();
  ChangeWithin(const ChangeWithin&) = delete;
  ChangeWithin& operator=(const ChangeWithin&) = delete;

 private:
  Machine& machine_;
  size_t slot_ = 0;
};

}  // namespace sim
