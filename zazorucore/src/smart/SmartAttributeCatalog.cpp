/*
 * Maps the kind number of a SMART attribute to two fixed texts: the template its value is shown
 * with and an explanation for the user. The texts are kept in lists that are easy to edit,
 * templates grouped by wording and explanations one by one, and are turned at compile time into
 * arrays indexed by kind minus 1. Both public functions go through one range-checked lookup, so a
 * call searches nothing and allocates nothing. The attribute tables choose the kind, and
 * FormatValue expands the template against a record.
 */
#include "smart/SmartAttributeCatalog.h"

#include <array>
#include <initializer_list>

namespace qel::zazorucore {

namespace {

// A run of consecutive kinds. A single kind is written with the same number twice: {2, 2} covers
// kind 2 alone, while {8, 10} covers 8, 9 and 10. Ranges may stand in any order, within a group
// and across groups, because each kind is written to its own slot. They must not overlap, since
// the second write to a slot stops the build.
struct KindRange {
  // Must be at least 1. Kind 0 stays free on purpose of the lookup: the attribute tables use it in
  // the entry that answers for unknown ids, and it has no text.
  int first;
  // Part of the run, unlike the end of an iterator range. It must not be smaller than first: a
  // reversed pair such as {10, 8} is passed over by the loop, and the error then appears later, as
  // kinds without a template.
  int last;
};

// One template and the kinds that share it. Sharing means just that the values look alike: kinds
// 12 and 217 both print "Count: !0", yet one is explained as failed program operations and the
// other as power losses. To reword a single kind, take it out of its range and list it under
// another group; taking 9 out of {8, 10} leaves {8, 8} and {10, 10}.
struct TemplateGroup {
  // Input for ExpandTemplate, where '!' and the one character after it form a placeholder: !0 to
  // !2 for raw parts, !N and !W for the normalised and worst values, !b for yes or no, !! for a
  // plain exclamation mark. Text behind that character is literal, so with a first part of 35
  // "Temperature: !0°C" becomes "Temperature: 35°C". A percent sign has no special meaning. An
  // unknown code ends the output at that point, and the build checks do not look inside the text.
  const char* text;
  // A list rather than a fixed array, so that groups can have different numbers of ranges. The
  // kinds of a group should belong to records with enough raw parts for its template: FormatMinMax
  // supplies three parts, FormatU48 one. A part that is absent prints as '?' and its index, for
  // example "?1".
  std::initializer_list<KindRange> kinds;
};

// Display templates, grouped by text. Degree signs are UTF-8.
constexpr TemplateGroup kTemplateGroups[] = {
    {"Rate: !N (worst !W), sectors read: !0, errors: !1", {{1, 1}, {5, 5}}},
    {"Spare blocks: !N%, retired blocks: !0%", {{2, 2}}},
    {"Ten year life: !N% left, power on hours: !0", {{3, 3}}},
    {"Life remaining: !N%, count: !0", {{4, 4}}},
    {"!0 GB (!1 GiB)", {{6, 6}, {30, 30}}},
    {"Reserved blocks: !0", {{7, 7}, {177, 177}}},
    {"Count: !0",
     {{8, 10},    {12, 13},   {47, 50},   {52, 52},   {57, 57},   {63, 63},   {81, 84},   {86, 86},
      {91, 91},   {98, 98},   {106, 106}, {130, 130}, {132, 132}, {137, 137}, {159, 160}, {162, 162},
      {164, 166}, {178, 179}, {182, 182}, {188, 188}, {192, 192}, {194, 195}, {210, 210}, {212, 212},
      {216, 217}, {240, 241}, {247, 249}, {257, 257}, {259, 260}}},
    {"Value: !0% (worst !W)", {{11, 11}}},
    {"Value: !N, errors: !0", {{14, 15}}},
    {"Temperature: !0°C, high: !1°C, low: !2°C", {{16, 16}}},
    {"Value: !N (worst !W), sectors read: !0, count: !1", {{17, 17}}},
    {"Value: !N, reallocation events: !0", {{18, 18}, {115, 115}}},
    {"Value: !N, count !0", {{19, 19}}},
    {"Value: !N, SATA R-errors: !0", {{20, 20}}},
    {"Rate: !N (worst !W), sectors read: !0, errors !1", {{21, 21}}},
    {"Rate: !N (worst !W), sectors read: !0, corrections !1", {{22, 22}}},
    {"Value: !N%", {{23, 23}}},
    {"Life left: !N%", {{24, 24}, {62, 62}, {93, 93}, {103, 103}, {111, 111}, {201, 201}, {220, 220}}},
    {"!0 blocks",
     {{25, 25},   {31, 31},   {34, 35},   {38, 38},   {65, 65},   {68, 68},   {72, 72},   {99, 99},
      {102, 102}, {107, 107}, {110, 110}, {124, 124}, {138, 138}, {171, 171}, {176, 176}, {187, 187},
      {189, 191}, {214, 215}}},
    {"!N", {{26, 27}, {223, 223}}},
    {"Health: !N%", {{28, 28}}},
    {"Writes: !0 GiB", {{29, 29}, {45, 45}, {79, 79}, {146, 146}}},
    {"Hours: !0", {{32, 32}, {66, 66}, {100, 100}, {108, 108}, {118, 118}, {139, 139}, {163, 163}, {172, 172}}},
    {"Cycles: !0",
     {{33, 33}, {36, 37}, {67, 67}, {70, 71}, {101, 101}, {109, 109}, {120, 120}, {126, 126}, {140, 140},
      {173, 173}, {180, 180}, {193, 193}}},
    {"Reads: !0", {{39, 39}, {73, 73}, {208, 208}}},
    {"Temperature: !0°C", {{40, 40}, {74, 74}, {131, 131}, {218, 218}, {286, 286}}},
    {"Failures: !0", {{41, 43}, {75, 77}, {250, 255}}},
    {"Reads: !0 GiB", {{44, 44}, {78, 78}}},
    {"Bits: !0", {{46, 46}, {80, 80}}},
    {"Errors: !0",
     {{51, 51}, {56, 56}, {85, 85}, {90, 90}, {123, 123}, {183, 185}, {211, 211}, {213, 213}, {219, 219},
      {242, 245}, {258, 258}}},
    {"Retries: !0", {{53, 55}, {87, 89}, {119, 119}, {197, 198}}},
    {"In warranty: !b", {{58, 58}}},
    {"Polarity: !0", {{59, 59}}},
    {"Status: !0", {{60, 60}}},
    {"Flag: !0", {{61, 61}, {92, 92}, {122, 122}, {199, 199}, {202, 202}}},
    {"Value: !0", {{64, 64}, {94, 95}}},
    {"!N%", {{69, 69}}},
    {"Rate: !0", {{96, 96}, {104, 104}, {112, 112}, {170, 170}, {174, 174}}},
    {"Time: !0 ms", {{97, 97}, {105, 105}, {114, 114}, {136, 136}}},
    {"Throughput Performance", {{113, 113}}},
    {"Seek Time Performance: !0", {{117, 117}}},
    {"Clusters: !0", {{128, 128}}},
    {"Write Head: !0", {{133, 133}}},
    {"Critical: !b", {{148, 152}, {222, 222}}},
    {"Temperature: !0K", {{153, 153}}},
    {"!0%", {{154, 156}, {200, 200}, {246, 246}, {261, 261}}},
    {"Count: !0 (x1000 512-byte units)", {{157, 158}}},
    {"Count: !0 (minutes)", {{161, 161}, {207, 207}}},
    {"!0 GiB", {{175, 175}, {203, 206}}},
    {"Temperature: !N°C (!0K)", {{186, 186}}},
    {"Average: !0", {{196, 196}}},
    {"Writes: !0", {{209, 209}}},
    {"Writes: !0*32MiB", {{221, 221}}},
    {"!0 x1000 blocks", {{224, 224}}},
    {"Bytes: !0", {{238, 239}}},
    {"Status: !b", {{256, 256}}},
    {"",
     {{116, 116}, {121, 121}, {125, 125}, {127, 127}, {129, 129}, {134, 135}, {141, 145}, {147, 147},
      {167, 169}, {181, 181}, {225, 237}, {262, 285}}},
};

// Pairs one kind with its user text. Explanations have no ranges because their wording is mostly
// particular to the kind; where kinds do share a text, it is repeated or taken from a common
// constant.
struct Explanation {
  // Decides the slot the text goes to. The position in the list plays no part, so the ascending
  // order helps the reader but is not relied on.
  int kind;
  // Shown as written: nothing in this code expands placeholders in it. Long texts are split into
  // adjacent literals that the language joins without adding anything, so the space between two
  // words has to stand inside the quotes at the break.
  const char* text;
};

// Shared by kinds 121, 141, 181, 234 to 237 and 263 to 285, so an edit here changes the
// explanation of each of them. Those kinds also have the empty template, which means their
// formatted value is empty and this sentence is what the catalogue has to offer. The pointer
// itself is constexpr because the table below is evaluated at compile time.
constexpr const char* kVendorOnly =
    "A value the drive keeps for its maker's diagnostics. It has no general meaning and needs no action.";

// One entry for each kind, whether or not its template is empty: kind 129 prints no value text but
// still explains uncorrectable errors. Kinds 131 and 286 show why the kind is separate from the
// template: both print a temperature in the same form, but 131 adds how the normalised value
// relates to it. A new kind needs an entry here, a place in a template group and a matching
// SMART_ATTRIBUTE_KIND_COUNT; if one of the three is forgotten, the build fails.
constexpr Explanation kExplanations[] = {
    {1, "Rate of read errors that the drive corrected, with the number of sectors read and errors found. A "
        "falling value means reads need more correction; keep a current backup."},
    {2, "Share of spare flash blocks still available, and the share already retired. When few spare blocks "
        "remain, back up your data and plan to replace the drive."},
    {3, "Share of the drive's rated ten-year life that is left, with the hours it has been powered on."},
    {4, "Estimated life remaining, based on flash wear. Plan to replace the drive as it approaches 0%."},
    {5, "Rate of errors found while reading data, with the sectors read and the error count. A falling value "
        "points to wearing media; keep a current backup."},
    {6, "Amount of data counted by the drive, in decimal gigabytes and binary gibibytes. Compare it with the "
        "drive's rated write endurance."},
    {7, "Number of reserved blocks left to replace failing ones. When it reaches 0 the drive cannot repair "
        "itself any more; replace it."},
    {8, "Number of events of this kind the drive has counted."},
    {9, "Number of events of this kind the drive has counted."},
    {10, "Number of times the drive lost power without being shut down properly. Frequent increases risk data "
         "loss; shut the computer down normally and check the power supply."},
    {11, "Current value in percent, with the worst value the drive has recorded."},
    {12, "Number of flash program (write) operations that failed. A growing count shows the flash is wearing; "
         "keep a current backup."},
    {13, "Number of flash block erase operations that failed. A growing count shows the flash is wearing; keep "
         "a current backup."},
    {14, "Errors found by the drive's end-to-end data path protection. Any count above 0 deserves a backup and "
         "a call to support."},
    {15, "Errors found by the drive's internal data checks. Any count above 0 deserves a backup and a call to "
         "support."},
    {16, "Current temperature of the drive in degrees Celsius, with the highest and lowest it has seen. Improve "
         "cooling if it runs hot."},
    {17, "Current value with its worst, the sectors read and the count of events found while reading."},
    {18, "Number of times the drive moved data from a failing block to a spare one. A rising count shows the "
         "flash is wearing; keep a current backup."},
    {19, "Current value with the number of events counted."},
    {20, "Errors in the transfer between the drive and the computer (SATA R-errors). They usually come from a "
         "loose or poor cable; reseat or replace it."},
    {21, "Rate of read errors, with the sectors read and the errors found. A falling value means reads need "
         "more correction; keep a current backup."},
    {22, "Rate of read corrections, with the sectors read and the corrections made."},
    {23, "Current value in percent."},
    {24, "Measures of the estimated life left, based on a combination of PE cycles and available reserve blocks. "
         "100 is a new drive, 10=replace as it has sufficient reserved blocks but the PE cycles have been used, "
         "0=insufficient reserved blocks, drive is read only to allow recovery of data on the drive."},
    {25, "Number of blocks of this kind on the drive."},
    {26, "Current normalised value reported by the drive."},
    {27, "Current normalised value reported by the drive."},
    {28, "Overall health of the drive in percent. Back up your data and plan a replacement as it gets low."},
    {29, "Total data written by the computer, in GiB. Compare it with the drive's rated write endurance."},
    {30, "Amount of data counted by the drive, in decimal gigabytes and binary gibibytes."},
    {31, "Number of blocks of this kind on the drive."},
    {32, "Total hours the drive has been powered on."},
    {33, "Number of cycles the drive has counted."},
    {34, "Number of blocks of this kind on the drive."},
    {35, "Number of blocks of this kind on the drive."},
    {36, "Number of times the drive has been powered on and off."},
    {37, "Number of times the drive lost power without being shut down properly. Frequent increases risk data "
         "loss; shut the computer down normally and check the power supply."},
    {38, "Number of blocks of this kind on the drive."},
    {39, "Number of read operations the drive has counted."},
    {40, "Current internal drive temperature in degrees Celsius. Improve cooling if it runs hot."},
    {41, "Number of failed operations of this kind. A growing count shows the flash is wearing; keep a current "
         "backup."},
    {42, "Number of failed operations of this kind. A growing count shows the flash is wearing; keep a current "
         "backup."},
    {43, "Number of failed operations of this kind. A growing count shows the flash is wearing; keep a current "
         "backup."},
    {44, "Total data read by the computer, in GiB."},
    {45, "Total data written by the computer, in GiB. Compare it with the drive's rated write endurance."},
    {46, "Number of bits of this kind the drive has counted."},
    {47, "Number of events of this kind the drive has counted."},
    {48, "Number of events of this kind the drive has counted."},
    {49, "Number of events of this kind the drive has counted."},
    {50, "Number of events of this kind the drive has counted."},
    {51, "Errors in the transfer between the drive and the computer. They usually come from a loose or poor "
         "cable; reseat or replace it."},
    {52, "Number of events of this kind the drive has counted."},
    {53, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {54, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {55, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {56, "Number of errors of this kind. A growing count deserves a backup of your data."},
    {57, "Number of events of this kind the drive has counted."},
    {58, "In warranty"},
    {59, "Polarity setting reported by the drive."},
    {60, "Status value reported by the drive."},
    {61, "Flag reported by the drive."},
    {62, "Estimated life left in percent, based on flash wear. Plan to replace the drive as it approaches 0%."},
    {63, "Amount of data written to the flash memory, including the drive's own housekeeping writes."},
    {64, "Value reported by the drive."},
    {65, "Number of blocks of this kind on the drive."},
    {66, "Total hours the drive has been powered on."},
    {67, "Number of cycles the drive has counted."},
    {68, "Number of blocks of this kind on the drive."},
    {69, "Current value in percent."},
    {70, "Number of times the drive has been powered on and off."},
    {71, "Number of times the drive lost power without being shut down properly. Frequent increases risk data "
         "loss; shut the computer down normally and check the power supply."},
    {72, "Number of blocks of this kind on the drive."},
    {73, "Number of read operations the drive has counted."},
    {74, "Current internal drive temperature in degrees Celsius. Improve cooling if it runs hot."},
    {75, "Number of failed operations of this kind. A growing count shows the flash is wearing; keep a current "
         "backup."},
    {76, "Number of failed operations of this kind. A growing count shows the flash is wearing; keep a current "
         "backup."},
    {77, "Number of failed operations of this kind. A growing count shows the flash is wearing; keep a current "
         "backup."},
    {78, "Total data read by the computer, in GiB."},
    {79, "Total data written by the computer, in GiB. Compare it with the drive's rated write endurance."},
    {80, "Number of bits of this kind the drive has counted."},
    {81, "Number of events of this kind the drive has counted."},
    {82, "Number of events of this kind the drive has counted."},
    {83, "Number of events of this kind the drive has counted."},
    {84, "Number of events of this kind the drive has counted."},
    {85, "Errors in the transfer between the drive and the computer. They usually come from a loose or poor "
         "cable; reseat or replace it."},
    {86, "Number of events of this kind the drive has counted."},
    {87, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {88, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {89, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {90, "Number of errors of this kind. A growing count deserves a backup of your data."},
    {91, "Number of events of this kind the drive has counted."},
    {92, "Indicates whether supercap is fully charged"},
    {93, "Estimated life left in percent, based on flash wear. Plan to replace the drive as it approaches 0%."},
    {94, "Value reported by the drive."},
    {95, "Value reported by the drive."},
    {96, "Rate reported by the drive."},
    {97, "Time in milliseconds that the drive measured for this operation."},
    {98, "Number of events of this kind the drive has counted."},
    {99, "Number of blocks of this kind on the drive."},
    {100, "Total hours the drive has been powered on."},
    {101, "Number of times the drive has been powered on and off."},
    {102, "Number of blocks of this kind on the drive."},
    {103, "Estimated life left in percent, based on flash wear. Plan to replace the drive as it approaches 0%."},
    {104, "Rate reported by the drive."},
    {105, "Time in milliseconds that the drive measured for this operation."},
    {106, "Number of events of this kind the drive has counted."},
    {107, "Number of blocks of this kind on the drive."},
    {108, "Total hours the drive has been powered on."},
    {109, "Number of times the drive has been powered on and off."},
    {110, "Spare space still available to replace worn blocks. When it runs low, back up your data and plan to "
          "replace the drive."},
    {111, "Estimated life left in percent, based on flash wear. Plan to replace the drive as it approaches 0%."},
    {112, "Rate reported by the drive."},
    {113, "Overall throughput performance of the drive."},
    {114, "Time in milliseconds that the drive measured for this operation."},
    {115, "Current value with the number of times data was moved from a failing block to a spare one. A rising "
          "count shows the flash is wearing; keep a current backup."},
    {116, "Rate of errors while positioning. Solid-state drives have no moving parts, so this value has no "
          "meaning for them."},
    {117, "Seek time performance. Solid-state drives have no moving parts, so this value has no meaning for "
          "them."},
    {118, "Total hours the drive has been powered on."},
    {119, "Number of retries needed to spin up. Solid-state drives do not spin, so this value has no meaning "
          "for them."},
    {120, "Number of times the drive has been powered on and off."},
    {121, kVendorOnly},
    {122, "Whether the drive has protected itself by refusing writes. If it is not in read/write mode, copy "
          "your data off the drive now and contact support."},
    {123, "Errors in the transfer between the drive and the computer. They usually come from a loose or poor "
          "cable; reseat or replace it."},
    {124, "Number of flash blocks retired as bad. A growing count shows the flash is wearing; keep a current "
          "backup."},
    {125, "Largest number of bad blocks the drive allows before it is worn out."},
    {126, "Number of program and erase cycles the flash has been through; flash wears with every cycle."},
    {127, "Number of erase cycles used for the drive's own system data."},
    {128, "Number of clusters of this kind on the drive."},
    {129, "Number of errors the drive could not correct and reported to the computer. Any count above 0 means "
          "data may have been lost; back up your data and check its integrity."},
    {130, "Number of times the drive lost power without being shut down properly. Frequent increases risk data "
          "loss; shut the computer down normally and check the power supply."},
    {131, "Drive internal temperature (normalised value is 100 minus the centigrade temperature)"},
    {132, "Number of sectors waiting to be remapped after a read problem. A count above 0 deserves a backup."},
    {133, "Write head value. Solid-state drives have no heads, so this value has no meaning for them."},
    {134, "Number of times the drive rewrote stored data to keep it readable."},
    {135, "Temperature of the air flowing around the drive. Improve cooling if it runs hot."},
    {136, "Time the drive takes to become ready after power-on, in milliseconds."},
    {137, "Number of start and stop events the drive has counted."},
    {138, "Number of blocks the drive has replaced with spare ones. A growing count shows the flash is wearing; "
          "keep a current backup."},
    {139, "Total hours the drive has been powered on."},
    {140, "Number of times the drive has been powered on and off."},
    {141, kVendorOnly},
    {142, "Number of times the link to the computer fell back to a slower SATA speed. It usually comes from a "
          "poor cable or port; try another one."},
    {143, "Number of sectors waiting to be remapped after a read problem. A count above 0 deserves a backup."},
    {144, "Errors in the transfer between the drive and the computer. They usually come from a loose or poor "
          "cable; reseat or replace it."},
    {145, "State of the drive's protection of data in flight against sudden power loss. If it reports a "
          "failure, avoid power cuts and contact support."},
    {146, "Total data written by the computer, in GiB. Compare it with the drive's rated write endurance."},
    {147, "Total data read by the computer."},
    {148, "If set to 'yes', then the available spare space has fallen below the threshold"},
    {149, "If set to 'yes', then the temperature has exceeded a critical threshold"},
    {150, "If set to 'yes', the drive's reliability is degraded by media or internal errors. Back up your data "
          "now and contact support."},
    {151, "If set to 'yes', then the media has been placed in read only mode"},
    {152, "If set to 'yes', the backup power that protects data in the drive's memory has failed. Avoid power "
          "cuts, back up your data and contact support."},
    {153, "Composite temperature of the NVM controller and associated namespaces in units of Kelvin. The manner "
          "in which this value is computed is implementation specific and may not represent the actual "
          "temperature of any physical point in the NVM subsystem."},
    {154, "Spare capacity left to replace worn blocks, in percent. When it falls to the threshold below, back "
          "up your data and plan to replace the drive."},
    {155, "Spare capacity in percent at which the drive raises its warning."},
    {156, "Estimate of the drive's rated life used, in percent. Values near or above 100 mean the drive is "
          "worn; plan to replace it."},
    {157, "Data read by the computer, in units of 1000 blocks of 512 bytes."},
    {158, "Data written by the computer, in units of 1000 blocks of 512 bytes. Compare it with the drive's "
          "rated write endurance."},
    {159, "Number of read commands the drive has completed."},
    {160, "Number of write commands the drive has completed."},
    {161, "Time the drive was busy with commands, in minutes."},
    {162, "Number of times the drive has been powered on and off."},
    {163, "Total hours the drive has been powered on."},
    {164, "Number of times the drive lost power without being shut down properly. Frequent increases risk data "
          "loss; shut the computer down normally and check the power supply."},
    {165, "Number of errors the drive could not recover from in its data. Any count above 0 means data may have "
          "been lost; back up your data and check its integrity."},
    {166, "Number of entries in the drive's error information log."},
    {167, "The drive's critical warning flags. Any flag set deserves attention: back up your data and check the "
          "other health values."},
    {168, "Number of times the drive slowed itself down to stay within a temperature limit. Frequent "
          "throttling means the drive needs better cooling."},
    {169, "Total time in seconds the drive spent slowed down to stay within a temperature limit. Improve "
          "cooling if it keeps growing."},
    {170, "Rate reported by the drive."},
    {171, "Number of blocks of this kind on the drive."},
    {172, "Total hours the drive has been powered on."},
    {173, "Number of times the drive has been powered on and off."},
    {174, "Rate reported by the drive."},
    {175, "Amount of data of this kind, in GiB."},
    {176, "Number of blocks of this kind on the drive."},
    {177, "Number of reserved blocks left to replace failing ones. When it reaches 0 the drive cannot repair "
          "itself any more; replace it."},
    {178, "Number of events of this kind the drive has counted."},
    {179, "Number of events of this kind the drive has counted."},
    {180, "Number of cycles the drive has counted."},
    {181, kVendorOnly},
    {182, "Number of events of this kind the drive has counted."},
    {183, "Number of errors of this kind. A growing count deserves a backup of your data."},
    {184, "Number of errors of this kind. A growing count deserves a backup of your data."},
    {185, "Number of errors of this kind. A growing count deserves a backup of your data."},
    {186, "Current drive temperature in degrees Celsius, with the reading in Kelvin. Improve cooling if it runs "
          "hot."},
    {187, "Number of blocks of this kind on the drive."},
    {188, "Number of events of this kind the drive has counted."},
    {189, "Number of blocks of this kind on the drive."},
    {190, "Number of blocks of this kind on the drive."},
    {191, "Number of blocks of this kind on the drive."},
    {192, "Number of events of this kind the drive has counted."},
    {193, "Number of cycles the drive has counted."},
    {194, "Number of events of this kind the drive has counted."},
    {195, "Number of events of this kind the drive has counted."},
    {196, "Average value reported by the drive."},
    {197, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {198, "Number of operations the drive had to retry. A growing count can point to a failing part."},
    {199, "Flag reported by the drive."},
    {200, "Current value in percent."},
    {201, "Estimated life left in percent, based on flash wear. Plan to replace the drive as it approaches 0%."},
    {202, "Flag reported by the drive."},
    {203, "Amount of data of this kind, in GiB."},
    {204, "Amount of data of this kind, in GiB."},
    {205, "Amount of data of this kind, in GiB."},
    {206, "Amount of data of this kind, in GiB."},
    {207, "Time counted by the drive, in minutes."},
    {208, "Number of read operations the drive has counted."},
    {209, "Number of write operations the drive has counted."},
    {210, "Number of events of this kind the drive has counted."},
    {211, "Number of errors of this kind. A growing count deserves a backup of your data."},
    {212, "Number of events of this kind the drive has counted."},
    {213, "Errors on the SATA link between the drive and the computer. They usually come from a loose or poor "
          "cable; reseat or replace it."},
    {214, "Number of blocks of this kind on the drive."},
    {215, "Number of blocks of this kind on the drive."},
    {216, "Erase count"},
    {217, "Number of times the drive lost power without being shut down properly. Frequent increases risk data "
          "loss; shut the computer down normally and check the power supply."},
    {218, "Current internal drive temperature in degrees Celsius. Improve cooling if it runs hot."},
    {219, "Errors in the transfer between the drive and the computer. They usually come from a loose or poor "
          "cable; reseat or replace it."},
    {220, "Estimated life left in percent, based on flash wear. Plan to replace the drive as it approaches 0%."},
    {221, "Total size of host writes in units of 32MiB"},
    {222, "If set to 'yes', the drive reports a critical condition. Back up your data now and contact support."},
    {223, "Rate of read errors as a normalised value; lower values mean more errors."},
    {224, "Number of blocks of this kind, in thousands."},
    {225, "Rate of errors corrected while reading flash memory. It is normal for a solid-state drive to "
          "correct errors."},
    {226, "Wear of the flash memory as a normalised value, starting at 100 on a new drive. Plan to replace the "
          "drive as it approaches 0."},
    {227, "Internal failure mode status of the drive, for the maker's support."},
    {228, "Number of reserved blocks used, or still unused, to replace failing blocks. When few remain, back up "
          "your data and plan to replace the drive."},
    {229, "Number of errors the drive could not correct. Any count above 0 means data may have been lost; back "
          "up your data and check its integrity."},
    {230, "Number of sectors found unreadable during the drive's background scan. A count above 0 deserves a "
          "backup."},
    {231, "Whether the backup power source of the drive's memory has failed. If it has, avoid power cuts and "
          "contact support."},
    {232, "Whether the drive has entered an exception mode. If it has, back up your data and contact support."},
    {233, "Share of the drive's rated life that is left. Plan to replace the drive as it approaches 0."},
    {234, kVendorOnly},
    {235, kVendorOnly},
    {236, kVendorOnly},
    {237, kVendorOnly},
    {238, "Total data written to the flash memory, in bytes, including the drive's own housekeeping writes."},
    {239, "Total data read from the flash memory, in bytes."},
    {240, "Bad flash block count as a normalised value, 100 on a new drive."},
    {241, "Number of flash blocks retired as bad. A growing count shows the flash is wearing; keep a current "
          "backup."},
    {242, "Number of reads the drive could not correct. Any count above 0 means data may have been lost; back "
          "up your data."},
    {243, "Number of read errors corrected by the drive's error correction. It is normal for this count to "
          "grow slowly."},
    {244, "Number of errors found by the drive's end-to-end data path protection. Any count above 0 deserves a "
          "backup."},
    {245, "Number of end-to-end data path errors that the drive corrected."},
    {246, "Share of the drive's system area that is in use, in percent."},
    {247, "Highest erase count of any flash block holding user data."},
    {248, "Lowest erase count of any flash block holding user data."},
    {249, "Number of times the drive rewrote stored data to keep it readable."},
    {250, "Flash program failures as a normalised value, 100 on a new drive."},
    {251, "Number of flash program (write) operations that failed. A growing count shows the flash is wearing; "
          "keep a current backup."},
    {252, "Erase failures of user data blocks as a normalised value, 100 on a new drive."},
    {253, "Number of failed erase operations on user data blocks. A growing count shows the flash is wearing; "
          "keep a current backup."},
    {254, "Erase failures of system area blocks as a normalised value, 100 on a new drive."},
    {255, "Number of failed erase operations in the drive's system area. A growing count deserves a backup."},
    {256, "Whether the drive is slowing itself down right now to limit its temperature. If it often is, "
          "improve cooling."},
    {257, "Number of times the drive slowed itself down to limit its temperature. Frequent throttling means "
          "the drive needs better cooling."},
    {258, "Number of corrected errors on the PCIe link. A fast-growing count can point to a poorly seated drive "
          "or a faulty slot."},
    {259, "Number of times the drive lost power without being shut down properly. Frequent increases risk data "
          "loss; shut the computer down normally."},
    {260, "Number of supply voltage drops the drive detected. Repeated drops point to a weak power supply."},
    {261, "Share of flash blocks that are free, in percent."},
    {262, "Total data written to the flash memory, in bytes, including the drive's own housekeeping writes."},
    {263, kVendorOnly}, {264, kVendorOnly}, {265, kVendorOnly}, {266, kVendorOnly}, {267, kVendorOnly},
    {268, kVendorOnly}, {269, kVendorOnly}, {270, kVendorOnly}, {271, kVendorOnly}, {272, kVendorOnly},
    {273, kVendorOnly}, {274, kVendorOnly}, {275, kVendorOnly}, {276, kVendorOnly}, {277, kVendorOnly},
    {278, kVendorOnly}, {279, kVendorOnly}, {280, kVendorOnly}, {281, kVendorOnly}, {282, kVendorOnly},
    {283, kVendorOnly}, {284, kVendorOnly}, {285, kVendorOnly},
    {286, "Current internal drive temperature in degrees Celsius"},
};

using TextTable = std::array<const char*, SMART_ATTRIBUTE_KIND_COUNT>;

// Built at compile time; a kind given twice or left out fails the build.
constexpr TextTable BuildTemplates() {
  // The empty braces set each slot to null. That is needed twice: a slot that is not null counts
  // as already taken, and one still null at the end counts as forgotten.
  TextTable table{};
  // Since no slot may be written twice, no group can override another, and the order of the groups
  // has no effect on the result.
  for (const auto& group : kTemplateGroups) {
    for (const auto& range : group.kinds) {
      // Includes the last kind. For {8, 10} the loop runs three times and fills slots 7, 8 and 9.
      for (int kind = range.first; kind <= range.last; ++kind) {
        // The range tests come first so that the slot is read just for a valid index; kind 0 would
        // otherwise look at slot -1. A throw reached during constant evaluation is a compile
        // error, which is how a bad list stops the build. The same message covers a kind out of
        // range and a duplicate. For example, widening {262, 285} to {262, 286} fails, because 286
        // already stands in the temperature group.
        if (kind < 1 || kind > SMART_ATTRIBUTE_KIND_COUNT || table[kind - 1] != nullptr) throw "kind given twice";
        // Stores the pointer, not a copy, so kinds 131 and 286 end up pointing at the same text.
        table[kind - 1] = group.text;
      }
    }
  }
  // Has to wait until the groups are done, as a gap cannot be told from a kind that comes later.
  // The empty template passes, since "" is a valid pointer and not null: a kind without value text
  // must be listed under "" explicitly. Together with the upper range test this ties the count to
  // the lists: with 286 as the highest kind, a larger count leaves a null slot and a smaller one
  // rejects 286.
  for (const char* text : table)
    if (text == nullptr) throw "kind without a template";
  // The array is returned by value, but its pointers refer to string literals, which last for the
  // whole program.
  return table;
}

// Same scheme as BuildTemplates with one kind for each entry, so there is no inner loop over
// ranges. The two tables are checked independently: a kind that has a template but no explanation
// is caught here.
constexpr TextTable BuildExplanations() {
  // Null marks a free slot, as in BuildTemplates.
  TextTable table{};
  for (const auto& e : kExplanations) {
    // Catches the usual slip of copying an entry and leaving its number unchanged: a second entry
    // with kind 285 finds slot 284 taken. As above, the limits are tested before the slot is read.
    if (e.kind < 1 || e.kind > SMART_ATTRIBUTE_KIND_COUNT || table[e.kind - 1] != nullptr) throw "kind given twice";
    // The entry for kind 1 goes to slot 0, the one for kind 286 to slot 285.
    table[e.kind - 1] = e.text;
  }
  // Finds entries that were left out. Deleting the entry for kind 200, say, leaves slot 199 null
  // and stops the build, where otherwise a null pointer would reach the caller at run time.
  for (const char* text : table)
    if (text == nullptr) throw "kind without an explanation";
  // From here on each slot holds a text, which lets Lookup return it without a null test.
  return table;
}

// constexpr forces the builder to run in the compiler; without it a throw could become a run-time
// failure at program start. It also means the table needs no initialisation at run time, so it can
// be used from the constructors of other static objects.
constexpr TextTable kTemplates = BuildTemplates();
// Kept apart from the templates so that one lookup function serves both arrays.
constexpr TextTable kExplanationTexts = BuildExplanations();

// The kind is an ordinary int taken from a record, so unlike the lists above it cannot be checked
// at compile time and is tested on each call.
const char* Lookup(const TextTable& table, int kind) {
  // Kind 0 arrives here in normal use, from attributes a table does not know. The answer is an
  // empty text and not null because FormatValue turns the result into a std::string, which must
  // not be built from a null pointer. An unknown kind therefore formats as an empty value.
  if (kind < 1 || kind > SMART_ATTRIBUTE_KIND_COUNT) return "";
  // Kinds count from 1 and slots from 0, so kind 139 reads slot 138 and yields "Hours: !0".
  return table[kind - 1];
}

}  // namespace

// Returns the unexpanded template, with its placeholders still in it; SmartAttribute::FormatValue
// fills them in from the record. An empty result means that the kind has no value text or is out
// of range, and the two cases look the same to the caller. The pointer stays valid for the life of
// the program and must not be freed.
const char* SmartAttributeValueTemplate(int kind) { return Lookup(kTemplates, kind); }

// Gives finished text that needs no record. For a kind in range it is not empty, as each entry in
// the list has wording, so here an empty result does mean an unknown kind. Ownership is as for the
// template.
const char* SmartAttributeExplanation(int kind) { return Lookup(kExplanationTexts, kind); }

}  // namespace qel::zazorucore
