/*
 * Simulates a disk whose pass-through replies are taken from a byte string, and builds the
 * machines it lives in. One shared cursor, set by SetAnswers, feeds both the harness's TakeByte
 * and the driver layer, so the order of reads decides what each byte means. While a recording
 * vector is set, the layer forwards requests instead and appends the replies in the format the
 * answering side reads. A harness therefore first builds a machine, then sets answers or a
 * recording, and then talks to the drive.
 */
#include "FuzzedDrive.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "DeviceFile.h"
#include "NvmeControllerEntry.h"
#include "SystemBuffer.h"
#include "ntddscsi.h"
#include "winerror.h"
#include "winioctl.h"

namespace fuzzing {
namespace {

// `data` is borrowed, so the input must outlive the requests answered from it. `at` never passes
// `size`, because TakeInto advances it only by what it copied. A non-null `recording` switches the
// layer from answering to recording.
struct Answers {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t at = 0;
  std::vector<uint8_t>* recording = nullptr;
};

Answers& State() {
  static Answers a;
  return a;
}

// What a pass-through request may fail with on its way to a drive.
constexpr uint32_t kErrors[8] = {ERROR_IO_DEVICE,  ERROR_INVALID_FUNCTION,  ERROR_SEM_TIMEOUT, ERROR_NOT_READY,
                                 ERROR_GEN_FAILURE, ERROR_INVALID_PARAMETER, ERROR_CRC,         ERROR_IO_DEVICE};

bool Exhausted() { return State().at >= State().size; }

// Up to `n` bytes of the input into `dst`; the rest of `dst` is left as it was.
size_t TakeInto(uint8_t* dst, size_t n) {
  Answers& a = State();
  // The inner min keeps the unsigned subtraction from wrapping. With size 10, at 8 and n 4, two
  // bytes are copied.
  const size_t got = std::min(n, a.size - std::min(a.at, a.size));
  if (got) std::memcpy(dst, a.data + a.at, got);
  a.at += got;
  return got;
}

// Little-endian. If only one byte is left, the high byte stays 0, so a final 0x34 reads as 0x0034.
uint16_t TakeU16() {
  uint8_t b[2] = {0, 0};
  TakeInto(b, 2);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

void Put(std::vector<uint8_t>& out, const void* bytes, size_t n) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  out.insert(out.end(), p, p + n);
}
// Saturates instead of truncating: 70000 is stored as 65535, not 4464. Callers cap the data bytes
// at the same limit, so the count and the bytes after it agree.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  const uint16_t c = static_cast<uint16_t>(std::min<uint32_t>(v, 0xFFFF));
  out.push_back(static_cast<uint8_t>(c));
  out.push_back(static_cast<uint8_t>(c >> 8));
}
// The last match wins, so ERROR_IO_DEVICE, listed at 0 and 7, is written as 0x87. An error that is
// not in the table keeps index 0 and is replayed as ERROR_IO_DEVICE too.
void PutError(std::vector<uint8_t>& out, uint32_t error) {
  uint8_t index = 0;
  for (uint8_t i = 0; i < 8; ++i)
    if (kErrors[i] == error) index = i;
  out.push_back(static_cast<uint8_t>(0x80 | index));
}

// Starts an answer: 0 to go on, or the Windows error the request fails with.
uint32_t TakeOutcome() {
  // This test has to come first: at the end of the input TakeByte gives 0, which would read as
  // success.
  if (Exhausted()) return ERROR_IO_DEVICE;
  const uint8_t outcome = TakeByte();
  // 0x83 has bit 7 set and low bits 3, so it fails with ERROR_NOT_READY; any value below 0x80 goes
  // on.
  return outcome & 0x80 ? kErrors[outcome & 7] : 0;
}

class FuzzedLayer : public sim::DeviceFile {
 public:
  uint32_t Ioctl(sim::IoRequest& r) override {
    switch (r.code) {
      case IOCTL_ATA_PASS_THROUGH_DIRECT:
      case IOCTL_SCSI_PASS_THROUGH_DIRECT:
      case IOCTL_SCSI_PASS_THROUGH:
        return State().recording ? Record(r) : Answer(r);
      default:
        return ERROR_INVALID_FUNCTION;
    }
  }

