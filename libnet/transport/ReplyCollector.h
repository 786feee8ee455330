#pragma once
// What the transport keeps of one reply while it arrives: the body, the last network error,
// the progress; and what it hands back: the result code, the caller's buffer, the log text.
// Free of the network classes, so that reply handling can be tested and fuzzed alone.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "LibNet.h"

namespace qel::libnet {

// QNetworkReply::NetworkError values the client tells apart.
enum NetworkError : int {
  kNoError = 0,
  kConnectionRefused = 1,
  kHostNotFound = 3,
  kTimeout = 4,
  kProxyNotFound = 105,
  kContentAccessDenied = 201,
  kContentNotFound = 203,
  kProtocolUnknown = 301,
  kUnknownNetworkError = 99,
};

// Result code of a network error.
int ResultOfNetworkError(int networkError);

// Percentage of received out of expected: 0 while the size is unknown (0 or negative),
// never beyond 0..100.
float ProgressPercent(long long received, long long expected);

class ReplyCollector {
 public:
  // The caller's length is an int: a body beyond that cannot be handed back.
  explicit ReplyCollector(size_t limit = INT_MAX) : limit_(limit) {}

  // False (and the body is dropped) once the body grows past the limit.
  bool Append(const char* data, size_t count);
  // A later error replaces an earlier one, except that a time-out or an oversized body stays
  // what the transfer ended with (the abort that follows reports a cancellation).
  void SetError(int networkError);
  void SetTimedOut();
  // The transfer ran past its whole time limit: it ends with LIBNET_TOO_LONG.
  void SetTooLong();
  // The caller stopped the transfer: the part received is dropped and the transfer ends
  // cancelled whatever the abort reports afterwards.
  void SetCancelled();
  bool cancelled() const { return cancelled_; }
  // The result code of the transfer: LIBNET_CANCELLED, LIBNET_TOO_LONG, or that of the
  // network error.
  int result() const;
  int networkError() const { return error_; }
  bool overflowed() const { return overflowed_; }
  const std::string& body() const { return body_; }
  void ClearBody() { body_.clear(); }

  // The body in a zero-filled buffer of the C allocator (one byte at least, so that it can
  // always be freed) and its length; null when no memory.
  char* TakeBuffer(int* length);
  // At most `limit` bytes of the body as printable text, for the debug log.
  std::string Excerpt(size_t limit = 256) const;

 private:
  size_t limit_;
  std::string body_;
  int error_ = kNoError;
  bool final_ = false;
  bool overflowed_ = false;
  bool cancelled_ = false;
  bool tooLong_ = false;
};

}  // namespace qel::libnet
