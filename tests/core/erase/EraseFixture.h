#pragma once
// The erase work items on a machine of small drives (tests/fixtures/machines/erase.json):
// a data SATA drive, a frozen one, the system disk and an NVMe drive. Items run on the
// test's thread; what they emit is recorded in order.
#include <QSignalSpy>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "Machine.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "app/ErrorCondition.h"
#include "app/WorkItem.h"
#include "device/MutableDevice.h"

class EraseFixture : public ProfileSandbox {
 public:
  static constexpr const char* kData = "ERASEDATA01";
  static constexpr const char* kFrozen = "ERASEFROZEN1";
  static constexpr const char* kSystem = "ERASESYSTEM1";
  static constexpr const char* kNvme = "QN7ERASE000000000001";

  // What an item emitted: "start Erasing SSD", "progress 0", "stop", "complete", "updated".
  struct Run {
    std::vector<std::string> events;
    QString message;
    qel::trestan::ErrorCondition error;
    int completions = 0;
    int updates = 0;
    // The events from the first "progress 100" on.
    std::vector<std::string> ending() const;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  static qel::trestan::MutableDevice open(const char* serial);
  // Runs the item on this thread and deletes it.
  static Run run(qel::trestan::WorkItem* item);

  // Machine drive ids by serial number, and their state and journal.
  static std::string driveId(const char* serial);
  static sim::Json driveState(const char* serial);
  static void arm(const char* serial, const sim::Json& fault);
  // Makes the drive one of the maker's models (a ZQ755): the program erases, and keeps the
  // serial number of, only those.
  static void makeMakersDrive(const char* serial);
  static std::vector<sim::Json> journal(const char* serial);
  static void clearJournal(const char* serial);

  // Raw sectors of the drive's (first namespace's) disk, through the Windows layer.
  static bool writeBytes(const qel::trestan::MutableDevice& device, uint64_t offset, const std::vector<uint8_t>& data);
  static std::vector<uint8_t> readBytes(const qel::trestan::MutableDevice& device, uint64_t offset, uint32_t length);
  // A recognisable 4 KiB block.
  static std::vector<uint8_t> pattern(uint8_t seed);

  // Puts the suspend-and-resume stand-in into the machine's system folder.
  void installSuspendTool();
  // How often the machine's drives were power cycled by a resume.
  static int resumes(const char* serial);

  std::unique_ptr<testing_support::TestMachine> m_machine;
};

// The maker's data drive of the erase machine and a core started on it, for the tests of
// what the next start makes of an erase cut short.
class ErasedDriveAtStart : public EraseFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A core started afresh on the machine, after the end of its initial scan; the spies
  // record what it tells of interrupted erases (found, and offered for a check when the
  // record cannot be read), the scan's end and finished tasks.
  qel::trestan::TrestanCore& startCore();

  std::unique_ptr<qel::trestan::TrestanCore> core;
  std::unique_ptr<QSignalSpy> found, offered, scanned, completed;
};
