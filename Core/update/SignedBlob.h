#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/ErrorCondition.h"
#include "update/SignedBlobFormat.h"

namespace qel::trestan {

// The parts of a signed update file: the payload, the signature over it and the signer's
// certificates. Pointers point into the file; read them only after a successful parse.
class SignedBlob {
 public:
  virtual ~SignedBlob() = default;
  virtual uint32_t dataSize() const = 0;
  virtual const uint8_t* data() const = 0;
  virtual uint32_t signatureSize() const = 0;
  virtual const uint8_t* signature() const = 0;
  virtual int certificateCount() const = 0;
  virtual uint32_t certificateSize(int index) const = 0;
  virtual const uint8_t* certificate(int index) const = 0;
};

// Reads a signed update file in place. The caller keeps the bytes alive and unchanged for
// the parser's whole life; nothing is copied.
class QelSignedBlobParser final : public SignedBlob {
 public:
  QelSignedBlobParser(const uint8_t* bytes, uint32_t size) : m_bytes(bytes), m_size(size) {}

  // Success, or "Invalid file" (36) for every fault of the container.
  ErrorCondition parse();

  uint32_t version() const { return m_layout.version; }
  // The FNME chunk's first byte and its length (the NUL included, as the writer writes it).
  const uint8_t* fileName() const { return m_bytes + m_layout.fileName.offset; }
  uint32_t fileNameSize() const { return m_layout.fileName.length; }
  // The carried file name up to its NUL, never read past the chunk; nameEnded tells
  // whether the chunk held the NUL.
  std::string fileNameText(bool* nameEnded = nullptr) const { return SignedBlobFileName(m_bytes, m_layout, nameEnded); }

  uint32_t dataSize() const override { return m_layout.data.length; }
  const uint8_t* data() const override { return m_bytes + m_layout.data.offset; }
  uint32_t signatureSize() const override { return m_layout.signature.length; }
  const uint8_t* signature() const override { return m_bytes + m_layout.signature.offset; }
  int certificateCount() const override { return m_layout.certificate.length != 0 ? 1 : 0; }
  uint32_t certificateSize(int index) const override { return index == 0 ? m_layout.certificate.length : 0; }
  const uint8_t* certificate(int index) const override {
    return index == 0 ? m_bytes + m_layout.certificate.offset : nullptr;
  }

 private:
  const uint8_t* m_bytes;
  uint32_t m_size;
  SignedBlobLayout m_layout;
};

// Builds a signed update file from its four parts, in the order VERS, FNME, DATA, SIGN,
// CERT (the CERT chunk is written also when the certificate is empty).
class SignedBlobWriter {
 public:
  void setData(const void* bytes, size_t length);
  void setFileName(const char* name);
  void setSignature(const void* bytes, size_t length);
  void setCertificate(const void* bytes, size_t length);

  std::vector<uint8_t> toBytes() const;

 private:
  std::vector<uint8_t> m_data;
  std::string m_fileName;
  std::vector<uint8_t> m_signature;
  std::vector<uint8_t> m_certificate;
};

}  // namespace qel::trestan
