#pragma once
// The default machine cut down to a few of its drives: a small machine for a test that
// starts the whole core or the main window, whose scan costs time per drive.
#include <map>
#include <set>
#include <string>

namespace testing_support {

// The default machine with only the named drives (and the devices above them and the
// volumes on their disks), with the given models.
std::string defaultMachineWith(const std::set<std::string>& drives, const std::map<std::string, std::string>& models);

}  // namespace testing_support
