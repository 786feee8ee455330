#pragma once
// The parts of the program's entry that decide something: the value types registered for
// queued signals, whether to start hidden, the
// restart loop of language changes, waking the instance already running, and the version
// texts. A language change builds the window again inside the event loop
// (MainWindowHost); the loop remains for a pass that still ends with the language-change
// code. The version comes from BuildInfo.h, written when the build is configured.
#include <QString>
#include <functional>
#include <string>

namespace qel::trestan {

class QtSingleApplication;

// The exit code of a second start whose "wake up" could not be delivered.
inline constexpr int kWakeUpFailedExitCode = 2;
// The exit code of a start that could not tell whether another instance runs.
inline constexpr int kInstanceCheckFailedExitCode = 3;
// The most passes (window builds) one process runs.
inline constexpr int kMaxPasses = 41;

// Registers the value types that queued signals carry between threads, each under the
// alias the program's signals name it by. Called first thing in main.
void registerValueTypes();

// True only on the first pass, when the first argument after the program's name is
// exactly "-minimise" or "--minimise".
bool startHidden(int argc, char** argv, bool firstPass);

// Runs pass(firstPass) again for as long as it returns the language-change exit code, at
// most maxPasses times, and returns the exit code of the last pass, also when that pass
// still asked for a rebuild.
int runPasses(const std::function<int(bool firstPass)>& pass, int maxPasses = kMaxPasses);

// A later start: prints the "switching" line, asks the running instance to come forward
// and returns this process's exit code: 0 when the instance acknowledged, else (after
// showError with the title and text of the "already running" box)
// kWakeUpFailedExitCode.
int wakeRunningInstance(QtSingleApplication& application,
                        const std::function<void(const QString& title, const QString& text)>& showError,
                        int timeoutMs = 20000);

// A start whose first-instance check failed with the system's error: shows (showError) a
// box that says so with the system's text, never the "already running" one, and returns
// kInstanceCheckFailedExitCode.
int reportInstanceCheckFailure(unsigned long error,
                               const std::function<void(const QString& title, const QString& text)>& showError);

// The build's version text followed by "-dirty" for a build with uncommitted changes.
std::string versionString();
// The version text up to its first "-" (all of it without one).
std::string shortVersionString();
// The same, from given parts.
std::string composeVersionString(const std::string& buildVersion, bool uncommittedChanges);
std::string shortVersion(const std::string& version);

}  // namespace qel::trestan
