/*
 * Supplies the style sheets of the password windows and the small checks that their pages share.
 * The sheets are plain strings, two of them built on one common button rule, to which a caller can
 * add its own rules. The character filter works directly on a line edit, while the probe touches
 * the drive itself by creating and deleting a file. Nothing here keeps state between calls.
 */
#include "security/SecurityStyle.h"

#include <windows.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QWidget>

#include "device/Volume.h"

namespace qel::trestan {

namespace {
// Blue buttons, darker while pressed, grey when disabled; `padding` is the space around the text.
QString buttons(const char* padding) {
  // arg fills %1, so another percent sign followed by a digit in this sheet would be taken for a
  // placeholder as well.
  return QStringLiteral(
             "QPushButton { background-color: rgb(26, 188, 239); border: 2px solid rgb(26, 188, 239);"
             " border-radius: 2px; color: black; font-size: 12px; padding: %1; min-width: 52px; min-height: 20px; }"
             "QPushButton:pressed { background-color: rgb(18, 159, 220); }"
             "QPushButton:disabled { background-color: rgb(140, 140, 140); border-color: rgb(140, 140, 140);"
             " color: white; }")
      .arg(QLatin1String(padding));
}
}  // namespace

// Rules that a caller appends win over equal ones here, as the later rule counts:
// RemovePasswordPopUp raises the button's min-width from 52px to 105px that way.
QString securityDialogStyle() {
  return QStringLiteral("QDialog { background-color: white; }"
                        "QWidget { font-family: \"NotoSansCJKsc-Regular\"; }"
                        "QLabel, QCheckBox, QRadioButton, QTableView { color: black; font-size: 8pt; }"
                        "QLineEdit { background-color: white; }"
                        "QWidget#widgetLock { image: url(:/ssdpell_images/padlock.png); border: none; }"
                        "QWidget#widgetUnlock { image: url(:/ssdpell_images/unpadlock.png); border: none; }") +
         buttons("2px 6px");
}

// The grey of disabled buttons hangs on the object names pushButtonOK and pushButtonCancel; a
// renamed button would stay blue when disabled.
QString changePasswordDialogStyle() {
  return QStringLiteral("QLabel { color: black; font-size: 8pt; }"
                        "QWidget { font-family: \"NotoSansCJKsc-Regular\"; }"
                        "QPushButton { background-color: rgb(26, 188, 239); color: black; font-size: 12px; }"
                        "QPushButton#pushButtonOK:disabled, QPushButton#pushButtonCancel:disabled {"
                        " background-color: rgb(140, 140, 140); color: white; }");
}

QString securityPageStyle() {
  return QStringLiteral("QLabel, QCheckBox, QRadioButton, QTableView { color: black; font-size: 8pt; }"
                        "QLineEdit { background-color: white; }"
                        "QWidget#widgetCaution { image: url(:/ssdpell_images/caution.png); border: none; }"
                        "QWidget#widgetLock { image: url(:/ssdpell_images/padlock.png); border: none; }"
                        "QWidget#widgetUnlock { image: url(:/ssdpell_images/unpadlock.png); border: none; }") +
         buttons("6px");
}

// Compares with the ASCII ranges instead of asking QChar for letters, which would also let
// accented letters and the digits of other scripts pass.
bool isLettersAndDigits(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))) return false;
  }
  return true;
}

bool dropIllegalCharacters(QLineEdit* field) {
  const QString text = field->text();
  // Leaves before setText, which would clear the undo history of a field that needs no change.
  if (isLettersAndDigits(text)) return false;
  int cursor = field->cursorPosition();
  QString kept;
  for (int i = 0; i < text.size(); ++i) {
    if (isLettersAndDigits(QString(text[i])))
      kept += text[i];
    else if (i < cursor)
      --cursor;
  }
  field->setText(kept);
  // Has to follow setText, which moves the cursor to the end.
  field->setCursorPosition(cursor);
  return true;
}

QString cautionText() {
  return QStringLiteral("<b>") +
         QCoreApplication::translate("qel::trestan::PasswordPages",
                                     "CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY "
                                     "DISABLE THE DEVICE!") +
         QStringLiteral("</b>");
}

QString sedutilPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/sedutil-cli.exe"); }

// Tests only that the file is there, not that it can run.
bool sedutilPresent() { return QFileInfo::exists(sedutilPath()); }

bool probeFileSystem(const QList<Volume>& volumes) {
  if (volumes.isEmpty()) return false;
  // Points into the caller's list; of volumes with equal size the first one wins.
  const Volume* largest = &volumes.first();
  for (const Volume& v : volumes)
    if (v.totalBytes() > largest->totalBytes()) largest = &v;
  QString root = largest->mountPath();
  if (root.isEmpty()) return false;
  // Without the backslash, a path such as E: followed by a name would mean the current folder of
  // that drive, not its root.
  if (!root.endsWith(QLatin1Char('\\'))) root += QLatin1Char('\\');
  // A name of our own each time, created only where no file has it: a user's file is
  // never opened, and only the file made here is deleted.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Sixteen hexadecimal digits padded with zeros: 255 gives 00000000000000ff.
    const QString name = root + QStringLiteral("tmp_test_file-%1").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                                        QLatin1Char('0'));
    // Must live as long as path, which points into it.
    const std::u16string wide = name.toStdU16String();
    const auto* path = reinterpret_cast<LPCWSTR>(wide.c_str());
    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      // Only a name already taken is worth another try; any other error means that the volume
      // cannot be written.
      if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) continue;
      return false;
    }
    // Closed before the delete: the file was opened without sharing, so DeleteFileW would fail
    // while the handle is open.
    CloseHandle(file);
    DeleteFileW(path);
    return true;
  }
  return false;
}

// Call it before the pop-up is shown, because setWindowFlags hides a visible window.
void decoratePopUp(QWidget* popUp, const QWidget* model, bool keepCloseButton) {
  Qt::WindowFlags flags = model->windowFlags();
  flags &= ~Qt::WindowContextHelpButtonHint;
  if (keepCloseButton)
    flags |= Qt::WindowCloseButtonHint;
  else
    flags &= ~Qt::WindowCloseButtonHint;
  popUp->setWindowFlags(flags | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  popUp->setWindowIcon(model->windowIcon());
}

}  // namespace qel::trestan
