#pragma once
// The PSID entry of the secure erase page's revert: the least of the master password
// pop-up that a revert needs, with that pop-up's names, so the full pop-up can take its
// place. The PSID is never shown in the clear nor logged.
#include <QDialog>

class QLabel;
class QPushButton;

namespace qel::trestan {

class PasswordBox;

class PsidRevertPopUp : public QDialog {
  Q_OBJECT

 public:
  explicit PsidRevertPopUp(QWidget* parent = nullptr);
  ~PsidRevertPopUp() override;

  // PSID revert: the action button reads "Revert Device".
  void setRevertMode();
  // The instructions for the PSID printed on the drive.
  void setPsidTexts();
  // The revert worked: the entry is cleared and the pop-up closed.
  void showRemoved();
  // The revert failed: the failure text is shown and the entry enabled for another try.
  void showFailure();
  // Clears the entry, reports the cancellation and closes.
  void resetAfterError();

  PasswordBox* entry() const { return psid; }
  QPushButton* actionButton() const { return action; }
  QPushButton* cancelButton() const { return cancel; }
  QLabel* messageLabel() const { return message; }

 signals:
  // The PSID entered, made of letters and digits only.
  void RevertMasterPassword(QString password);
  void cancelRemovePassword();

 protected:
  void reject() override;

 private:
  void confirm();

  QLabel* instructions;
  QLabel* hint;
  PasswordBox* psid;
  QLabel* message;
  QPushButton* action;
  QPushButton* cancel;
};

}  // namespace qel::trestan
