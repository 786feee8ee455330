#pragma once
// Read helpers over the "devices" list of a machine. A device node's DevInst is its
// position in the list plus one, stable while the machine lives (unplugged nodes stay
// in the list with "present": false).
// Inside Machine::Read they answer from the machine's index; on any other Json they search.
#include <optional>
#include <string>
#include <vector>

#include "Machine.h"

namespace sim {

struct DeviceTree {
  static size_t Count(const Json& m);
  static const Json* ByIndex(const Json& m, size_t index);
  static std::optional<size_t> IndexOfId(const Json& m, const std::string& id);
  // Instance ids compare without regard to case, as Windows does.
  static std::optional<size_t> IndexOfInstanceId(const Json& m, const std::string& instanceId);
  static std::optional<size_t> Parent(const Json& m, size_t index);
  // A node is present when it and every ancestor are present.
  static bool IsPresent(const Json& m, size_t index);
  static std::vector<size_t> Children(const Json& m, size_t index);
  // The node holding an interface with this path (compared without regard to case).
  static std::optional<size_t> IndexOfInterfacePath(const Json& m, const std::string& path, size_t* interfaceIndex = nullptr);
  // The enumerator of an instance id: the text before the first backslash.
  static std::string Enumerator(const std::string& instanceId);
};

std::string ToLower(std::string s);
bool EqualsNoCase(const std::string& a, const std::string& b);

}  // namespace sim
