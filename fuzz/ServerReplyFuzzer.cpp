// The server's query replies: every input is read as a firmware, a software and a website
// answer and as a deciphered folder listing, into records prefilled with junk so that a
// missing terminator would show.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "Harness.h"
#include "LibNet.h"
#include "query/ReplyReaders.h"

using namespace qel::libnet;

namespace {

void FormattingLog(int, const char* format, ...) {
  char text[2048];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
}

template <size_t N>
void CheckTerminated(const char (&field)[N]) {
  if (std::memchr(field, '\0', N) == nullptr) __builtin_trap();
}

}  // namespace

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  const char* seeds[] = {
      "<?xml version=\"1.0\"?><fw><ver>1.2</ver><dir>gp855_1_2</dir><release_notes>notes.txt</release_notes>"
      "<category>consumer</category><is_d>1</is_d><is_i>0</is_i></fw>",
      "<?xml version=\"1.0\"?><software><ver>2.0</ver><dir>tools_2_0</dir><filename>setup.exe</filename>"
      "<invocation>setup.exe /S</invocation><release_notes>n.txt</release_notes><category>tools</category>"
      "</software>",
      "<?xml version=\"1.0\"?><software><website>https://support.example/</website></software>",
      "dsub\r\n-a.bin\n-.hidden\nx\n-last",
  };
  int n = 0;
  for (const char* seed : seeds)
    std::ofstream(dir / ("reply" + std::to_string(n++) + ".xml"), std::ios::binary) << seed;
}
}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* body = reinterpret_cast<const char*>(data);
  const int length = static_cast<int>(size);
  LibNetFirmwareInfoX firmware;
  std::memset(&firmware, 'x', sizeof firmware);
  firmware.ver[sizeof firmware.ver - 1] = firmware.dir[sizeof firmware.dir - 1] = '\0';
  firmware.releaseNotes[sizeof firmware.releaseNotes - 1] = firmware.category[sizeof firmware.category - 1] = '\0';
  ReadFirmwareReply(body, length, firmware, FormattingLog);
  CheckTerminated(firmware.ver);
  CheckTerminated(firmware.dir);
  CheckTerminated(firmware.releaseNotes);
  CheckTerminated(firmware.category);

  LibNetSoftwareInfoX software{};
  ReadSoftwareReply(body, length, software, FormattingLog);
  CheckTerminated(software.fileName);
  CheckTerminated(software.invocation);

  char address[LIBNET_WEBSITE_SIZE] = {};
  ReadWebsiteReply(body, length, address, FormattingLog);
  CheckTerminated(address);

  for (const ListingLine& line : ReadListing(body, size, FormattingLog))
    if (line.name.empty() || (line.kind != 'd' && line.kind != '-')) __builtin_trap();
  return 0;
}