 private:
  uint32_t Answer(sim::IoRequest& r) {
    sim::SystemBuffer sb(r);
    if (r.code == IOCTL_ATA_PASS_THROUGH_DIRECT) return AnswerAta(r, sb);
    if (r.code == IOCTL_SCSI_PASS_THROUGH_DIRECT) return AnswerScsi<SCSI_PASS_THROUGH_DIRECT>(r, sb);
    return AnswerScsi<SCSI_PASS_THROUGH>(r, sb);
  }

  uint32_t AnswerAta(sim::IoRequest& r, sim::SystemBuffer& sb) {
    // The header checks stand before TakeOutcome, so a malformed request is refused without using
    // up input and later answers keep their alignment.
    if (sb.InLength() < sizeof(ATA_PASS_THROUGH_DIRECT) || sb.OutLength() < sizeof(ATA_PASS_THROUGH_DIRECT))
      return ERROR_INVALID_PARAMETER;
    ATA_PASS_THROUGH_DIRECT h;
    std::memcpy(&h, sb.Data(), sizeof h);
    if (h.Length != sizeof h) return ERROR_INVALID_PARAMETER;
    if (const uint32_t error = TakeOutcome()) return error;
    TakeInto(h.CurrentTaskFile, 8);
    TakeInto(h.PreviousTaskFile, 8);
    // The claimed count is limited to the caller's length: 0x0400 on a 512-byte request gives 512.
    // If the input ends sooner, the count still stands and the rest of the buffer keeps its old
    // content.
    const uint32_t transferred = std::min<uint32_t>(TakeU16(), h.DataTransferLength);
    if ((h.AtaFlags & ATA_FLAGS_DATA_IN) && h.DataBuffer)
      TakeInto(static_cast<uint8_t*>(h.DataBuffer), transferred);
    h.DataTransferLength = transferred;
    std::memcpy(sb.Data(), &h, sizeof h);
    sb.Complete(r, sizeof h);
    return 0;
  }

  // Where the data of a SCSI request lives: the caller's buffer (DIRECT) or the system buffer.
  static uint8_t* DataOf(SCSI_PASS_THROUGH_DIRECT& h, sim::SystemBuffer&) {
    return static_cast<uint8_t*>(h.DataBuffer);
  }
  static uint8_t* DataOf(SCSI_PASS_THROUGH& h, sim::SystemBuffer& sb) {
    // Added in 64 bits, since an offset and a length near 4 GiB would wrap in 32 bits and pass the
    // bounds check. Null means the data area overlaps the header or leaves the system buffer.
    const uint64_t end = uint64_t(h.DataBufferOffset) + h.DataTransferLength;
    if (h.DataBufferOffset < sizeof h || end > sb.Size()) return nullptr;
    return sb.Data() + h.DataBufferOffset;
  }

  template <class Header>
  static bool SenseFits(const Header& h, uint32_t outLength) {
    // With no sense length the offset is not looked at; otherwise the sense area must lie behind
    // the header and inside the output buffer.
    return h.SenseInfoLength == 0 ||
           (h.SenseInfoOffset >= sizeof h && uint64_t(h.SenseInfoOffset) + h.SenseInfoLength <= outLength);
  }

