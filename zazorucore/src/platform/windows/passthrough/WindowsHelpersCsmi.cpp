// ATA commands to a SATA member of a CSMI RAID controller, through the STP pass-through.
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/AtaFailure.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore {
namespace {

// CSMI_SAS_STP_PASSTHRU_BUFFER.
struct CsmiStpRequest {
  SRB_IO_CONTROL header;
  uint8_t phyIdentifier;
  uint8_t portIdentifier;
  uint8_t connectionRate;
  uint8_t reserved0;
  uint8_t destinationSasAddress[8];
  uint8_t reserved1[4];
  uint8_t commandFis[20];
  uint32_t flags;
  uint32_t dataLength;
  uint8_t connectionStatus;
  uint8_t reserved2[3];
  uint8_t statusFis[20];
  uint32_t scr[16];
  uint32_t dataBytes;
  // Start of the payload, at offset 164. The four declared bytes only mark the place; the buffer
  // made in CsmiStpPassThrough extends past them.
  uint8_t data[4];
};
// The struct is laid over raw bytes that the driver reads and writes, so a shifted field would
// garble requests at run time; here it stops the build instead.
static_assert(offsetof(CsmiStpRequest, commandFis) == 44 && offsetof(CsmiStpRequest, flags) == 64 &&
              offsetof(CsmiStpRequest, statusFis) == 76 && offsetof(CsmiStpRequest, data) == 164 &&
              sizeof(CsmiStpRequest) == 168);

constexpr uint32_t kStpPassThrough = 25;
constexpr uint32_t kRead = 0x01, kWrite = 0x02, kUnspecified = 0x04, kPio = 0x10, kDma = 0x20;

// One of read, write and unspecified is set, then PIO or DMA is added by protocol. A PIO read of
// 512 bytes gives 0x01 | 0x10 = 0x11.
uint32_t Flags(const AtaTaskFile& task, bool dataIn, uint32_t length) {
  uint32_t flags;
  if (length > 0) {
    flags = dataIn ? kRead : kWrite;
  } else {
    flags = kUnspecified;
    // The mismatch is only reported; the command still goes out, flagged as unspecified.
    if (task.protocol != NonData) std::fprintf(stderr, "ASSERT FAIL %s/%d\n", "zazorucore/src/platform/windows/WindowsHelpers", 2222);
  }
  if (task.protocol == PioDataIn || task.protocol == PioDataOut) flags |= kPio;
  if (task.protocol == Dma || task.protocol == UdmaDataIn || task.protocol == UdmaDataOut || task.protocol == Fpdma)
    flags |= kDma;
  return flags;
}

// The device-to-host register FIS the drive answered with.
void FromStatusFis(const uint8_t* fis, AtaTaskFile& task) {
  // The FIS splits the LBA: its low bytes are at 4 to 6 and its high bytes at 8 to 10, with the
  // device byte between them.
  task.status = fis[2];
  task.error = fis[3];
  task.lba0 = fis[4];
  task.lba1 = fis[5];
  task.lba2 = fis[6];
  task.device = fis[7];
  task.countLow = fis[12];
  if (task.extended) {
    task.lba3 = fis[8];
    task.lba4 = fis[9];
    task.lba5 = fis[10];
    task.countHigh = fis[13];
  }
}

}  // namespace

namespace WindowsHelpers {

int CsmiStpPassThrough(HANDLE handle, const uint8_t sasAddress[8], AtaTaskFile& task, bool dataIn, void* data,
                       uint32_t length, LogCallback log) {
  // For 512 bytes of data the buffer has 680 bytes, and the payload takes 164 to 675. The header's
  // Length leaves out the 28-byte header itself and becomes 652.
  const uint32_t size = length + sizeof(CsmiStpRequest);
  std::vector<uint8_t> buffer(size, 0);
  auto* r = reinterpret_cast<CsmiStpRequest*>(buffer.data());
  r->header.HeaderLength = sizeof(SRB_IO_CONTROL);
  std::memcpy(r->header.Signature, "CSMISAS\0", 8);
  r->header.Timeout = 60;
  r->header.ControlCode = kStpPassThrough;
  r->header.Length = size - sizeof(SRB_IO_CONTROL);
  r->phyIdentifier = 0x00;
  r->portIdentifier = 0xFF;
  r->connectionRate = 0;
  // The handle belongs to the controller; this address selects the drive behind it.
  std::memcpy(r->destinationSasAddress, sasAddress, 8);
  task.ToRegisterFis(r->commandFis, 0);
  r->flags = Flags(task, dataIn, length);
  r->dataLength = length;
  if (!dataIn && data && length) std::memcpy(r->data, data, length);
  const uint8_t command = task.command;
  int status = ScsiMiniport(handle, buffer.data(), size, log);
  if (status != STATUS_SUCCESS) return status;
  // The controller's and the drive's answers: a refused command must not pass for a done one.
  if (r->header.ReturnCode != 0) {
    log(LOG_LEVEL_ERROR, "CSMI STP pass-through refused, return code %u\n", r->header.ReturnCode);
    return STATUS_UNSPECIFIED;
  }
  // Registers are copied back before the error check, so the caller sees them with
  // STATUS_ATA_ERROR too. The returns above come before any register is copied back.
  FromStatusFis(r->statusFis, task);
  task.transferred = r->dataBytes;  // what the controller says moved
  if (task.status & 0x01) {
    log(LOG_LEVEL_ERROR, "ATA I/O error, ata_op=0x%02x ata_status=0x%02x ata_error=0x%02x\n", command, task.status, task.error);
    NoteAtaFailure(command, task.status, task.error);
    return STATUS_ATA_ERROR;
  }
  // The full requested length is copied, whatever count the controller gave; task.transferred
  // holds that count.
  if (dataIn && data && length) std::memcpy(data, r->data, length);
  return STATUS_SUCCESS;
}

}  // namespace WindowsHelpers
}  // namespace qel::zazorucore
