#include "ScsiSense.h"

namespace sim {

std::vector<uint8_t> MakeSense(SenseFormat format, SenseCode c) {
  if (format == SenseFormat::Descriptor) return {0x72, c.key, c.asc, c.ascq, 0, 0, 0, 0};
  std::vector<uint8_t> s(18, 0);
  s[0] = 0x70;
  s[2] = c.key;
  s[7] = 10;
  s[12] = c.asc;
  s[13] = c.ascq;
  return s;
}

std::vector<uint8_t> MakeAtaSense(SenseFormat format, SenseCode c, const AtaCommand& a, bool extend) {
  if (format == SenseFormat::Descriptor) {
    return {0x72, c.key, c.asc, c.ascq, 0, 0, 0, 14,
            0x09, 0x0C, static_cast<uint8_t>(extend ? 1 : 0), a.error,
            a.outCountExp, a.outCount, a.outLbaLowExp, a.outLbaLow, a.outLbaMidExp, a.outLbaMid,
            a.outLbaHighExp, a.outLbaHigh, a.outDevice, a.status};
  }
  std::vector<uint8_t> s = MakeSense(SenseFormat::Fixed, c);
  s[0] |= 0x80;  // the INFORMATION field is valid
  s[3] = a.error;
  s[4] = a.status;
  s[5] = a.outDevice;
  s[6] = a.outCount;
  uint8_t flags = 0;
  if (extend) flags |= 0x80;
  if (a.outCountExp) flags |= 0x40;
  if (a.outLbaLowExp || a.outLbaMidExp || a.outLbaHighExp) flags |= 0x20;
  s[8] = flags;
  s[9] = a.outLbaLow;  // LBA (7:0)
  s[10] = a.outLbaMid;
  s[11] = a.outLbaHigh;  // LBA (23:16)
  return s;
}

std::vector<uint8_t> MakeProgressSense(SenseCode c, uint16_t progress) {
  std::vector<uint8_t> s = MakeSense(SenseFormat::Fixed, c);
  s[15] = 0x80;  // SKSV: progress indication
  s[16] = static_cast<uint8_t>(progress >> 8);
  s[17] = static_cast<uint8_t>(progress);
  return s;
}

}  // namespace sim
