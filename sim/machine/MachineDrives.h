#pragma once
// A drive's entry by its id. The machine's "drives" keep the file's order, and finding one among
// them compares every id before it; over the state of a machine this thread is reading or
// changing, the machine's record of where each drive stands finds it at once. The record is
// checked at every use and taken again when the drives moved, so it is never wrong.
#include <string>

#include "Machine.h"

namespace sim {

// The entry of drive `id` in `state`'s "drives", or null when there is none. Over a state that
// is no machine's held by this thread (a copy), a search.
Json* FindDrive(Json& state, const std::string& id);
const Json* FindDrive(const Json& state, const std::string& id);

}  // namespace sim
