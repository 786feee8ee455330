#pragma once
#include <QString>
#include <chrono>

#include "app/ErrorCondition.h"

namespace qel::trestan {

// One change to the operating system's state, made by running a Windows program once.
class Command {
 public:
  virtual ~Command() = default;
  // Runs the operation; output receives the program's standard output where the command
  // says so.
  virtual ErrorCondition execute(QString& output) = 0;

  // How long each program the command starts may run before it is ended.
  void setTimeLimit(std::chrono::milliseconds limit) { timeLimit = limit; }

 protected:
  explicit Command(std::chrono::milliseconds limit) : timeLimit(limit) {}
  std::chrono::milliseconds timeLimit;
};

}  // namespace qel::trestan
