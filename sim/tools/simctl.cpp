// simctl: look at and change the simulated machine from outside the program.
//
//   simctl [--machine DIR] list
//   simctl [--machine DIR] plug DEVICE-ID | unplug DEVICE-ID
//   simctl [--machine DIR] registry-set KEY NAME TYPE DATA    (TYPE: REG_SZ, REG_DWORD, REG_QWORD, REG_MULTI_SZ, REG_BINARY)
//   simctl [--machine DIR] registry-get KEY NAME
//   simctl [--machine DIR] generation
//   simctl [--machine DIR] post-event DEVICE-PATH EVENT-GUID   (a custom event for handles open on the path)
//   simctl create DIR DESCRIPTION.json
//   simctl [--machine DIR] nvme-reset DRIVE [conventional|subsystem]
//   simctl [--machine DIR] nvme-identify DRIVE
//   simctl [--machine DIR] nvme-ns-create DRIVE BLOCKS | nvme-ns-delete DRIVE NSID   (as a host's admin commands)
//   simctl [--machine DIR] power-event suspend|resume|resume-automatic|status-change|NUMBER
//   simctl [--machine DIR] identify DRIVE [--words]    IDENTIFY DEVICE fields (or the words, as hdparm --Istdin reads them)
//   simctl [--machine DIR] power-cycle DRIVE
//   simctl [--machine DIR] fault DRIVE JSON              arm a fault, e.g. '{"on":"ata:0xF2","action":"ata-error"}'
//   simctl [--machine DIR] journal DRIVE | journal-clear DRIVE
//   simctl [--machine DIR] smart-set DRIVE ID RAW [VALUE]
//   simctl [--machine DIR] set-password DRIVE [--maximum]  (the user password is read from standard input)
//   simctl [--machine DIR] volumes | volume-set | volume-mount | volume-unmount | volume-fault | layout | shutdowns
//   simctl [--machine DIR] program-hang | program-delay | program-fail | program-reset | tasks
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "ChangeWatcher.h"

#include "AtaDrive.h"
#include "AtaSecurity.h"
#include "AtaSmart.h"
#include "DrivePower.h"
#include "DeviceTree.h"
#include "Journal.h"
#include "Machine.h"
#include "NvmeControllerEntry.h"
#include "PowerEvents.h"
#include "Simctl.h"
#include "SimctlNumbers.h"
#include "SimctlPrograms.h"
#include "SimctlVolumes.h"

