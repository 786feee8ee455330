#pragma once
// What the local update server knows: the content folder (static files below it) and its
// catalogue.json (firmware releases per product code or model, software items, website
// addresses, and listings given line by line for folders, {"listings": {"folder":
// ["-name", "dname"]}}). It answers the client's queries from them.
#include <QDir>
#include <QJsonObject>
#include <QUrlQuery>

#include "HttpMessage.h"

namespace sim::server {

class UpdateCatalogue {
 public:
  explicit UpdateCatalogue(const QString& root);

  // firmware/van.php: the release that d names ("latest": the newest) for product n or model m.
  HttpAnswer Firmware(const QUrlQuery& query) const;
  // software/palv.php: a website address for w, else the software item n.
  HttpAnswer Software(const QUrlQuery& query) const;
  // firmware/flood.php: the enciphered listing of the firmware folder d.
  HttpAnswer Listing(const QUrlQuery& query) const;
  // Any other path below the root; nothing outside it is served.
  HttpAnswer File(const QString& relativePath) const;

  // The listing's plain text ("d<name>\n" per folder, "-<name>\n" per file): the
  // catalogue's lines for the folder, else the folder's entries; empty when neither exists.
  QByteArray ListingText(const QString& folder) const;

 private:
  QString Inside(const QString& relativePath) const;

  QDir root_;
  QJsonObject catalogue_;
};

}  // namespace sim::server
