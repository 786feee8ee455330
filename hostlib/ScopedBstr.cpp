#include "ScopedBstr.h"

#include <new>

namespace hostlib {
namespace {

BSTR Allocate(const OLECHAR* text) {
  BSTR s = text ? SysAllocString(text) : nullptr;
  if (!s) throw std::bad_alloc();
  return s;
}

}  // namespace

ScopedBstr::ScopedBstr(const OLECHAR* text) : bstr_(Allocate(text)) {}

ScopedBstr::~ScopedBstr() { SysFreeString(bstr_); }

void ScopedBstr::reset(const OLECHAR* text) {
  BSTR next = Allocate(text);
  SysFreeString(bstr_);
  bstr_ = next;
}

}  // namespace hostlib
