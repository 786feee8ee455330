#pragma once
// Holds one reference to a COM interface and releases it exactly once.
#include <utility>

namespace hostlib {

template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  explicit ComRef(Interface* p) : p_(p) {}
  ~ComRef() { reset(); }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}

  void reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  Interface* get() const { return p_; }
  Interface* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // Where a call that hands out a reference writes it; releases the one held before.
  Interface** put() {
    reset();
    return &p_;
  }

 private:
  Interface* p_ = nullptr;
};

}  // namespace hostlib
