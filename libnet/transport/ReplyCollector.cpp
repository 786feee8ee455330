#include "transport/ReplyCollector.h"

#include <cstdlib>
#include <cstring>

namespace qel::libnet {

int ResultOfNetworkError(int networkError) {
  switch (networkError) {
    case kNoError: return LIBNET_OK;
    case kConnectionRefused: return LIBNET_CONNECTION_REFUSED;
    case kHostNotFound: return LIBNET_HOST_NOT_FOUND;
    case kTimeout: return LIBNET_TIMED_OUT;
    case kProxyNotFound: return LIBNET_PROXY_NOT_RESOLVED;
    case kContentAccessDenied: return LIBNET_ACCESS_DENIED;
    case kContentNotFound: return LIBNET_NOT_FOUND;
    case kProtocolUnknown: return LIBNET_UNSUPPORTED_PROTOCOL;
    default: return LIBNET_NETWORK_ERROR;
  }
}

float ProgressPercent(long long received, long long expected) {
  if (expected <= 0 || received <= 0) return 0.0f;
  if (received >= expected) return 100.0f;
  return static_cast<float>(100.0 * static_cast<double>(received) / static_cast<double>(expected));
}

bool ReplyCollector::Append(const char* data, size_t count) {
  if (overflowed_) return false;
  if (count > limit_ - body_.size()) {
    overflowed_ = true;
    body_.clear();
    body_.shrink_to_fit();
    error_ = kUnknownNetworkError;
    final_ = true;
    return false;
  }
  body_.append(data, count);
  return true;
}

void ReplyCollector::SetError(int networkError) {
  if (!final_) error_ = networkError;
}

void ReplyCollector::SetTimedOut() {
  if (final_) return;
  error_ = kTimeout;
  final_ = true;
}

void ReplyCollector::SetTooLong() {
  if (final_) return;
  error_ = kTimeout;
  tooLong_ = true;
  final_ = true;
}

void ReplyCollector::SetCancelled() {
  if (final_) return;
  cancelled_ = true;
  final_ = true;
  body_.clear();
  body_.shrink_to_fit();
}

int ReplyCollector::result() const {
  if (cancelled_) return LIBNET_CANCELLED;
  return tooLong_ ? LIBNET_TOO_LONG : ResultOfNetworkError(error_);
}

char* ReplyCollector::TakeBuffer(int* length) {
  char* buffer = static_cast<char*>(std::calloc(body_.size() + 1, 1));
  if (buffer == nullptr) return nullptr;
  std::memcpy(buffer, body_.data(), body_.size());
  *length = static_cast<int>(body_.size());
  return buffer;
}

std::string ReplyCollector::Excerpt(size_t limit) const {
  std::string text;
  const size_t shown = std::min(limit, body_.size());
  text.reserve(shown + 32);
  for (size_t i = 0; i < shown; ++i) {
    const unsigned char c = static_cast<unsigned char>(body_[i]);
    text += (c >= 0x20 && c < 0x7f) || c == '\n' || c == '\t' ? static_cast<char>(c) : '.';
  }
  if (shown < body_.size()) text += "... (" + std::to_string(body_.size()) + " bytes)";
  return text;
}

}  // namespace qel::libnet
