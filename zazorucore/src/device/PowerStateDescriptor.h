#pragma once
#include <cstdint>

namespace qel::zazorucore {

// One NVMe power state, from a 32-byte descriptor of Identify Controller (from byte 2048).
struct PowerStateDescriptor {
  int index = 0;
  int maxPowerRaw = 0;           // MP, bytes 0-1
  float maxPowerWatts = 0.0f;    // MP / 10000 when MXPS is set, else MP / 100
  bool nonOperational = false;   // byte 3 bit 1
  uint32_t entryLatency = 0;     // ENLAT, microseconds
  uint32_t exitLatency = 0;      // EXLAT, microseconds
  int relativeReadThroughput = 0;
  int relativeReadLatency = 0;
  int relativeWriteThroughput = 0;
  int relativeWriteLatency = 0;
};

}  // namespace qel::zazorucore
