#pragma once
// A drive of the simulated machine whose answers come from the fuzzer's input.
//
// The driver model "fuzzed" sits on top of a disk's driver stack and answers the
// pass-through requests (IOCTL_ATA_PASS_THROUGH_DIRECT, IOCTL_SCSI_PASS_THROUGH_DIRECT,
// IOCTL_SCSI_PASS_THROUGH) from the bytes of the current input, as a drive or bridge with
// broken firmware might: any status, any sense data, any number of bytes up to what was
// asked for. The header fields a driver never changes (buffer pointers and offsets) stay
// as the caller set them. Every other request goes on down the stack.
//
// In recording mode the layer passes each request to the real emulated drive below it
// and writes what came back in the same answer format: that is how the seed corpora are
// made by the emulators.
//
// Answer of one request (bytes in order; a used-up input fails the request with
// ERROR_IO_DEVICE, so a harness always ends):
//   outcome   u8: bit 7 set = the request fails with a Windows error (low 3 bits pick it)
//   SCSI:     status u8, transferred u16 LE, the data bytes (data-in only), sense length u8, sense bytes
//   ATA:      current task file [8], previous task file [8], transferred u16 LE, the data bytes (data-in only)
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Machine.h"

namespace fuzzing {

// The input the next requests are answered from.
void SetAnswers(const uint8_t* data, size_t size);
// Bytes of the input not yet used by the drive (a harness may read its own choices from
// the front with TakeByte before the drive starts).
uint8_t TakeByte();
size_t AnswersLeft();

// Recording mode: the answers of the real drive are appended to `out`; null ends it.
void RecordAnswers(std::vector<uint8_t>* out);

// The machine of a fuzzer: a temporary folder with one disk, \\.\PhysicalDrive0, whose
// stack is "fuzzed" over `driver` (a driver model of the simulated machine) over the
// drive `drive` (a "drives" entry, e.g. a real ATA drive to record from). The process
// is pointed at it. `extraNode` is merged into the disk's device node.
void UseMachine(const std::string& driver, const sim::Json& drive, const sim::Json& extraNode = sim::Json::object());

// Writes one seed file into `dir`.
void WriteSeed(const std::filesystem::path& dir, const std::string& name, const std::vector<uint8_t>& bytes);

// The log callback of the harnesses: formats every line, as the program's log would, and drops it.
void FormattingLog(int level, const char* format, ...);

}  // namespace fuzzing

namespace fuzzing {
// A machine made from a fixture of tests/fixtures/machines (without ".json") in a
// temporary folder of its own; the process is pointed at it.
sim::Machine& UseFixtureMachine(const std::string& name);
// Runs one admin command on an emulated NVMe controller of the current machine; answers
// its data (empty when the command failed).
std::vector<uint8_t> NvmeAdmin(const std::string& driveId, const uint32_t (&cdw)[16], uint32_t length);
}  // namespace fuzzing

namespace fuzzing {
// The "drives" entry `driveId` of a fixture machine, with its image renamed for the
// fuzzer's machine.
sim::Json FixtureDrive(const std::string& fixture, const std::string& driveId);
inline constexpr const char* kFuzzedDisk = "\\\\.\\PhysicalDrive0";
inline constexpr int kFuzzedDiskDevInst = 3;  // the disk is the machine's third device node
}  // namespace fuzzing
