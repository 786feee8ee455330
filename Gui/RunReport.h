#pragma once
// What the program writes to its terminal as it runs: each drive it shows or drops, the
// end of the initial scan, failed operations and the window being shown. Where there is
// no screen it also renders the main window, once the initial scan has filled it, to a
// picture whose path it prints.
#include <QObject>
#include <QString>

namespace qel::trestan {

class MainWindow;

class RunReport : public QObject {
  Q_OBJECT

 public:
  // picturePath empty: no picture.
  RunReport(MainWindow& window, const QString& picturePath);

  // The picture's path where the program runs without a screen: TRESTAN_WINDOW_PICTURE
  // when set, else "DriveSteward-window.png" in the temporary folder.
  static QString offscreenPicturePath();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void say(const QString& line);
  void renderPicture();

  MainWindow& m_window;
  QString m_picturePath;
  int m_shown = 0;
};

}  // namespace qel::trestan
