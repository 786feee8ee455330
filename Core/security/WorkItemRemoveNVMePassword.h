#pragma once
#include "security/WorkItemNVMePasswordHelper.h"

namespace qel::trestan {

// Removes the password protection. With the user password the Locking SP is reverted
// keeping the media key, so the data stays; then the owner's (master) password reverts
// the TPer, which then erases nothing. With the master password alone only the TPer
// revert can remove it, and that erases the drive: the item runs it only when the user
// has confirmed the erase, and otherwise asks for that confirmation and runs nothing.
class WorkItemRemoveNVMePassword : public WorkItemNVMePasswordHelper {
  Q_OBJECT

 public:
  WorkItemRemoveNVMePassword(MutableDevice device, QString masterPassword, QString userPassword = QString(),
                             bool eraseConfirmed = false)
      : WorkItemNVMePasswordHelper(std::move(device)),
        masterPassword(std::move(masterPassword)),
        userPassword(std::move(userPassword)),
        eraseConfirmed(eraseConfirmed) {}

  // What the page tells the user before it asks for the erase (translated).
  static QString eraseWarning();

 signals:
  void removeComplete();
  void removeFail();
  // Only a revert that erases the drive can remove the password; nothing was run. The
  // page shows the warning, and starts the removal again with the erase confirmed when
  // the user agrees.
  void removeNeedsEraseConfirmation(QString warning);

 protected:
  void doWork() override;

 private:
  // Both write their records as doWork's, at `at`.
  void keepingData(spdlog::source_loc at);
  void erasing(spdlog::source_loc at);

  QString masterPassword;
  QString userPassword;
  bool eraseConfirmed;
};

}  // namespace qel::trestan
