#pragma once
// The readers of the server's replies: the XML answers of the firmware, software and website
// queries, and the deciphered text of a folder listing. They take the body as received and
// trust nothing in it.
#include <cstddef>
#include <string>
#include <vector>

#include "LibNet.h"

namespace qel::libnet {

// Copies at most `limit` bytes of text into a field of `width` bytes and always terminates
// it; a longer text is cut.
void CopyField(char* field, size_t width, const char* text, size_t limit);
template <size_t N>
void CopyField(char (&field)[N], const char* text) {
  CopyField(field, N, text, N - 1);
}

// Each gives 0 or 90; fields read before a missing element keep their new values.
int ReadFirmwareReply(const char* body, int length, LibNetFirmwareInfoX& info, LibNetLogCallback log);
int ReadSoftwareReply(const char* body, int length, LibNetSoftwareInfoX& info, LibNetLogCallback log);
int ReadWebsiteReply(const char* body, int length, char* address, LibNetLogCallback log);

struct ListingLine {
  char kind;  // 'd' folder, '-' file
  std::string name;
};
// Lines of a deciphered listing; lines shorter than two characters, other kinds and the
// text after the last "\n" are left out.
std::vector<ListingLine> ReadListing(const char* text, size_t length, LibNetLogCallback log);

}  // namespace qel::libnet
