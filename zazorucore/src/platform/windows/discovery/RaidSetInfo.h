#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qel::zazorucore {

// One RAID set of a CSMI controller as its platform path records it.
struct RaidSetInfo {
  std::string name;
  int number = 0;                 // the disk number of the OS disk that presents the set
  std::vector<uint64_t> members;  // SAS addresses of the member drives
};

}  // namespace qel::zazorucore
