#include "app/RegionalLocale.h"

#include <vector>

#include "windows.h"

namespace qel::trestan::RegionalLocale {

QLocale user() {
  std::vector<WCHAR> name(LOCALE_NAME_MAX_LENGTH + 1, 0);
  const int units = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SNAME, name.data(), static_cast<int>(name.size()));
  if (units <= 1) return QLocale::system();
  const QLocale locale(QString::fromUtf16(name.data(), units - 1));
  // A name Qt does not know gives the C locale, which is no one's regional setting.
  return locale.language() == QLocale::C ? QLocale::system() : locale;
}

}  // namespace qel::trestan::RegionalLocale
