// Platform paths are stored as text (settings, the device list) and read back with
// Platform::GetPath: any stored text must give a usable path or a refusal.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "paths/PlatformDevicePath.h"
#include "discovery/PlatformDiscovery.h"
#include "paths/PlatformPathWriter.h"

using namespace qel::zazorucore;

namespace fuzzing {

// The paths the discovery writes for every drive of the emulator's fixture machines.
void WriteSeeds(const std::filesystem::path& dir) {
  int n = 0;
  for (const char* fixture : {"nvme", "sata-stacks", "transports", "tree", "spaces", "storage"}) {
    UseFixtureMachine(fixture);
    std::shared_ptr<PlatformSpecificDiscoveryContext> context;
    Platform::CreateDiscoveryContext(context, SilentLog);
    for (int guard = 0; context && context->IsValid() && guard < 64; ++guard, ++*context) {
      std::shared_ptr<DevicePath> path;
      if (context->GetPath(path, SilentLog) != 0 || !path) continue;
      const std::string text = path->GetPlatformPath();
      WriteSeed(dir, "path-" + std::to_string(n++), std::vector<uint8_t>(text.begin(), text.end()));
    }
  }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<DevicePath> path;
  if (Platform::GetPath(text.c_str(), path, fuzzing::FormattingLog) != 0 || !path) return 0;
  // A path read back names the same device when it is stored again.
  const std::string stored = path->GetPlatformPath();
  path->GetInterfacePath();
  path->GetOSPath();
  path->GetProtocol();
  path->GetAccessType();
  std::shared_ptr<DevicePath> again;
  if (Platform::GetPath(stored.c_str(), again, fuzzing::FormattingLog) != 0 || !again ||
      stored != again->GetPlatformPath())
    __builtin_trap();
  return 0;
}
