// The server queries: each builds its URL, fetches it with LibNet_getFile (the folder listing
// through the transport without a User-Agent) and reads the reply.
// Every value that goes into a query is percent-encoded, so that "&", "#" or "=" in a model,
// serial or name cannot change the query.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QString>
#include <QUrl>

#include "LibNetState.h"
#include "package/PackageCipher.h"
#include "query/ReplyReaders.h"
#include "transport/LibNetDownload.h"

namespace qel::libnet {
namespace {

constexpr size_t kUrlSize = 1024;
// A listed entry's name is kept to this many bytes.
constexpr size_t kListedNameLimit = 255;

std::string Encoded(const char* text, size_t limit = std::string::npos) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at; ++at) {
    const unsigned char c = *at;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (out.size() > limit) {
    out.resize(limit);
    // A cut never leaves half an escape behind.
    const size_t percent = out.rfind('%');
    if (percent != std::string::npos && percent + 3 > out.size()) out.resize(percent);
  }
  return out;
}

std::string Language() {
  const LibNetState* state = State();
  return state->language && *state->language ? state->language : "en_EN";
}

// The URL as the buffer of kUrlSize bytes holds it: what does not fit is cut.
std::string Url(const std::string& text) { return text.size() < kUrlSize ? text : text.substr(0, kUrlSize - 1); }

std::string Base() { return std::string("https://") + State()->server; }

// Logs the URL and fetches it, as the plain file operations do.
int Get(const char* name, const std::string& url, const LibnetProxy* proxy, char** body, int* length,
        LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  log(2, "%s: generated url = %s\n", name, url.c_str());
  return LibNet_getFile(url.c_str(), proxy, body, length, progress, context, log);
}

// The same for a query, which also logs what came back.
int Fetch(const char* name, const std::string& url, const LibnetProxy* proxy, char** body, int* length,
          LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  const int result = Get(name, url, proxy, body, length, progress, context, log);
  log(3, "%s %d [%d] %p\n", name, result, *length, static_cast<void*>(*body));
  return result;
}

std::string FirmwareUrl(const LibNetFirmwareInfoX& info) {
  std::string url = Base() + "/firmware/van.php?d=" + Encoded(info.dir) + "&f=" + Encoded(info.fileName) +
                    "&v=" + Encoded(info.ver) + "&l=" + Encoded(Language().c_str());
  if (info.model[0] != '\0') {
    char category[51] = {};
    char productCode[51] = {};
    LibNet_lookupModel(info.model, category, productCode);
    std::string model = info.model;
    for (char& c : model)
      if (c == ' ') c = '_';
    url += "&c=" + Encoded(category) + "&n=" + Encoded(productCode) + "&m=" + Encoded(model.c_str());
  }
  if (info.serial[0] != '\0') url += "&s=" + Encoded(info.serial);
  return Url(url);
}

LibNetFirmwareInfoX Extended(const LibNetFirmwareInfo& info) {
  LibNetFirmwareInfoX extended{};
  std::memcpy(extended.fileName, info.fileName, sizeof extended.fileName);
  std::memcpy(extended.dir, info.dir, sizeof extended.dir);
  std::memcpy(extended.ver, info.ver, sizeof extended.ver);
  extended.flags = info.flags;
  return extended;
}

void WriteBack(const LibNetFirmwareInfoX& extended, LibNetFirmwareInfo& info) {
  std::memcpy(info.fileName, extended.fileName, sizeof info.fileName);
  std::memcpy(info.dir, extended.dir, sizeof info.dir);
  std::memcpy(info.ver, extended.ver, sizeof info.ver);
  info.flags = extended.flags;
}

struct Listing {
  LibNetFirmwareInfo** list;
  int* count;
  int requests = 0;
  LibNetProgressCallback progress;
  void* context;
  LibNetLogCallback log;
};

bool Append(Listing& listing, const LibNetFirmwareInfo& entry) {
  auto* grown = static_cast<LibNetFirmwareInfo*>(
      std::realloc(*listing.list, sizeof(LibNetFirmwareInfo) * static_cast<size_t>(*listing.count + 1)));
  if (grown == nullptr) return false;
  *listing.list = grown;
  grown[(*listing.count)++] = entry;
  return true;
}

int ListFolder(const LibNetFirmwareInfo& request, Listing& listing, int depth) {
  constexpr const char* kName = "LibNet_getFirmwareFileListByFolder";
  LibNetLogCallback log = listing.log;
  if (++listing.requests > LIBNET_LIST_MAX_REQUESTS) {
    log(0, "%s: more than %d folders, listing stopped\n", kName, LIBNET_LIST_MAX_REQUESTS);
    return LIBNET_BAD_REPLY;
  }
  const std::string url = Url(Base() + "/firmware/flood.php?d=" + Encoded(request.dir));
  log(2, "%s: generated url = %s\n", kName, url.c_str());
  // The listing goes through the transport's entry point without a User-Agent.
  const ReplyCollector reply = libnetDownloadWithProgress(
      log, listing.progress, listing.context, QUrl(QString::fromUtf8(url.c_str()), QUrl::TolerantMode), ProxySetting{});
  log(3, "%s: response code = %d\n", kName, reply.networkError());
  int result = reply.result();
  std::string body = reply.body();
  // A failed transfer stays a failure; only a listing that arrived and holds nothing is 78.
  if (result == LIBNET_OK && body.size() <= 16) result = LIBNET_NOT_FOUND;
  if (result != LIBNET_OK) {
    log(0, "network error: %d\n", result);
    return result;
  }
  const size_t plainLength = body.size() - 16;
  CipherBlock iv{};
  std::memcpy(iv.data(), body.data(), iv.size());
  auto* plain = reinterpret_cast<uint8_t*>(body.data()) + 16;
  if (!DecipherSegments(kDefaultListingKey, iv, plain, plainLength, 0)) return LIBNET_BAD_REPLY;
  log(3, "%d\n", static_cast<int>(plainLength));
  const std::vector<ListingLine> lines = ReadListing(reinterpret_cast<const char*>(plain), plainLength, log);

  const LibNetState* state = State();
  for (const ListingLine& line : lines) {
    if (*listing.count >= LIBNET_LIST_MAX_ENTRIES) {
      log(0, "%s: more than %d entries, listing stopped\n", kName, LIBNET_LIST_MAX_ENTRIES);
      return LIBNET_BAD_REPLY;
    }
    LibNetFirmwareInfo entry = request;
    if (line.kind == 'd') {
      if (state->listFolders) {
        CopyField(entry.fileName, sizeof entry.fileName, line.name.c_str(), kListedNameLimit);
        entry.flags = LIBNET_FLAG_FOLDER;
        if (!Append(listing, entry)) return LIBNET_NO_MEMORY;
      }
      if (state->listEnterFolders) {
        if (depth + 1 > LIBNET_LIST_MAX_DEPTH) {
          log(0, "%s: folders nested deeper than %d, listing stopped\n", kName, LIBNET_LIST_MAX_DEPTH);
          return LIBNET_BAD_REPLY;
        }
        LibNetFirmwareInfo nested = request;
        const std::string dir = std::string(request.dir) + "/" + line.name;
        CopyField(nested.dir, dir.c_str());
        const int nestedResult = ListFolder(nested, listing, depth + 1);
        // A folder that failed keeps the listing failed; later folders do not hide it.
        if (nestedResult != LIBNET_OK && result == LIBNET_OK) result = nestedResult;
        if (nestedResult == LIBNET_BAD_REPLY || nestedResult == LIBNET_NO_MEMORY || nestedResult == LIBNET_CANCELLED)
          return result;
      }
    } else if ((state->listHidden || line.name[0] != '.') &&
               libnetWildcardMatch(request.fileName, line.name.c_str()) == 0) {
      CopyField(entry.fileName, sizeof entry.fileName, line.name.c_str(), kListedNameLimit);
      if (!Append(listing, entry)) return LIBNET_NO_MEMORY;
    }
  }
  return result;
}

}  // namespace
}  // namespace qel::libnet

