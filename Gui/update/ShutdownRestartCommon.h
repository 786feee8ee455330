#pragma once
// The question after an update that takes effect only once the computer restarts or shuts
// down: do it now, or later. Yes asks Windows for the restart or shut down and, when Windows
// accepts, ends the program; a refusal is explained, and the update stays pending.
#include <QObject>
#include <memory>

namespace qel::trestan {

class QELMessageBox;

class ShutdownRestartCommon : public QObject {
  Q_OBJECT

 public:
  explicit ShutdownRestartCommon(bool shutdown);

  // Shows the prompt and acts on the answer; returns when every box is closed.
  void promptCompleteUpdate();
  // Asks Windows to shut down or restart now; true when it accepted (the program's event
  // loop is then told to quit).
  bool requestPowerAction();

  bool isShutdown() const { return shutdown; }
  // The question itself, unshown (the prompt runs it modally).
  std::unique_ptr<QELMessageBox> makePrompt() const;

 private:
  bool shutdown;
};

}  // namespace qel::trestan
