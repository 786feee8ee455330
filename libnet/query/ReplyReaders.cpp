#include "query/ReplyReaders.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace qel::libnet {
namespace {

struct DocumentFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

Document Parse(const char* body, int length, const char* name) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { xmlInitParser(); });
  if (body == nullptr || length <= 0) return nullptr;
  // No network, no entity expansion, no DTD loading: the reply is outside input.
  return Document(xmlReadMemory(body, length, name, "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

xmlNode* TopLevel(xmlDoc* document, const char* name) {
  for (xmlNode* node = document->children; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0) return node;
  return nullptr;
}

xmlNode* Child(xmlNode* parent, const char* name) {
  for (xmlNode* node = parent->children; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0) return node;
  return nullptr;
}

// The element's text into the field; false when the element is missing.
bool ReadChild(xmlNode* parent, const char* name, char* field, size_t width, size_t limit) {
  xmlNode* child = Child(parent, name);
  if (child == nullptr) return false;
  xmlChar* text = xmlNodeGetContent(child);
  CopyField(field, width, text ? reinterpret_cast<const char*>(text) : "", limit);
  xmlFree(text);
  return true;
}

template <size_t N>
bool ReadChild(xmlNode* parent, const char* name, char (&field)[N]) {
  return ReadChild(parent, name, field, N, N - 1);
}

void ReadFlag(xmlNode* parent, const char* name, unsigned char bit, unsigned char& flags) {
  char text[3] = {};
  if (!ReadChild(parent, name, text, sizeof text, 2)) return;
  if (std::strcmp(text, "1") == 0)
    flags |= bit;
  else
    flags &= static_cast<unsigned char>(~bit);
}

}  // namespace

void CopyField(char* field, size_t width, const char* text, size_t limit) {
  if (width == 0) return;
  size_t length = 0;
  const size_t most = limit < width ? limit : width - 1;
  while (length < most && text[length] != '\0') ++length;
  std::memcpy(field, text, length);
  field[length] = '\0';
}

int ReadFirmwareReply(const char* body, int length, LibNetFirmwareInfoX& info, LibNetLogCallback) {
  const Document document = Parse(body, length, "fwinfo.xml");
  if (!document) return LIBNET_BAD_REPLY;
  xmlNode* fw = TopLevel(document.get(), "fw");
  if (fw == nullptr) return LIBNET_BAD_REPLY;
  if (!ReadChild(fw, "ver", info.ver) || !ReadChild(fw, "dir", info.dir)) return LIBNET_BAD_REPLY;
  if (ReadChild(fw, "release_notes", info.releaseNotes)) {
    if (!ReadChild(fw, "category", info.category)) return LIBNET_BAD_REPLY;
  } else {
    std::memset(info.releaseNotes, 0, sizeof info.releaseNotes);
  }
  ReadFlag(fw, "is_d", LIBNET_FLAG_DESTRUCTIVE, info.flags);
  ReadFlag(fw, "is_i", LIBNET_FLAG_INTERMEDIATE, info.flags);
  return LIBNET_OK;
}

int ReadSoftwareReply(const char* body, int length, LibNetSoftwareInfoX& info, LibNetLogCallback log) {
  constexpr const char* kName = "LibNet_getSoftwareInfoX";
  const Document document = Parse(body, length, "softwareInfo.xml");
  if (!document) {
    log(2, "%s failed to open document\n", kName);
    return LIBNET_BAD_REPLY;
  }
  xmlNode* software = TopLevel(document.get(), "software");
  if (software == nullptr) {
    log(2, "%s failed to get first element\n", kName);
    return LIBNET_BAD_REPLY;
  }
  const auto missing = [&](const char* message) {
    log(2, message, kName);
    return LIBNET_BAD_REPLY;
  };
  if (!ReadChild(software, "ver", info.ver)) return missing("%s failed to get version\n");
  if (!ReadChild(software, "dir", info.dir)) return missing("%s failed to get location\n");
  if (!ReadChild(software, "filename", info.fileName)) return missing("%s failed to get filename\n");
  if (!ReadChild(software, "invocation", info.invocation)) return LIBNET_BAD_REPLY;
  if (!ReadChild(software, "release_notes", info.releaseNotes)) return missing("%s failed to get release notes\n");
  if (!ReadChild(software, "category", info.category)) return missing("%s failed to get category\n");
  return LIBNET_OK;
}

int ReadWebsiteReply(const char* body, int length, char* address, LibNetLogCallback log) {
  const Document document = Parse(body, length, "websiteinfo.xml");
  if (!document) return LIBNET_BAD_REPLY;
  xmlNode* software = TopLevel(document.get(), "software");
  if (software == nullptr ||
      !ReadChild(software, "website", address, LIBNET_WEBSITE_SIZE, LIBNET_WEBSITE_SIZE - 1))
    return LIBNET_BAD_REPLY;
  log(3, "%s: website = %s\n", "LibNet_getWebsiteAddr", address);
  return LIBNET_OK;
}

std::vector<ListingLine> ReadListing(const char* text, size_t length, LibNetLogCallback log) {
  std::vector<ListingLine> lines;
  size_t start = 0;
  for (size_t at = 0; at < length; ++at) {
    if (text[at] != '\n') continue;
    size_t end = at;
    if (end > start && text[end - 1] == '\r') --end;
    std::string line(text + start, end - start);
    start = at + 1;
    log(3, "%s\n", line.c_str());
    if (line.size() < 2 || (line[0] != 'd' && line[0] != '-')) continue;
    lines.push_back({line[0], line.substr(1)});
  }
  return lines;
}

}  // namespace qel::libnet
