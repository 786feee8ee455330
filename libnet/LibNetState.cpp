#include "LibNetState.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "ModelTable.h"

namespace qel::libnet {
namespace {

bool g_initialised = false;
LibNetState* g_state = nullptr;

void Silent(int, const char*, ...) {}

char* CopyText(const char* text, const char* suffix = "") {
  const size_t length = std::strlen(text);
  const size_t suffixLength = std::strlen(suffix);
  char* copy = static_cast<char*>(std::malloc(length + suffixLength + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, length);
  std::memcpy(copy + length, suffix, suffixLength + 1);
  return copy;
}

void Replace(char*& field, const char* value) {
  std::free(field);
  field = value ? CopyText(value) : nullptr;
}

}  // namespace

const LibNetState* State() { return g_initialised ? g_state : nullptr; }

LibNetLogCallback LogOrSilent(LibNetLogCallback log) { return log ? log : &Silent; }

}  // namespace qel::libnet

using namespace qel::libnet;

extern "C" int LibNet_init(void) {
  if (g_initialised) return LIBNET_ALREADY_INITIALISED;
  g_initialised = true;
  g_state = new LibNetState;
  g_state->server = CopyText(kDefaultServer);
  if (g_state->server == nullptr) return LIBNET_NO_DEFAULT_SERVER;
  SortModelTable();
  return LIBNET_OK;
}

extern "C" void LibNet_cleanup(void) {
  if (!g_initialised) return;
  for (char* text : {g_state->userAgentPrefix, g_state->server, g_state->option4, g_state->option5,
                     g_state->language})
    std::free(text);
  delete g_state;
  g_state = nullptr;
  g_initialised = false;
}

extern "C" int LibNet_setOption(LibNetLogCallback log, int kind, ...) {
  if (!g_initialised) return LIBNET_NOT_INITIALISED;
  log = LogOrSilent(log);
  va_list arguments;
  va_start(arguments, kind);
  int result = LIBNET_OK;
  switch (kind) {
    case LIBNET_OPT_OPTION1: g_state->option1 = va_arg(arguments, int); break;
    case LIBNET_OPT_OPTION6: g_state->option6 = va_arg(arguments, int); break;
    case LIBNET_OPT_IDLE_TIMEOUT: g_state->idleTimeoutSeconds = va_arg(arguments, int); break;
    case LIBNET_OPT_TRANSFER_TIME:
    case LIBNET_OPT_MIN_TRANSFER_RATE: {
      // A limit of nothing, or a rate of nothing (a division by zero), is refused.
      const int value = va_arg(arguments, int);
      if (value <= 0) result = LIBNET_BAD_ARGUMENT;
      else (kind == LIBNET_OPT_TRANSFER_TIME ? g_state->transferTimeSeconds : g_state->minTransferRate) = value;
      break;
    }
    case LIBNET_OPT_LIST_ENTER_FOLDERS: g_state->listEnterFolders = va_arg(arguments, int); break;
    case LIBNET_OPT_LIST_FOLDERS: g_state->listFolders = va_arg(arguments, int); break;
    case LIBNET_OPT_LIST_HIDDEN: g_state->listHidden = va_arg(arguments, int); break;
    case LIBNET_OPT_USER_AGENT_PREFIX: {
      const char* value = va_arg(arguments, const char*);
      std::free(g_state->userAgentPrefix);
      g_state->userAgentPrefix = nullptr;
      // The prefix ends in the blank that separates it from the library's own part.
      if (value != nullptr && (g_state->userAgentPrefix = CopyText(value, " ")) == nullptr) result = LIBNET_NO_MEMORY;
      break;
    }
    case LIBNET_OPT_SERVER: {
      const char* value = va_arg(arguments, const char*);
      Replace(g_state->server, value ? value : kDefaultServer);
      if (g_state->server == nullptr) result = LIBNET_NO_MEMORY;
      break;
    }
    case LIBNET_OPT_OPTION4:
    case LIBNET_OPT_OPTION5: {
      const char* value = va_arg(arguments, const char*);
      Replace(kind == LIBNET_OPT_OPTION4 ? g_state->option4 : g_state->option5, value);
      log(3, "LibNet_setOption: unused option set: %d\n", kind);
      break;
    }
    case LIBNET_OPT_LANGUAGE: Replace(g_state->language, va_arg(arguments, const char*)); break;
    default: result = LIBNET_BAD_ARGUMENT; break;
  }
  va_end(arguments);
  if (result != LIBNET_OK) log(0, "error %d: failed setting option\n", result);
  return result;
}