namespace {

// Turns one command line into a look at, or a change to, the simulated machine and returns the
// exit code. simctl::Run chooses the machine folder, then matches the command name together with
// its argument count and calls a handler; volume and program commands are offered to their own
// modules near the end. Commands on a drive first make sure that it exists and has the right type,
// and changes to the machine's JSON go through Modify. Results go to standard output and
// complaints to standard error. An unusable command line normally gives 2, a refused request or an
// exception 1.
int Usage() {
  std::fprintf(stderr,
               "usage: simctl [--machine DIR] COMMAND ...\n"
               "  list                          the device tree and drives\n"
               "  plug ID | unplug ID           attach or detach a device node\n"
               "  registry-set KEY NAME TYPE DATA\n"
               "  registry-get KEY NAME\n"
               "  generation                    the machine's change counter\n"
               "  post-event PATH GUID          a custom device event for handles open on PATH\n"
               "  create DIR DESCRIPTION.json   make a machine folder from a description\n"
               "  identify DRIVE [--words]      a drive's IDENTIFY DEVICE fields\n"
               "  power-cycle DRIVE             switch a drive off and on\n"
               "  fault DRIVE JSON              arm an injected fault\n"
               "  journal DRIVE | journal-clear DRIVE\n"
               "  smart-set DRIVE ID RAW [VALUE]\n"
               "  set-password DRIVE [--maximum]  user password from standard input\n"
               "  nvme-reset DRIVE [conventional|subsystem]   reset an NVMe controller (default: a power cycle)\n"
               "  nvme-identify DRIVE           what an NVMe controller's Identify data says\n"
               "  nvme-ns-create DRIVE BLOCKS   create a namespace and attach it to the controller\n"
               "  nvme-ns-delete DRIVE NSID     detach and delete a namespace\n"
               "  power-event EVENT             broadcast suspend, resume, resume-automatic,\n"
               "                                status-change or a PBT_ number to the programs\n");
  // The volume and program modules keep their own usage text, so a new command there is described
  // there and not in the list above.
  std::fputs(simctl::kVolumeUsage, stderr);
  std::fputs(simctl::kProgramUsage, stderr);
  return 2;
}

// Prints the devices in stored order, indented by their depth in the tree, and then the drives. It
// all happens inside one Read, so the listing shows a single state of the machine.
int List(sim::Machine& m) {
  m.Read([](const sim::Json& j) {
    for (size_t i = 0; i < sim::DeviceTree::Count(j); ++i) {
      const sim::Json& d = j["devices"][i];
      int depth = 0;
      // Walks up the parents until there is none, so a root has depth 0 and its grandchild 2. The
      // width argument below turns that into 0 and 4 spaces.
      for (auto p = sim::DeviceTree::Parent(j, i); p; p = sim::DeviceTree::Parent(j, *p)) ++depth;
      // The strings built inside the call live until the whole statement ends, so their c_str()
      // pointers hold while printf runs.
      std::printf("%*s%s  %s%s%s\n", depth * 2, "", d["id"].get<std::string>().c_str(),
                  d["instanceId"].get<std::string>().c_str(),
                  d.contains("drive") ? ("  drive=" + d["drive"].get<std::string>()).c_str() : "",
                  sim::DeviceTree::IsPresent(j, i) ? "" : "  (unplugged)");
    }
    // "drives" may be absent, and the const view cannot create it.
    if (j.contains("drives"))
      for (auto& [id, drive] : j["drives"].items())
        std::printf("drive %s: %s %s %s\n", id.c_str(), drive["type"].get<std::string>().c_str(),
                    drive.value("model", std::string()).c_str(), drive.value("serial", std::string()).c_str());
  });
  return 0;
}

// Plugging and unplugging set just the "present" flag. The node keeps its place and its data in
// the tree, and List goes on showing it, marked as unplugged.
int SetPresent(sim::Machine& m, const std::string& id, bool present) {
  // An unknown device changes nothing: no new generation, no device event.
  if (!m.Read([&](const sim::Json& j) { return sim::DeviceTree::IndexOfId(j, id).has_value(); })) {
    std::fprintf(stderr, "simctl: no device \"%s\"\n", id.c_str());
    return 1;
  }
  // The index is looked up again inside Modify, because the one found by the earlier Read could be
  // out of date by now.
  m.Modify([&](sim::Json& j) {
    if (auto index = sim::DeviceTree::IndexOfId(j, id)) j["devices"][*index]["present"] = present;
  });
  return 0;
}

// Builds and checks the whole value before Modify, so an unknown type changes nothing in the
// machine.
int RegistrySet(sim::Machine& m, const std::string& key, const std::string& name, const std::string& type,
                const std::string& data) {
  sim::Json value;
  value["type"] = type;
  if (type == "REG_DWORD" || type == "REG_QWORD") {
    // The limit passed along is the largest number the type can hold: 32 bits for REG_DWORD, 64
    // for REG_QWORD.
    value["data"] = simctl::Number(data, type == "REG_DWORD" ? 0xFFFFFFFFull : UINT64_MAX, type.c_str());
  } else if (type == "REG_SZ" || type == "REG_EXPAND_SZ" || type == "REG_BINARY") {
    // These types are stored as the text given on the command line, REG_BINARY too, with no check
    // of the digits here.
    value["data"] = data;
  } else if (type == "REG_MULTI_SZ") {
    sim::Json list = sim::Json::array();
    size_t start = 0;
    // Splits at each bar and keeps empty parts. The "<=" lets a trailing bar count: "a|" sets
    // start to 2, equal to the size, and gives "a" and "". Empty data gives a list with one empty
    // string.
    while (start <= data.size()) {
      size_t bar = data.find('|', start);
      list.push_back(data.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    value["data"] = list;
  } else {
    std::fprintf(stderr, "simctl: unknown registry type %s\n", type.c_str());
    return 1;
  }
  // Indexing creates whatever level is missing. An existing value is replaced as a whole, its type
  // included.
  m.Modify([&](sim::Json& j) { j["registry"][key][name] = value; });
  return 0;
}

int RegistryGet(sim::Machine& m, const std::string& key, const std::string& name) {
  return m.Read([&](const sim::Json& j) {
    if (!j.contains("registry"))
      return 1;
    // Keys and names are compared without regard to case. A matching key that lacks the name does
    // not end the search, so another spelling of the same key is still tried.
    for (auto& [k, values] : j["registry"].items())
      if (sim::EqualsNoCase(k, key))
        for (auto& [n, v] : values.items())
          if (sim::EqualsNoCase(n, name)) {
            // Prints the stored object, type and data together, as JSON on one line.
            std::printf("%s\n", v.dump().c_str());
            return 0;
          }
    std::fprintf(stderr, "simctl: no value %s in %s\n", name.c_str(), key.c_str());
    return 1;
  });
}


// ---- emulated drives

bool HasDrive(sim::Machine& m, const std::string& id, const char* type) {
  // A null type accepts any drive. The nested lookups come after the contains() tests, which they
  // need on const JSON. A drive without a "type" fails any named type.
  return m.Read([&](const sim::Json& j) {
    return j.contains("drives") && j["drives"].contains(id) && (!type || j["drives"][id].value("type", "") == type);
  });
}

// `type` is the drive type the command needs ("ata", "nvme"), or null for any drive.
int NoDrive(const std::string& id, const char* type) {
  // Gives back 1 so that callers can report and return in one statement. A drive of the wrong type
  // gets the same message as a missing one, and the kind in the text tells which type was wanted.
  const std::string kind = !type ? "" : std::string(type) == "nvme" ? "NVMe " : std::string(type) == "ata" ? "ATA " : "";
  std::fprintf(stderr, "simctl: no such %sdrive \"%s\"\n", kind.c_str(), id.c_str());
  return 1;
}

uint16_t Word(const sim::AtaIdentity::Block& b, int i) { return sim::AtaIdentity::Word(b, i); }

// ATA strings hold two characters in a word, the first in the high byte, while the block stores
// the low byte first. Each pair is therefore read backwards: for word 27, byte 55 and then byte
// 54. The length is in words, so 20 means 40 characters, and the padding spaces are cut
// afterwards.
std::string IdentifyString(const sim::AtaIdentity::Block& b, int word, int words) {
  std::string s;
  for (int i = 0; i < words; ++i) {
    s.push_back(static_cast<char>(b[2 * (word + i) + 1]));
    s.push_back(static_cast<char>(b[2 * (word + i)]));
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

const char* YesNo(bool v) { return v ? "yes" : "no"; }

// Asks the emulated drive for its IDENTIFY block and decodes that, so the output shows what a host
// would be told and not the raw JSON.
int Identify(sim::Machine& m, const std::string& id, bool words) {
  if (!HasDrive(m, id, "ata")) return NoDrive(id, "ata");
  const sim::AtaIdentity::Block b = sim::AtaDrive::Identify(m, id);
  if (words) {
    // Prints 32 lines of eight words; the separator turns into a line break after every eighth.
    for (int i = 0; i < 256; ++i) std::printf("%04x%c", Word(b, i), i % 8 == 7 ? '\n' : ' ');
    return 0;
  }
  uint64_t sectors = 0;
  // The 64-bit count lies in words 100 to 103, lowest first, so the loop starts at the top word.
  // With 0x6DB0 in word 100, 0x7470 in word 101 and zeros above, it gives 0x74706DB0, or
  // 1953525168 sectors.
  for (int i = 3; i >= 0; --i) sectors = sectors << 16 | Word(b, 100 + i);
  const uint16_t sec = Word(b, 128);
  std::printf("Model:              %s\n", IdentifyString(b, 27, 20).c_str());
  std::printf("Serial:             %s\n", IdentifyString(b, 10, 10).c_str());
  std::printf("Firmware:           %s\n", IdentifyString(b, 23, 4).c_str());
  std::printf("User sectors:       %llu\n", static_cast<unsigned long long>(sectors));
  // Words 117 and 118 count when word 106 is valid (bit 15 clear, bit 14 set) and bit 12 announces
  // a longer sector. They count 16-bit words, hence the doubling: 2048 gives 4096 bytes. Otherwise
  // the size is 512.
  std::printf("Logical sector:     %u\n", (Word(b, 106) & 0xD000) == 0x5000 ? (uint32_t(Word(b, 118)) << 16 | Word(b, 117)) * 2 : 512u);
  if (Word(b, 87) & 0x0100)
    std::printf("WWN:                %04x%04x%04x%04x\n", Word(b, 108), Word(b, 109), Word(b, 110), Word(b, 111));
  std::printf("SMART enabled:      %s\n", YesNo(Word(b, 85) & 1));
  std::printf("TRIM:               %s\n", YesNo(Word(b, 169) & 1));
  std::printf("Sanitize:           %s%s%s%s\n", YesNo(Word(b, 59) & 0x1000), Word(b, 59) & 0x2000 ? " crypto" : "",
              Word(b, 59) & 0x8000 ? " block-erase" : "", Word(b, 59) & 0x4000 ? " overwrite" : "");
  std::printf("Download microcode: %s (segments %u..%u blocks)\n", YesNo(Word(b, 83) & 1), Word(b, 234), Word(b, 235));
  // Decodes word 128 bit by bit: 0x0009 prints supported and frozen as yes and the others as no.
  // The level reads "high" whenever bit 8 is clear, even with no password set.
  std::printf("Security:           supported=%s enabled=%s locked=%s frozen=%s expired=%s level=%s\n",
              YesNo(sec & 0x01), YesNo(sec & 0x02), YesNo(sec & 0x04), YesNo(sec & 0x08), YesNo(sec & 0x10),
              sec & 0x0100 ? "maximum" : "high");
  // The erase times are shown as raw words and not converted to minutes.
  std::printf("Erase time words:   0x%04x / 0x%04x (enhanced)\n", Word(b, 89), Word(b, 90));
  std::printf("Master password id: 0x%04x\n", Word(b, 92));
  return 0;
}

// Tells a drive that does not exist from one for which PowerCycleDrive returns false. Both end
// with 1 but print different messages.
int PowerCycle(sim::Machine& m, const std::string& id) {
  if (!HasDrive(m, id, nullptr)) return NoDrive(id, nullptr);
  if (sim::PowerCycleDrive(m, id)) return 0;
  std::fprintf(stderr, "simctl: drive \"%s\" cannot be power cycled\n", id.c_str());
  return 1;
}

// Checks the text before the drive, then appends the fault to the drive's list, so faults armed
// earlier stay in place.
int ArmFault(sim::Machine& m, const std::string& id, const std::string& text) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches. Otherwise the parser's own message would be shown instead of the one below.
  sim::Json fault = sim::Json::parse(text, nullptr, false);
  if (fault.is_discarded() || !fault.is_object() || !fault.contains("on")) {
    std::fprintf(stderr, "simctl: a fault is a JSON object with \"on\"\n");
    return 1;
  }
  if (!HasDrive(m, id, nullptr)) return NoDrive(id, nullptr);
  // The machine checks the fault's fields when it saves; a bad one is refused whole.
  m.Modify([&](sim::Json& j) { j["drives"][id]["faults"].push_back(fault); });
  return 0;
}

// Journals are kept per drive, and one for the volumes.
bool HasJournal(sim::Machine& m, const std::string& id) { return id == "volumes" || HasDrive(m, id, nullptr); }

int ShowJournal(sim::Machine& m, const std::string& id) {
  if (!HasJournal(m, id)) return NoDrive(id, nullptr);
  // One JSON object on a line, in the order the journal returns them, so the output can be read
  // line by line.
  for (const sim::Json& e : sim::Journal::Read(m, id)) std::printf("%s\n", e.dump().c_str());
  return 0;
}

int ClearJournal(sim::Machine& m, const std::string& id) {
  if (!HasJournal(m, id)) return NoDrive(id, nullptr);
  sim::Journal::Clear(m, id);
  return 0;
}

// Takes ID, RAW and an optional VALUE in `args`; Run has made sure that there are two or three.
// Existing attributes can be changed, but new ones cannot be added.
int SmartSet(sim::Machine& m, const std::string& id, const std::vector<std::string>& args) {
  if (!HasDrive(m, id, "ata")) return NoDrive(id, "ata");
  const int attribute = static_cast<int>(simctl::Number(args[0], 255, "attribute id"));
  const uint64_t raw = simctl::Number(args[1], 0xFFFFFFFFFFFFull, "raw value");  // 48 bits
  // -1 stands for "not given", because 0 is a value that can be set.
  const int value = args.size() > 2 ? static_cast<int>(simctl::Number(args[2], 255, "normalised value")) : -1;
  const bool known = m.Read([&](const sim::Json& j) {
    const sim::Json& smart = j["drives"][id].contains("smart") ? j["drives"][id]["smart"] : sim::Json::object();
    // A drive with no stored attributes is judged by the defaults. This only looks at them, so a
    // refused id does not write them into the machine.
    const sim::Json attributes = smart.contains("attributes") ? smart["attributes"] : sim::AtaSmart::DefaultAttributes(j["drives"][id]);
    for (const sim::Json& a : attributes)
      if (a.value("id", 0) == attribute) return true;
    return false;
  });
  if (!known) {
    std::fprintf(stderr, "simctl: the drive has no attribute %d\n", attribute);
    return 1;
  }
  m.Modify([&](sim::Json& j) {
    sim::Json& smart = j["drives"][id]["smart"];
    // The first change copies the full default list into the drive. From then on the stored list
    // is used, so the other attributes keep their default numbers.
    if (!smart.contains("attributes")) smart["attributes"] = sim::AtaSmart::DefaultAttributes(j["drives"][id]);
    for (sim::Json& a : smart["attributes"])
      if (a.value("id", 0) == attribute) {
        a["raw"] = raw;
        // Without VALUE the normalised value stays as it was and the raw value alone changes.
        if (value >= 0) a["value"] = value;
      }
  });
  return 0;
}

// Reading the password from standard input keeps it off the command line. getline removes the line
// feed, so the password is the text of the first line.
int SetPassword(sim::Machine& m, const std::string& id, bool maximum) {
  if (!HasDrive(m, id, "ata")) return NoDrive(id, "ata");
  std::string password;
  std::getline(std::cin, password);
  // The upper limit is the size of the field below; a longer text would be copied past its end.
  if (password.empty() || password.size() > 32) {
    std::fprintf(stderr, "simctl: a password has 1 to 32 characters\n");
    return 1;
  }
  // The field starts out all zero, so a shorter password is padded: "abc" fills 3 bytes and leaves
  // 29 zeros.
  std::array<uint8_t, 32> field{};
  std::copy(password.begin(), password.end(), field.begin());
  m.Modify([&](sim::Json& j) { sim::AtaSecurity(j["drives"][id], id).SetUserPassword(field, maximum); });
  return 0;
}

// ---- NVMe controllers
std::string Text(const std::vector<uint8_t>& d, size_t at, size_t n) {
  std::string s(d.begin() + at, d.begin() + at + n);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Reads a little-endian number of up to 8 bytes: 86 80 gives 0x8086. Each byte is widened before
// the shift, because shifting an int by 32 bits or more is undefined.
uint64_t Le(const std::vector<uint8_t>& d, size_t at, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= uint64_t(d[at + i]) << (8 * i);
  return v;
}

int NvmeIdentify(sim::Machine& m, const std::string& drive) {
  if (!HasDrive(m, drive, "nvme")) return NoDrive(drive, "nvme");
  // Opcode 0x06 is Identify, and the 1 in dword 10 asks for the controller's own data. The
  // remaining dwords are zero.
  uint32_t cdw[16] = {0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  std::vector<uint8_t> d(4096);
  auto o = sim::ExecuteNvmeCommand(m, drive, sim::NvmeQueue::Admin, cdw, d.data(), 4096, sim::Json{{"driver", "simctl"}});
  // Both results have to be zero: the error on the Windows side and the status in the controller's
  // completion.
  if (o.windowsError || o.completion.Status()) {
    std::fprintf(stderr, "simctl: \"%s\" is not an NVMe controller\n", drive.c_str());
    return 1;
  }
  std::printf("vid 0x%04llx serial \"%s\" model \"%s\" firmware \"%s\" cntlid %llu\n",
              static_cast<unsigned long long>(Le(d, 0, 2)), Text(d, 4, 20).c_str(), Text(d, 24, 40).c_str(),
              Text(d, 64, 8).c_str(), static_cast<unsigned long long>(Le(d, 78, 2)));
  // The two capacities are 16-byte fields of which the low 8 bytes are read, enough for anything
  // below 2^64 bytes.
  std::printf("oacs 0x%llx frmw 0x%llx lpa 0x%llx fna 0x%llx nn %llu tnvmcap %llu unvmcap %llu\n",
              static_cast<unsigned long long>(Le(d, 256, 2)), static_cast<unsigned long long>(Le(d, 260, 1)),
              static_cast<unsigned long long>(Le(d, 261, 1)), static_cast<unsigned long long>(Le(d, 524, 1)),
              static_cast<unsigned long long>(Le(d, 516, 4)), static_cast<unsigned long long>(Le(d, 280, 8)),
              static_cast<unsigned long long>(Le(d, 296, 8)));
  return 0;
}

// The kind is checked before the drive, so a misspelled kind prints the usage and ends with 2 even
// if the drive does not exist either.
int NvmeReset(sim::Machine& m, const std::string& drive, const std::string& kind) {
  if (kind != "conventional" && kind != "subsystem") return Usage();
  if (!HasDrive(m, drive, "nvme")) return NoDrive(drive, "nvme");
  sim::ResetNvmeController(m, drive, kind == "subsystem");
  return 0;
}

// ---- NVMe namespaces, made and removed the way a host does it
sim::NvmeOutcome Admin(sim::Machine& m, const std::string& drive, uint32_t opcode, uint32_t nsid, uint32_t cdw10,
                       std::vector<uint8_t>& data) {
  // Sets the opcode, the namespace and dword 10, and leaves the other dwords zero. The size of
  // `data` is the transfer length, so a command without data passes an empty vector.
  uint32_t cdw[16] = {opcode, nsid, 0, 0, 0, 0, 0, 0, 0, 0, cdw10};
  return sim::ExecuteNvmeCommand(m, drive, sim::NvmeQueue::Admin, cdw, data.data(), static_cast<uint32_t>(data.size()),
                                 sim::Json{{"driver", "simctl"}});
}

// Returns true on failure, after printing the reason, so callers can stop at once. Success takes
// all three: no Windows error, a command that was executed and a zero status.
bool Refused(const sim::NvmeOutcome& o, const char* what) {
  if (!o.windowsError && o.executed && !o.completion.Status()) return false;
  std::fprintf(stderr, "simctl: %s failed (status 0x%x, error %u)\n", what, o.completion.Status(), o.windowsError);
  return true;
}

// Builds the controller list that attach and detach send: a 16-bit count of 1, then the id with
// its low byte first. Id 0x0102 gives the bytes 01 00 02 01. A drive without a "controllerId"
// counts as controller 1.
std::vector<uint8_t> ThisController(sim::Machine& m, const std::string& drive) {
  const uint16_t id = m.Read([&](const sim::Json& j) { return j["drives"][drive].value("controllerId", uint16_t{1}); });
  std::vector<uint8_t> list(4096, 0);
  list[0] = 1;
  list[2] = static_cast<uint8_t>(id);
  list[3] = static_cast<uint8_t>(id >> 8);
  return list;
}

int NvmeNamespaceCreate(sim::Machine& m, const std::string& drive, const std::string& blocksText) {
  if (!HasDrive(m, drive, "nvme")) return NoDrive(drive, "nvme");
  const uint64_t blocks = simctl::Number(blocksText, UINT64_MAX, "block count");
  std::vector<uint8_t> data(4096, 0);
  // Writes the count twice, low byte first, at bytes 0 to 7 and 8 to 15, so size and capacity are
  // equal. 0x1000 blocks puts 0x10 in bytes 1 and 9 and leaves the others zero.
  for (int i = 0; i < 8; ++i) data[i] = data[8 + i] = static_cast<uint8_t>(blocks >> (8 * i));  // NSZE, NCAP
  auto created = Admin(m, drive, 0x0D, 0, 0, data);  // Namespace Management, create
  if (Refused(created, "namespace create")) return 1;
  // The controller picks the new id and returns it in the completion; that is why the create
  // command was sent with namespace 0.
  const uint32_t nsid = created.completion.Result();
  std::vector<uint8_t> controllers = ThisController(m, drive);
  if (Refused(Admin(m, drive, 0x15, nsid, 0, controllers), "namespace attach")) return 1;  // Namespace Attachment
  // The id is printed after both steps have succeeded, so a script can take the output as a
  // namespace that is ready to use.
  std::printf("%u\n", nsid);
  return 0;
}

int NvmeNamespaceDelete(sim::Machine& m, const std::string& drive, const std::string& nsidText) {
  if (!HasDrive(m, drive, "nvme")) return NoDrive(drive, "nvme");
  const uint32_t nsid = static_cast<uint32_t>(simctl::Number(nsidText, 0xFFFFFFFFull, "namespace id"));
  std::vector<uint8_t> controllers = ThisController(m, drive);
  // The 1 in dword 10 selects detach, where create used 0 to attach. It comes before the delete,
  // and a refusal stops the command with the namespace still there.
  if (Refused(Admin(m, drive, 0x15, nsid, 1, controllers), "namespace detach")) return 1;
  std::vector<uint8_t> none;
  // The same opcode as for create, with 1 in dword 10 to select delete. This form carries no data,
  // hence the empty vector.
  return Refused(Admin(m, drive, 0x0D, nsid, 1, none), "namespace delete") ? 1 : 0;
}

// ---- power broadcasts
int PowerEvent(sim::Machine& m, const std::string& name) {
  // The words the command accepts, with the PBT_ codes that Windows uses for these broadcasts.
  static const struct {
    const char* name;
    uint32_t event;
  } kEvents[] = {{"suspend", 0x4}, {"resume", 0x7}, {"resume-automatic", 0x12}, {"status-change", 0xA}};
  for (const auto& e : kEvents)
    if (name == e.name) {
      sim::PostPowerEvent(m, e.event);
      return 0;
    }
  // Any other event can be given as a number. The test below asks whether a number was read at
  // all, so 0 is accepted, and the 32-bit limit makes the later cast lossless.
  const auto number = simctl::ParseNumber(name, 0xFFFFFFFFull);
  if (!number) {
    std::fprintf(stderr, "simctl: unknown power event \"%s\"\n", name.c_str());
    return 2;
  }
  sim::PostPowerEvent(m, static_cast<uint32_t>(*number));
  return 0;
}

}  // namespace

// Takes the arguments by value because it removes the --machine pair from them. A command with the
// wrong number of arguments matches no branch and ends at Usage.
int simctl::Run(std::vector<std::string> args) {
  try {
    if (args.size() >= 2 && args[0] == "--machine") {
      // Has to come before the call to Current() below, which is to return the machine chosen
      // here. The option is recognised in first place only.
      sim::Machine::Use(args[1]);
      args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage();
    // A reference into `args`, so the vector must not be changed from here on.
    const std::string& cmd = args[0];
    // Handled before Current() is called, so a machine folder can be made without opening an
    // existing one.
    if (cmd == "create" && args.size() == 3) {
      sim::Machine::CreateFromFile(args[1], args[2]);
      return 0;
    }
    sim::Machine& m = sim::Machine::Current();
    if (cmd == "list" && args.size() == 1) return List(m);
    if ((cmd == "plug" || cmd == "unplug") && args.size() == 2) return SetPresent(m, args[1], cmd == "plug");
    if (cmd == "registry-set" && args.size() == 5) return RegistrySet(m, args[1], args[2], args[3], args[4]);
    if (cmd == "registry-get" && args.size() == 3) return RegistryGet(m, args[1], args[2]);
    if (cmd == "post-event" && args.size() == 3) {
      // The event is posted by changing the machine's JSON, so it needs Modify, unlike the power
      // events, which are given the machine itself.
      m.Modify([&](sim::Json& j) { sim::PostCustomEvent(j, args[1], args[2]); });
      return 0;
    }
    if (cmd == "identify" && (args.size() == 2 || (args.size() == 3 && args[2] == "--words")))
      return Identify(m, args[1], args.size() == 3);
    if (cmd == "power-cycle" && args.size() == 2) return PowerCycle(m, args[1]);
    if (cmd == "fault" && args.size() == 3) return ArmFault(m, args[1], args[2]);
    if (cmd == "journal" && args.size() == 2) return ShowJournal(m, args[1]);
    if (cmd == "journal-clear" && args.size() == 2) return ClearJournal(m, args[1]);
    // The counts include the command and the drive, which are cut off here, so SmartSet receives
    // two or three arguments.
    if (cmd == "smart-set" && (args.size() == 4 || args.size() == 5))
      return SmartSet(m, args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (cmd == "set-password" && (args.size() == 2 || (args.size() == 3 && args[2] == "--maximum")))
      return SetPassword(m, args[1], args.size() == 3);
    if (cmd == "power-event" && args.size() == 2) return PowerEvent(m, args[1]);
    // Without a kind the reset is a subsystem reset, which the usage text describes as a power
    // cycle.
    if (cmd == "nvme-reset" && (args.size() == 2 || args.size() == 3))
      return NvmeReset(m, args[1], args.size() == 3 ? args[2] : "subsystem");
    if (cmd == "nvme-identify" && args.size() == 2) return NvmeIdentify(m, args[1]);
    if (cmd == "nvme-ns-create" && args.size() == 3) return NvmeNamespaceCreate(m, args[1], args[2]);
    if (cmd == "nvme-ns-delete" && args.size() == 3) return NvmeNamespaceDelete(m, args[1], args[2]);
    // disks and volumes
    if (int rc = simctl::RunVolumeCommand(m, args); rc >= 0) return rc;
    // A negative result means that the command is not one of this module's; 0 or more is its exit
    // code and ends the run. The volume commands above work the same way.
    if (int rc = simctl::RunProgramCommand(m, args); rc >= 0) return rc;
    if (cmd == "generation" && args.size() == 1) {
      std::printf("%llu\n", static_cast<unsigned long long>(m.Generation()));
      return 0;
    }
    return Usage();
  } catch (const std::exception& e) {
    // A machine or argument that cannot be used, and whatever the file system refused.
    std::fprintf(stderr, "simctl: %s\n", e.what());
    return 1;
  }
}
