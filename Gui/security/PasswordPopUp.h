#pragma once
// The dialog in which the user chooses a new drive password (twice, and for ATA security a
// hint), and which also shows the short outcome messages of the password pages beside a
// closed or open padlock.
#include <QDialog>

class QLabel;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace qel::trestan {

class PasswordBox;

class PasswordPopUp : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordPopUp(QWidget* parent = nullptr);

  void setTCGMode();
  void setNVMeMode();
  void setPasswordOutput(QString* output) { passwordOutput = output; }
  void setHintOutput(QString* output) { hintOutput = output; }
  // 1 new password, 4 changed password (ATA), 2 incorrect, 3 unlocked, 7 protected,
  // 8 not set, 9 file system not accessible; anything else a plain closing message.
  void setMode(int mode);
  int mode() const { return currentMode; }
  void hideAll();

  QLabel* labelMessage = nullptr;
  QWidget* widgetLock = nullptr;
  QWidget* widgetUnlock = nullptr;
  QLabel* labelP1 = nullptr;
  PasswordBox* passwordOne = nullptr;
  QLabel* labelWhyNoTextMatch = nullptr;
  QLabel* labelP2 = nullptr;
  PasswordBox* password2 = nullptr;
  QLabel* labelHint = nullptr;
  PasswordBox* hintText = nullptr;
  QPushButton* pushButtonOK = nullptr;
  QPushButton* pushButtonCancel = nullptr;

 signals:
  void passwordSet(QString password);
  void cancelSet();

 public slots:
  void keyPressed(QKeyEvent* event);
  void on_pushButtonOK_clicked();
  void on_pushButtonCancel_clicked();

 protected:
  void reject() override;

 private:
  void messageMode(const QString& text, QWidget* icon);
  void check();

  QString* passwordOutput = nullptr;
  QString* hintOutput = nullptr;
  int currentMode = 0;
  int minLength = 4;
  bool nvmeMode = false;
  bool tcgMode = false;
};

}  // namespace qel::trestan
