#pragma once
// Reads one named image out of an enciphered firmware package.
#include <cstdio>

#include "LibNet.h"

namespace qel::libnet {

// The package is `file`, opened for reading; `packageName` only names it in the log.
// Every size the file states is checked against the file before anything is allocated.
int ReadPackage(std::FILE* file, const char* packageName, const char* wanted, char** image, uint32_t* length,
                LibNetProgressCallback progress, void* context, LibNetLogCallback log);

}  // namespace qel::libnet
