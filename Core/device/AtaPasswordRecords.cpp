/*
 * Puts passwords and hints into the fixed byte forms the drive takes, and reads a stored hint back
 * by its two markers.
 */
#include "device/AtaPasswordRecords.h"

#include <algorithm>
#include <cstring>

namespace qel::trestan {

namespace {
const QByteArray kMarker("WXYZ");
}  // namespace

std::array<char, AtaPasswordRecords::kPasswordBytes + 1> AtaPasswordRecords::passwordBuffer(const QString& password) {
  std::array<char, kPasswordBytes + 1> buffer{};
  const QByteArray bytes = password.toUtf8();
  std::memcpy(buffer.data(), bytes.constData(), std::min<size_t>(bytes.size(), kPasswordBytes));
  return buffer;
}

QByteArray AtaPasswordRecords::cutUtf8(const QByteArray& text, int limit) {
  if (text.size() <= limit) return text;
  // text[end] is the first byte left out: with a two-byte character at 32 and 33 and a limit of
  // 33, end drops to 32.
  int end = limit;
  // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
  while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.left(end);
}

QByteArray AtaPasswordRecords::hintRecord(const QString& hint) {
  return kMarker + cutUtf8(hint.toUtf8(), kHintBytes) + kMarker;
}

int AtaPasswordRecords::parseHintRecord(const std::vector<uint8_t>& stored, QString& hint) {
  const auto end = std::find(stored.begin(), stored.end(), uint8_t{0});
  const QByteArray record(reinterpret_cast<const char*>(stored.data()), end - stored.begin());
  // The length test matters for a lone WXYZ: it both starts and ends with the marker, yet holds
  // just one.
  if (record.size() < 2 * kMarker.size() || !record.startsWith(kMarker) || !record.endsWith(kMarker)) {
    return kHintCorrupted;
  }
  hint = QString::fromUtf8(record.mid(kMarker.size(), record.size() - 2 * kMarker.size()));
  return 0;
}

}  // namespace qel::trestan
