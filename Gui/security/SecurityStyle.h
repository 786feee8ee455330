#pragma once
// What the password pages and pop-ups share: their style sheets, the password character
// rule, the caution text, the presence test of sedutil-cli and the write probe of an
// unlocked drive's file system.
#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace qel::trestan {

class Volume;

// The dialogs: white, CJK font, blue buttons that turn grey when disabled.
QString securityDialogStyle();
// The change dialog: black labels, CJK font, blue buttons with no frame; OK and Cancel grey
// when disabled.
QString changePasswordDialogStyle();
// The pages: black 8 pt labels, blue buttons, the three pictures.
QString securityPageStyle();

// Letters A-Z, a-z and digits 0-9 only (an empty text passes).
bool isLettersAndDigits(const QString& text);
// Removes every character outside A-Z, a-z and 0-9 from the field, keeping the cursor
// where the user left it; true when something was removed.
bool dropIllegalCharacters(QLineEdit* field);

// "<b>CAUTION! DO NOT REMOVE YOUR DEVICE ...</b>", translated.
QString cautionText();

// sedutil-cli.exe beside the program.
QString sedutilPath();
bool sedutilPresent();

// Proves that the largest volume of an unlocked drive can be written: creates a file of a
// name no other file has in its root and deletes that file only. False without a volume
// or when the file cannot be created.
bool probeFileSystem(const QList<Volume>& volumes);

// Window decoration of the pages' pop-ups: no context help and, unless kept, no close
// button in the title bar; the application's icon.
void decoratePopUp(QWidget* popUp, const QWidget* model, bool keepCloseButton = false);

}  // namespace qel::trestan

#include <QDialog>
namespace qel::trestan {
// Ends a pop-up the page no longer needs, as rejected, without running its Cancel
// handling (which tells the page the user cancelled).
inline void dismiss(QDialog* popUp) {
  if (popUp->isVisible()) popUp->done(QDialog::Rejected);
}
}  // namespace qel::trestan
