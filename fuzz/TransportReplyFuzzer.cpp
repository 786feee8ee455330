// What the transport does with a reply as it arrives: body chunks against the size limit,
// network errors and time-outs in any order, progress counts of any size, the log excerpt
// and the buffer handed to the caller; and the proxy record and the listing's name pattern,
// both outside text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Harness.h"
#include "LibNet.h"
#include "transport/ProxyRecord.h"
#include "transport/ReplyCollector.h"

using namespace qel::libnet;

namespace {

struct Input {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool more() const { return at < size; }
  uint8_t byte() { return at < size ? data[at++] : 0; }
  long long number() {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | byte();
    return static_cast<long long>(value);
  }
};

void Collect(Input& in) {
  ReplyCollector reply(static_cast<size_t>(in.byte()) << 4);
  while (in.more()) {
    switch (in.byte() % 5) {
      case 0: {
        const size_t count = std::min<size_t>(in.byte(), in.size - in.at);
        reply.Append(reinterpret_cast<const char*>(in.data + in.at), count);
        in.at += count;
        break;
      }
      case 1: reply.SetError(static_cast<int>(in.byte()) << 8 | in.byte()); break;
      case 2: reply.SetTimedOut(); break;
      case 3: {
        const float percent = ProgressPercent(in.number(), in.number());
        if (!(percent >= 0.0f && percent <= 100.0f)) std::abort();
        break;
      }
      default: (void)reply.Excerpt(in.byte()); break;
    }
  }
  const int code = ResultOfNetworkError(reply.networkError());
  if (reply.overflowed() && code == LIBNET_OK) std::abort();  // a cut body is never a success
  int length = -1;
  char* buffer = reply.TakeBuffer(&length);
  if (buffer == nullptr || length < 0 || static_cast<size_t>(length) != reply.body().size() ||
      std::memcmp(buffer, reply.body().data(), reply.body().size()) != 0)
    std::abort();
  std::free(buffer);
}

}  // namespace

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  const std::string seeds[] = {
      std::string("\x10\x00\x05hello\x01\x00\xcb\x03", 11) + std::string(16, '\x01'),
      std::string("\x02\x00\x40", 3) + std::string(64, 'x') + "\x02\x01\x00\x05\x04\x08",
      std::string("\x00\x00\x10", 3) + "http://proxy:3128" + std::string(1, '\0') + "*.bin",
  };
  int n = 0;
  for (const std::string& seed : seeds)
    std::ofstream(dir / ("seed" + std::to_string(n++)), std::ios::binary).write(seed.data(), seed.size());
}
}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in{data, size};
  Collect(in);

  // The same bytes as a proxy record and as a pattern and name.
  LibnetProxy proxy{};
  std::memcpy(proxy.text, data, std::min(size, sizeof proxy.text - 1));
  if (const auto setting = ParseProxyRecord(&proxy); setting && setting->kind != ProxySetting::Kind::None)
    if (setting->port < 1 || setting->port > 65535 || setting->host.empty()) std::abort();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t split = text.find('\0');
  const std::string pattern = text.substr(0, split);
  const std::string name = split == std::string::npos ? std::string() : text.substr(split + 1);
  const int matches = libnetWildcardMatch(pattern.c_str(), name.c_str());
  // A lone star, and the name itself, always match.
  if (libnetWildcardMatch("*", name.c_str()) != 0 || libnetWildcardMatch(name.c_str(), name.c_str()) != 0)
    if (name.find_first_of("*?") == std::string::npos) std::abort();
  (void)matches;
  return 0;
}
