#pragma once
// Stands in the main window for a page this version does not have yet: it says so, in
// the page's own title, and does nothing else. The page that arrives later takes its place
// (and its object name) in the main window's form.
#include <QString>
#include <QWidget>

class QLabel;

namespace qel::trestan {

class PlaceholderPage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString title READ title WRITE setTitle)

 public:
  explicit PlaceholderPage(QWidget* parent = nullptr);

  QString title() const { return m_title; }
  void setTitle(const QString& title);
  // What the page shows.
  QString text() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QString m_title;
  QLabel* m_label;
};

}  // namespace qel::trestan
