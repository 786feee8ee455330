#pragma once
// What an open device of the simulated machine is: the driver stack that a CreateFile of
// a device path reaches. The win32 layer turns DeviceIoControl, ReadFile and WriteFile on
// a device handle into these calls; a driver model answers what its Windows driver would
// and fails the rest the way that driver does.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Machine.h"

namespace sim {

struct IoRequest {
  uint32_t code = 0;
  const void* in = nullptr;
  uint32_t inLength = 0;
  void* out = nullptr;
  uint32_t outLength = 0;
  uint32_t returned = 0;  // bytes the driver wrote to `out`
  // Set by a layer that has already passed the request to the layers below it: its answer is
  // final, so the stack does not hand the request down a second time.
  bool answeredBelow = false;
};

class DeviceFile {
 public:
  virtual ~DeviceFile() = default;
  // Returns a Windows error code; 0 for success.
  virtual uint32_t Ioctl(IoRequest& request);
  virtual uint32_t Read(uint64_t offset, void* buffer, uint32_t length, uint32_t* done);
  virtual uint32_t Write(uint64_t offset, const void* buffer, uint32_t length, uint32_t* done);
  virtual uint64_t Size() { return 0; }

  // The layers below this one in its device's stack, for a layer that answers from what
  // those below say (a disk class asks the port first); null for the lowest layer.
  void AttachLower(DeviceFile* lower) { lower_ = lower; }

 protected:
  DeviceFile* Lower() const { return lower_; }

 private:
  DeviceFile* lower_ = nullptr;
};

struct OpenContext {
  Machine* machine;
  size_t deviceIndex;     // the device node the path named
  std::string deviceId;   // its "id"
  std::string path;       // as the caller gave it
  uint32_t access;        // GENERIC_READ / GENERIC_WRITE bits
};

using DriverFactory = std::function<std::unique_ptr<DeviceFile>(const OpenContext&)>;

// Driver models, by the name a device node gives in "driver" or "upperDrivers". A model
// answers ERROR_INVALID_FUNCTION for a request that is not its own, so that the request
// goes on down the node's stack.
void RegisterDriver(const std::string& name, DriverFactory factory);
// The first node of `machine` whose "driver" or "upperDrivers" names no registered model
// ("none" and no name at all mean a node without a driver), as a fault text; "" when none.
std::string UnknownDriver(const Json& machine);

// Resolves a device path (\\.\PhysicalDriveN, \\.\ScsiN:, a device-interface path, or a
// device node's "dosName") to its node and opens it through its driver stack. Returns a
// Windows error code.
uint32_t OpenDevice(Machine& machine, const std::string& path, uint32_t access, std::unique_ptr<DeviceFile>& out);

}  // namespace sim
