#pragma once
// The help tool window beside the main window: a page's help text above a one-line link
// to the online help.
#include <QString>
#include <QWidget>

class QResizeEvent;
class QTextBrowser;

namespace qel::trestan {

class Ui_PopUpHelpWindow;

class PopUpHelpWindow : public QWidget {
  Q_OBJECT

 public:
  // The footer is the window's bottom rows of this height.
  static constexpr int kFooterHeight = 21;

  explicit PopUpHelpWindow(QWidget* parent = nullptr);
  ~PopUpHelpWindow() override;

  QTextBrowser* helpTextBrowser() const;
  QTextBrowser* footerTextBrowser() const;

 public slots:
  void setHelpText(QString text);
  void setText(QString text);
  void setReadOnly(bool accept);
  void setAcceptRichText(bool accept);
  void setOpenExternalLinks(bool accept);
  void setTextInteractionFlags(Qt::TextInteractionFlags flags);
  void resizeEvent(QResizeEvent* event) override;

 private:
  Ui_PopUpHelpWindow* ui;
};

}  // namespace qel::trestan
