#include "LocaleText.h"

#include <vector>

#include "HostLog.h"
#include "WmiValues.h"
#include "windows.h"

namespace hostlib {
namespace {

constexpr int kBufferUnits = 1024;
constexpr int kDisplayNameUnits = 85;


// A locale value into a zeroed buffer; empty when the call gives nothing.
std::string LocaleValue(LPCWSTR locale, LCTYPE type, int limit, bool& ok) {
  std::vector<WCHAR> buffer(kBufferUnits, 0);
  ok = GetLocaleInfoEx(locale, type, buffer.data(), limit) > 0;
  return ok ? WideToUtf8(buffer.data()) : std::string();
}

std::string LocaleText(LPCWSTR locale, bool system, LogCallback log) {
  std::string text;
  GetLocaleInfoEx(locale, LOCALE_SNAME, nullptr, 0);  // the size, as the name's reader expects
  bool ok = false;
  text = LocaleValue(locale, LOCALE_SNAME, kBufferUnits, ok);
  if (!ok)
    Log(log, kLogWarning, "Failed to get locale - Error is %u\n", static_cast<unsigned>(GetLastError()));
  else if (system)
    Log(log, kLogDebug, "Successfully able to get locale \n");

  if (system)
    addSystemCode(text, log);
  else
    addUserCode(text, log);

  std::string display = LocaleValue(locale, LOCALE_SENGLISHDISPLAYNAME, kDisplayNameUnits, ok);
  if (!ok) {
    Log(log, kLogWarning, "Failed to get english display for locale - Error is %u\n",
        static_cast<unsigned>(GetLastError()));
    return text;
  }
  if (system) Log(log, kLogDebug, "Successfully able to get english display for locale \n");
  if (text.find("English") == std::string::npos) text += " " + display;
  return text;
}

}  // namespace

std::string GetLocale(LogCallback log) { return LocaleText(LOCALE_NAME_USER_DEFAULT, false, log); }

std::string GetSystemLocale(LogCallback log) { return LocaleText(LOCALE_NAME_SYSTEM_DEFAULT, true, log); }

void addUserCode(std::string& text, LogCallback log) {
  bool ok = false;
  const std::string codePage = LocaleValue(LOCALE_NAME_USER_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, kBufferUnits, ok);
  if (codePage.empty()) {
    Log(log, kLogWarning, "Failed to get user locale code - Error is %u\n", static_cast<unsigned>(GetLastError()));
    return;
  }
  // Locales without an ANSI code page run the C runtime in UTF-8.
  text += (codePage == "0" || codePage == "65001") ? ".utf8" : "." + codePage;
}

void addSystemCode(std::string& text, LogCallback log) {
  const UINT ansi = GetACP();
  if (ansi == 0)
    Log(log, kLogWarning, "Failed to get system locale code - Error is %u\n", static_cast<unsigned>(GetLastError()));
  else
    text += "." + std::to_string(ansi);
  const UINT oem = GetOEMCP();
  if (oem == 0)
    Log(log, kLogWarning, "Failed to get system oem locale code - Error is %u\n",
        static_cast<unsigned>(GetLastError()));
  else
    text += "/" + std::to_string(oem);
}

}  // namespace hostlib
