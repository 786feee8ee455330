#pragma once
// The least window the program needs until its main window exists: it builds and starts
// the core, follows its shown and hidden state, is the window a later start brings
// forward, and writes what the core announces (drives, the end of the scan, results) to
// standard output and into itself.
#include <QWidget>
#include <memory>

#include "app/LoggerSet.h"

class QPlainTextEdit;

namespace qel::trestan {

class TrestanCore;

class StandInWindow : public QWidget {
  Q_OBJECT

 public:
  explicit StandInWindow(QWidget* parent = nullptr);
  ~StandInWindow() override;

  // Starts the core, then shows the window or keeps it hidden.
  void init(bool startHidden);
  TrestanCore& core() { return *m_core; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void say(const QString& line);

  std::unique_ptr<LoggerSet> m_loggers;
  TrestanCore* m_core;  // child
  QPlainTextEdit* m_text;
  int m_shown = 0;
};

}  // namespace qel::trestan
