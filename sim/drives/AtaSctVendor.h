#pragma once
// The maker's vendor commands over the SCT transport of an emulated SATA drive (drive
// field "vendorSct": true). A command key written to log E0h selects what the following
// transfers through log E1h move: the drive's maintenance data, dumps with a header page
// that counts their pages, NAND data, or data the host sends (manufacturing data, mode
// level keys, NAND pages). Commands without data change the drive's state in "sct".
//
// Settings in "sct": "lengths": {"D003/0005": bytes, -1 for a transfer without end},
// "pages": {"D003/0002": header page count}, "guardKeys": {"1": hex, "1048": hex}.
#include <cstdint>
#include <vector>

#include "Machine.h"

namespace sim {

class AtaSctVendor {
 public:
  // The drive has the vendor commands and `action` is one of theirs.
  static bool Handles(const Json& drive, uint16_t action);
  // Runs one command key; returns its extended status and may leave a transfer in
  // sct["transfer"].
  static uint16_t Run(Json& sct, const uint8_t* key);
  // Bytes [from, from + n) of a transfer to the host.
  static void Fill(const Json& transfer, uint64_t from, uint8_t* out, size_t n);
  // Data from the host, appended to the transfer; false when the transfer takes no more.
  static bool Accept(Json& sct, Json& transfer, const uint8_t* data, size_t n);

  static constexpr int64_t kOpenEnded = -1;
};

}  // namespace sim
