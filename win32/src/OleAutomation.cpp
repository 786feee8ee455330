// BSTR, VARIANT and SAFEARRAY as Automation keeps them: a BSTR's byte length sits in the
// four bytes before its text; an array owns its elements and frees them when destroyed.
#include <cstdlib>
#include <cstring>
#include <new>

#include "oleauto.h"

namespace {

// The element type is kept in front of the array, as FADF_HAVEVARTYPE arrays do.
struct TypedArray {
  VARTYPE vt;
  SAFEARRAY array;
};

TypedArray* Typed(SAFEARRAY* psa) {
  return reinterpret_cast<TypedArray*>(reinterpret_cast<char*>(psa) - offsetof(TypedArray, array));
}

ULONG ElementSize(VARTYPE vt) {
  switch (vt) {
    case VT_BSTR:
      return sizeof(BSTR);
    case VT_I4:
    case VT_UI4:
      return 4;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_UI1:
    case VT_I1:
      return 1;
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      return 0;
  }
}

bool KnownScalar(VARTYPE vt) {
  switch (vt) {
    case VT_EMPTY: case VT_NULL: case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_BSTR: case VT_BOOL:
    case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4: case VT_I8: case VT_UI8: case VT_INT: case VT_UINT:
      return true;
    default:
      return false;
  }
}

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  if (length > 0x7FFFFFF0u / sizeof(OLECHAR)) return nullptr;
  auto* block = static_cast<char*>(std::malloc(sizeof(DWORD) + (size_t(length) + 1) * sizeof(OLECHAR)));
  if (!block) return nullptr;
  const DWORD bytes = length * sizeof(OLECHAR);
  std::memcpy(block, &bytes, sizeof bytes);
  auto* s = reinterpret_cast<OLECHAR*>(block + sizeof(DWORD));
  if (text)
    std::memcpy(s, text, size_t(length) * sizeof(OLECHAR));
  else
    std::memset(s, 0, size_t(length) * sizeof(OLECHAR));
  s[length] = 0;
  return s;
}

BSTR SysAllocString(const OLECHAR* text) {
  if (!text) return nullptr;
  UINT n = 0;
  while (text[n]) ++n;
  return SysAllocStringLen(text, n);
}

void SysFreeString(BSTR s) {
  if (s) std::free(reinterpret_cast<char*>(s) - sizeof(DWORD));
}

UINT SysStringLen(BSTR s) {
  if (!s) return 0;
  DWORD bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<char*>(s) - sizeof(DWORD), sizeof bytes);
  return bytes / sizeof(OLECHAR);
}

void VariantInit(VARIANTARG* v) {
  if (!v) return;
  std::memset(v, 0, sizeof *v);
  v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG* v) {
  if (!v) return E_INVALIDARG;
  if (v->vt & VT_BYREF) {
    v->vt = VT_EMPTY;
    return S_OK;
  }
  if (v->vt & VT_ARRAY) {
    if ((v->vt & ~VT_ARRAY) == 0 || (v->vt & ~(VT_ARRAY | VT_TYPEMASK))) return DISP_E_BADVARTYPE;
    HRESULT hr = SafeArrayDestroy(v->parray);
    if (FAILED(hr)) return hr;
  } else if (!KnownScalar(v->vt)) {
    return DISP_E_BADVARTYPE;
  } else if (v->vt == VT_BSTR) {
    SysFreeString(v->bstrVal);
  }
  VariantInit(v);
  return S_OK;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG count) {
  const ULONG size = ElementSize(vt);
  if (size == 0 || count > 0x10000000u / size) return nullptr;
  auto* typed = static_cast<TypedArray*>(std::calloc(1, sizeof(TypedArray)));
  if (!typed) return nullptr;
  void* data = std::calloc(count ? count : 1, size);
  if (!data) {
    std::free(typed);
    return nullptr;
  }
  typed->vt = vt;
  SAFEARRAY& a = typed->array;
  a.cDims = 1;
  a.fFeatures = FADF_HAVEVARTYPE | (vt == VT_BSTR ? FADF_BSTR : 0) | (vt == VT_VARIANT ? FADF_VARIANT : 0);
  a.cbElements = size;
  a.pvData = data;
  a.rgsabound[0].cElements = count;
  a.rgsabound[0].lLbound = lowerBound;
  return &a;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** data) {
  if (!psa || !data) return E_INVALIDARG;
  ++psa->cLocks;
  *data = psa->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) {
  if (!psa) return E_INVALIDARG;
  if (psa->cLocks == 0) return E_UNEXPECTED;
  --psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
  if (!psa) return S_OK;
  if (psa->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  const ULONG n = psa->rgsabound[0].cElements;
  if (psa->fFeatures & FADF_BSTR) {
    auto* items = static_cast<BSTR*>(psa->pvData);
    for (ULONG i = 0; i < n; ++i) SysFreeString(items[i]);
  } else if (psa->fFeatures & FADF_VARIANT) {
    auto* items = static_cast<VARIANT*>(psa->pvData);
    for (ULONG i = 0; i < n; ++i) VariantClear(&items[i]);
  }
  std::free(psa->pvData);
  std::free(Typed(psa));
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) { return psa ? psa->cDims : 0; }

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT dim, LONG* bound) {
  if (!psa || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  *bound = psa->rgsabound[0].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT dim, LONG* bound) {
  if (!psa || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  *bound = static_cast<LONG>(int64_t(psa->rgsabound[0].lLbound) + int64_t(psa->rgsabound[0].cElements) - 1);
  return S_OK;
}
