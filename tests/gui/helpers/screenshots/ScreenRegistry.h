#pragma once
// The pages and dialogs that scripts/screenshots renders. A page family registers its
// screens in a source file of this folder:
//
//   TRESTAN_SCREEN("settings-page") { auto page = std::make_unique<SettingsPage>(); ...; return page; }
//
// A renderer builds its widget on the simulated machine the program runs on (a copy of the
// default machine) and returns it unshown; the program shows it, lets it settle and saves
// what it draws as <name>.png.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace screenshots {

using ScreenRenderer = std::function<std::unique_ptr<QWidget>()>;

struct Screen {
  QString name;
  ScreenRenderer build;
};

// The registered screens, in name order.
std::vector<Screen> registeredScreens();

struct ScreenRegistration {
  ScreenRegistration(const char* name, ScreenRenderer build);
};

}  // namespace screenshots

#define TRESTAN_SCREEN_JOIN2(a, b) a##b
#define TRESTAN_SCREEN_JOIN(a, b) TRESTAN_SCREEN_JOIN2(a, b)
// The names are numbered by __COUNTER__, not __LINE__: two screen files compiled together
// (the unity build) may register a screen on the same line.
#define TRESTAN_SCREEN(name) TRESTAN_SCREEN_NUMBERED(name, __COUNTER__)
#define TRESTAN_SCREEN_NUMBERED(name, id)                                                           \
  static std::unique_ptr<QWidget> TRESTAN_SCREEN_JOIN(trestanScreen_, id)();                       \
  static const screenshots::ScreenRegistration TRESTAN_SCREEN_JOIN(trestanScreenRegistration_, id)( \
      name, &TRESTAN_SCREEN_JOIN(trestanScreen_, id));                                            \
  static std::unique_ptr<QWidget> TRESTAN_SCREEN_JOIN(trestanScreen_, id)()
