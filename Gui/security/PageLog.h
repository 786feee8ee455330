#pragma once
// The password pages' log lines to "gui_log": a literal with "{0}" for the drive's serial
// number, never a password.
#include "app/LogRecord.h"
#include "app/LoggerNames.h"

#define TRESTAN_PAGE_INFO(text, serial) \
  TRESTAN_LOG(::qel::trestan::namedLogger(::qel::trestan::LoggerNames::kGui), spdlog::level::info, text, \
              (serial).toStdString())
#define TRESTAN_PAGE_DEBUG(text, serial) \
  TRESTAN_LOG(::qel::trestan::namedLogger(::qel::trestan::LoggerNames::kGui), spdlog::level::debug, text, \
              (serial).toStdString())
