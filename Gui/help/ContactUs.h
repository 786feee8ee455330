#pragma once
// One button that opens the maker's support web page in the user's browser.
#include <QWidget>

namespace qel::trestan {

class Ui_ContactUs;

class ContactUs : public QWidget {
  Q_OBJECT

 public:
  explicit ContactUs(QWidget* parent = nullptr);
  ~ContactUs() override;

 public slots:
  // Opens the SUPPORT_URL property, but only as a well-formed https address: the program
  // runs elevated, and the address may come from the update server.
  void on_support_clicked();

 private:
  Ui_ContactUs* ui;
};

}  // namespace qel::trestan
