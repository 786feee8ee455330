/*
 * Turns the 512 bytes of ATA identify data into a text report with a fixed layout. One table holds
 * that layout in print order: a row names its kind, a word and how to cut it. formatAtaIdentify
 * checks the length once, walks the rows and passes all but plain text to a small function for
 * their kind, which reads the data and returns a piece of the report. Those functions rely on that
 * check and share nothing but the data, which they only read. Changing what is printed mostly
 * means changing the table.
 */
#include "report/AtaIdentifyText.h"

#include <cstdio>
#include <string>

namespace qel::trestan {

namespace {

// Decides which function prints a row and what the row's other fields mean, so a new kind needs
// its own case in formatAtaIdentify. For Wwn and End the kind is all that counts: wwnRow has its
// words fixed, and End stops the walk.
enum Kind : uint8_t { Text = 0, Words = 1, Bits = 2, String = 3, Byte = 4, Wwn = 5, End = 6 };

// kind, word, a, b, c, text:
// - Words: a = words printed, c = requirement (M, O or X), text = the field's name;
// - Bits: a = highest bit, b = number of bits, c = content (F, V or X), text = meaning;
// - String: a = characters;
// - Byte: a = 1 for the high byte, 0 for the low one, c = content, text = meaning.
// The bit number or range a bit row prints is made from a and b, so it always names the
// bits the row shows.
struct Row {
  Kind kind;
  // 0 to 255, exactly the range of the 256 words in 512 bytes. A larger constant in the table's
  // braces does not compile, since it would be narrowed.
  uint8_t word;
  uint8_t a;
  // Counts downwards from a, so it can be at most a + 1: B(75, 4, 5) takes bits 4 to 0 and none
  // are left below.
  uint8_t b;
  char c;
  // Must not be null: wordRow reads its first character, and text, bit and byte rows append it.
  // The pointers refer to literals, which live as long as the program, so the table owns nothing.
  const char* text;
};

// These macros put their arguments in the field order of Row and fill the fields a kind does not
// use. They are undefined right after the table, which keeps names of one letter from replacing
// anything in the code below.
#define T(text) {Text, 0, 0, 0, ' ', text}
// count words are printed side by side on one line. A longer field is split over several rows, as
// the model number is with W(27, 10) and W(37, 10).
#define W(word, count, req, name) {Words, word, count, 0, req, name}
// To turn a range into a row, n is the high bit less the low bit plus 1: 14:8 becomes hi = 14 and
// n = 14 - 8 + 1 = 7.
#define B(word, hi, n, content, meaning) {Bits, word, hi, n, content, meaning}
// chars is twice the number of words: S(10, 20) reads words 10 to 19, the same ones the W(10, 10)
// row before it shows in hex.
#define S(word, chars) {String, word, chars, 0, ' ', ""}
// high is a switch and not a bit number: 1 takes bits 15:8, 0 takes bits 7:0. Words 94 and 255 use
// both, with one row for each half.
#define Y(word, high, content, meaning) {Byte, word, high, 0, content, meaning}

// Rows print from top to bottom as they stand; nothing sorts them or checks them against each
// other. The Words rows go through words 0 to 255 in order without gap or overlap, apart from 108
// to 111, which the Wwn row shows, so a change to one count has to be made up in its neighbours.
// Bit rows follow the row of their word, from high to low. Bits without a row, such as 13 to 1 of
// word 48, can be seen only in the hex value.
const Row kLayout[] = {
    T("    Note:  All references are to ACS-2 Specification"),
    T("    Legend:  F/V/X   - Fixed/variable/undefined Content"),
    T("            (O)/(M)  - Mandatory/optional requirement"),
    T(""),
    T(""),
    W(0, 1, 'M', "General configuration"),
    B(0, 15, 1, 'F', "0 = ATA device"),
    B(0, 14, 7, 'X', "Retired"),
    B(0, 7, 2, 'X', "Obsolete"),
    B(0, 5, 3, 'X', "Retired"),
    B(0, 2, 1, 'V', "1 = Response incomplete"),
    B(0, 1, 1, 'X', "Retired"),
    B(0, 0, 1, 'F', "Reserved"),
    T(""),
    W(1, 1, 'X', "Obsolete"),
    W(2, 1, 'O', "Specific configuration"),
    W(3, 1, 'X', "Obsolete"),
    W(4, 2, 'X', "Retired"),
    W(6, 1, 'X', "Obsolete"),
    W(7, 2, 'O', "Reserved for the CompactFlash Association"),
    W(9, 1, 'X', "Retired"),
    T(""),
    T("    Serial number (20 ASCII characters)"),
    W(10, 10, 'M', ""),
    S(10, 20),
    T(""),
    W(20, 2, 'X', "Retired"),
    W(22, 1, 'X', "Obsolete"),
    T(""),
    T("    Firmware revision (8 ASCII characters)"),
    W(23, 4, 'M', ""),
    S(23, 8),
    T(""),
    T("    Model number (40 ASCII characters)"),
    W(27, 10, 'M', ""),
    W(37, 10, 'M', ""),
    S(27, 40),
    T(""),
    W(47, 1, 'M', "READ/WRITE MULTIPLE support"),
    B(47, 15, 8, 'F', "80h"),
    B(47, 7, 8, 'F', "Maximum number of logical sectors per DRQ data block"),
    T(""),
    W(48, 1, 'O', "Trusted Computing feature set options"),
    B(48, 15, 1, 'F', "Shall be cleared to zero"),
    B(48, 14, 1, 'F', "Shall be set to one"),
    B(48, 0, 1, 'F', "1 = Trusted Computing feature set is supported"),
    T(""),
    W(49, 1, 'M', "Capabilities"),
    B(49, 15, 2, 'X', "Reserved for the IDENTIFY PACKET DEVICE command"),
    B(49, 13, 1, 'F', "1 = Standby timer values as specified in this standard are supported"),
    B(49, 12, 1, 'X', "Reserved for the IDENTIFY PACKET DEVICE command"),
    B(49, 11, 1, 'F', "1 = IORDY supported"),
    B(49, 10, 1, 'F', "1 = IORDY may be disabled"),
    B(49, 9, 1, 'F', "1 = LBA supported"),
    B(49, 8, 1, 'F', "1 = DMA supported"),
    B(49, 7, 8, 'X', "Retired"),
    T(""),
    W(50, 1, 'M', "Capabilities"),
    B(50, 15, 1, 'F', "Shall be cleared to zero"),
    B(50, 14, 1, 'F', "Shall be set to one"),
    B(50, 13, 12, 'X', "Reserved"),
    B(50, 1, 1, 'X', "Obsolete"),
    B(50, 0, 1, 'F', "1 = There is a minimum Standby time value and it is device specific"),
    T(""),
    W(51, 2, 'X', "Obsolete"),
    W(53, 1, 'M', "Field validity and free-fall control"),
    B(53, 15, 8, 'V', "Free-fall Control Sensitivity"),
    B(53, 7, 5, 'X', "Reserved"),
    B(53, 2, 1, 'F', "1 = the fields reported in word 88 are valid"),
    B(53, 1, 1, 'F', "1 = the fields reported in words 64..70 are valid"),
    B(53, 0, 1, 'X', "Obsolete"),
    T(""),
    W(54, 5, 'X', "Obsolete"),
    W(59, 1, 'M', "Sanitize and multiple logical sector setting"),
    B(59, 15, 1, 'F', "1 = The BLOCK ERASE EXT command is supported"),
    B(59, 14, 1, 'F', "1 = The OVERWRITE EXT command is supported"),
    B(59, 13, 1, 'F', "1 = The CRYPTO SCRAMBLE EXT command is supported"),
    B(59, 12, 1, 'F', "1 = The Sanitize feature set is supported"),
    B(59, 11, 3, 'X', "Reserved"),
    B(59, 8, 1, 'V', "1 = Multiple logical sector setting is valid"),
    Y(59, 0, 'V',
      "xxh = Current setting for number of logical sectors that shall be transferred per DRQ data block on "
      "READ/WRITE Multiple commands"),
    T(""),
    W(60, 2, 'M', "Total number of user addressable logical sectors for 28-bit commands (DWord)"),
    W(62, 1, 'X', "Obsolete"),
    W(63, 1, 'M', "Multiword DMA modes"),
    B(63, 15, 5, 'X', "Reserved"),
    B(63, 10, 1, 'V', "1 = Multiword DMA mode 2 is selected"),
    B(63, 9, 1, 'V', "1 = Multiword DMA mode 1 is selected"),
    B(63, 8, 1, 'V', "1 = Multiword DMA mode 0 is selected"),
    B(63, 7, 5, 'X', "Reserved"),
    B(63, 2, 1, 'F', "1 = Multiword DMA mode 2 and below are supported"),
    B(63, 1, 1, 'F', "1 = Multiword DMA mode 1 and below are supported"),
    B(63, 0, 1, 'F', "1 = Multiword DMA mode 0 is supported"),
    T(""),
    W(64, 1, 'M', "PIO modes supported (bits 7:0)"),
    W(65, 1, 'M', "Minimum Multiword DMA transfer cycle time per word (ns)"),
    W(66, 1, 'M', "Manufacturer's recommended Multiword DMA transfer cycle time (ns)"),
    W(67, 1, 'M', "Minimum PIO transfer cycle time without flow control (ns)"),
    W(68, 1, 'M', "Minimum PIO transfer cycle time with IORDY flow control (ns)"),
    W(69, 1, 'M', "Additional supported"),
    B(69, 15, 1, 'F', "1 = CFast specification support"),
    B(69, 14, 1, 'F', "1 = Deterministic data in trimmed LBA range(s) is supported"),
    B(69, 13, 1, 'F', "1 = Long Physical Sector Alignment Error Reporting Control is supported"),
    B(69, 12, 1, 'X', "Obsolete"),
    B(69, 11, 1, 'F', "1 = READ BUFFER DMA is supported"),
    B(69, 10, 1, 'F', "1 = WRITE BUFFER DMA is supported"),
    B(69, 9, 1, 'X', "Obsolete"),
    B(69, 8, 1, 'F', "1 = DOWNLOAD MICROCODE DMA is supported"),
    B(69, 7, 1, 'X', "Reserved for IEEE 1667"),
    B(69, 6, 1, 'F', "1 = Optional ATA device 28-bit commands supported"),
    B(69, 5, 1, 'F', "1 = Trimmed LBA range(s) returning zeroed data is supported"),
    B(69, 4, 1, 'F', "1 = Device encrypts all user data on the device"),
    B(69, 3, 1, 'F', "1 = Extended Number of User Addressable Sectors is supported"),
    B(69, 2, 1, 'F', "1 = All write cache is non-volatile"),
    B(69, 1, 2, 'X', "Reserved"),
    T(""),
    W(70, 1, 'X', "Reserved"),
    W(71, 4, 'X', "Reserved for the IDENTIFY PACKET DEVICE command"),
    W(75, 1, 'O', "Queue depth"),
    B(75, 15, 11, 'X', "Reserved"),
    B(75, 4, 5, 'F', "Maximum queue depth - 1"),
    T(""),
    W(76, 1, 'O', "Serial ATA capabilities"),
    B(76, 15, 1, 'F', "1 = Supports READ LOG DMA EXT as equivalent to READ LOG EXT"),
    B(76, 14, 1, 'F', "1 = Supports Device Automatic Partial to Slumber transitions"),
    B(76, 13, 1, 'F', "1 = Supports Host Automatic Partial to Slumber transitions"),
    B(76, 12, 1, 'F', "1 = Supports NCQ priority information"),
    B(76, 11, 1, 'F', "1 = Supports Unload while NCQ commands are outstanding"),
    B(76, 10, 1, 'F', "1 = Supports the SATA Phy Event Counters log"),
    B(76, 9, 1, 'F', "1 = Supports receipt of host initiated power management requests"),
    B(76, 8, 1, 'F', "1 = Supports the NCQ feature set"),
    B(76, 7, 4, 'X', "Reserved for Serial ATA"),
    B(76, 3, 1, 'F', "1 = Supports SATA Gen3 Signaling Speed (6.0Gb/s)"),
    B(76, 2, 1, 'F', "1 = Supports SATA Gen2 Signaling Speed (3.0Gb/s)"),
    B(76, 1, 1, 'F', "1 = Supports SATA Gen1 Signaling Speed (1.5Gb/s)"),
    B(76, 0, 1, 'F', "Shall be cleared to zero"),
    T(""),
    W(77, 1, 'X', "Reserved for Serial ATA"),
    W(78, 1, 'O', "Serial ATA features supported"),
    B(78, 15, 9, 'X', "Reserved for Serial ATA"),
    B(78, 6, 1, 'F', "1 = Device supports Software Settings Preservation"),
    B(78, 5, 1, 'F', "1 = Device supports Hardware Feature Control"),
    B(78, 4, 1, 'F', "1 = Device supports in-order data delivery"),
    B(78, 3, 1, 'F', "1 = Device supports initiating power management"),
    B(78, 2, 1, 'F', "1 = Device supports DMA Setup auto-activation"),
    B(78, 1, 1, 'F', "1 = Device supports non-zero buffer offsets"),
    B(78, 0, 1, 'F', "Shall be cleared to zero"),
    T(""),
    W(79, 1, 'O', "Serial ATA features enabled"),
    B(79, 15, 9, 'X', "Reserved for Serial ATA"),
    B(79, 6, 1, 'V', "1 = Software Settings Preservation enabled"),
    B(79, 5, 1, 'V', "1 = Hardware Feature Control is enabled"),
    B(79, 4, 1, 'V', "1 = In-order data delivery enabled"),
    B(79, 3, 1, 'V', "1 = Device initiated power management enabled"),
    B(79, 2, 1, 'V', "1 = DMA Setup auto-activation enabled"),
    B(79, 1, 1, 'V', "1 = Non-zero buffer offsets enabled"),
    B(79, 0, 1, 'F', "Shall be cleared to zero"),
    T(""),
    W(80, 1, 'M', "Major version number"),
    B(80, 15, 6, 'X', "Reserved"),
    B(80, 9, 1, 'F', "1 = supports ACS-2"),
    B(80, 8, 1, 'F', "1 = supports ATA8-ACS"),
    B(80, 7, 1, 'F', "1 = supports ATA/ATAPI-7"),
    B(80, 6, 1, 'F', "1 = supports ATA/ATAPI-6"),
    B(80, 5, 1, 'F', "1 = supports ATA/ATAPI-5"),
    B(80, 4, 4, 'X', "Obsolete"),
    B(80, 0, 1, 'X', "Reserved"),
    T(""),
    W(81, 1, 'M', "Minor version number"),
    W(82, 1, 'M', "Commands and feature sets supported"),
    B(82, 15, 1, 'X', "Obsolete"),
    B(82, 14, 1, 'F', "1 = The NOP command is supported"),
    B(82, 13, 1, 'F', "1 = The READ BUFFER command is supported"),
    B(82, 12, 1, 'F', "1 = The WRITE BUFFER command is supported"),
    B(82, 11, 2, 'X', "Obsolete"),
    B(82, 9, 1, 'F', "Shall be cleared to zero"),
    B(82, 8, 2, 'X', "Obsolete"),
    B(82, 6, 1, 'F', "1 = Read look-ahead is supported"),
    B(82, 5, 1, 'F', "1 = The volatile write cache is supported"),
    B(82, 4, 1, 'F', "Shall be cleared to zero (PACKET feature set)"),
    B(82, 3, 1, 'F', "1 = The Power Management feature set is supported"),
    B(82, 2, 1, 'X', "Obsolete"),
    B(82, 1, 1, 'F', "1 = The Security feature set is supported"),
    B(82, 0, 1, 'F', "1 = The SMART feature set is supported"),
    T(""),
    W(83, 1, 'M', "Commands and feature sets supported"),
    B(83, 15, 1, 'F', "Shall be cleared to zero"),
    B(83, 14, 1, 'F', "Shall be set to one"),
    B(83, 13, 1, 'F', "1 = The FLUSH CACHE EXT command is supported"),
    B(83, 12, 1, 'F', "Shall be set to one"),
    B(83, 11, 1, 'X', "Obsolete"),
    B(83, 10, 1, 'F', "1 = The 48-bit Address feature set is supported"),
    B(83, 9, 3, 'X', "Obsolete"),
    B(83, 6, 1, 'F', "1 = SET FEATURES subcommand is required to spin-up after power-up"),
    B(83, 5, 1, 'F', "1 = The PUIS feature set is supported"),
    B(83, 4, 1, 'X', "Obsolete"),
    B(83, 3, 1, 'F', "1 = The APM feature set is supported"),
    B(83, 2, 1, 'F', "Reserved for the CompactFlash Association"),
    B(83, 1, 1, 'X', "Obsolete"),
    B(83, 0, 1, 'F', "1 = The DOWNLOAD MICROCODE command is supported"),
    T(""),
    W(84, 1, 'M', "Commands and feature sets supported"),
    B(84, 15, 1, 'F', "Shall be cleared to zero"),
    B(84, 14, 1, 'F', "Shall be set to one"),
    B(84, 13, 1, 'F', "1 = The IDLE IMMEDIATE command with UNLOAD feature is supported"),
    B(84, 12, 4, 'X', "Reserved"),
    B(84, 8, 1, 'F', "1 = The World Wide Name is supported"),
    B(84, 7, 1, 'X', "Obsolete"),
    B(84, 6, 1, 'F', "1 = The WRITE DMA FUA EXT and WRITE MULTIPLE FUA EXT commands are supported"),
    B(84, 5, 1, 'F', "1 = The GPL feature set is supported"),
    B(84, 4, 1, 'F', "1 = The Streaming feature set is supported"),
    B(84, 3, 1, 'X', "Obsolete"),
    B(84, 2, 1, 'X', "Reserved"),
    B(84, 1, 1, 'F', "1 = The SMART self-test is supported"),
    B(84, 0, 1, 'F', "1 = SMART error logging is supported"),
    T(""),
    W(85, 1, 'M', "Commands and feature sets supported or enabled"),
    B(85, 15, 1, 'X', "Obsolete"),
    B(85, 14, 1, 'F', "1 = The NOP command is supported"),
    B(85, 13, 1, 'F', "1 = The READ BUFFER command is supported"),
    B(85, 12, 1, 'F', "1 = The WRITE BUFFER command is supported"),
    B(85, 11, 2, 'X', "Obsolete"),
    B(85, 9, 1, 'F', "Shall be cleared to zero"),
    B(85, 8, 2, 'X', "Obsolete"),
    B(85, 6, 1, 'V', "1 = Read look-ahead is enabled"),
    B(85, 5, 1, 'V', "1 = The volatile write cache is enabled"),
    B(85, 4, 1, 'F', "Shall be cleared to zero (PACKET feature set)"),
    B(85, 3, 1, 'F', "1 = The Power Management feature set is supported"),
    B(85, 2, 1, 'X', "Obsolete"),
    B(85, 1, 1, 'V', "1 = The Security feature set is enabled"),
    B(85, 0, 1, 'V', "1 = The SMART feature set is enabled"),
    T(""),
    W(86, 1, 'M', "Commands and feature sets supported or enabled"),
    B(86, 15, 1, 'F', "1 = Words 119..120 are valid"),
    B(86, 14, 1, 'X', "Reserved"),
    B(86, 13, 1, 'F', "1 = The FLUSH CACHE EXT command is supported"),
    B(86, 12, 1, 'F', "1 = The FLUSH CACHE command is supported"),
    B(86, 11, 1, 'X', "Obsolete"),
    B(86, 10, 1, 'F', "1 = The 48-bit Address feature set is supported"),
    B(86, 9, 3, 'X', "Obsolete"),
    B(86, 6, 1, 'F', "1 = SET FEATURES subcommand is required to spin-up after power-up"),
    B(86, 5, 1, 'V', "1 = The PUIS feature set is enabled"),
    B(86, 4, 1, 'X', "Obsolete"),
    B(86, 3, 1, 'V', "1 = The APM feature set is enabled"),
    B(86, 2, 1, 'F', "Reserved for the CompactFlash Association"),
    B(86, 1, 1, 'X', "Obsolete"),
    B(86, 0, 1, 'F', "1 = The DOWNLOAD MICROCODE command is supported"),
    T(""),
    W(87, 1, 'M', "Commands and feature sets supported or enabled"),
    B(87, 15, 1, 'F', "Shall be cleared to zero"),
    B(87, 14, 1, 'F', "Shall be set to one"),
    B(87, 13, 1, 'F', "1 = The IDLE IMMEDIATE command with UNLOAD FEATURE is supported"),
    B(87, 12, 4, 'X', "Reserved"),
    B(87, 8, 1, 'F', "1 = The World Wide Name is supported"),
    B(87, 7, 1, 'X', "Obsolete"),
    B(87, 6, 1, 'F', "1 = The WRITE DMA FUA EXT and WRITE MULTIPLE FUA EXT commands are supported"),
    B(87, 5, 1, 'F', "1 = The GPL feature set is supported"),
    B(87, 4, 2, 'X', "Obsolete"),
    B(87, 2, 1, 'V', "1 = Media serial number is valid"),
    B(87, 1, 1, 'F', "1 = SMART self-test is supported"),
    B(87, 0, 1, 'F', "1 = SMART error logging is supported"),
    T(""),
    W(88, 1, 'O', "Ultra DMA modes"),
    B(88, 15, 1, 'X', "Reserved"),
    B(88, 14, 1, 'V', "1 = Ultra DMA mode 6 is selected"),
    B(88, 13, 1, 'V', "1 = Ultra DMA mode 5 is selected"),
    B(88, 12, 1, 'V', "1 = Ultra DMA mode 4 is selected"),
    B(88, 11, 1, 'V', "1 = Ultra DMA mode 3 is selected"),
    B(88, 10, 1, 'V', "1 = Ultra DMA mode 2 is selected"),
    B(88, 9, 1, 'V', "1 = Ultra DMA mode 1 is selected"),
    B(88, 8, 1, 'V', "1 = Ultra DMA mode 0 is selected"),
    B(88, 7, 1, 'X', "Reserved"),
    B(88, 6, 1, 'F', "1 = Ultra DMA mode 6 and below are supported"),
    B(88, 5, 1, 'F', "1 = Ultra DMA mode 5 and below are supported"),
    B(88, 4, 1, 'F', "1 = Ultra DMA mode 4 and below are supported"),
    B(88, 3, 1, 'F', "1 = Ultra DMA mode 3 and below are supported"),
    B(88, 2, 1, 'F', "1 = Ultra DMA mode 2 and below are supported"),
    B(88, 1, 1, 'F', "1 = Ultra DMA mode 1 and below are supported"),
    B(88, 0, 1, 'F', "1 = Ultra DMA mode 0 is supported"),
    T(""),
    W(89, 1, 'O', "Time required for Normal Erase mode SECURITY ERASE UNIT command"),
    Y(89, 0, 'F', "xxh = Time required for Normal Erase mode (2 minute units)"),
    T(""),
    W(90, 1, 'O', "Time required for an Enhanced Erase mode SECURITY ERASE UNIT command"),
    Y(90, 0, 'F', "xxh = Time required for Enhanced Erase mode (2 minute units)"),
    T(""),
    W(91, 1, 'O', "Current APM level value"),
    W(92, 1, 'O', "Master Password Identifier"),
    W(93, 1, 'O', "Hardware reset results"),
    B(93, 15, 1, 'F', "Shall be cleared to zero"),
    B(93, 14, 1, 'F', "Shall be set to one"),
    B(93, 13, 1, 'V', "1 = device detected the CBLID- above ViHB"),
    B(93, 12, 5, 'V', "Device 1 hardware reset result"),
    B(93, 7, 8, 'V', "Device 0 hardware reset result"),
    T(""),
    W(94, 1, 'O', "Automatic Acoustic Management"),
    Y(94, 1, 'F', "xxh = Vendor's recommended acoustic management value"),
    Y(94, 0, 'V', "xxh = Current automatic acoustic management value"),
    T(""),
    W(95, 1, 'O', "Stream Minimum Request Size"),
    W(96, 1, 'O', "Streaming Transfer Time - DMA"),
    W(97, 1, 'O', "Streaming Access Latency - DMA and PIO"),
    W(98, 2, 'O', "Streaming Performance Granularity (DWord)"),
    W(100, 4, 'O', "Total Number of User Addressable Logical Sectors for 48-bit commands (QWord)"),
    W(104, 1, 'O', "Streaming Transfer Time - PIO"),
    W(105, 1, 'O', "Maximum number of 512-byte blocks per DATA SET MANAGEMENT command"),
    W(106, 1, 'O', "Physical sector size / logical sector size"),
    B(106, 15, 1, 'F', "Shall be cleared to zero"),
    B(106, 14, 1, 'F', "Shall be set to one"),
    B(106, 13, 1, 'F', "1 = Device has multiple logical sectors per physical sector"),
    B(106, 12, 1, 'F', "1 = Device Logical Sector longer than 256 words"),
    B(106, 11, 8, 'X', "Reserved"),
    B(106, 3, 4, 'F', "2^X logical sectors per physical sector"),
    T(""),
    W(107, 1, 'O', "Inter-seek delay for ISO 7779 standard acoustic testing"),
    T("    World wide name (words 108..111)"),
    {Wwn, 108, 0, 0, 'F', ""},
    T(""),
    W(112, 4, 'X', "Reserved"),
    W(116, 1, 'X', "Obsolete"),
    W(117, 2, 'O', "Logical sector size (DWord)"),
    W(119, 1, 'M', "Commands and feature sets supported"),
    B(119, 15, 1, 'F', "Shall be cleared to zero"),
    B(119, 14, 1, 'F', "Shall be set to one"),
    B(119, 13, 6, 'X', "Reserved"),
    B(119, 7, 1, 'F', "1 = The Extended Power Conditions feature set is supported"),
    B(119, 6, 1, 'X', "Reserved"),
    B(119, 5, 1, 'F', "1 = The Free-fall Control feature set is supported"),
    B(119, 4, 1, 'F', "1 = Download Microcode mode 3 is supported"),
    B(119, 3, 1, 'F', "1 = The READ LOG DMA EXT and WRITE LOG DMA EXT commands are supported"),
    B(119, 2, 1, 'F', "1 = The WRITE UNCORRECTABLE EXT command is supported"),
    B(119, 1, 1, 'F', "1 = The Write-Read-Verify feature set is supported"),
    B(119, 0, 1, 'X', "Reserved for DT1825"),
    T(""),
    W(120, 1, 'M', "Commands and feature sets supported or enabled"),
    B(120, 15, 1, 'F', "Shall be cleared to zero"),
    B(120, 14, 1, 'F', "Shall be set to one"),
    B(120, 13, 7, 'X', "Reserved"),
    B(120, 6, 1, 'X', "Reserved"),
    B(120, 5, 1, 'V', "1 = The Free-fall Control feature set is enabled"),
    B(120, 4, 1, 'F', "1 = Download Microcode mode 3 is supported"),
    B(120, 3, 1, 'F', "1 = The READ LOG DMA EXT and WRITE LOG DMA EXT commands are supported"),
    B(120, 2, 1, 'F', "1 = The WRITE UNCORRECTABLE EXT command is supported"),
    B(120, 1, 1, 'V', "1 = The Write-Read-Verify feature set is enabled"),
    B(120, 0, 1, 'X', "Reserved for DT1825"),
    T(""),
    W(121, 6, 'X', "Reserved for expanded supported and enabled settings"),
    W(127, 1, 'X', "Obsolete"),
    W(128, 1, 'O', "Security status"),
    B(128, 15, 7, 'X', "Reserved"),
    B(128, 8, 1, 'V', "Master Password Capability: 0 = High, 1 = Maximum"),
    B(128, 7, 2, 'X', "Reserved"),
    B(128, 5, 1, 'F', "1 = Enhanced security erase supported"),
    B(128, 4, 1, 'V', "1 = Security count expired"),
    B(128, 3, 1, 'V', "1 = Security frozen"),
    B(128, 2, 1, 'V', "1 = Security locked"),
    B(128, 1, 1, 'V', "1 = Security enabled"),
    B(128, 0, 1, 'F', "1 = Security supported"),
    T(""),
    W(129, 8, 'X', "Vendor specific"),
    W(137, 8, 'X', "Vendor specific"),
    W(145, 8, 'X', "Vendor specific"),
    W(153, 7, 'X', "Vendor specific"),
    W(160, 1, 'O', "CFA power mode"),
    B(160, 15, 1, 'F', "1 = Word 160 supported"),
    B(160, 14, 1, 'X', "Reserved"),
    B(160, 13, 1, 'F', "1 = CFA power mode 1 is required for one or more commands"),
    B(160, 12, 1, 'V', "1 = CFA power mode 1 disabled"),
    B(160, 11, 12, 'F', "Maximum current in mA"),
    T(""),
    W(161, 7, 'X', "Reserved for the CompactFlash Association"),
    W(168, 1, 'O', "Device Nominal Form Factor"),
    B(168, 15, 12, 'X', "Reserved"),
    B(168, 3, 4, 'F', "Device Nominal Form Factor"),
    T(""),
    W(169, 1, 'O', "DATA SET MANAGEMENT command support"),
    B(169, 15, 15, 'X', "Reserved"),
    B(169, 0, 1, 'F', "1 = The TRIM bit in the DATA SET MANAGEMENT command is supported"),
    T(""),
    T("    Additional Product Identifier (8 ASCII characters)"),
    W(170, 4, 'O', ""),
    S(170, 8),
    T(""),
    W(174, 2, 'X', "Reserved"),
    T("    Current media serial number (60 ASCII characters)"),
    W(176, 8, 'O', ""),
    W(184, 8, 'O', ""),
    W(192, 8, 'O', ""),
    W(200, 6, 'O', ""),
    S(176, 60),
    T(""),
    W(206, 1, 'O', "SCT Command Transport"),
    B(206, 15, 4, 'X', "Vendor specific"),
    B(206, 11, 6, 'X', "Reserved"),
    B(206, 5, 1, 'F', "1 = The SCT Data Tables command is supported"),
    B(206, 4, 1, 'F', "1 = The SCT Feature Control command is supported"),
    B(206, 3, 1, 'F', "1 = The SCT Error Recovery Control command is supported"),
    B(206, 2, 1, 'F', "1 = The SCT Write Same command is supported"),
    B(206, 1, 1, 'X', "Obsolete"),
    B(206, 0, 1, 'F', "1 = The SCT Command Transport is supported"),
    T(""),
    W(207, 2, 'X', "Reserved"),
    W(209, 1, 'O', "Alignment of logical blocks within a physical block"),
    B(209, 15, 1, 'F', "Shall be cleared to zero"),
    B(209, 14, 1, 'F', "Shall be set to one"),
    B(209, 13, 14, 'F', "Logical sector offset within the first physical sector"),
    T(""),
    W(210, 2, 'O', "Write-Read-Verify Sector Mode 3 Count (DWord)"),
    W(212, 2, 'O', "Write-Read-Verify Sector Mode 2 Count (DWord)"),
    W(214, 1, 'O', "NV Cache Capabilities"),
    B(214, 15, 4, 'F', "NV Cache feature set version"),
    B(214, 11, 4, 'F', "NV Cache Power Mode feature set version"),
    B(214, 7, 3, 'X', "Reserved"),
    B(214, 4, 1, 'V', "1 = NV Cache feature set enabled"),
    B(214, 3, 2, 'X', "Reserved"),
    B(214, 1, 1, 'V', "1 = NV Cache Power Mode feature set enabled"),
    B(214, 0, 1, 'F', "1 = NV Cache Power Mode feature set supported"),
    T(""),
    W(215, 2, 'O', "NV Cache Size in Logical Blocks (DWord)"),
    W(217, 1, 'O', "Nominal media rotation rate"),
    W(218, 1, 'X', "Reserved"),
    W(219, 1, 'O', "NV Cache Options"),
    Y(219, 0, 'F', "xxh = Device Estimated Time to Spin Up in Seconds"),
    T(""),
    W(220, 1, 'O', "Write-Read-Verify feature set current mode"),
    Y(220, 0, 'V', "xxh = Write-Read-Verify feature set current mode"),
    T(""),
    W(221, 1, 'X', "Reserved"),
    W(222, 1, 'M', "Transport major version number"),
    B(222, 15, 4, 'F', "Transport Type: 0 = Parallel, 1 = Serial"),
    B(222, 11, 6, 'X', "Reserved"),
    B(222, 5, 1, 'F', "1 = SATA Rev 3.0"),
    B(222, 4, 1, 'F', "1 = SATA Rev 2.6"),
    B(222, 3, 1, 'F', "1 = SATA Rev 2.5"),
    B(222, 2, 1, 'F', "1 = SATA II: Extensions"),
    B(222, 1, 1, 'F', "1 = SATA 1.0a"),
    B(222, 0, 1, 'F', "1 = ATA8-AST"),
    T(""),
    W(223, 1, 'M', "Transport minor version number"),
    W(224, 8, 'X', "Reserved"),
    W(232, 2, 'X', "Reserved"),
    W(234, 1, 'O', "Minimum number of 512-byte data blocks per DOWNLOAD MICROCODE command for mode 03h"),
    W(235, 1, 'O', "Maximum number of 512-byte data blocks per DOWNLOAD MICROCODE command for mode 03h"),
    W(236, 8, 'X', "Reserved"),
    W(244, 8, 'X', "Reserved"),
    W(252, 3, 'X', "Reserved"),
    W(255, 1, 'M', "Integrity word"),
    Y(255, 1, 'V', "xxh = Checksum"),
    Y(255, 0, 'F', "xxh = Checksum Validity Indicator (A5h)"),
    T(""),
    {End, 0, 0, 0, ' ', ""},
};

#undef T
#undef W
#undef B
#undef S
#undef Y

// Joins two bytes that lie low byte first: 34h 12h give 1234h. Built this way the result depends
// neither on the machine's byte order nor on the alignment of data. index is not checked and must
// be 0 to 255; the length check in formatAtaIdentify and the ranges in the table keep it there.
uint16_t wordAt(const uint8_t* data, int index) {
  // Both bytes are widened to int before the shift, so the high byte is not shifted out.
  return static_cast<uint16_t>(data[2 * index] | (data[2 * index + 1] << 8));
}

// Right-aligns a column. Text as wide as the column or wider comes back whole, so a long value
// pushes the rest of its line to the right rather than being cut.
std::string padLeft(const std::string& text, size_t width) {
  // The sizes are compared first because their difference is unsigned: 3 - 4 would wrap to a huge
  // number of spaces.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Keeps leading zeros so that rows of words line up: 5 becomes 0005h.
std::string hexWord(uint16_t value) {
  // Four digits, the h and the closing zero take 6 of the 8 characters.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04xh", value);
  return buffer;
}

// Prints the words of a row in hex, then its name. The words stay in the order of the data and are
// not joined into one number, so fields of several words show their low word first: a count of
// 74706db0h sectors in words 100 to 103 reads 6db0h 7470h 0000h 0000h.
std::string wordRow(const uint8_t* data, const Row& row) {
  char number[8];
  // At least two digits, which padLeft then brings to three columns: word 5 is printed as 05 after
  // one space, word 100 as it is.
  std::snprintf(number, sizeof number, "%02u", static_cast<unsigned>(row.word));
  std::string line = "Word " + padLeft(number, 3) + ": (" + row.c + ")  ";
  // The sum is an int, so it can pass 255 and the second test then ends the row with the data; in
  // a uint8_t it would wrap to word 0. No row in the table runs into this limit.
  for (int i = 0; i < row.a && row.word + i < 256; ++i) {
    if (i > 0) line += ' ';
    line += hexWord(wordAt(data, row.word + i));
  }
  // A row without a name, such as those that go with a String row, ends right after its last hex
  // digit. After a single word the gap is fixed and wide, so those names share a column; after
  // several words the name follows 3 spaces behind, wherever they end.
  if (*row.text) line += std::string(row.a == 1 ? 13 : 3, ' ') + row.text;
  return line + "\r\n";
}

// Prints a group of bits as binary digits, with the bit numbers they come from and their meaning.
// For B(75, 4, 5) and word 75 = 001fh, bits 4 to 0 give 11111, the low end is 4 - 5 + 1 = 0, and
// the row shows 11111b and 4:0.
std::string bitRow(const uint8_t* data, const Row& row) {
  const uint16_t word = wordAt(data, row.word);
  std::string bits;
  // Runs from the top bit down, so the digits read like the number itself. The arithmetic is in
  // int, so a limit of 4 - 5 is -1 and does not wrap to 255. The second test keeps the shift count
  // from going negative should a row ask for more bits than lie below a.
  for (int bit = row.a; bit > row.a - row.b && bit >= 0; --bit) bits += (word >> bit) & 1 ? '1' : '0';
  std::string range = std::to_string(row.a);
  // A single bit shows its number alone: 15, not 15:15.
  if (row.b > 1) range += ":" + std::to_string(row.a - row.b + 1);
  // The leading std::string is needed, because a literal plus a char would move the pointer
  // instead of appending. The 15 columns for the digits just hold the widest group in the table,
  // bits 15 to 1 of word 169.
  return std::string("           ") + row.c + "   " + padLeft(bits, 15) + "b" + padLeft(range, 17) + " " + row.text +
         "\r\n";
}

// ATA text keeps the first character of each pair in the high byte, so the pairs lie swapped in
// the buffer: bytes 42h 41h make the word 4142h and print as AB. Padding spaces are kept, so the
// text has a characters whatever the drive filled in.
std::string stringRow(const uint8_t* data, const Row& row) {
  std::string text;
  for (int i = 0; i < row.a; ++i) {
    // i / 2 moves on one word for every two characters: 0 and 1 come from the first word, 2 and 3
    // from the second.
    const uint16_t word = wordAt(data, row.word + i / 2);
    // Where char is signed, bytes from 80h up become negative here. The range test below turns
    // them into dots either way, so the report stays plain ASCII.
    const char c = static_cast<char>(i % 2 == 0 ? word >> 8 : word & 0xff);
    // Control characters would break the line; the drive's text shows them as dots.
    text += (c >= 0x20 && c < 0x7f) ? c : '.';
  }
  // There is no line end here: the empty text row that follows each String row in the table
  // supplies it. Without that row the next one would be printed on the same line.
  return "               " + text;
}

// Prints one half of a word in hex with its bit range. Word 255 = 5aa5h comes out as 5ah with 15:8
// in its first row and as a5h with 7:0 in its second.
std::string byteRow(const uint8_t* data, const Row& row) {
  const uint16_t word = wordAt(data, row.word);
  char buffer[8];
  // The word is unsigned, so the shift brings in zeros and either half fits two digits.
  std::snprintf(buffer, sizeof buffer, "%02xh", row.a ? word >> 8 : word & 0xff);
  // The space in front of 7:0 makes both labels equally wide, so the meanings start in the same
  // column.
  return std::string("           ") + row.c + "   " + buffer + "              " + (row.a ? "15:8 " : " 7:0 ") +
         row.text + "\r\n";
}

// Prints the World Wide Name in words 108 to 111 as a 24-bit OUI in pairs and a 36-bit unique id.
// Words 5123h 4567h 89abh cdefh give 12-34-56 789abcdef; the leading 5, the format digit of the
// name, is masked off. The words are fixed in this function, so the word and content in the
// table's Wwn row have no effect.
std::string wwnRow(const uint8_t* data) {
  // Three digits from word 108 and four from each of the next three words: 3 + 12 = 15, of which 6
  // are the OUI and 9 the id.
  int digits[15];
  const uint16_t first = wordAt(data, 108) & 0x0fff;
  // i = 0 shifts by 8 and takes the highest of the three digits, i = 2 shifts by 0 and takes the
  // lowest.
  for (int i = 0; i < 3; ++i) digits[i] = (first >> (4 * (2 - i))) & 0xf;
  for (int w = 0; w < 3; ++w) {
    const uint16_t value = wordAt(data, 109 + w);
    // Places the digits of each word behind those before it: w = 0 fills 3 to 6, w = 1 fills 7 to
    // 10 and w = 2 fills 11 to 14.
    for (int i = 0; i < 4; ++i) digits[3 + 4 * w + i] = (value >> (4 * (3 - i))) & 0xf;
  }
  // 15 digits, two dashes and a space are 18 characters, 19 with the closing zero.
  char text[24];
  std::snprintf(text, sizeof text, "%01x%01x-%01x%01x-%01x%01x %01x%01x%01x%01x%01x%01x%01x%01x%01x", digits[0],
                digits[1], digits[2], digits[3], digits[4], digits[5], digits[6], digits[7], digits[8], digits[9],
                digits[10], digits[11], digits[12], digits[13], digits[14]);
  // As in stringRow, the line end is left to the empty text row that follows in the table.
  return "           F   " + padLeft(text, 17) + "              IeeeOUI-UniqueID";
}

}  // namespace

// The same rows are printed for every drive. Values fill the report but do not decide what it
// shows, so the bits of features a drive lacks appear as well, and the integrity word is printed
// like the others without being evaluated.
QString formatAtaIdentify(const uint8_t* data, size_t size) {
  // Guards the reads of all the row functions. Null counts as 0 bytes, so the caller gets a
  // readable line instead of an empty string: a buffer of 256 bytes gives "256 of 512 bytes". A
  // longer buffer is accepted, and what lies past byte 512 is not read.
  if (!data || size < 512)
    return QStringLiteral("Identify data incomplete: %1 of 512 bytes\r\n").arg(data ? size : 0);
  std::string text;
  for (const Row& row : kLayout) {
    // Tested outside the switch because a break inside it would leave only the switch and not the
    // loop.
    if (row.kind == End) break;
    switch (row.kind) {
      // Two char pointers cannot be added, so the text becomes a std::string first. An empty text
      // adds just a line end, which makes a blank line after a finished row but only closes the
      // line after a String or Wwn row.
      case Text: text += std::string(row.text) + "\r\n"; break;
      case Words: text += wordRow(data, row); break;
      case Bits: text += bitRow(data, row); break;
      case String: text += stringRow(data, row); break;
      case Byte: text += byteRow(data, row); break;
      case Wwn: text += wwnRow(data); break;
      case End: break;
    }
  }
  // Each byte is ASCII by now, from the table's literals, the formatted digits or the filter in
  // stringRow, so Latin-1 maps it to one character unchanged. Qt counts in a signed type, hence
  // the cast of the size.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qel::trestan
