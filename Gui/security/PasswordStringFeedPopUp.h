#pragma once
// The window a password page shows while sedutil-cli sets up or removes a password: the
// operation's text, a warning not to unplug the drive, a thin bar, the program's output as
// it streams in, a final status line and a Close button usable once the operation ended.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace qel::trestan {

class PasswordStringFeedPopUp : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordStringFeedPopUp(QWidget* parent = nullptr);

  void beginOperation(int steps);
  void startSetPassword();
  void startRemovePassword();
  void startUnlock();
  // An output piece, as the work item sends it (it brings its own line breaks).
  void appendText(const QString& text);
  void appendErrorText(const QString& text);
  // A line of the page's own below the operation's text (empty: none).
  void setNote(const QString& text);

  void setPasswordFailed();
  void setPasswordSucceeded();
  void removePasswordFailed();
  void removePasswordSucceeded();
  void unlockFailed();
  void unlockSucceeded();

  QLabel* labelInformation = nullptr;
  QLabel* labelNote = nullptr;
  QLabel* labelWarning = nullptr;
  QProgressBar* progressBar = nullptr;
  QTextBrowser* textBrowserStream = nullptr;
  QLabel* labelStatus = nullptr;
  QPushButton* pushButtonClose = nullptr;

 private:
  void insert(const QString& text);
  void end(const QString& status, int value, bool close);

  int lineCount = 0;
};

}  // namespace qel::trestan
