#pragma once
// A test of the drive object on its own copy of the default machine, in which a few
// drives carry model names of the maker's consumer list (so they count as supported).
#include <functional>
#include <memory>
#include <string>

#include "Machine.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "device/MutableDevice.h"

class DeviceMachine : public ProfileSandbox {
 public:
  // Machine drive ids of the drives the tests use, with the serial numbers they report.
  struct Drive {
    const char* id;
    const char* serial;
  };
  static constexpr Drive kSata{"sata-maker", "SIMF0101"};          // AHCI, security, SMART
  static constexpr Drive kSecuritySata{"sata-uq6j", "SIMF0102"};  // keeps the hint in its logs
  static constexpr Drive kSystemSata{"sata0", "S3Z1NB0K123456A"};  // holds C:
  static constexpr Drive kMakerNvme{"nvme-qel", "QN7A0000000000000001"};
  static constexpr Drive kInboxNvme{"nvme3", "HS770000000000000003"};  // three namespaces
  static constexpr Drive kRstNvme{"nvme-rst", "KB20000000000000003"};
  static constexpr Drive kUsbSata{"sata-usb12", "QSA00000000000000003"};
  static constexpr Drive kUsbNvme{"nvme-usb", "FB8000000004"};
  static constexpr Drive kSas{"scsi0", "QSS0000001"};
  static constexpr Drive kStorQn7{"s-qn7", "SQN70000000000000001"};
  static constexpr Drive kStorHs755{"s-hs755", "SHS75500000000000000"};
  static constexpr Drive kStorHs855{"s-hs855", "SHS85500000000000000"};

 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // The drive object of a drive, built from the factory's drive as the hotplug listener does.
  static qel::trestan::MutableDevice open(const Drive& drive);
  // The platform path of a drive; empty when the factory does not find it.
  static std::string platformPath(const Drive& drive);
  static void modifyDrive(const Drive& drive, const std::function<void(sim::Json&)>& change);
  static sim::Json driveState(const Drive& drive);
  // Takes the drive off the machine: it can no longer be opened.
  static void unplug(const Drive& drive);
  // The journal entries of the drive since the last call of clearJournal.
  static std::vector<sim::Json> journal(const Drive& drive);
  // Volume names (GUIDs) the volumes were successfully dismounted, in order.
  static std::vector<std::string> dismountedVolumes();
  static std::string volumeGuid(const char* mountPoint);
  static void clearJournal(const Drive& drive);

  std::unique_ptr<testing_support::TestMachine> m_machine;
};
