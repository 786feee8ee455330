#pragma once
// The form the TCG and NVMe password pages share: header, splash text beside the padlock
// pictures, caution, the password field with the main button, and the change and remove
// sections, each with its line, label and button.
#include <QString>

#include "widgets/ShortcutButton.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace qel::trestan {

class HeaderWithHelp;
class PasswordBox;

struct PasswordPageForm {
  HeaderWithHelp* header = nullptr;
  QFrame* line = nullptr;
  QLabel* labelPasswordSplash = nullptr;
  QWidget* widgetLock = nullptr;
  QWidget* widgetUnlock = nullptr;
  QWidget* widgetCaution = nullptr;
  QLabel* labelWarning = nullptr;
  QLabel* lablePassword = nullptr;
  PasswordBox* lineEditEnterPassword = nullptr;
  ShortcutButton* pushButtonCreatePassword = nullptr;
  QFrame* lineChange = nullptr;
  QLabel* labelChange = nullptr;
  QPushButton* pushButtonChangePwd = nullptr;
  QFrame* lineRemove = nullptr;
  QLabel* labelRemove = nullptr;
  QPushButton* pushButtonRemovePwd = nullptr;
  QLabel* labelStatus = nullptr;

  // Builds the form on the page; `withChange` adds the change section (the TCG page's
  // form). Without it the form is the NVMe page's, whose password row is in equal shares.
  void setupUi(QWidget* page, const char* headerName, bool withChange);
};

}  // namespace qel::trestan
