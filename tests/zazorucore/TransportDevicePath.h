/*
 * Sends ATA commands to a disk device over one transport picked at construction, and SCSI commands
 * by direct pass-through whatever that transport is. A command called on the path itself opens a
 * handle, runs and closes the handle again, so no handle is kept between calls. The on-handle
 * entry instead works on a handle the caller already has. NVMe, JMicron and vendor commands are
 * refused with a fixed code, and the enumeration calls return 0 with their lists untouched.
 */
#pragma once
// A device path for tests: a disk of the simulated machine reached through one of the
// pass-through wrappers, as the real ATA and SCSI path classes do.
#include <list>
#include <string>

#include "passthrough/AtaPassThroughDirect.h"
#include "passthrough/AtaViaSat.h"
#include "paths/DevicePath.h"
#include "passthrough/ScsiPassThroughDirect.h"
#include "common/Status.h"

namespace testing_support {

// The values 0, 1 and 2 serve as indexes in AtaUtilTest.cpp, where the per-route status arrays
// follow this order. Moving an enumerator means reordering those arrays too.
enum class Transport { AtaPassThrough, Sat16, Sat12 };

class TransportDevicePath : public qel::zazorucore::DevicePath {
 public:
  TransportDevicePath(std::string osPath, Transport transport) : osPath_(std::move(osPath)), transport_(transport) {}

  const char* GetPlatformPath() override { return osPath_.c_str(); }
  const char* GetInterfacePath() override { return osPath_.c_str(); }
  const char* GetOSPath() override { return osPath_.c_str(); }
  int GetProtocol() override { return 0; }
  int GetAccessType() override { return transport_ == Transport::Sat16 ? 0 : 1; }
  int GetNamespaces(std::list<qel::zazorucore::NamespaceInfo>&, qel::zazorucore::LogCallback) override { return 0; }
  int GetBlockDevices(std::list<qel::zazorucore::BlockDeviceInfo>&, qel::zazorucore::LogCallback) override {
    return 0;
  }
  int GetDriverNameAndVersion(std::string&, std::string&, qel::zazorucore::LogCallback) override { return -24; }
  int GetRaidArrayNames(std::list<std::string>&) override { return -41; }
  // A device that cannot be opened gives nullptr, so callers test the result before they use it.
  std::unique_ptr<qel::zazorucore::DeviceHandle> Open(qel::zazorucore::LogCallback) override {
    HANDLE h = OpenHandle();
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<qel::zazorucore::WindowsHandleT>(this, h);
  }
  // Leaves the handle open because it belongs to the caller; DoAtaCommand closes the one it opened
  // after this returns.
  int DoAtaCommandOnHandle(HANDLE h, qel::zazorucore::AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                           uint32_t timeout, qel::zazorucore::LogCallback log) override {
    using namespace qel::zazorucore::WindowsHelpers;
    switch (transport_) {
      case Transport::AtaPassThrough: return AtaPassThroughDirect(h, task, dataIn, data, length, timeout, log);
      case Transport::Sat16: return AtaViaSat16(h, task, dataIn, data, length, true, timeout, log);
      case Transport::Sat12: return AtaViaSat12(h, task, dataIn, data, length, true, timeout, log);
    }
    // Reached when transport_ holds none of the three enumerators, as the switch has no default.
    return -24;
  }
  // A failed open returns STATUS_COULD_NOT_CONNECT before anything is sent; otherwise the
  // wrapper's status is saved first, so that closing the handle cannot change the result.
  int DoAtaCommand(qel::zazorucore::AtaTaskFile& task, bool dataIn, void* data, uint32_t length, uint32_t timeout,
                   qel::zazorucore::LogCallback log) override {
    HANDLE h = OpenHandle();
    if (h == INVALID_HANDLE_VALUE) return qel::zazorucore::STATUS_COULD_NOT_CONNECT;
    const int status = DoAtaCommandOnHandle(h, task, dataIn, data, length, timeout, log);
    CloseHandle(h);
    return status;
  }
  // Ignores transport_: a SCSI command needs no ATA translation, so the three transports behave
  // alike here.
  int DoScsiCommand(qel::zazorucore::ScsiCommandBlock& block, bool dataIn, void* data, uint32_t length,
                    uint32_t timeout, qel::zazorucore::LogCallback log) override {
    HANDLE h = OpenHandle();
    if (h == INVALID_HANDLE_VALUE) return qel::zazorucore::STATUS_COULD_NOT_CONNECT;
    const int status =
        qel::zazorucore::WindowsHelpers::ScsiPassThroughDirect(h, block, dataIn, data, length, timeout, log);
    CloseHandle(h);
    return status;
  }
  int DoJMicronCommand(qel::zazorucore::ScsiCommandBlock&, const uint8_t*, void*, uint32_t, uint32_t,
                       qel::zazorucore::LogCallback) override {
    return -24;
  }
  int DoNvmeAdminCommand(qel::zazorucore::NvmeCommand&, bool, void*, uint32_t, uint32_t,
                         qel::zazorucore::LogCallback) override {
    return -24;
  }
  int SendVendorNvmeE3Read(qel::zazorucore::LogCallback) override { return -24; }
  int SendVendorNvmeE3Select(qel::zazorucore::LogCallback) override { return -24; }
  int SendVendorNvmeE7(const std::vector<uint32_t>&, qel::zazorucore::LogCallback) override { return -24; }
  int SendVendorNvmeE3Data(const std::vector<uint16_t>&, qel::zazorucore::LogCallback) override { return -24; }

 private:
  // Failure comes back as INVALID_HANDLE_VALUE, not null, which is why callers compare with that
  // constant. Sharing read and write lets other handles to the same disk stay open meanwhile.
  HANDLE OpenHandle() {
    return CreateFileA(osPath_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
  }
  std::string osPath_;
  Transport transport_;
};

}  // namespace testing_support
