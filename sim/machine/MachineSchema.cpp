/*
 * Checks that a machine description has the shape the rest of the program reads, before anything
 * relies on it. Each check returns the text of the first fault it meets, or an empty string when
 * there is none, and callers hand that text straight up. ValidateMachine goes through the whole
 * description, ValidateDrive through one drive's entry; both use CheckDriveEntry, so a drive meets
 * the same rules either way. Within a check the order matters: a value's kind is tested before the
 * value is read, because the JSON library throws when asked for the wrong type, and later checks
 * lean on what earlier ones established.
 */
#include "MachineSchema.h"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "HostData.h"
#include "MachineDrives.h"
#include "StorageModel.h"

namespace sim {
namespace {

// Names a list entry by its position, counted from 0, for entries that have no usable id: the
// third device is devices[2].
std::string Where(const std::string& what, size_t index) { return what + "[" + std::to_string(index) + "]"; }

// The library keeps signed and unsigned integers apart, and a number set from a plain int is
// signed, so both kinds count as long as the value is not negative. Fractions such as 1.0 are
// refused, as are true and false.
bool IsCountValue(const Json& j) { return j.is_number_unsigned() || (j.is_number_integer() && j.get<int64_t>() >= 0); }

// A count no larger than `max`.
bool IsCountUpTo(const Json& j, uint64_t max) { return IsCountValue(j) && j.get<uint64_t>() <= max; }

// Numbers the NVMe emulator reads as a number, true/false, or a number in text ("0x1E").
bool IsNumberLike(const Json& j) {
  if (IsCountValue(j) || j.is_boolean()) return true;
  if (!j.is_string()) return false;
  const std::string t = j.get<std::string>();
  // Twenty characters are enough for the largest 64-bit number in decimal, 18446744073709551615.
  if (t.empty() || t.size() > 20) return false;
  size_t used = 0;
  try {
    // Base 0 lets the prefix choose the base: "0x1E" is 30, "010" is 8 and "10" is 10. A number
    // too large for 64 bits throws and so is refused.
    std::stoull(t, &used, 0);
  } catch (const std::exception&) {
    return false;
  }
  // The whole text must have been used: "12x" stops after 2 of its 3 characters. The first
  // character is looked at because stoull itself accepts a sign or a leading space, and would turn
  // "-1" into the largest 64-bit number.
  return used == t.size() && t[0] != '-' && t[0] != '+' && t[0] != ' ';
}

// A power of two has one bit set, and n - 1 clears it: 512 & 511 is 0, while 768 & 767 leaves 512.
// Zero has no bit set and is excluded by the first test.
bool IsPowerOfTwo(uint64_t n) { return n && !(n & (n - 1)); }

std::string DriveWhere(const std::string& id) { return "drive \"" + id + "\""; }

// Injected faults of a drive: {"on": text, "action": text, "count", "error", "status", "ms", "bytes": numbers}.
std::string CheckDriveFaults(const Json& drive, const std::string& where) {
  if (!drive.contains("faults")) return {};
  if (!drive["faults"].is_array()) return where + ": \"faults\" is not a list";
  for (const Json& f : drive["faults"]) {
    if (!f.is_object() || !f.contains("on") || !f["on"].is_string())
      return where + ": a fault is not an object with an \"on\" text";
    // Must come before the "delay" test below, whose value() call throws when "action" is there
    // but is no string.
    if (f.contains("action") && !f["action"].is_string()) return where + ": a fault's \"action\" is not a string";
    // An NVMe command runs under the machine's lock from start to end: it cannot be slowed
    // without stalling every other process, so the fault is refused rather than ignored.
    if (drive.value("type", "") == "nvme" && f.value("action", "") == "delay")
      return where + ": an NVMe drive takes no \"delay\" fault";
    for (const char* key : {"count", "error", "status", "bytes"})
      if (f.contains(key) && !IsCountUpTo(f[key], 0xFFFFFFFFull))
        return where + ": a fault's \"" + std::string(key) + "\" is not a whole number";
    // A delay longer than this stalls the program rather than slowing it.
    if (f.contains("ms") && !IsCountUpTo(f["ms"], 60000))
      return where + ": a fault's \"ms\" is not a whole number of at most 60000";
  }
  return {};
}

std::string CheckSmart(const Json& drive, const std::string& where) {
  if (!drive.contains("smart")) return {};
  const Json& smart = drive["smart"];
  if (!smart.is_object()) return where + ": \"smart\" is not an object";
  // "enabled" and "supported" may be left out, but a number in place of true or false is a fault.
  if (smart.contains("enabled") && !smart["enabled"].is_boolean()) return where + ": SMART \"enabled\" is not true or false";
  if (smart.contains("supported") && !smart["supported"].is_boolean())
    return where + ": SMART \"supported\" is not true or false";
  if (!smart.contains("attributes")) return {};
  if (!smart["attributes"].is_array()) return where + ": SMART \"attributes\" is not a list";
  for (const Json& a : smart["attributes"]) {
    // The id is settled first because the messages below print it as a number.
    if (!a.is_object() || !a.contains("id") || !IsCountUpTo(a["id"], 255) || a["id"].get<uint64_t>() == 0)
      return where + ": a SMART attribute has no \"id\" from 1 to 255";
    for (const char* key : {"value", "worst", "threshold"})
      if (a.contains(key) && !IsCountUpTo(a[key], 255))
        return where + ": SMART attribute " + std::to_string(a["id"].get<uint64_t>()) + ": \"" + key +
               "\" is not a number from 0 to 255";
    if (a.contains("flags") && !IsCountUpTo(a["flags"], 0xFFFF))
      return where + ": SMART attribute " + std::to_string(a["id"].get<uint64_t>()) + ": \"flags\" is not a 16-bit number";
    // Both numbers are held to six bytes, so the largest accepted is 281474976710655.
    for (const char* key : {"raw", "rawGrowth"})
      if (a.contains(key) && !IsCountUpTo(a[key], 0xFFFFFFFFFFFFull))
        return where + ": SMART attribute " + std::to_string(a["id"].get<uint64_t>()) + ": \"" + key +
               "\" is not a 48-bit number";
  }
  return {};
}

// Used for the drive's own list and for each namespace's; `where` already names the list, so the
// messages simply continue it. An empty list passes.
std::string CheckControllerList(const Json& list, const std::string& where) {
  if (!list.is_array()) return where + " is not a list of controller ids";
  for (const Json& c : list)
    if (!IsCountUpTo(c, 0xFFFF)) return where + " holds a controller id that is not a number from 0 to 65535";
  return {};
}

// What an NVMe controller's entry is read as: numbers, LBA formats, namespaces inside the capacity.
std::string CheckNvme(const Json& drive, const std::string& where, uint64_t capacity) {
  // These may be written in any of the forms IsNumberLike takes, text included, unlike the
  // namespace numbers below, which must be real JSON numbers.
  for (const char* key : {"vendorId", "subsystemVendorId", "controllerId", "version", "oacs", "frmw", "lpa", "oncs", "fna",
                          "apsta", "hmpre", "hmmin", "maxNamespaces", "mdts", "wctemp", "cctemp", "dpc"})
    if (drive.contains(key) && !IsNumberLike(drive[key])) return where + ": \"" + key + "\" is not a number";
  if (drive.contains("controllers"))
    if (std::string fault = CheckControllerList(drive["controllers"], where + ": \"controllers\""); !fault.empty())
      return fault;
  // A namespace's "format" is a position in this list, so the order of "lbaFormats" is kept and
  // each format adds exactly one entry.
  std::vector<uint64_t> footprints;  // bytes per block of each LBA format
  if (drive.contains("lbaFormats")) {
    if (!drive["lbaFormats"].is_array()) return where + ": \"lbaFormats\" is not a list";
    for (const Json& f : drive["lbaFormats"]) {
      if (!f.is_object()) return where + ": an LBA format is not an object";
      // A format that leaves "dataSize" out counts as 512 bytes. The reference keeps the temporary
      // alive until the end of this round of the loop.
      const Json& size = f.contains("dataSize") ? f["dataSize"] : Json(512);
      // The range test comes first: it also proves the value is a count, which the two reads after
      // it need.
      if (!IsCountUpTo(size, 1u << 16) || size.get<uint64_t>() < 512 || !IsPowerOfTwo(size.get<uint64_t>()))
        return where + ": an LBA format's \"dataSize\" is not a power of two from 512 to 65536";
      if (f.contains("metadataSize") && !IsCountUpTo(f["metadataSize"], 0xFFFF))
        return where + ": an LBA format's \"metadataSize\" is not a number from 0 to 65535";
      if (f.contains("relativePerformance") && !IsCountUpTo(f["relativePerformance"], 3))
        return where + ": an LBA format's \"relativePerformance\" is not a number from 0 to 3";
      // Metadata counts towards the space a block takes: 4096 bytes of data with 8 of metadata
      // make 4104.
      footprints.push_back(size.get<uint64_t>() + f.value("metadataSize", uint64_t{0}));
    }
  }
  if (footprints.empty()) footprints = {512, 4096};  // the emulator's own formats
  if (!drive.contains("namespaces")) return {};
  if (!drive["namespaces"].is_array()) return where + ": \"namespaces\" is not a list";
  std::set<uint64_t> nsids;
  for (const Json& ns : drive["namespaces"]) {
    // Both ends of the 32-bit range, 0 and 4294967295, are refused as namespace ids.
    if (!ns.is_object() || !ns.contains("nsid") || !IsCountUpTo(ns["nsid"], 0xFFFFFFFEull) || ns["nsid"].get<uint64_t>() == 0)
      return where + ": a namespace has no \"nsid\" from 1 to 4294967294";
    const std::string nsWhere = where + " namespace " + std::to_string(ns["nsid"].get<uint64_t>());
    // insert reports whether the id was new, so the second namespace with the same id is the one
    // named in the fault.
    if (!nsids.insert(ns["nsid"].get<uint64_t>()).second) return nsWhere + " is described twice";
    // Only the kind is checked here, which makes the value() calls below safe from a type error;
    // "format" and "blocks" get their range checks further down.
    for (const char* key : {"blocks", "capacity", "format", "dps", "nmic"})
      if (ns.contains(key) && !IsCountValue(ns[key])) return nsWhere + ": \"" + key + "\" is not a whole number";
    // The controller itself writes the FLBAS bit as 0 or 1; a description may say true or false.
    if (ns.contains("extended") && !ns["extended"].is_boolean() &&
        !(IsCountValue(ns["extended"]) && ns["extended"].get<uint64_t>() <= 1))
      return nsWhere + ": \"extended\" is not true or false";
    if (ns.contains("controllers"))
      if (std::string fault = CheckControllerList(ns["controllers"], nsWhere + ": \"controllers\""); !fault.empty())
        return fault;
    // A namespace without "format" uses the first one. The test after this keeps the index into
    // footprints within bounds.
    const uint64_t format = ns.value("format", uint64_t{0});
    if (format >= footprints.size()) return nsWhere + ": \"format\" names no LBA format";
    uint64_t bytes = 0;
    // The multiplication is checked because a wrapped product could look small enough to fit. With
    // 1000 blocks of 4104 bytes the namespace needs 4104000 bytes, so a drive of 4096000 refuses
    // it. Without "blocks" the size is 0 and fits.
    if (__builtin_mul_overflow(ns.value("blocks", uint64_t{0}), footprints[format], &bytes) || bytes > capacity)
      return nsWhere + " is larger than its drive";
    if (ns.contains("extents")) {
      if (!ns["extents"].is_array()) return nsWhere + ": \"extents\" is not a list";
      for (const Json& e : ns["extents"]) {
        uint64_t end = 0;
        if (!e.is_array() || e.size() != 2 || !IsCountValue(e[0]) || !IsCountValue(e[1]))
          return nsWhere + ": an extent is not [offset, bytes]";
        // An extent may end exactly at the drive's end: on a drive of 1024 bytes [512, 512] passes
        // and [512, 513] does not. The sum is checked for overflow for the same reason as the
        // product above.
        if (__builtin_add_overflow(e[0].get<uint64_t>(), e[1].get<uint64_t>(), &end) || end > capacity)
          return nsWhere + ": an extent lies outside its drive";
      }
    }
  }
  return {};
}

// Sizes an image file can have: no product that overflows, sectors of 512 bytes to 64 KiB.
std::string CheckDriveSize(const Json& drive, const std::string& where, uint64_t* capacity) {
  // Has to come before the value() calls below, which would throw on a text and convert a negative
  // number to a huge one.
  for (const char* key : {"capacityBytes", "sectors", "sectorSize"})
    if (drive.contains(key) && !IsCountValue(drive[key])) return where + ": \"" + key + "\" is not a whole number";
  const uint64_t sectorSize = drive.value("sectorSize", uint64_t{512});
  if (sectorSize < 512 || sectorSize > 65536 || !IsPowerOfTwo(sectorSize))
    return where + ": \"sectorSize\" is not a power of two from 512 to 65536";
  // "capacityBytes" wins when both forms are given, and the sector count is then not multiplied at
  // all. Otherwise 2000 sectors of 512 bytes make 1024000. A drive with neither has a capacity of
  // 0, which passes.
  if (drive.contains("capacityBytes")) {
    *capacity = drive["capacityBytes"].get<uint64_t>();
  } else if (__builtin_mul_overflow(drive.value("sectors", uint64_t{0}), sectorSize, capacity)) {
    return where + ": \"sectors\" times \"sectorSize\" is too large";
  }
  constexpr uint64_t kLargest = uint64_t{1} << 56;  // 64 PiB: beyond any drive, inside every file size
  if (*capacity > kLargest) return where + ": its size is larger than 64 PiB";
  return {};
}

// Expects an object whose "type" is a string, as CheckDriveEntry has made sure; it reads "type"
// without looking again.
std::string CheckDrive(const std::string& id, const Json& drive) {
  const std::string where = DriveWhere(id);
  // The id names the drive's journal file.
  if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos || id.find('\0') != std::string::npos)
    return where + ": the id cannot name a journal file";
  static const std::set<std::string> kTypes{"ata", "nvme", "scsi"};
  if (!kTypes.count(drive["type"].get<std::string>()))
    return where + ": type \"" + drive["type"].get<std::string>() + "\" is not ata, nvme or scsi";
  for (const char* key : {"model", "serial", "firmware", "description", "wwn", "vendorText", "product", "revision"})
    if (drive.contains(key) && !drive[key].is_string()) return where + ": \"" + key + "\" is not a string";
  // Filled by CheckDriveSize, which therefore has to run before CheckNvme measures namespaces and
  // extents against it.
  uint64_t capacity = 0;
  if (std::string fault = CheckDriveSize(drive, where, &capacity); !fault.empty()) return fault;
  if (std::string fault = CheckDriveFaults(drive, where); !fault.empty()) return fault;
  if (std::string fault = CheckSmart(drive, where); !fault.empty()) return fault;
  if (drive["type"] == "nvme") return CheckNvme(drive, where, capacity);
  return {};
}

// "a//b.img" and "./a.img" name the same file as "a/b.img", "a.img".
std::string ImageKey(std::string key) {
  // One slash goes at a time until no pair is left, so "a///b.img" also ends as "a/b.img". This
  // runs before the "./" step because ".//a.img" must first become "./a.img"; the other way round
  // would leave "/a.img".
  for (size_t at; (at = key.find("//")) != std::string::npos;) key.erase(at, 1);
  while (key.rfind("./", 0) == 0) key.erase(0, 2);
  return key;
}

// One entry of "drives" on its own; `image` is its image file name, or empty.
std::string CheckDriveEntry(const std::string& id, const Json& drive, std::string& image) {
  // Cleared at once so that a name left from an earlier call does not survive when this one ends
  // early with a fault.
  image.clear();
  if (!drive.is_object()) return "drive \"" + id + "\" is not an object";
  if (!drive.contains("type") || !drive["type"].is_string()) return "drive \"" + id + "\" has no \"type\"";
  if (drive.contains("image") && !drive["image"].is_string())
    return "drive \"" + id + "\": \"image\" is not a file name";
  if (drive.contains("image")) {
    image = drive["image"].get<std::string>();
    // Keeps the image below the machine folder. A subfolder such as "a/b.img" is accepted, but two
    // dots in a row are refused wherever they stand, even in "a..b.img".
    if (image.empty() || image.front() == '/' || image.find("..") != std::string::npos)
      return "drive \"" + id + "\": \"image\" must be a plain file name inside the machine folder";
  }
  return CheckDrive(id, drive);
}

// `ids` holds the ids of the whole list, not just of the devices before this one, so a child may
// be described ahead of its parent. `drives` is the machine's "drives", for the device's reference
// to one.
std::string CheckDevice(const Json& d, size_t i, const std::set<std::string>& ids, const Json& drives) {
  if (!d.is_object()) return Where("devices", i) + " is not an object";
  // From here on the messages can name the device by its id; until then only its position is
  // known.
  if (!d.contains("id") || !d["id"].is_string() || d["id"].get<std::string>().empty())
    return Where("devices", i) + " has no \"id\"";
  const std::string id = d["id"];
  if (!d.contains("instanceId") || !d["instanceId"].is_string())
    return "device \"" + id + "\" has no \"instanceId\"";
  // A missing or null "parent" both mean a root of the tree.
  if (d.contains("parent") && !d["parent"].is_null()) {
    if (!d["parent"].is_string()) return "device \"" + id + "\": \"parent\" is not a string";
    if (!ids.count(d["parent"].get<std::string>()))
      return "device \"" + id + "\": parent \"" + d["parent"].get<std::string>() + "\" is not a device";
    // Only the shortest loop is caught here; those through several devices need the complete list
    // and are left to CheckParentLoops.
    if (d["parent"].get<std::string>() == id) return "device \"" + id + "\" is its own parent";
  }
  if (d.contains("interfaces")) {
    if (!d["interfaces"].is_array()) return "device \"" + id + "\": \"interfaces\" is not a list";
    for (const Json& itf : d["interfaces"]) {
      // The class must be text before IsGuidText can look at it, hence the order of the tests.
      if (!itf.is_object() || !itf.contains("class") || !itf["class"].is_string() ||
          !IsGuidText(itf["class"].get<std::string>()))
        return "device \"" + id + "\": an interface has no valid \"class\" GUID";
      if (!itf.contains("path") || !itf["path"].is_string())
        return "device \"" + id + "\": an interface has no \"path\"";
    }
  }
  if (d.contains("classGuid") && (!d["classGuid"].is_string() || !IsGuidText(d["classGuid"].get<std::string>())))
    return "device \"" + id + "\": \"classGuid\" is not a GUID";
  for (const char* key : {"description", "friendlyName", "driver", "service", "className", "dosName", "locationInformation"})
    if (d.contains(key) && !d[key].is_string()) return "device \"" + id + "\": \"" + key + "\" is not a string";
  if (d.contains("present") && !d["present"].is_boolean()) return "device \"" + id + "\": \"present\" is not true or false";
  if (d.contains("nsid") && (!IsCountUpTo(d["nsid"], 0xFFFFFFFEull) || d["nsid"].get<uint64_t>() == 0))
    return "device \"" + id + "\": \"nsid\" is not a number from 1 to 4294967294";
  for (const char* key : {"upperDrivers", "hardwareIds"})
    if (d.contains(key)) {
      if (!d[key].is_array()) return "device \"" + id + "\": \"" + key + "\" is not a list";
      for (const Json& name : d[key])
        if (!name.is_string()) return "device \"" + id + "\": \"" + key + "\" holds something that is not a string";
    }
  if (d.contains("drive")) {
    if (!d["drive"].is_string()) return "device \"" + id + "\": \"drive\" is not a string";
    // A device may only refer to a drive that has an entry of its own; several devices may name
    // the same one.
    if (!drives.is_object() || !drives.contains(d["drive"].get<std::string>()))
      return "device \"" + id + "\": drive \"" + d["drive"].get<std::string>() + "\" is not described";
  }
  return {};
}

// Nodes that are each other's ancestors: every walk up the tree would go round for ever.
std::string CheckParentLoops(const Json& devices) {
  // Holds only devices that have a parent, so a walk that reaches a root finds no entry and stops.
  // It reads each "id" unchecked and so may run only after CheckDevice has passed every device.
  std::map<std::string, std::string> parents;
  for (const Json& d : devices)
    if (d.contains("parent") && d["parent"].is_string()) parents[d["id"].get<std::string>()] = d["parent"].get<std::string>();
  for (const auto& [id, first] : parents) {
    std::string at = first;
    // The bound is for a device that hangs below a loop without being part of it. If a's parent is
    // b, and b and c are each other's parents, the walk from a goes b, c, b, c and never meets a;
    // it gives up, and the loop is reported by the walk from b.
    for (size_t steps = 0; steps <= parents.size(); ++steps) {
      if (at == id) return "device \"" + id + "\" is its own ancestor";
      auto up = parents.find(at);
      if (up == parents.end()) break;
      at = up->second;
    }
  }
  return {};
}

}  // namespace

