#pragma once

namespace qel::trestan::LoggerNames {

// The application's loggers, in the order they are created.
inline constexpr const char* kCli = "drst_cli_log";
inline constexpr const char* kCore = "core_log";
inline constexpr const char* kGui = "gui_log";
inline constexpr const char* kHelpers = "helpers_log";
inline constexpr const char* kCorelib = "corelib_log";
inline constexpr const char* kLibnet = "libnet_log";
inline constexpr const char* kHostlib = "hostlib_log";

inline constexpr const char* kAll[] = {kCli, kCore, kGui, kHelpers, kCorelib, kLibnet, kHostlib};

// Written to standard output when console logging is switched on.
inline constexpr const char* kConsole = "console";

}  // namespace qel::trestan::LoggerNames
