#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qel::trestan {

// What the drive receives and keeps for ATA passwords.
struct AtaPasswordRecords {
  static constexpr int kPasswordBytes = 32;
  // A hint that fits between the markers of a record of kRecordBytes.
  static constexpr int kHintBytes = 33;
  static constexpr int kRecordBytes = 41;
  // readHint's answer for a record without both markers.
  static constexpr int kHintCorrupted = 24;

  // The password's UTF-8 bytes, cut after 32 bytes, zero-padded to 32, and a final zero.
  static std::array<char, kPasswordBytes + 1> passwordBuffer(const QString& password);
  // "WXYZ", the hint, "WXYZ": the hint is first cut to 33 UTF-8 bytes on a character
  // boundary, so the record always keeps its closing marker and reads back.
  static QByteArray hintRecord(const QString& hint);
  // The hint of a stored record (the bytes up to the first zero): 0, or kHintCorrupted.
  static int parseHintRecord(const std::vector<uint8_t>& stored, QString& hint);
  // The longest prefix of `text` of at most `limit` bytes that ends on a character boundary.
  static QByteArray cutUtf8(const QByteArray& text, int limit);
};

}  // namespace qel::trestan
