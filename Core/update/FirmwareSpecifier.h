#pragma once
// One firmware release of one drive model on the update server: the question sent (file
// name, wanted release, installed version, model, serial) and, after a query, the answer
// (release folder, offered version, release notes, category, flags).
// Copies share one record; a query run on one copy is seen by all. The record is guarded:
// a query on a work-item thread and a page reading a copy on the GUI thread never meet
// half way, because queries work on a snapshot and store the answer whole.
#include <QMetaType>
#include <QString>
#include <memory>
#include <mutex>

#include "LibNet.h"

namespace qel::trestan {

class Device;

class FirmwareSpecifier {
 public:
  // The longest text a field takes; a longer one is cut.
  static constexpr size_t kTextLimit = 255;

  FirmwareSpecifier();
  FirmwareSpecifier(const char* fileName, const char* version, const char* model, const char* serial,
                    const char* dir = nullptr);

  // A specifier with a record of its own holding the same texts and flags.
  FirmwareSpecifier clone() const;

  // Each copies plain text, at most kTextLimit bytes, always terminated.
  void setFirstText(const char* text);   // file name
  void setSecondText(const char* text);  // dir
  void setThirdText(const char* text);   // installed version; after a query, the offered one
  void setFourthText(const char* text);  // model
  void setFifthText(const char* text);   // serial

  // A copy of the shared record, and storing one back whole: how queries use it. (The
  // record is never handed out by address, so no reader sees half an answer.)
  LibNetFirmwareInfoX snapshot() const;
  void assign(const LibNetFirmwareInfoX& record);

  QString fileName() const;
  QString dir() const;
  QString version() const;
  QString model() const;
  QString serial() const;
  QString category() const;
  QString releaseNotes() const;
  // "firmware/<dir>/<release notes>", or empty when the answer names no notes.
  QString releaseNotesPath() const;
  bool isDestructive() const;
  // Another update follows after the reset ("is_i").
  bool isImportant() const;
  bool isIntermediate() const { return isImportant(); }
  // Model and serial are the drive's and the version differs from its firmware revision
  // (compared as firmware versions), newer or older.
  bool isUpdateFor(const Device& device) const;

  // Model, version and serial equal (exact), compared in that order; the file name, folder,
  // flags, release notes and category are not compared.
  bool operator==(const FirmwareSpecifier& other) const;
  bool operator!=(const FirmwareSpecifier& other) const { return !(*this == other); }

 private:
  struct Shared {
    mutable std::mutex mutex;
    LibNetFirmwareInfoX record{};
  };
  void setField(char* (*field)(LibNetFirmwareInfoX&), const char* text);
  QString text(const char* (*field)(const LibNetFirmwareInfoX&)) const;

  std::shared_ptr<Shared> shared_;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::FirmwareSpecifier)
