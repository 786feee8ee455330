#pragma once
// Release notes come from the update server as HTML or as a plain text file; each is shown
// as what it is. Their links are the server's text: a click opens a link only when it is an
// https address of some host (without a user part, which would only disguise the host). Any other scheme (file:, a program's own protocol, http) could
// make the system open a local file or start a program; such a link, and a link inside the
// notes, is not followed.
#include <QString>
#include <QUrl>

class QTextBrowser;
class QTextEdit;

namespace qel::trestan::NotesText {

// Sets the notes on the view: HTML as rich text, anything else as plain text, whose line
// breaks and markup signs ("a < b") read as written.
void show(QTextEdit* view, const QString& text);

// Whether a link of the notes may be opened: an https address with a host and no user part.
bool opensLink(const QUrl& link);

// Makes the view follow no link itself and hand the links a click activates to the system's
// browser when opensLink allows them.
void openOnlyHttpsLinks(QTextBrowser* view);

}  // namespace qel::trestan::NotesText
