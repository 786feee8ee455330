// WMI's locator, services, instance enumerator and class objects over the machine's host
// data. An enumerator takes its class's instances when it is made; a class the machine's
// namespace does not hold, or a property an instance lacks, fails as WMI does. A slow answer
// ("wmiDelayMs") is waited out in Next, outside the machine lock.
#include "Wmi.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "ApiFaults.h"
#include "HostData.h"
#include "Machine.h"
#include "Text.h"

namespace win32impl {
namespace {

using Json = nlohmann::ordered_json;

std::optional<HRESULT> Fault(const char* function) {
  if (auto error = sim::TakeApiFault(sim::Machine::Current(), function)) return static_cast<HRESULT>(*error);
  return std::nullopt;
}

// Reference counting and QueryInterface for an object of one interface.
template <class Interface>
class ComObject : public Interface {
 public:
  explicit ComObject(const IID& iid) : iid_(iid) {}
  virtual ~ComObject() = default;

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid != IID_IUnknown && iid != iid_) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<Interface*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  const IID& iid_;
  std::atomic<ULONG> refs_{1};
};

CIMTYPE CimTypeOf(const VARIANT& v) {
  CIMTYPE base = CIM_EMPTY;
  switch (v.vt & VT_TYPEMASK) {
    case VT_BSTR:
      base = CIM_STRING;
      break;
    case VT_I4:
      base = CIM_SINT32;
      break;
    case VT_BOOL:
      base = CIM_BOOLEAN;
      break;
    default:
      break;
  }
  return (v.vt & VT_ARRAY) ? (base | CIM_FLAG_ARRAY) : base;
}

bool ScalarFromJson(const Json& value, VARIANT* out) {
  VariantInit(out);
  if (value.is_string()) {
    std::u16string text = ToUtf16(value.get<std::string>());
    out->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!out->bstrVal) return false;
    out->vt = VT_BSTR;
  } else if (value.is_boolean()) {
    out->vt = VT_BOOL;
    out->boolVal = value.get<bool>() ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (value.is_number_integer()) {
    // Unsigned 32-bit properties arrive as VT_I4 with the same bits.
    out->vt = VT_I4;
    out->lVal = value.is_number_unsigned() ? static_cast<LONG>(value.get<uint32_t>()) : value.get<LONG>();
  } else {
    out->vt = VT_NULL;
  }
  return true;
}

bool ArrayFromJson(const Json& list, VARIANT* out) {
  bool strings = true, numbers = true;
  for (const Json& e : list) {
    strings = strings && e.is_string();
    numbers = numbers && e.is_number_integer();
  }
  const VARTYPE element = strings ? VT_BSTR : numbers ? VT_I4 : VT_VARIANT;
  SAFEARRAY* array = SafeArrayCreateVector(element, 0, static_cast<ULONG>(list.size()));
  if (!array) return false;
  void* data = nullptr;
  SafeArrayAccessData(array, &data);
  bool ok = true;
  for (size_t i = 0; i < list.size() && ok; ++i) {
    VARIANT item;
    ok = ScalarFromJson(list[i], &item);
    if (!ok) break;
    if (element == VT_BSTR)
      static_cast<BSTR*>(data)[i] = item.bstrVal;
    else if (element == VT_I4)
      static_cast<LONG*>(data)[i] = item.lVal;
    else
      static_cast<VARIANT*>(data)[i] = item;
  }
  SafeArrayUnaccessData(array);
  if (!ok) {
    SafeArrayDestroy(array);
    return false;
  }
  VariantInit(out);
  out->vt = VT_ARRAY | element;
  out->parray = array;
  return true;
}

class ClassObject final : public ComObject<IWbemClassObject> {
 public:
  explicit ClassObject(Json instance) : ComObject(IID_IWbemClassObject), instance_(std::move(instance)) {}

  HRESULT Get(LPCWSTR name, LONG flags, VARIANT* value, CIMTYPE* type, LONG* flavor) override {
    if (!name || flags != 0) return WBEM_E_INVALID_PARAMETER;
    const Json* property = sim::FindWmiName(instance_, ToUtf8(name));
    if (!property) return WBEM_E_NOT_FOUND;
    VARIANT v;
    if (!VariantFromJson(*property, &v)) return E_OUTOFMEMORY;
    if (type) *type = CimTypeOf(v);
    if (flavor) *flavor = 0;
    if (value)
      *value = v;
    else
      VariantClear(&v);
    return WBEM_S_NO_ERROR;
  }

