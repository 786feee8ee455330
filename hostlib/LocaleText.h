#pragma once
// The user's and the system's default locale as texts such as "en-US.1252 English (United
// States)" and "en-US.1252/437 English (United States)": name, code page(s), English name.
#include <string>

#include "HostLib.h"

namespace hostlib {

std::string GetLocale(LogCallback log);
std::string GetSystemLocale(LogCallback log);
// Appends the code page of the user's default locale as the C runtime names it for that
// locale (".1252", ".utf8"). Read from the locale itself: the process's C runtime locale,
// which other threads use, stays as it is.
void addUserCode(std::string& text, LogCallback log);
// Appends "." and the ANSI code page, then "/" and the OEM code page.
void addSystemCode(std::string& text, LogCallback log);

}  // namespace hostlib
