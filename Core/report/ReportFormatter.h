#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamWriter>

#include "app/ErrorCondition.h"

namespace qel::trestan {

class Report;

// Turns a report into a document. format is written once against the primitives, so a
// formatter for another markup implements only those.
class ReportFormatter {
 public:
  // Writes the whole document: labels translated (context "qel::trestan::Report") when
  // translate is set, else in English with a UTC stamp on the date line.
  virtual ErrorCondition format(const Report& report, bool translate);
  virtual ~ReportFormatter() = default;
  // The finished document as UTF-8.
  virtual const QByteArray& output() const = 0;

 protected:
  virtual void beginDocument() = 0;
  virtual void heading(const QString& text) = 0;
  virtual void subHeading(const QString& text) = 0;
  virtual void paragraph(const QString& text) = 0;
  virtual void rule() = 0;
  virtual void beginTable() = 0;
  virtual void tableRow(const QStringList& cells) = 0;
  virtual void endTable() = 0;
  virtual void endDocument() = 0;

  // A label in the document's language.
  QString translated(const QString& text) const;
  QString translated(const char* text) const;
  void labelledRow(const QString& label, const QString& value);

  bool translate = false;

 private:
  void hostTables(const Report& report);
  void drive(const QVariantMap& drive);
  void attributeTable(const QVariantMap& drive);
  void smartTable(const QVariantMap& drive);
  void volumeTable(const QVariantMap& drive);
  void namespaceTable(const QVariantMap& drive);
  void benchmarkTable(const QVariantMap& drive);
  void alertTable(const QVariantList& alerts, bool withAction);
};

// The host report in HTML, written through Qt's XML stream writer (so every text is
// escaped and the document is well-formed XHTML): one line, UTF-8.
class HTMLReportFormatter : public ReportFormatter {
 public:
  HTMLReportFormatter();
  ~HTMLReportFormatter() override;

  const QByteArray& output() const override { return documentBytes; }
  const QString& html() const { return document; }

 protected:
  void beginDocument() override;
  void heading(const QString& text) override;
  void subHeading(const QString& text) override;
  void paragraph(const QString& text) override;
  void rule() override;
  void beginTable() override;
  void tableRow(const QStringList& cells) override;
  void endTable() override;
  void endDocument() override;

 private:
  void element(const QString& name, const QString& text);

  QByteArray documentBytes;
  QString document;
  QXmlStreamWriter writer;
};

}  // namespace qel::trestan
