#pragma once
// The CJK font built into the program (":/other/NotoSansCJKsc-Regular.ttf"), which every
// page's style sheet names, registered with Qt's font database.
#include <QStringList>

namespace qel::trestan {

extern const char* const kEmbeddedFontPath;

// Registers the font once per process (later calls, as a language change makes, answer from
// the first) and returns the font families Qt found in it: empty when it was not registered.
QStringList registerEmbeddedFont();

}  // namespace qel::trestan