 private:
  Json instance_;
};

class InstanceEnum final : public ComObject<IEnumWbemClassObject> {
 public:
  InstanceEnum(Json instances, uint32_t delayMs)
      : ComObject(IID_IEnumWbemClassObject), instances_(std::move(instances)), delayMs_(delayMs) {}

  HRESULT Next(LONG timeout, ULONG count, IWbemClassObject** objects, ULONG* returned) override {
    if (!objects || !returned || (timeout < 0 && timeout != LONG(WBEM_INFINITE))) return WBEM_E_INVALID_PARAMETER;
    *returned = 0;
    if (count == 0) return WBEM_S_NO_ERROR;
    if (delayMs_ > 0) {
      const bool waitAll = timeout == LONG(WBEM_INFINITE) || uint32_t(timeout) >= delayMs_;
      const uint32_t wait = waitAll ? delayMs_ : uint32_t(timeout);
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
      delayMs_ -= wait;
      if (delayMs_ > 0) return WBEM_S_TIMEDOUT;
    }
    if (auto fault = Fault("IEnumWbemClassObject::Next")) return *fault;
    while (*returned < count && next_ < instances_.size()) objects[(*returned)++] = new ClassObject(instances_[next_++]);
    return *returned == count ? WBEM_S_NO_ERROR : WBEM_S_FALSE;
  }

 private:
  Json instances_;
  size_t next_ = 0;
  uint32_t delayMs_;
};

class Services final : public ComObject<IWbemServices> {
 public:
  explicit Services(std::string wmiNamespace) : ComObject(IID_IWbemServices), namespace_(std::move(wmiNamespace)) {}

  HRESULT CreateInstanceEnum(const BSTR className, LONG, IWbemContext*, IEnumWbemClassObject** result) override {
    if (!result || !className) return WBEM_E_INVALID_PARAMETER;
    *result = nullptr;
    if (auto fault = Fault("IWbemServices::CreateInstanceEnum")) return *fault;
    sim::Machine& machine = sim::Machine::Current();
    const std::string name = ToUtf8(className);
    std::optional<Json> instances = sim::HostWmiInstances(machine, namespace_, name);
    if (!instances) return WBEM_E_INVALID_CLASS;
    *result = new InstanceEnum(std::move(*instances), sim::HostWmiDelayMs(machine, name));
    return WBEM_S_NO_ERROR;
  }

 private:
  std::string namespace_;
};

constexpr HRESULT kRpcServerUnavailable = static_cast<HRESULT>(0x800706BAL);
constexpr HRESULT kLocalCredentials = static_cast<HRESULT>(0x80041064L);

// "ROOT\CIMV2", "\\.\ROOT\CIMV2" and "\\localhost\ROOT\CIMV2" name the local namespace;
// another server is not reachable.
std::optional<std::string> LocalNamespace(std::string resource) {
  for (char& c : resource)
    if (c == '/') c = '\\';
  if (resource.rfind("\\\\", 0) != 0) return resource;
  const size_t end = resource.find('\\', 2);
  if (end == std::string::npos) return std::nullopt;
  std::string server = resource.substr(2, end - 2);
  for (char& c : server) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (server != "." && server != "localhost") return std::nullopt;
  return resource.substr(end + 1);
}

class Locator final : public ComObject<IWbemLocator> {
 public:
  Locator() : ComObject(IID_IWbemLocator) {}

  HRESULT ConnectServer(const BSTR resource, const BSTR user, const BSTR password, const BSTR, LONG, const BSTR,
                        IWbemContext*, IWbemServices** result) override {
    if (!result || !resource) return WBEM_E_INVALID_PARAMETER;
    *result = nullptr;
    if (auto fault = Fault("IWbemLocator::ConnectServer")) return *fault;
    std::optional<std::string> ns = LocalNamespace(ToUtf8(resource));
    if (!ns) return kRpcServerUnavailable;
    if ((user && *user) || (password && *password)) return kLocalCredentials;
    if (!sim::HostWmiNamespaceExists(sim::Machine::Current(), *ns)) return WBEM_E_INVALID_NAMESPACE;
    *result = new Services(*ns);
    return WBEM_S_NO_ERROR;
  }
};

}  // namespace

IWbemLocator* NewWbemLocator() { return new Locator(); }

bool VariantFromJson(const Json& value, VARIANT* out) {
  if (value.is_array()) return ArrayFromJson(value, out);
  return ScalarFromJson(value, out);
}

}  // namespace win32impl
