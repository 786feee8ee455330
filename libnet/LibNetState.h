#pragma once
// The process-wide state block of the client, set through LibNet_setOption. Operations only
// read it; init, cleanup and setOption must not run while an operation runs.
#include "LibNet.h"

namespace qel::libnet {

struct LibNetState {
  int option1 = 3;
  char* userAgentPrefix = nullptr;
  char* server = nullptr;
  char* option4 = nullptr;
  char* option5 = nullptr;
  char* language = nullptr;
  int option6 = 3000;
  int idleTimeoutSeconds = 15;
  // The whole transfer's limit: two minutes, plus what the size needs at 4 KiB/s (a
  // slow line's pace; a 20 MB installer gets almost an hour and a half).
  int transferTimeSeconds = 120;
  int minTransferRate = 4096;
  int listEnterFolders = 0;
  int listFolders = 0;
  int listHidden = 0;
};

// The block, or null while the library is not initialised.
const LibNetState* State();

// The built-in server used until the application sets its own.
inline constexpr const char* kDefaultServer = "update.drivesteward.example/ssd/download/fwupdate";

// A log callback that is never null.
LibNetLogCallback LogOrSilent(LibNetLogCallback log);

}  // namespace qel::libnet