bool IsGuidText(const std::string& text) {
  std::string t = text;
  // Braces are optional but must come as a pair: 38 characters with both are cut to the 36 between
  // them, and a text with just one fails the length test.
  if (t.size() == 38 && t.front() == '{' && t.back() == '}') t = t.substr(1, 36);
  if (t.size() != 36) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    // The hyphens part groups of 8, 4, 4, 4 and 12 hex digits, in either case. The cast below is
    // needed because isxdigit is undefined for negative values, which a plain char may hold.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (t[i] != '-') return false;
    } else if (!std::isxdigit(static_cast<unsigned char>(t[i]))) {
      return false;
    }
  }
  return true;
}

// Follows the same order as CheckDriveSize, "capacityBytes" before the product, and is meant for
// entries that check has accepted, since the multiplication here is not tested for overflow. 2048
// sectors with no "sectorSize" give 2048 * 512 = 1048576; an entry with no size at all gives 0.
uint64_t DriveCapacityBytes(const Json& drive) {
  if (drive.contains("capacityBytes") && drive["capacityBytes"].is_number_unsigned())
    return drive["capacityBytes"].get<uint64_t>();
  uint64_t sectors = drive.value("sectors", uint64_t{0});
  uint64_t size = drive.value("sectorSize", uint64_t{512});
  return sectors * size;
}

