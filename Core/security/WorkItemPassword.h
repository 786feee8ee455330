#pragma once
#include <QString>

#include "app/MutableDeviceWorkItem.h"

namespace qel::trestan {

class SecurityInfo;

// Every ATA security request for a portable drive: the state and hint, unlock, set with
// a hint, and removal. Whatever it did, it reads the drive's ATA security status word
// afresh and sends it with the hint to show. A command the drive refused is also
// reported, with the reason the drive's state gives (frozen, out of attempts).
class WorkItemPassword : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  // modify: set or remove; otherwise unlock with `password`, or only read the state
  // when it is empty. removePassword: with modify, remove instead of set.
  WorkItemPassword(MutableDevice device, bool modify, QString password, QString hint, bool removePassword)
      : MutableDeviceWorkItem(std::move(device)),
        modify(modify),
        password(std::move(password)),
        hint(std::move(hint)),
        removePassword(removePassword) {}

  // Whose password is managed through ATA security, and whose as NVMe security through
  // sedutil-cli: the maker's portable drives, behind their USB bridges.
  static bool hasAtaPassword(const DeviceImpl& device);
  static bool hasNvmePassword(const DeviceImpl& device);

 signals:
  void SecurityData(ushort data, QString hint, qel::trestan::Device lockedDevice);
  // The command asked for was refused, or the state could not be read; `message` says
  // why (translated), `status` is the device library's answer. Sent after SecurityData
  // when the state could be read, in its place when it could not.
  void SecurityError(QString message, int status, qel::trestan::Device lockedDevice);

 protected:
  void doWork() override;

 private:
  enum class Action { Query, Unlock, Set, Remove };
  static QString failureText(Action action, int status, const SecurityInfo& state);

  bool modify;
  QString password;
  QString hint;
  bool removePassword;
};

}  // namespace qel::trestan