using namespace qel::libnet;

extern "C" int LibNet_getFileOnServerByPath(const char* path, const LibnetProxy* proxy, char** body, int* length,
                                            LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (path == nullptr || body == nullptr || length == nullptr) return LIBNET_BAD_ARGUMENT;
  log = LogOrSilent(log);
  const std::string url = Url(Base() + (path[0] == '/' ? "" : "/") + path);
  return Get("LibNet_getFileOnServerByPath", url, proxy, body, length, progress, context, log);
}

extern "C" int LibNet_getFirmwareFile(const LibNetFirmwareInfo* info, const LibnetProxy* proxy, char** body,
                                      int* length, LibNetProgressCallback progress, void* context,
                                      LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (info == nullptr || body == nullptr || length == nullptr) return LIBNET_BAD_ARGUMENT;
  log = LogOrSilent(log);
  const std::string url = Url(Base() + "/firmware/" + info->dir + "/" + info->fileName);
  return Get("LibNet_getFirmwareFile", url, proxy, body, length, progress, context, log);
}

extern "C" int LibNet_getFirmwareInfoX(LibNetFirmwareInfoX* info, const LibnetProxy* proxy,
                                       LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  constexpr const char* kName = "LibNet_getFirmwareInfoX";
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (info == nullptr || info->fileName[0] == '\0' || info->dir[0] == '\0') return LIBNET_BAD_ARGUMENT;
  log = LogOrSilent(log);
  char* body = nullptr;
  int length = 0;
  int result = Fetch(kName, FirmwareUrl(*info), proxy, &body, &length, progress, context, log);
  if (result == LIBNET_OK) result = ReadFirmwareReply(body, length, *info, log);
  std::free(body);
  return result;
}

