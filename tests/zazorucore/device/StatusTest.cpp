/*
 * Pins down the texts that library and NVMe status codes turn into, and the rules of the property
 * getters. The status tests are tables of code and exact text, in which numbers next to valid ones
 * show that gaps get an unknown text and not that of a neighbour. The property tests build small
 * maps and check both the returned status and what happens to the output pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "device/PropertyMap.h"
#include "common/Status.h"

using namespace qel::zazorucore;

TEST(StatusTest, LibraryTexts) {
  struct Case {
    int status;
    const char* text;
    // Set for codes without a text of their own. For these, StatusToString also prints the number
    // to standard output.
    bool unknown;
  } cases[] = {
      {0, "Success", false},
      {-1, "I/O control request failed", false},
      {-2, "SCSI command/transport failed", false},
      {-3, "SCSI command/transport failed", false},
      {-5, "SCSI command/transport failed", false},
      {-7, "Operation not supported by device", false},
      {-11, "Could not connect to drive", false},
      {-12, "Unknown error", true},
      {-19, "ATA error", false},
      {-20, "Unknown error", true},
      {-24, "Unspecified operation failed", false},
      {-27, "drive attribute not available", false},
      {-50, "unable to prettify Firmware revision", false},
      {-51, "Drive has exceeded password retries. A power cycle is required to reset count.", false},
      {-52, "Unknown error", true},
      {1, "Unknown error", true},
  };
  for (const Case& c : cases) {
    // The capture has to enclose the call, because the printing happens inside it. For -12 it
    // holds "Unknown Error: -12" and a newline; for a known code it must be empty.
    testing::internal::CaptureStdout();
    EXPECT_STREQ(StatusToString(c.status), c.text) << c.status;
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, c.unknown ? "Unknown Error: " + std::to_string(c.status) + "\n" : "") << c.status;
  }
}

// The low byte is the code and the three bits above it are the type: 0x0286 is type 2, code 0x86.
// The same code byte means different things per type, as 0x0180 and 0x0280 show, and the unknown
// text depends on the type too. In 0x4002 bit 14 is dropped, which leaves 0x0002.
TEST(StatusTest, NvmeTexts) {
  struct Case {
    unsigned status;
    const char* text;
  } cases[] = {
      {0x0000, "Successful completion"},
      {0x0002, "Invalid field in command"},
      {0x0084, "Format in progress"},
      {0x0015, "Unknown NVMe status code (generic)"},
      {0x0085, "Unknown NVMe status code (generic)"},
      {0x0106, "Invalid firmware slot"},
      {0x0104, "Requested comamnd to abort not found"},
      {0x0117, "Unknown NVMe status code (command-specific)"},
      {0x0180, "Conflicting attributes"},
      {0x0181, "Unknown NVMe status code (command-specific)"},
      {0x0280, "Write fault"},
      {0x0286, "Access denied"},
      {0x027F, "Unknown NVMe status code (media)"},
      {0x07C0, "Invalid authentication state"},
      {0x07C1, "Invalid authentication key"},
      {0x07C2, "Unknown NVMe status code (vendor-specific)"},
      {0x0302, "Unknown NVMe status code type"},
      {0x0602, "Unknown NVMe status code type"},
      {0x4002, "Invalid field in command"},  // Do Not Retry is not part of the code
  };
  for (const Case& c : cases) EXPECT_STREQ(NVMeStatusToString(c.status), c.text) << std::hex << c.status;
}

TEST(PropertyMapTest, GettersAndTheAbstractedFallback) {
  PropertyMap onlyAbstracted{{"VENDOR_ID_ABSTRACTED", "ATA"}, {"MODEL_NUMBER", "M"}};
  // A recognisable start value, to prove that a getter returning -27 leaves the output pointer
  // alone.
  const char* out = "untouched";
  EXPECT_EQ(GetVendorId(onlyAbstracted, &out, false), -27);
  EXPECT_STREQ(out, "untouched");
  EXPECT_EQ(GetVendorId(onlyAbstracted, &out, true), 0);
  EXPECT_STREQ(out, "ATA");

  // With both vendor keys present the plain one wins, whether or not the fallback is allowed. The
  // product has just the abstracted key, so there the fallback supplies the answer.
  PropertyMap both{{"VENDOR_ID", "QEL"}, {"VENDOR_ID_ABSTRACTED", "ATA"}, {"PRODUCT_ID_ABSTRACTED", "P"}};
  for (bool allow : {false, true}) {
    EXPECT_EQ(GetVendorId(both, &out, allow), 0);
    EXPECT_STREQ(out, "QEL");
  }
  EXPECT_EQ(GetProductId(both, &out, true), 0);
  EXPECT_STREQ(out, "P");

  PropertyMap nvme{{"SERIAL_NUMBER", "S1"}, {"FW_REVISION", "EUHE2101"}};
  // Reset because out still points to the text of the previous lookup, which would hide whether
  // the failing call wrote to it.
  out = nullptr;
  EXPECT_EQ(GetWwn(nvme, &out), -27);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(GetFirmwareRevision(nvme, &out), 0);
  EXPECT_STREQ(out, "EUHE2101");
}
