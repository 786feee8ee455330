#pragma once
// The update-server client: a flat C interface so that it can be built, shipped and called
// like any other C library. Every function returns an int result code; LibNet_strerror and
// LibPkg_strerror give their texts.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// printf-style; level 0 error, 2 the generated URL and User-Agent, 3 details.
typedef void (*LibNetLogCallback)(int level, const char* format, ...);
// percent runs from 0 to 100. A non-zero answer asks the operation to stop: a transfer then
// ends with LIBNET_CANCELLED.
typedef int (*LibNetProgressCallback)(void* context, float percent);

// "protocol://server:port", NUL-terminated, or all zero for no proxy.
typedef struct LibnetProxy {
  char text[1025];
} LibnetProxy;

typedef struct LibNetFirmwareInfo {
  char fileName[257];
  char dir[257];
  char ver[257];
  unsigned char flags;
} LibNetFirmwareInfo;

// The extended firmware query: the question (fileName, dir, ver, model, serial) and, after a
// successful query, the answer (dir, ver, releaseNotes, category, flags).
typedef struct LibNetFirmwareInfoX {
  char fileName[257];
  char dir[257];
  char ver[257];
  unsigned char flags;
  char model[257];
  char serial[257];
  char releaseNotes[257];
  char category[257];
} LibNetFirmwareInfoX;

// Software, driver and tools query and answer.
typedef struct LibNetSoftwareInfoX {
  char name[129];
  char dir[257];
  char fileName[129];
  char ver[257];
  char os[129];
  char osRelease[257];
  char arch[129];
  char invocation[257];
  char releaseNotes[257];
  char category[257];
} LibNetSoftwareInfoX;

enum { LIBNET_WEBSITE_SIZE = 1024 };

enum {
  LIBNET_FLAG_DESTRUCTIVE = 0x01,
  LIBNET_FLAG_INTERMEDIATE = 0x02,
  LIBNET_FLAG_FOLDER = 0x80,
};

// Option kinds of LibNet_setOption.
enum {
  LIBNET_OPT_OPTION1 = 1,
  LIBNET_OPT_USER_AGENT_PREFIX = 2,
  LIBNET_OPT_SERVER = 3,
  LIBNET_OPT_OPTION4 = 4,
  LIBNET_OPT_OPTION5 = 5,
  LIBNET_OPT_OPTION6 = 6,
  // Seconds a transfer may go without any data moving before it ends with 28.
  LIBNET_OPT_IDLE_TIMEOUT = 7,
  LIBNET_OPT_LIST_ENTER_FOLDERS = 9,
  LIBNET_OPT_LIST_FOLDERS = 10,
  LIBNET_OPT_LIST_HIDDEN = 11,
  LIBNET_OPT_LANGUAGE = 12,
  // The whole transfer's time limit: this many seconds, plus one second for every
  // LIBNET_OPT_MIN_TRANSFER_RATE bytes of the file's size (of what has arrived while the size
  // is unknown). A transfer past it ends with LIBNET_TOO_LONG, however steadily data trickles.
  LIBNET_OPT_TRANSFER_TIME = 15,
  // Bytes per second; see LIBNET_OPT_TRANSFER_TIME.
  LIBNET_OPT_MIN_TRANSFER_RATE = 16,
};

// Result codes.
enum {
  LIBNET_OK = 0,
  LIBNET_UNSUPPORTED_PROTOCOL = 1,
  LIBNET_NO_DEFAULT_SERVER = 2,
  LIBNET_PROXY_NOT_RESOLVED = 5,
  LIBNET_HOST_NOT_FOUND = 6,
  LIBNET_CONNECTION_REFUSED = 7,
  LIBNET_ACCESS_DENIED = 9,
  LIBNET_TIMED_OUT = 28,
  LIBNET_CANCELLED = 42,
  LIBNET_BAD_ARGUMENT = 43,
  LIBNET_NOT_FOUND = 78,
  LIBNET_BAD_REPLY = 90,
  LIBNET_NOT_INITIALISED = 91,
  LIBNET_ALREADY_INITIALISED = 92,
  LIBNET_NETWORK_ERROR = 93,
  LIBNET_NO_MEMORY = 94,
  // The transfer ran past its whole time limit (LIBNET_OPT_TRANSFER_TIME).
  LIBNET_TOO_LONG = 95,
};

// Package result codes.
enum {
  LIBPKG_OK = 0,
  LIBPKG_BAD_FILE = 2,
  LIBPKG_NOT_FOUND = 3,
  LIBPKG_CANNOT_READ = 4,
  // The progress callback asked to stop (the same code as a stopped transfer).
  LIBPKG_CANCELLED = LIBNET_CANCELLED,
};

