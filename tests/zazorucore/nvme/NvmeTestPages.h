#pragma once
// Builders of NVMe data pages for the formatter and decoder tests.
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace nvme_test {

using Page = std::vector<uint8_t>;

inline void PutLe(Page& page, size_t offset, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) page[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Text padded with blanks, as drives fill their identity fields.
inline void PutText(Page& page, size_t offset, size_t length, const std::string& text, char pad = ' ') {
  for (size_t i = 0; i < length; ++i) page[offset + i] = static_cast<uint8_t>(i < text.size() ? text[i] : pad);
}

inline void PutPowerState(Page& page, int index, uint16_t mp, uint8_t flags, uint32_t enlat, uint32_t exlat,
                          uint8_t relative) {
  size_t base = 2048 + 32 * index;
  PutLe(page, base, mp, 2);
  page[base + 3] = flags;
  PutLe(page, base + 4, enlat, 4);
  PutLe(page, base + 8, exlat, 4);
  for (int i = 12; i < 16; ++i) page[base + i] = relative;
}

// Identify Controller of a 1 TB drive of the maker reporting revision 1.3, with five power
// states and the maker's vendor area.
inline Page RealisticIdentifyController() {
  Page page(4096, 0);
  PutLe(page, 0, 0x7E57, 2);  // vid
  PutLe(page, 2, 0x7E57, 2);  // ssvid
  PutText(page, 4, 20, "QE24A0012345");
  PutText(page, 24, 40, "QEL ND800 1TB");
  PutText(page, 64, 8, "ND8R0101");
  page[72] = 6;  // rab
  page[73] = 0x56, page[74] = 0x34, page[75] = 0x12;
  page[76] = 0x00;  // cmic
  page[77] = 5;     // mdts
  PutLe(page, 78, 1, 2);
  PutLe(page, 80, 0x00010300, 4);  // VER 1.3.0
  PutLe(page, 84, 500000, 4);
  PutLe(page, 88, 1000000, 4);
  PutLe(page, 92, 0x00000100, 4);  // oaes: namespace attribute changed
  PutLe(page, 256, 0x0017, 2);     // oacs: security, format, firmware, self-test
  page[258] = 3;                   // acl
  page[259] = 7;                   // aerl
  page[260] = 0x14;                // frmw: activate without reset, 2 slots
  page[261] = 0x03;                // lpa
  page[262] = 63;                  // elpe
  page[263] = 4;                   // npss
  page[264] = 0x01;                // avscc
  page[265] = 0x01;                // apsta
  PutLe(page, 266, 358, 2);        // wctemp
  PutLe(page, 268, 363, 2);        // cctemp
  PutLe(page, 270, 100, 2);        // mtfa
  PutLe(page, 272, 16384, 4);      // hmpre
  PutLe(page, 276, 4096, 4);       // hmmin
  PutLe(page, 280, 1000204886016, 8);
  page[512] = 0x66;  // sqes
  page[513] = 0x44;  // cqes
  PutLe(page, 516, 1, 4);       // nn
  PutLe(page, 520, 0x001F, 2);  // oncs
  page[524] = 0x04;             // fna: cryptographic erase
  page[525] = 0x01;             // vwc
  page[530] = 0x01;             // nvscc
  PutPowerState(page, 0, 800, 0x00, 0, 0, 0);
  PutPowerState(page, 1, 550, 0x00, 0, 0, 1);
  PutPowerState(page, 2, 350, 0x00, 0, 0, 2);
  PutPowerState(page, 3, 250, 0x02, 5000, 10000, 3);
  PutPowerState(page, 4, 9, 0x03, 5000, 44000, 4);
  std::memcpy(page.data() + 3072, "QEL", 3);
  PutText(page, 3076, 12, "CFG-0042", '\0');
  PutText(page, 3136, 16, "PN-ND800-FW", '\0');
  PutText(page, 3152, 8, "ND8R0101");
  PutText(page, 3232, 16, "PN-ND800-SBL", '\0');
  PutText(page, 3248, 8, "SB01");
  PutLe(page, 3360, 0x5013, 2);
  return page;
}

// The value printed for a description (at any depth), "<absent>" when no line has it.
inline std::string ValueOf(const std::list<std::string>& lines, const std::string& description, int occurrence = 0) {
  for (const auto& line : lines) {
    size_t depth = line.find_first_not_of(' ');
    if (depth == std::string::npos || depth >= 30) continue;
    std::string shown = line.substr(depth, 30 - depth);
    shown.erase(shown.find_last_not_of(' ') + 1);
    if (shown == description && occurrence-- == 0) return line.size() > 31 ? line.substr(31) : "";
  }
  return "<absent>";
}

}  // namespace nvme_test
