#pragma once
// A change to one part of the machine: the next Modify this thread opens on `machine` while
// a ChangeWithin lives promises to touch nothing outside state[part] (one drive's state), so
// only that part is compared with what was saved and a request that changes nothing costs
// the same however large the machine is. A Modify nested in that one is compared whole.
// Builds with assertions check the promise.
#include <cstddef>

#include "Machine.h"

namespace sim {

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