  template <class Header>
  uint32_t AnswerScsi(sim::IoRequest& r, sim::SystemBuffer& sb) {
    if (sb.InLength() < sizeof(Header)) return ERROR_INVALID_PARAMETER;
    Header h;
    std::memcpy(&h, sb.Data(), sizeof h);
    if (h.Length != sizeof h || h.CdbLength == 0 || h.CdbLength > 16 || !SenseFits(h, sb.OutLength()))
      return ERROR_INVALID_PARAMETER;
    uint8_t* data = h.DataTransferLength ? DataOf(h, sb) : nullptr;
    if (h.DataTransferLength && !data) return ERROR_INVALID_PARAMETER;
    if (const uint32_t error = TakeOutcome()) return error;
    // From here the reads follow the order in which RecordScsi writes: status, count, data, sense
    // length, sense bytes. Changing one side alone makes recorded seeds unreadable.
    h.ScsiStatus = TakeByte();
    const uint32_t transferred = std::min<uint32_t>(TakeU16(), h.DataTransferLength);
    const bool in = h.DataIn == SCSI_IOCTL_DATA_IN;
    if (in && data) TakeInto(data, transferred);
    uint8_t sense = std::min<uint8_t>(TakeByte(), h.SenseInfoLength);
    // Cut down again to what the input still held: a length byte of 200 against room for 18 gives
    // 18, and with 5 bytes left the reported sense length is 5.
    sense = static_cast<uint8_t>(TakeInto(sb.Data() + h.SenseInfoOffset, sense));
    h.DataTransferLength = transferred;
    h.SenseInfoLength = sense;
    std::memcpy(sb.Data(), &h, sizeof h);
    // The reported size must reach the furthest byte written. Sense data of 18 bytes at offset 64
    // gives 82, more than the header alone.
    uint32_t information = std::max<uint32_t>(sizeof h, sense ? h.SenseInfoOffset + sense : 0);
    // Only the buffered form returns data inside the system buffer, so only there does the data
    // extend the size. The direct header has no DataBufferOffset, hence the compile-time branch.
    if constexpr (std::is_same_v<Header, SCSI_PASS_THROUGH>)
      if (in && transferred) information = std::max<uint32_t>(information, h.DataBufferOffset + transferred);
    sb.Complete(r, information);
    return 0;
  }

  // Passes the request down and writes what came back as an answer.
  uint32_t Record(sim::IoRequest& r) {
    std::vector<uint8_t> in(static_cast<const uint8_t*>(r.in), static_cast<const uint8_t*>(r.in) + r.inLength);
    // With no layer below, the request is recorded as a failure with ERROR_INVALID_FUNCTION, byte
    // 0x81.
    const uint32_t error = Lower() ? Lower()->Ioctl(r) : ERROR_INVALID_FUNCTION;
    std::vector<uint8_t>& out = *State().recording;
    if (error) {
      PutError(out, error);
      return error;
    }
    // A clear bit 7 tells TakeOutcome that the answer's fields follow.
    out.push_back(0);
    const auto* reply = static_cast<const uint8_t*>(r.out);
    if (r.code == IOCTL_ATA_PASS_THROUGH_DIRECT) {
      ATA_PASS_THROUGH_DIRECT h;
      std::memcpy(&h, reply, sizeof h);
      Put(out, h.CurrentTaskFile, 8);
      Put(out, h.PreviousTaskFile, 8);
      PutU16(out, h.DataTransferLength);
      if (h.AtaFlags & ATA_FLAGS_DATA_IN) Put(out, h.DataBuffer, std::min<uint32_t>(h.DataTransferLength, 0xFFFF));
    } else if (r.code == IOCTL_SCSI_PASS_THROUGH_DIRECT) {
      SCSI_PASS_THROUGH_DIRECT h;
      std::memcpy(&h, reply, sizeof h);
      RecordScsi(out, h, static_cast<const uint8_t*>(h.DataBuffer), reply);
    } else {
      SCSI_PASS_THROUGH h;
      std::memcpy(&h, reply, sizeof h);
      RecordScsi(out, h, reply + h.DataBufferOffset, reply);
    }
    return 0;
  }

