// Texts of the result codes; a code without a text gives a null pointer.
#include <iterator>

#include "LibNet.h"

// The application shows these texts translated in the context "qel::libnet"; the marker lets
// the translation tools find them without this library depending on Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

struct CodeText {
  int code;
  const char* text;
};

constexpr CodeText kLibnetTexts[] = {
    {LIBNET_OK, QT_TRANSLATE_NOOP("qel::libnet", "Success")},
    {LIBNET_PROXY_NOT_RESOLVED, QT_TRANSLATE_NOOP("qel::libnet", "Could not resolve proxy server")},
    {LIBNET_HOST_NOT_FOUND, QT_TRANSLATE_NOOP("qel::libnet", "Network connection error")},
    {LIBNET_CONNECTION_REFUSED, QT_TRANSLATE_NOOP("qel::libnet", "Network connection error")},
    // The server refusing the content and a failed connection (among them an untrusted
    // certificate) reach the user too: an empty message would tell them nothing.
    {LIBNET_ACCESS_DENIED, QT_TRANSLATE_NOOP("qel::libnet", "Access Denied")},
    {LIBNET_NETWORK_ERROR, QT_TRANSLATE_NOOP("qel::libnet", "Network connection error")},
    {LIBNET_TIMED_OUT, QT_TRANSLATE_NOOP("qel::libnet", "Connection timed out")},
    {LIBNET_CANCELLED, QT_TRANSLATE_NOOP("qel::libnet", "Download cancelled")},
    {LIBNET_TOO_LONG, QT_TRANSLATE_NOOP("qel::libnet", "The download took too long")},
    {37, QT_TRANSLATE_NOOP("qel::libnet", "Invalid server response")},
    {56, QT_TRANSLATE_NOOP("qel::libnet", "Invalid server response")},
    {67, QT_TRANSLATE_NOOP("qel::libnet", "Access Denied")},
    {LIBNET_NOT_FOUND, QT_TRANSLATE_NOOP("qel::libnet", "No additional updates available")},
    {LIBNET_BAD_REPLY, QT_TRANSLATE_NOOP("qel::libnet", "Invalid server response")},
};

constexpr CodeText kPackageTexts[] = {
    {LIBPKG_OK, "Success"},
    {LIBPKG_BAD_FILE, "Bad package file"},
    {LIBPKG_NOT_FOUND, "Firmware/BIOS update not found in package"},
    {LIBPKG_CANNOT_READ, "Could not read package file"},
};

template <size_t N>
const char* Find(const CodeText (&table)[N], int code) {
  for (const CodeText& row : table)
    if (row.code == code) return row.text;
  return nullptr;
}

}  // namespace

extern "C" const char* LibNet_strerror(int code) { return Find(kLibnetTexts, code); }

extern "C" const char* LibPkg_strerror(int code) { return Find(kPackageTexts, code); }

// The build's number, written by the build when it is configured.
extern "C" const char* LibNet_version(void) { return LIBNET_BUILD_NUM; }

extern "C" int LibPkg_init(void) { return LIBPKG_OK; }

extern "C" void LibPkg_cleanup(void) {}
