/*
 * Declares the path of a drive behind a CSMI controller. The address and RAID sets are fixed at
 * construction and go into the platform path text, so Platform::GetPath can rebuild the object;
 * the array names are not in the text and are looked up again by the constructor.
 */
#pragma once
#include <list>
#include <vector>

#include "discovery/RaidSetInfo.h"
#include "paths/WindowsDevicePath_TalkToScsiController.h"

namespace qel::zazorucore {

// A SATA drive that is a member of a RAID set on a controller offering CSMI: ATA commands
// go to the drive's SAS address through the controller's STP pass-through.
class WindowsAtaViaCSMIDevicePathImpl : public WindowsDevicePath_TalkToScsiController {
 public:
  static constexpr const char* kTag = "CSMI";
  // `log` serves the child disk lookup during construction; the other methods take their own.
  WindowsAtaViaCSMIDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath,
                                  const std::string& diskPath, uint64_t sasAddress,
                                  const std::vector<RaidSetInfo>& raidSets, LogCallback log);

  int GetRaidArrayNames(std::list<std::string>& out) override;
  int GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) override;
  int GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) override;
  int GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback log) override;
  int DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                           uint32_t timeoutSeconds, LogCallback log) override;
  int DoAtaCommand(AtaTaskFile& task, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                   LogCallback log) override;
  int DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                    LogCallback log) override;

  uint64_t SasAddress() const { return sasAddress_; }
  // The reference is valid as long as this path object exists.
  const std::vector<RaidSetInfo>& RaidSets() const { return raidSets_; }

 private:
  // Used for both namespace ids and block device member ids, so that the two can be compared as
  // text.
  std::string IdOfAddress(uint64_t address) const;

  // Kept unmasked, because the pass-through needs all eight bytes.
  const uint64_t sasAddress_;
  const std::vector<RaidSetInfo> raidSets_;
  // Filled once by the constructor, so arrays that appear later are not seen; empty when the
  // lookup failed or no disk matched.
  std::list<std::string> raidArrayNames_;
};

}  // namespace qel::zazorucore
