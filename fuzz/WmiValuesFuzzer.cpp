// WMI property values as the layer hands them to the host-information component: any JSON
// value the machine may hold becomes a VARIANT, and every reader of the component must take it.
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Harness.h"
#include "HostRecords.h"
#include "Wmi.h"
#include "WmiValues.h"

namespace {

void ReadEveryWay(const nlohmann::ordered_json& value) {
  VARIANT v;
  if (!win32impl::VariantFromJson(value, &v)) return;
  try {
    const std::string text = hostlib::TextOf(v);
    if (v.vt != VT_BSTR && !text.empty()) __builtin_trap();
  } catch (const std::runtime_error&) {
    // A text that cannot be converted is reported, not read half-way.
  }
  hostlib::IntegerOf(v);
  const auto boolean = hostlib::BooleanOf(v);
  if (boolean && v.vt != VT_BOOL) __builtin_trap();
  hostlib::Delivered(v);
  try {
    hostlib::NetworkAdapterInfo adapter;
    adapter.addresses = hostlib::StringListOf(v);
    hostlib::ClassifyAddresses(adapter);
    auto known = [&](const std::string& field) {
      if (field.empty() || field == "multiple") return true;
      for (const std::string& a : adapter.addresses)
        if (a == field) return true;
      return false;
    };
    if (!known(adapter.ipv4) || !known(adapter.ipv6)) __builtin_trap();
  } catch (const std::runtime_error&) {
  }
  VariantClear(&v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto value = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
  if (value.is_discarded()) return 0;
  // An instance's properties one by one, or the value itself.
  if (value.is_object())
    for (const auto& [name, property] : value.items()) ReadEveryWay(property);
  else
    ReadEveryWay(value);
  return 0;
}

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  const char* seeds[] = {
      R"({"Caption": "Windows 10 Pro", "CSDVersion": null, "OSProductSuite": 256, "Version": "10.0.19045"})",
      R"({"PrimaryBIOS": true, "SMBIOSMajorVersion": 3, "ReleaseDate": "20230412000000.000000+000"})",
      R"({"NumberOfCores": 12, "NumberOfLogicalProcessors": 4294967295, "Architecture": 9})",
      R"({"DNSDomain": "home.lan", "IPAddress": ["192.168.1.23", "fe80::3c1a:9b2e:41d7:88f0"]})",
      R"({"IPAddress": ["10.0.0.1", "10.0.0.2", "", 7, null, ["nested"]], "Mixed": [true, 1.5]})",
      R"(["\u00e9\u65e5\ud83d\ude00", "x"])",
  };
  int n = 0;
  for (const char* seed : seeds) std::ofstream(dir / ("seed" + std::to_string(n++))) << seed;
}
}  // namespace fuzzing
