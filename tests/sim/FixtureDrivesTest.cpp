// Every emulated NVMe drive of every machine description (the test fixtures and the default
// machine) reads like a real drive: its health log counts what a used drive has counted, and
// each namespace is named by IEEE identifiers laid out as NVMe lays them out, read here
// through libnvme's own structures and checked against the controller's IEEE OUI.
#include <gtest/gtest.h>
#include <nvme/types.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Machine.h"
#include "NvmeControllerEntry.h"
#include "TestMachine.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Descriptions() {
  std::vector<fs::path> all;
  for (const auto& e : fs::directory_iterator(fs::path(TRESTAN_FIXTURES) / "machines")) all.push_back(e.path());
  for (const auto& e : fs::directory_iterator(fs::path(TRESTAN_SOURCE_ROOT) / "sim" / "machines")) all.push_back(e.path());
  std::sort(all.begin(), all.end());
  return all;
}

std::string Text(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> Admin(const std::string& drive, uint32_t opcode, uint32_t nsid, uint32_t cdw10, size_t bytes) {
  std::vector<uint8_t> data(bytes, 0);
  uint32_t cdw[16] = {opcode, nsid, 0, 0, 0, 0, 0, 0, 0, 0, cdw10};
  const sim::NvmeOutcome o = sim::ExecuteNvmeCommand(sim::Machine::Current(), drive, sim::NvmeQueue::Admin, cdw,
                                                     data.data(), static_cast<uint32_t>(bytes), sim::Json::object());
  EXPECT_TRUE(o.executed && !o.windowsError && o.completion.Status() == 0) << "opcode " << opcode << " nsid " << nsid;
  return data;
}

template <typename T>
T As(const std::vector<uint8_t>& page) {
  T t;
  std::memcpy(&t, page.data(), std::min(sizeof t, page.size()));
  return t;
}

// A 128-bit little-endian counter of the health log, saturated to 64 bits.
uint64_t Counter(const uint8_t (&field)[16]) {
  for (int i = 8; i < 16; ++i)
    if (field[i]) return UINT64_MAX;
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | field[i];
  return v;
}

std::string Hex(const uint8_t* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) s += std::string{digits[p[i] >> 4], digits[p[i] & 15]};
  return s;
}

bool AllZero(const uint8_t* p, size_t n) { return std::all_of(p, p + n, [](uint8_t b) { return b == 0; }); }

void CheckHealthLog(const std::string& id) {
  const auto log = As<nvme_smart_log>(Admin(id, 0x02, 0xFFFFFFFF, 0x02 | (512 / 4 - 1) << 16, 512));
  const uint64_t hours = Counter(log.power_on_hours), cycles = Counter(log.power_cycles);
  EXPECT_GT(hours, 0u) << "power-on hours";
  EXPECT_GT(cycles, 0u) << "power cycles";
  EXPECT_GT(Counter(log.data_units_written), 0u) << "data units written";
  EXPECT_GT(Counter(log.host_writes), 0u) << "host write commands";
  if (Counter(log.data_units_read) > 0) {
    EXPECT_GT(Counter(log.host_reads), 0u) << "host read commands";
  }
  EXPECT_LE(Counter(log.unsafe_shutdowns), cycles) << "an unsafe shutdown ends a power cycle";
  EXPECT_LE(Counter(log.ctrl_busy_time), hours * 60) << "busy minutes within the powered-on time";
}

// The namespace ids a drive's description holds (one namespace when it lists none).
std::vector<std::pair<uint32_t, sim::Json>> Namespaces(const sim::Json& drive) {
  std::vector<std::pair<uint32_t, sim::Json>> out;
  if (!drive.contains("namespaces")) return {{1u, sim::Json::object()}};
  for (const sim::Json& ns : drive["namespaces"]) out.emplace_back(ns.value("nsid", 1u), ns);
  return out;
}

