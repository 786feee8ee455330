#pragma once
#include "paths/DevicePath.h"

namespace qel::zazorucore {

// Whether SAT commands on a path may ask for the ATA registers back (check condition):
// the LSI MegaRAID driver does not return them, and its name says so.
bool SatCheckConditionAvailable(DevicePath& path, LogCallback log);

}  // namespace qel::zazorucore
