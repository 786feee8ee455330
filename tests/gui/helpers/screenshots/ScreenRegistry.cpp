#include "ScreenRegistry.h"

#include <algorithm>

namespace screenshots {
namespace {

std::vector<Screen>& registry() {
  static std::vector<Screen> screens;  // built on first use: registrations run at static initialisation
  return screens;
}

}  // namespace

ScreenRegistration::ScreenRegistration(const char* name, ScreenRenderer build) {
  registry().push_back({QString::fromUtf8(name), std::move(build)});
}

std::vector<Screen> registeredScreens() {
  std::vector<Screen> screens = registry();
  std::sort(screens.begin(), screens.end(), [](const Screen& a, const Screen& b) { return a.name < b.name; });
  return screens;
}

}  // namespace screenshots