TEST(FixtureDrives, NvmeDrivesCountAsUsedDrivesAndNameTheirNamespacesFromTheirOui) {
  int drives = 0, namespaces = 0;
  for (const fs::path& description : Descriptions()) {
    SCOPED_TRACE(description.filename().string());
    testing_support::TestMachine tm(Text(description));
    const sim::Json all =
        sim::Machine::Current().Read([](const sim::Json& m) { return m.value("drives", sim::Json::object()); });
    std::set<std::string> euis, nguids;
    for (const auto& [id, drive] : all.items()) {
      if (drive.value("type", "") != "nvme") continue;
      SCOPED_TRACE(id);
      ++drives;
      CheckHealthLog(id);
      const auto ctrl = As<nvme_id_ctrl>(Admin(id, 0x06, 0, 1, 4096));
      // Identify Controller's IEEE field is little-endian; EUI-64 and NGUID big-endian.
      const uint8_t oui[3] = {ctrl.ieee[2], ctrl.ieee[1], ctrl.ieee[0]};
      EXPECT_FALSE(AllZero(oui, 3)) << "IEEE OUI";
      const bool managed = ctrl.oacs & 0x08;
      for (const auto& [nsid, described] : Namespaces(drive)) {
        SCOPED_TRACE("nsid " + std::to_string(nsid));
        ++namespaces;
        // CNS 11h reads a namespace whether or not it is attached here.
        const auto ns = As<nvme_id_ns>(Admin(id, 0x06, nsid, managed ? 0x11 : 0x00, 4096));
        EXPECT_FALSE(AllZero(ns.eui64, 8)) << "EUI-64";
        EXPECT_EQ(Hex(ns.eui64, 3), Hex(oui, 3)) << "the EUI-64 begins with the OUI";
        EXPECT_TRUE(euis.insert(Hex(ns.eui64, 8)).second) << "EUI-64 " << Hex(ns.eui64, 8) << " is used twice";
        // A description may name a namespace by its EUI-64 alone, with an NGUID of zeros.
        if (described.contains("nguid") && AllZero(ns.nguid, 16)) continue;
        EXPECT_FALSE(AllZero(ns.nguid, 16)) << "NGUID";
        EXPECT_EQ(Hex(ns.nguid + 8, 3), Hex(oui, 3)) << "the NGUID's OUI follows its vendor specific extension";
        EXPECT_TRUE(nguids.insert(Hex(ns.nguid, 16)).second) << "NGUID " << Hex(ns.nguid, 16) << " is used twice";
      }
    }
  }
  EXPECT_GT(drives, 90);
  EXPECT_GT(namespaces, drives);
}

// A namespace the host creates is named anew, from the drive's OUI, even under an id that
// was used before.
TEST(FixtureDrives, ACreatedNamespaceIsNamedAnewFromTheOui) {
  testing_support::TestMachine tm("spaces");
  auto create = [] {
    std::vector<uint8_t> data(4096, 0);
    data[0] = 0x00, data[1] = 0x04;  // NSZE 1024
    data[8] = 0x00, data[9] = 0x04;  // NCAP 1024
    uint32_t cdw[16] = {0x0D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const sim::NvmeOutcome o = sim::ExecuteNvmeCommand(sim::Machine::Current(), "nvme-ns", sim::NvmeQueue::Admin, cdw,
                                                       data.data(), 4096, sim::Json::object());
    EXPECT_EQ(o.completion.Status(), 0);
    return o.completion.Result();
  };
  auto remove = [](uint32_t nsid) {
    uint32_t cdw[16] = {0x0D, nsid, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const sim::NvmeOutcome o =
        sim::ExecuteNvmeCommand(sim::Machine::Current(), "nvme-ns", sim::NvmeQueue::Admin, cdw, nullptr, 0, sim::Json::object());
    EXPECT_EQ(o.completion.Status(), 0);
  };
  auto identify = [](uint32_t nsid) { return As<nvme_id_ns>(Admin("nvme-ns", 0x06, nsid, 0x11, 4096)); };
  const uint32_t first = create();
  const auto before = identify(first);
  remove(first);
  ASSERT_EQ(create(), first) << "the freed id is used again";
  const auto after = identify(first);
  const uint8_t oui[3] = {0x00, 0x11, 0x22};
  for (const auto* ns : {&before, &after}) {
    EXPECT_EQ(Hex(ns->eui64, 3), Hex(oui, 3));
    EXPECT_EQ(Hex(ns->nguid + 8, 3), Hex(oui, 3));
    EXPECT_EQ(Hex(ns->nguid + 8, 8), Hex(ns->eui64, 8)) << "the NGUID's low half is the EUI-64";
  }
  EXPECT_NE(Hex(before.eui64, 8), Hex(after.eui64, 8));
  EXPECT_NE(Hex(before.nguid, 16), Hex(after.nguid, 16));
}

}  // namespace
