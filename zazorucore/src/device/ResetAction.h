#pragma once

namespace qel::zazorucore {

// What a firmware download leaves for the caller to do before the new image runs.
enum ResetAction : int {
  RESET_ACTION_NONE = 0,
  RESET_ACTION_CONTROLLER_RESET = 1,
  RESET_ACTION_SUBSYSTEM_RESET = 2,
  RESET_ACTION_POWER_CYCLE = 3,
};

}  // namespace qel::zazorucore
