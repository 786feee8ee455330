#pragma once
// The dialog in which the user types the current password, a new one and the new one again.
// It checks the entries as they are typed and when the user moves on, and only then hands
// the current and the new password over in one signal. It never accepts: OK hides it,
// Cancel rejects it; the page tells the two apart by the signal it receives.
#include <QDialog>
#include <QLineEdit>

class QLabel;
class QKeyEvent;
class QPushButton;

namespace qel::trestan {

// A password field that reports Tab and Return to its dialog instead of acting on them.
// Paste works; masked, it copies and cuts nothing, and it has no context menu.
class ChangePasswordBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit ChangePasswordBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

 signals:
  void keyPressed(QKeyEvent* event);
  void tabPressed();
  void returnPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent*) override {}
};

class ChangePasswordPopUp : public QDialog {
  Q_OBJECT

 public:
  explicit ChangePasswordPopUp(QWidget* parent = nullptr);

  QLabel* labelMessage = nullptr;
  QLabel* labelOldPwd = nullptr;
  ChangePasswordBox* oldPassword = nullptr;
  QLabel* labelNewPwd = nullptr;
  ChangePasswordBox* newPassword = nullptr;
  QLabel* labelConfirmPwd = nullptr;
  ChangePasswordBox* confirmPassword = nullptr;
  QLabel* labelNoMatch = nullptr;
  QPushButton* pushButtonOK = nullptr;
  QPushButton* pushButtonCancel = nullptr;

 signals:
  void changePassword(QString oldPwd, QString newPwd);
  void cancelChangePassword();

 public slots:
  void reset();
  void keyPressed(QKeyEvent* event);
  void on_pushButtonOK_clicked();
  void on_pushButtonCancel_clicked();
  void oldComplete();
  void newComplete();
  void confirmComplete();
  void cursorMoved(int oldPos, int newPos);

 protected:
  bool focusNextPrevChild(bool next) override;
  void reject() override;

 private:
  void hideAll();
  bool checkCharacters();
  void showError(const QString& text);
  void guide(const QString& text);
  QString guideCurrent() const;
  QString guideNew() const;
  QString guideConfirm() const;
  // Clears a field without the cursor change running the checks again.
  void quietClear(QLineEdit* field);

  bool clearing = false;
};

}  // namespace qel::trestan