std::string ValidateMachine(const Json& m) {
  if (!m.is_object()) return "the machine is not a JSON object";
  for (const char* key : {"name", "description"})
    if (m.contains(key) && !m[key].is_string()) return "\"" + std::string(key) + "\" is not a string";
  // A named object, so that `drives` can refer to it for the rest of the function when the machine
  // has no "drives"; device references are then checked against an empty set.
  const Json empty = Json::object();
  const Json& drives = m.contains("drives") ? m["drives"] : empty;
  if (!drives.is_object()) return "\"drives\" is not an object";
  std::set<std::string> images;
  for (auto& [id, drive] : drives.items()) {
    std::string image;
    if (std::string fault = CheckDriveEntry(id, drive, image); !fault.empty()) return fault;
    // Names are compared in their ImageKey form, so "./a.img" clashes with "a.img", while the
    // message shows the name as written. Two drives on one image would overwrite each other's
    // data. Drives without "image" are not compared.
    if (!image.empty() && !images.insert(ImageKey(image)).second)
      return "drive \"" + id + "\": image \"" + image + "\" is another drive's image";
  }
  if (m.contains("devices")) {
    if (!m["devices"].is_array()) return "\"devices\" is not a list";
    // Gathered in a pass of its own before any device is checked, so that parents can be looked up
    // in it. Entries without a usable id are skipped here and reported by CheckDevice in the next
    // pass.
    std::set<std::string> ids;
    for (const Json& d : m["devices"])
      if (d.is_object() && d.contains("id") && d["id"].is_string()) {
        if (!ids.insert(d["id"].get<std::string>()).second)
          return "device id \"" + d["id"].get<std::string>() + "\" is used twice";
      }
    size_t i = 0;
    for (const Json& d : m["devices"]) {
      std::string fault = CheckDevice(d, i++, ids, drives);
      if (!fault.empty()) return fault;
    }
    // Comes last of the device checks: it relies on each device being an object with a text id.
    if (std::string fault = CheckParentLoops(m["devices"]); !fault.empty()) return fault;
  }
  if (m.contains("registry")) {
    if (!m["registry"].is_object()) return "\"registry\" is not an object";
    for (auto& [key, values] : m["registry"].items())
      if (!values.is_object()) return "registry key \"" + key + "\" is not an object of values";
  }
  if (m.contains("process") && !m["process"].is_object()) return "\"process\" is not an object";
  // Like the checks here, ValidateHost and ValidateStorage answer with a fault text or an empty
  // string. They run once drives and devices have passed.
  std::string host = ValidateHost(m);
  if (!host.empty()) return host;
  // disk layouts and volumes
  std::string storage = ValidateStorage(m);
  if (!storage.empty()) return storage;
  return {};
}