int LibNet_init(void);
void LibNet_cleanup(void);
// `value` is a text (const char*) for kinds 2, 3, 4, 5 and 12 and an int for the others; kinds
// 15 and 16 take only a positive value.
int LibNet_setOption(LibNetLogCallback log, int kind, ...);
const char* LibNet_strerror(int code);
const char* LibNet_version(void);
// category and productCode receive at most 50 bytes each and stay untouched without a match.
int LibNet_lookupModel(const char* model, char* category, char* productCode);

// One HTTPS GET. *body is always a buffer of the C allocator (free it), also on failure.
int LibNet_getFile(const char* url, const LibnetProxy* proxy, char** body, int* length,
                   LibNetProgressCallback progress, void* context, LibNetLogCallback log);
// 0 when name matches pattern ("*" any run, "?" one character), non-zero otherwise.
int libnetWildcardMatch(const char* pattern, const char* name);

// Server queries. Text fields are always terminated; a reply text longer than its field is
// cut. On a transport failure the record is left as it was.
int LibNet_getFileOnServerByPath(const char* path, const LibnetProxy* proxy, char** body, int* length,
                                 LibNetProgressCallback progress, void* context, LibNetLogCallback log);
int LibNet_getFirmwareFile(const LibNetFirmwareInfo* info, const LibnetProxy* proxy, char** body, int* length,
                           LibNetProgressCallback progress, void* context, LibNetLogCallback log);
int LibNet_getFirmwareInfoX(LibNetFirmwareInfoX* info, const LibnetProxy* proxy, LibNetProgressCallback progress,
                            void* context, LibNetLogCallback log);
int LibNet_getFirmwareInfo(LibNetFirmwareInfo* info, const LibnetProxy* proxy, LibNetProgressCallback progress,
                           void* context, LibNetLogCallback log);
int LibNet_getLatestFirmwareInfoX(LibNetFirmwareInfoX* info, const LibnetProxy* proxy,
                                  LibNetProgressCallback progress, void* context, LibNetLogCallback log);
int LibNet_getLatestFirmwareInfo(LibNetFirmwareInfo* info, const LibnetProxy* proxy, LibNetProgressCallback progress,
                                 void* context, LibNetLogCallback log);
int LibNet_getSoftwareInfoX(LibNetSoftwareInfoX* info, const LibnetProxy* proxy, LibNetProgressCallback progress,
                            void* context, LibNetLogCallback log);
// address receives at most LIBNET_WEBSITE_SIZE - 1 bytes and a terminator.
int LibNet_getWebsiteAddr(const LibnetProxy* proxy, const char* word, char* address, LibNetLogCallback log);
// Lists info->dir; files matching info->fileName are appended to *list (C allocator, the
// caller frees it) and *count grows. `reserved` is handed on to nested folders only.
// Nested folders are entered at most LIBNET_LIST_MAX_DEPTH deep and a listing stops after
// LIBNET_LIST_MAX_REQUESTS requests or LIBNET_LIST_MAX_ENTRIES entries with 90.
int LibNet_getFirmwareFileListByFolder(const LibNetFirmwareInfo* info, LibNetFirmwareInfo** list, int* count,
                                       void* reserved, LibNetProgressCallback progress, void* context,
                                       LibNetLogCallback log);
enum { LIBNET_LIST_MAX_DEPTH = 8, LIBNET_LIST_MAX_REQUESTS = 256, LIBNET_LIST_MAX_ENTRIES = 4096 };

int LibPkg_init(void);
void LibPkg_cleanup(void);
const char* LibPkg_strerror(int code);
// request->fileName names the entry, request->dir the package file. *image goes through the
// C reallocator (null or a C buffer) and holds the image on return.
int LibPkg_getFirmwareFile(const LibNetFirmwareInfo* request, char** image, uint32_t* length,
                           LibNetProgressCallback progress, void* context, LibNetLogCallback log);
// Writes a package of one image under `entryName` (cut at 255 bytes). The target is replaced
// only once the whole package is written: 0, -1 cannot create, -2 entry not written,
// -3 image not written.
int LibPkg_writeFirmwareFile(const char* entryName, const char* image, uint32_t length, const char* path);
// Package key and initialisation vector (16 bytes each); null restores the built-in value.
// Set once at start-up, before any package is read or written.
void LibPkg_setCipher(const unsigned char* key, const unsigned char* iv);

#ifdef __cplusplus
}
#endif
