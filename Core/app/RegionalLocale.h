#pragma once
// The user's regional settings in the operating system: the formats of dates and times
// the user chose there, which need not be those of the language the program speaks.
#include <QLocale>

namespace qel::trestan::RegionalLocale {

// The user's default locale of the operating system; Qt's own system locale when the
// operating system does not name one.
QLocale user();

}  // namespace qel::trestan::RegionalLocale