// Checks one drive without going through the rest of the machine where it can. `entry` is the
// state to check, or null to take the one `m` holds; `before` is the drive's earlier state, or
// null when there is none to compare with. Devices, disks and volumes are not looked at.
std::string ValidateDrive(const Json& m, const std::string& id, const Json* before, const Json* entry) {
  if (!entry) entry = FindDrive(m, id);
  if (!entry) return "drive \"" + id + "\" is not described";
  std::string image;
  if (std::string fault = CheckDriveEntry(id, *entry, image); !fault.empty()) return fault;
  if (image.empty()) return {};
  // An image name that has not changed cannot bring a new clash, so the scan over every other
  // drive is skipped. This counts on the earlier state having been checked, and on a change to
  // another drive's image being checked for that drive.
  if (before && before->is_object() && before->contains("image") && (*before)["image"] == (*entry)["image"]) return {};
  const std::string key = ImageKey(image);
  // The drive itself is passed over, as its own image would always match. The other entries are
  // not validated here, so the kind of each is tested before its image name is read.
  for (auto& [other, drive] : m["drives"].items())
    if (other != id && drive.is_object() && drive.contains("image") && drive["image"].is_string() &&
        ImageKey(drive["image"].get<std::string>()) == key)
      return "drive \"" + id + "\": image \"" + image + "\" is another drive's image";
  return {};
}

}  // namespace sim
