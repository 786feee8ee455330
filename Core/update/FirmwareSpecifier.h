#pragma once
// One firmware release of one drive model on the update server: the question sent (file
// name, wanted release, installed version, model, serial) and, after a query, the answer.
// Copies share one record; a query run on one copy is seen by all. The record is guarded:
// a query on a work-item thread and a page reading a copy on the GUI thread never meet
// half way, because queries work on a snapshot and store the answer whole.
#include <QMetaType>
#include <QString>
#include <memory>
#include <mutex>

#include "LibNet.h"

namespace qel::trestan {

class FirmwareSpecifier {
 public:
  FirmwareSpecifier();
  FirmwareSpecifier(const char* fileName, const char* version, const char* model, const char* serial,
                    const char* dir = nullptr);

  // Each copies plain text, at most 255 bytes, always terminated.
  void setFirstText(const char* text);   // file name
  void setSecondText(const char* text);  // dir
  void setThirdText(const char* text);   // installed version
  void setFourthText(const char* text);  // model
  void setFifthText(const char* text);   // serial

  // A copy of the shared record, and storing one back whole: how queries use it.
  LibNetFirmwareInfoX snapshot() const;
  void assign(const LibNetFirmwareInfoX& record);

  QString fileName() const;
  QString dir() const;
  QString version() const;
  QString model() const;
  QString serial() const;
  QString category() const;
  // "firmware/<dir>/<release notes>", or empty when the answer names no notes.
  QString releaseNotesPath() const;
  bool isDestructive() const;
  bool isImportant() const;

  // Equal texts and flags.
  bool operator==(const FirmwareSpecifier& other) const;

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