extern "C" int LibNet_getFirmwareInfo(LibNetFirmwareInfo* info, const LibnetProxy* proxy,
                                      LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (info == nullptr) return LIBNET_BAD_ARGUMENT;
  LibNetFirmwareInfoX extended = Extended(*info);
  const int result = LibNet_getFirmwareInfoX(&extended, proxy, progress, context, log);
  if (result == LIBNET_OK) WriteBack(extended, *info);
  return result;
}

extern "C" int LibNet_getLatestFirmwareInfoX(LibNetFirmwareInfoX* info, const LibnetProxy* proxy,
                                             LibNetProgressCallback progress, void* context,
                                             LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (info == nullptr || info->ver[0] == '\0') return LIBNET_BAD_ARGUMENT;
  CopyField(info->dir, "latest");
  return LibNet_getFirmwareInfoX(info, proxy, progress, context, log);
}

extern "C" int LibNet_getLatestFirmwareInfo(LibNetFirmwareInfo* info, const LibnetProxy* proxy,
                                            LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (info == nullptr) return LIBNET_BAD_ARGUMENT;
  LibNetFirmwareInfoX extended = Extended(*info);
  const int result = LibNet_getLatestFirmwareInfoX(&extended, proxy, progress, context, log);
  WriteBack(extended, *info);
  return result;
}

extern "C" int LibNet_getSoftwareInfoX(LibNetSoftwareInfoX* info, const LibnetProxy* proxy,
                                       LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  constexpr const char* kName = "LibNet_getSoftwareInfoX";
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (info == nullptr || !info->name[0] || !info->dir[0] || !info->ver[0] || !info->os[0] || !info->osRelease[0] ||
      !info->arch[0])
    return LIBNET_BAD_ARGUMENT;
  log = LogOrSilent(log);
  const std::string url =
      Url(Base() + "/software/palv.php?d=" + Encoded(info->dir) + "&n=" + Encoded(info->name) +
          "&v=" + Encoded(info->ver) + "&o=" + Encoded(info->os) + "&r=" + Encoded(info->osRelease, 255) +
          "&a=" + Encoded(info->arch) + "&l=" + Encoded(Language().c_str()));
  log(2, "%s: generated url = %s\n", kName, url.c_str());
  char* body = nullptr;
  int length = 0;
  int result = LibNet_getFile(url.c_str(), proxy, &body, &length, progress, context, log);
  log(3, "%s response %d [%d] %p\n", kName, result, length, static_cast<void*>(body));
  if (result == LIBNET_OK) result = ReadSoftwareReply(body, length, *info, log);
  std::free(body);
  return result;
}

extern "C" int LibNet_getWebsiteAddr(const LibnetProxy* proxy, const char* word, char* address,
                                     LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (word == nullptr || address == nullptr) return LIBNET_BAD_ARGUMENT;
  log = LogOrSilent(log);
  const std::string url =
      Url(Base() + "/software/palv.php?w=" + Encoded(word) + "&l=" + Encoded(Language().c_str()));
  char* body = nullptr;
  int length = 0;
  int result = Fetch("LibNet_getWebsiteAddr", url, proxy, &body, &length, nullptr, nullptr, log);
  if (result == LIBNET_OK) result = ReadWebsiteReply(body, length, address, log);
  std::free(body);
  return result;
}

extern "C" int LibNet_getFirmwareFileListByFolder(const LibNetFirmwareInfo* info, LibNetFirmwareInfo** list,
                                                  int* count, void* /*reserved*/, LibNetProgressCallback progress,
                                                  void* context, LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (info == nullptr || list == nullptr || count == nullptr) return LIBNET_BAD_ARGUMENT;
  Listing listing{list, count, 0, progress, context, LogOrSilent(log)};
  const int result = ListFolder(*info, listing, 0);
  if (result != LIBNET_OK) listing.log(0, "network error: %d\n", result);
  return result;
}
