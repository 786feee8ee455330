#pragma once
// Release notes come as HTML or as a plain text file; each is shown as what it is.
#include <QString>

class QTextEdit;

namespace qel::trestan::NotesText {

// Sets the notes on the view: HTML as rich text, anything else as plain text, whose line
// breaks and markup signs ("a < b") read as written.
void show(QTextEdit* view, const QString& text);

}  // namespace qel::trestan::NotesText