  template <class Header>
  static void RecordScsi(std::vector<uint8_t>& out, const Header& h, const uint8_t* data, const uint8_t* reply) {
    out.push_back(h.ScsiStatus);
    PutU16(out, h.DataTransferLength);
    if (h.DataIn == SCSI_IOCTL_DATA_IN) Put(out, data, std::min<uint32_t>(h.DataTransferLength, 0xFFFF));
    out.push_back(h.SenseInfoLength);
    Put(out, reply + h.SenseInfoOffset, h.SenseInfoLength);
  }
};

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  if (folder.empty()) {
    char pattern[] = "/tmp/fuzz-machine-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    // Registered once, after the static path was constructed, so at exit it runs before that path
    // is destroyed.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
  }
  return folder;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Rewinds the cursor but leaves recording mode as it was.
void SetAnswers(const uint8_t* data, size_t size) {
  State().data = data;
  State().size = size;
  State().at = 0;
}

// Gives 0 once the input is used up, which looks like a real 0 byte; AnswersLeft tells them apart.
uint8_t TakeByte() {
  uint8_t b = 0;
  TakeInto(&b, 1);
  return b;
}

size_t AnswersLeft() { return State().size - std::min(State().at, State().size); }

void RecordAnswers(std::vector<uint8_t>* out) { State().recording = out; }

void UseMachine(const std::string& driver, const sim::Json& drive, const sim::Json& extraNode) {
  static bool registered = false;
  // The driver name is registered once per process, however often a machine is built.
  if (!registered) {
    sim::RegisterDriver("fuzzed", [](const sim::OpenContext&) { return std::make_unique<FuzzedLayer>(); });
    registered = true;
  }
  sim::Json disk = {{"id", "disk0"},
                    {"instanceId", "SCSI\\DISK&VEN_QEL&PROD_FUZZ\\4&00&0&000000"},
                    {"parent", "hba"},
                    {"classGuid", "{4d36e967-e325-11ce-bfc1-08002be10318}"},
                    {"className", "DiskDrive"},
                    {"service", "disk"},
                    {"driver", driver},
                    {"upperDrivers", sim::Json::array({"fuzzed"})},
                    {"sat", sim::Json::array({"16", "12"})},
                    {"diskNumber", 0},
                    {"drive", "drive0"}};
  // Keys of `extraNode` replace those above or are added, as with {"nsid", 1}.
  disk.update(extraNode);
  // The disk must stay third in the device list, because kFuzzedDiskDevInst is 3.
  sim::Json machine = {
      {"devices",
       {{{"id", "root"}, {"instanceId", "HTREE\\ROOT\\0"}, {"parent", nullptr}},
        {{"id", "hba"},
         {"instanceId", "PCI\\VEN_F00D&DEV_05A5\\3&2&0&10"},
         {"parent", "root"},
         {"service", "storahci"},
         {"scsiPort", 0},
         {"classGuid", "{4d36e97b-e325-11ce-bfc1-08002be10318}"}},
        disk}},
      {"drives", {{"drive0", drive}}}};
  sim::Machine::Create(Folder(), machine.dump(), true);
  sim::Machine::Use(Folder());
}

// Uses the same folder as UseMachine, so the later of the two calls decides the current machine.
sim::Machine& UseFixtureMachine(const std::string& name) {
  const std::string text = ReadFile(std::string(TRESTAN_FIXTURES) + "/machines/" + name + ".json");
  sim::Machine::Create(Folder(), text, true);
  sim::Machine::Use(Folder());
  return sim::Machine::Current();
}

std::vector<uint8_t> NvmeAdmin(const std::string& driveId, const uint32_t (&cdw)[16], uint32_t length) {
  std::vector<uint8_t> data(length);
  sim::NvmeOutcome o = sim::ExecuteNvmeCommand(sim::Machine::Current(), driveId, sim::NvmeQueue::Admin, cdw,
                                               data.data(), length, sim::Json{{"driver", "seed"}});
  // A Windows error, a command that was not executed and a non-zero completion status all count as
  // failure. A success that transferred nothing is also empty, so callers cannot tell the two
  // apart.
  if (o.windowsError || !o.executed || o.completion.Status() != 0) return {};
  data.resize(o.transferred);
  return data;
}

sim::Json FixtureDrive(const std::string& fixture, const std::string& driveId) {
  sim::Json m = sim::Json::parse(ReadFile(std::string(TRESTAN_FIXTURES) + "/machines/" + fixture + ".json"));
  sim::Json drive = m["drives"][driveId];
  drive["image"] = "drive0.img";
  return drive;
}

void WriteSeed(const std::filesystem::path& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void FormattingLog(int, const char* format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  // Output beyond 2047 characters is cut, but vsnprintf still works through the whole format, so
  // every argument is read.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
}

}  // namespace fuzzing
